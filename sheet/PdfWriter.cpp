/*
 * Turns drawing calls in millimetres into PDF operators and, at the end, into the bytes of a whole
 * PDF file. Drawing appends operators to the content stream of the last page; shapes are first
 * built as a path and then go through Paint, which adds width, colours and the painting operator.
 * Text also records the glyphs it draws in its font's Used map. Finish builds each font's subset,
 * widths and ToUnicode map from that record, so a font is added before text is set in it and
 * Finish comes after the drawing.
 */
#include "PdfWriter.h"

#include "TextScan.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double PointsPerMm = 72 / 25.4;

// A number as PDF writes it: a point, never an exponent, at most three places.
std::string Num(double value)
{
    // A tiny negative number would otherwise round to "-0.000" and be trimmed to "-0".
    if (std::abs(value) < 0.0005)
        return "0";
    std::string text = PointFixed(value, 3);
    // The decimal point stops this loop, so zeros before it stay: "100.000" becomes "100." and
    // then "100", while "10.500" becomes "10.5".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string X(double mm)
{
    return Num(mm * PointsPerMm);
}

// PDF counts y upwards from the bottom edge, the callers downwards from the top, so the page
// height flips it: 0 mm gives 841.89 and 297 mm gives 0.
std::string Y(double mm)
{
    return Num((A4HeightMm - mm) * PointsPerMm);
}

std::string Hex4(std::uint32_t value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", unsigned(value & 0xFFFF));
    return buffer;
}

// UTF-16 big-endian in hex, as a ToUnicode map and a text string take it.
std::string Utf16Hex(char32_t c)
{
    if (c < 0x10000)
        return Hex4(c);
    // A character above U+FFFF takes a surrogate pair: for U+1F600 v is 0xF600, its upper bits
    // 0x3D give D83D and its lower ten bits 0x200 give DE00.
    const char32_t v = c - 0x10000;
    return Hex4(0xD800 + (v >> 10)) + Hex4(0xDC00 + (v & 0x3FF));
}

std::string ColorOperands(const TPdfColor& c)
{
    return Num(c.Red) + " " + Num(c.Green) + " " + Num(c.Blue);
}

std::string PathOf(std::span<const TPdfPoint> points)
{
    std::string path;
    for (std::size_t i = 0; i < points.size(); ++i)
        path += X(points[i].X) + " " + Y(points[i].Y) + (i == 0 ? " m\n" : " l\n");
    return path;
}

// A circle from four Bézier arcs.
std::string CirclePath(TPdfPoint c, double r)
{
    // The distance of the control points from the ends of a quarter arc, at which a Bézier curve
    // comes very close to a circle: 5.523 mm for a radius of 10 mm.
    const double k = 0.5523 * r;
    const auto p = [](double x, double y) { return X(x) + " " + Y(y) + " "; };
    // Starts at the rightmost point and goes round by way of the top, one quarter per "c", each
    // with two control points and an end point. The last arc ends where the first began, and "h"
    // joins the outline there.
    return p(c.X + r, c.Y) + "m\n" + p(c.X + r, c.Y - k) + p(c.X + k, c.Y - r) + p(c.X, c.Y - r) + "c\n" +
           p(c.X - k, c.Y - r) + p(c.X - r, c.Y - k) + p(c.X - r, c.Y) + "c\n" + p(c.X - r, c.Y + k) +
           p(c.X - k, c.Y + r) + p(c.X, c.Y + r) + "c\n" + p(c.X + k, c.Y + r) + p(c.X + r, c.Y + k) +
           p(c.X + r, c.Y) + "c\nh\n";
}

// Six capitals that name a subset, the same for the same glyphs.
std::string SubsetTag(const std::map<std::uint16_t, char32_t>& used, int font)
{
    // The font's number is mixed in, so two fonts that use the same glyphs still start from
    // different values. The map is sorted by glyph, so the order in which text was drawn does not
    // matter.
    std::uint32_t hash = 2166136261u + std::uint32_t(font);
    for (const auto& [glyph, c] : used)
        hash = (hash ^ glyph) * 16777619u;
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26)
        tag += char('A' + hash % 26);
    return tag;
}

} // namespace

