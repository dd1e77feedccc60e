#pragma once

// Just enough of a TrueType font for a PDF: the glyph of a character, its advance, the metrics a
// font descriptor needs, and a subset that keeps only the outlines a document draws.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TTrueTypeFont
{
public:
    // Throws std::runtime_error for bytes that are no TrueType font with outlines.
    explicit TTrueTypeFont(std::span<const std::uint8_t> bytes);

    int UnitsPerEm() const { return m_unitsPerEm; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; } // below the baseline: negative
    int CapHeight() const { return m_capHeight; }
    // xMin, yMin, xMax, yMax of every glyph together.
    const std::array<int, 4>& Box() const { return m_box; }
    int GlyphCount() const { return m_glyphCount; }
    // Every glyph as wide as the others.
    bool FixedPitch() const { return m_fixedPitch; }

    // 0, the font's "missing" glyph, for a character it has none for (and for every character in
    // a font without a character map, such as a subset).
    std::uint16_t GlyphOf(char32_t character) const;
    // In font units.
    int Advance(std::uint16_t glyph) const;
    // The glyphs a composite glyph is built of, directly; empty for a simple or empty glyph.
    std::vector<std::uint16_t> Components(std::uint16_t glyph) const;
    // Bytes of the glyph's outline in the font; 0 for an empty glyph such as the blank.
    std::size_t OutlineSize(std::uint16_t glyph) const;

    // A font with the same glyph numbers and metrics in which only these glyphs, the components
    // of composite ones and glyph 0 keep their outlines; the tables a PDF reader needs only.
    std::string Subset(const std::set<std::uint16_t>& glyphs) const;

private:
    struct TTable
    {
        std::uint32_t Offset = 0;
        std::uint32_t Length = 0;
    };
    bool HasTable(std::string_view tag) const;
    std::span<const std::uint8_t> Table(std::string_view tag) const;
    std::span<const std::uint8_t> Outline(std::uint16_t glyph) const;
    void ReadCharacterMap();

    std::span<const std::uint8_t> m_bytes;
    std::vector<std::pair<std::string, TTable>> m_tables;
    int m_unitsPerEm = 1000;
    int m_ascent = 0;
    int m_descent = 0;
    int m_capHeight = 0;
    std::array<int, 4> m_box{};
    int m_glyphCount = 0;
    bool m_fixedPitch = false;
    std::vector<std::uint16_t> m_advances;
    std::vector<std::uint32_t> m_glyphOffsets; // into glyf, GlyphCount() + 1 of them
    std::map<char32_t, std::uint16_t> m_glyphs;
};
