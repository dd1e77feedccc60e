#pragma once

// A small PDF writer for printed sheets: A4 pages of text, lines and shapes, in millimetres from
// the page's top left corner. Text is real text in embedded TrueType fonts (CIDFontType2,
// Identity-H, each font cut down to the glyphs the document uses, with a ToUnicode map), so a
// reader can select, search and copy it in any script the fonts cover. Streams are left
// uncompressed: the writer needs nothing but the standard library.

#include "TrueType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr double A4WidthMm = 210;
constexpr double A4HeightMm = 297;

struct TPdfColor
{
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

struct TPdfPoint
{
    double X = 0;
    double Y = 0;
};

// What a shape does with its outline and its inside.
struct TPdfPaint
{
    double LineMm = 0.25; // 0: no outline
    TPdfColor Line;
    bool Filled = false;
    TPdfColor Fill{1, 1, 1};
};

class TPdfWriter
{
public:
    TPdfWriter();
    ~TPdfWriter();

    // The font's bytes must outlive the writer. Returns the font's number for the calls below.
    // Throws std::runtime_error for bytes that are no TrueType font.
    int AddFont(std::span<const std::uint8_t> trueType, std::string postScriptName);

    // The document's title, as a reader's window shows it.
    void SetTitle(std::string_view utf8) { m_title = utf8; }
    void SetProducer(std::string_view utf8) { m_producer = utf8; }

    // Begins an A4 page; drawing goes to the last page begun.
    void NewPage();

    // Width of the text set in the font at size points, in mm.
    double TextWidth(int font, double sizePt, std::string_view utf8) const;
    // The text from (x, baseline); a character the font lacks is drawn as its missing glyph.
    void Text(int font, double sizePt, TPdfPoint at, std::string_view utf8, TPdfColor color = {});

    void Line(TPdfPoint from, TPdfPoint to, double widthMm = 0.25, TPdfColor color = {});
    void Polyline(std::span<const TPdfPoint> points, double widthMm = 0.25, TPdfColor color = {});
    void Polygon(std::span<const TPdfPoint> points, const TPdfPaint& paint);
    void Rectangle(TPdfPoint topLeft, double widthMm, double heightMm, const TPdfPaint& paint);
    void Circle(TPdfPoint centre, double radiusMm, const TPdfPaint& paint);

    // The whole file.
    std::string Finish() const;

private:
    struct TFont
    {
        std::unique_ptr<TTrueTypeFont> Font;
        std::string Name;
        std::map<std::uint16_t, char32_t> Used; // each glyph drawn, with the character it shows
    };
    void Paint(const TPdfPaint& paint, const std::string& path);
    std::string& Page();

    std::vector<TFont> m_fonts;
    std::vector<std::string> m_pages; // content streams
    std::string m_title;
    std::string m_producer;
};

// The characters of UTF-8 text; a malformed byte stands for U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