std::u32string DecodeUtf8(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length of the sequence; 0 marks a byte that cannot
        // begin one, such as a stray continuation byte.
        const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        // The length is checked before the loop reads on, so a sequence cut off by the end of the
        // text is malformed and not read past it.
        bool good = length != 0 && i + length <= s.size();
        for (int k = 1; good && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            good = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (!good) {
            // Only one byte is skipped, so good text after a broken sequence survives: E2 82 41
            // gives U+FFFD twice and then "A".
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += length;
    }
    return out;
}

TPdfWriter::TPdfWriter() = default;
TPdfWriter::~TPdfWriter() = default;

int TPdfWriter::AddFont(std::span<const std::uint8_t> trueType, std::string postScriptName)
{
    // The font is parsed before anything is stored, so a throw leaves the list as it was. The
    // index returned also names the font in the content streams, as /F0, /F1 and so on.
    m_fonts.push_back({std::make_unique<TTrueTypeFont>(trueType), std::move(postScriptName), {}});
    return int(m_fonts.size()) - 1;
}

void TPdfWriter::NewPage()
{
    m_pages.emplace_back();
}

// Drawing before the first NewPage begins a page by itself. The reference holds only until another
// page is added.
std::string& TPdfWriter::Page()
{
    if (m_pages.empty())
        NewPage();
    return m_pages.back();
}

double TPdfWriter::TextWidth(int font, double sizePt, std::string_view utf8) const
{
    const TTrueTypeFont& f = *m_fonts.at(font).Font;
    long units = 0;
    for (const char32_t c : DecodeUtf8(utf8))
        units += f.Advance(f.GlyphOf(c));
    // Font units become a share of the em, then points, then millimetres: 1000 units of a
    // 2000-unit em at 12 pt are 6 pt, about 2.117 mm.
    return double(units) / f.UnitsPerEm() * sizePt / PointsPerMm;
}

void TPdfWriter::Text(int font, double sizePt, TPdfPoint at, std::string_view utf8, TPdfColor color)
{
    TFont& f = m_fonts.at(font);
    std::string glyphs;
    for (const char32_t c : DecodeUtf8(utf8)) {
        const std::uint16_t g = f.Font->GlyphOf(c);
        // The first character drawn with a glyph stays, so where two characters share one, copied
        // text gives the first. Glyph 0 stands for whatever the font lacks and therefore maps to
        // U+FFFD.
        f.Used.emplace(g, g == 0 ? U'\uFFFD' : c);
        glyphs += Hex4(g);
    }
    // The string holds glyph numbers, not characters: four hex digits each, since Identity-H reads
    // two bytes per code.
    Page() += "BT\n" + ColorOperands(color) + " rg\n/F" + std::to_string(font) + " " + Num(sizePt) +
              " Tf\n1 0 0 1 " + X(at.X) + " " + Y(at.Y) + " Tm\n<" + glyphs + "> Tj\nET\n";
}

void TPdfWriter::Paint(const TPdfPaint& paint, const std::string& path)
{
    std::string& page = Page();
    // Width and colours go before the path, as PDF allows no such operators between building a
    // path and painting it. A width of 0 must not be written as "0 w", which PDF draws as the
    // thinnest line.
    if (paint.LineMm > 0)
        page += Num(paint.LineMm * PointsPerMm) + " w\n" + ColorOperands(paint.Line) + " RG\n";
    if (paint.Filled)
        page += ColorOperands(paint.Fill) + " rg\n";
    // B fills and strokes, f fills, S strokes, and n ends the path with no mark.
    page += path + (paint.Filled ? (paint.LineMm > 0 ? "B\n" : "f\n") : (paint.LineMm > 0 ? "S\n" : "n\n"));
}

void TPdfWriter::Line(TPdfPoint from, TPdfPoint to, double widthMm, TPdfColor color)
{
    const TPdfPoint points[] = {from, to};
    Polyline(points, widthMm, color);
}

void TPdfWriter::Polyline(std::span<const TPdfPoint> points, double widthMm, TPdfColor color)
{
    Paint({widthMm, color, false, {}}, PathOf(points));
}

void TPdfWriter::Polygon(std::span<const TPdfPoint> points, const TPdfPaint& paint)
{
    Paint(paint, PathOf(points) + "h\n");
}

void TPdfWriter::Rectangle(TPdfPoint topLeft, double widthMm, double heightMm, const TPdfPaint& paint)
{
    // The "re" operator starts from the lower left corner, hence the added height: a top at 10 mm
    // and a height of 20 mm put that corner 30 mm below the page's top.
    Paint(paint, X(topLeft.X) + " " + Y(topLeft.Y + heightMm) + " " + Num(widthMm * PointsPerMm) + " " +
                     Num(heightMm * PointsPerMm) + " re\n");
}

void TPdfWriter::Circle(TPdfPoint centre, double radiusMm, const TPdfPaint& paint)
{
    Paint(paint, CirclePath(centre, radiusMm));
}

std::string TPdfWriter::Finish() const
{
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets; // of objects 1, 2, ...
    const auto begin = [&](std::size_t number) {
        // Offsets are stored by object number, so the order of writing is free, but each number up
        // to the highest must be written for the xref table to hold.
        offsets.resize(std::max(offsets.size(), number));
        offsets[number - 1] = out.size();
        out += std::to_string(number) + " 0 obj\n";
    };
    const auto object = [&](std::size_t number, const std::string& body) {
        begin(number);
        out += body + "\nendobj\n";
    };
    const auto stream = [&](std::size_t number, const std::string& dictionary, const std::string& data) {
        begin(number);
        out += "<<" + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
               "\nendstream\nendobj\n";
    };
    const auto ref = [](std::size_t number) { return std::to_string(number) + " 0 R"; };
    const auto text = [](const std::string& utf8) {
        std::string hex = "<FEFF";
        for (const char32_t c : DecodeUtf8(utf8))
            hex += Utf16Hex(c);
        return hex + ">";
    };

    const std::size_t catalog = 1, pages = 2, info = 3, firstFont = 4;
    // Each font takes five numbers and each page two, its dictionary and its contents: with two
    // fonts the first page is object 14 and the second 16. References can thus be written before
    // their objects.
    const std::size_t firstPage = firstFont + 5 * m_fonts.size();
    object(catalog, "<< /Type /Catalog /Pages " + ref(pages) + " >>");
    std::string kids;
    for (std::size_t p = 0; p < m_pages.size(); ++p)
        kids += ref(firstPage + 2 * p) + " ";
    object(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(m_pages.size()) + " >>");
    object(info, "<< /Title " + text(m_title) + " /Producer " + text(m_producer) + " >>");

    std::string fontResources;
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        const TFont& f = m_fonts[i];
        const TTrueTypeFont& font = *f.Font;
        const std::size_t type0 = firstFont + 5 * i, cid = type0 + 1, descriptor = type0 + 2,
                          file = type0 + 3, toUnicode = type0 + 4;
        fontResources += "/F" + std::to_string(i) + " " + ref(type0) + " ";
        // PDF wants font measures in thousandths of an em: 1024 units of 2048 become 500.
        const auto scaled = [&](int units) { return std::to_string(units * 1000 / font.UnitsPerEm()); };
        const std::string name = "/" + SubsetTag(f.Used, int(i)) + "+" + f.Name;

        object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                          " /Encoding /Identity-H /DescendantFonts [" + ref(cid) + "] /ToUnicode " +
                          ref(toUnicode) + " >>");
        std::string widths;
        for (const auto& [glyph, c] : f.Used)
            widths += std::to_string(glyph) + " [" + scaled(font.Advance(glyph)) + "] ";
        object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                        " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                        "/FontDescriptor " +
                        ref(descriptor) + " /DW " + scaled(font.Advance(0)) + " /W [" + widths +
                        "] /CIDToGIDMap /Identity >>");
        const auto& box = font.Box();
        object(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags " +
                               std::string(font.FixedPitch() ? "33" : "32") + " /FontBBox [" +
                               scaled(box[0]) + " " + scaled(box[1]) + " " + scaled(box[2]) + " " +
                               scaled(box[3]) + "] /ItalicAngle 0 /Ascent " + scaled(font.Ascent()) +
                               " /Descent " + scaled(font.Descent()) + " /CapHeight " +
                               scaled(font.CapHeight()) + " /StemV 80 /FontFile2 " + ref(file) + " >>");
        std::set<std::uint16_t> glyphs;
        for (const auto& [glyph, c] : f.Used)
            glyphs.insert(glyph);
        // The pages and the width list use the font's own glyph numbers, with an identity map to
        // the font file, so the subset has to keep those numbers.
        const std::string subset = font.Subset(glyphs);
        stream(file, " /Length1 " + std::to_string(subset.size()), subset);

        std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                          "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::string> entries;
        for (const auto& [glyph, c] : f.Used)
            entries.push_back("<" + Hex4(glyph) + "> <" + Utf16Hex(c) + ">\n");
        for (std::size_t at = 0; at < entries.size(); at += 100) { // at most 100 a block
            // The count written must equal the lines that follow: 250 glyphs make blocks of 100,
            // 100 and 50.
            const std::size_t n = std::min<std::size_t>(100, entries.size() - at);
            map += std::to_string(n) + " beginbfchar\n";
            for (std::size_t k = 0; k < n; ++k)
                map += entries[at + k];
            map += "endbfchar\n";
        }
        map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend";
        stream(toUnicode, "", map);
    }

    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        const std::size_t page = firstPage + 2 * p, contents = page + 1;
        // X serves for the height too, because Y would flip it to 0. Each page lists the whole set
        // of fonts, whether it uses them or not.
        object(page, "<< /Type /Page /Parent " + ref(pages) + " /MediaBox [0 0 " + X(A4WidthMm) + " " +
                         X(A4HeightMm) + "] /Resources << /Font << " + fontResources + ">> >> /Contents " +
                         ref(contents) + " >>");
        stream(contents, "", m_pages[p]);
    }

    const std::size_t xref = out.size();
    // The extra entry is object 0, the head of the free list, which the xref table must begin
    // with.
    out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        // An xref entry is exactly 20 bytes, so that a reader can jump to it: ten padded digits
        // and the ten characters after them.
        out += std::string(10 - std::min<std::size_t>(10, digits.size()), '0') + digits + " 00000 n \n";
    }
    out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root " + ref(catalog) + " /Info " +
           ref(info) + " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}
