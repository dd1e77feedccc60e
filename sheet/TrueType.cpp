/*
 * Reads the tables of a TrueType font and writes a smaller font that keeps only chosen outlines.
 * The constructor does the checking: it walks the table directory, loads metrics, glyph offsets
 * and the character map, and throws on data that does not hold together, so the later lookups can
 * index without repeating those checks. The font's bytes are not copied; outlines and tables are
 * cut from the caller's span on demand, so that memory must outlive the object. Subsetting keeps
 * glyph numbers unchanged, which lets the metrics tables be copied as they are.
 */
#include "TrueType.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Being noreturn lets Table end with this call instead of a return value.
[[noreturn]] void Malformed(const char* what)
{
    throw std::runtime_error(std::string("malformed TrueType font: ") + what);
}

// Big-endian reads, each checked against the end of its span.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    if (at + 2 > b.size())
        Malformed("short table");
    return std::uint32_t(b[at]) << 8 | b[at + 1];
}

// The step through 16 bits gives the sign: 0xFFFE becomes -2, where a plain conversion would give
// 65534.
int S16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::int16_t(std::uint16_t(U16(b, at)));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    // U16 returns 32 bits, so the shift loses nothing, and the second read throws if the span ends
    // halfway.
    return U16(b, at) << 16 | U16(b, at + 2);
}

void Put16(std::string& out, std::uint32_t value)
{
    out += char(value >> 8 & 0xFF);
    out += char(value & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

// Overwrites four bytes in place; they must already be in the string.
void Set32(std::string& out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char(value >> (24 - 8 * i) & 0xFF);
}

// The sum of big-endian 32-bit words modulo 2^32, a short last word being filled with zeros: the
// bytes 1 2 3 4 5 give 0x01020304 + 0x05000000 = 0x06020304. Padding a table with zeros to four
// bytes therefore leaves its sum unchanged.
std::uint32_t CheckSum(std::string_view data)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = word << 8 | (i + k < data.size() ? std::uint8_t(data[i + k]) : 0);
        sum += word;
    }
    return sum;
}

// Composite glyph flags.
constexpr std::uint32_t ArgsAreWords = 0x0001;
constexpr std::uint32_t HasScale = 0x0008;
constexpr std::uint32_t MoreComponents = 0x0020;
constexpr std::uint32_t HasXYScale = 0x0040;
constexpr std::uint32_t HasTwoByTwo = 0x0080;

} // namespace

TTrueTypeFont::TTrueTypeFont(std::span<const std::uint8_t> bytes) : m_bytes(bytes)
{
    const std::uint32_t version = U32(bytes, 0);
    if (version != 0x00010000 && version != 0x74727565) // 'true'
        Malformed("no TrueType outlines");
    const std::uint32_t count = U16(bytes, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        U32(bytes, record + 12); // the whole record is there
        // The tag is taken straight from memory with no check of its own, so the read above must
        // stay ahead of it.
        const std::string tag(reinterpret_cast<const char*>(bytes.data() + record), 4);
        const TTable table{U32(bytes, record + 8), U32(bytes, record + 12)};
        // Added in 64 bits, because in 32 an offset of 0xFFFFFFF0 and a length of 0x20 would wrap
        // to 0x10 and pass. Table relies on this check when it cuts its span.
        if (std::uint64_t(table.Offset) + table.Length > bytes.size())
            Malformed("table past the end");
        m_tables.emplace_back(tag, table);
    }

    const auto head = Table("head");
    m_unitsPerEm = int(U16(head, 18));
    if (m_unitsPerEm == 0)
        Malformed("no units per em");
    m_box = {S16(head, 36), S16(head, 38), S16(head, 40), S16(head, 42)};
    const bool longOffsets = S16(head, 50) == 1;

    const auto hhea = Table("hhea");
    m_ascent = S16(hhea, 4);
    m_descent = S16(hhea, 6);
    const std::uint32_t metrics = U16(hhea, 34);

    m_glyphCount = int(U16(Table("maxp"), 4));
    const auto hmtx = Table("hmtx");
    // At least one metric is needed for metrics - 1 below. Glyphs past the last metric share its
    // advance, as in fixed-pitch fonts: with 3 metrics glyph 10 reads entry 2, at byte 8.
    if (metrics == 0 || int(metrics) > m_glyphCount)
        Malformed("bad count of metrics");
    for (int g = 0; g < m_glyphCount; ++g)
        m_advances.push_back(std::uint16_t(U16(hmtx, 4 * std::min<std::uint32_t>(g, metrics - 1))));

    // One offset more than there are glyphs, so that a glyph's length is the next offset less its
    // own. The short form stores offsets halved, hence the factor 2.
    const auto loca = Table("loca");
    for (int g = 0; g <= m_glyphCount; ++g)
        m_glyphOffsets.push_back(longOffsets ? U32(loca, 4 * g) : 2 * U16(loca, 2 * g));
    const std::size_t glyfSize = Table("glyf").size();
    // Rising offsets that stay inside glyf are what Outline needs to cut its span without checks.
    for (int g = 0; g < m_glyphCount; ++g)
        if (m_glyphOffsets[g] > m_glyphOffsets[g + 1] || m_glyphOffsets[g + 1] > glyfSize)
            Malformed("bad glyph offsets");

    // An estimate of 70 % of the ascent, kept unless OS/2 is of version 2 or later and long enough
    // to hold the real height.
    m_capHeight = m_ascent * 7 / 10;
    if (HasTable("OS/2")) {
        const auto os2 = Table("OS/2");
        if (U16(os2, 0) >= 2 && os2.size() >= 90)
            m_capHeight = S16(os2, 88);
    }
    // post's isFixedPitch, which a reader's descriptor flags repeat.
    if (HasTable("post") && Table("post").size() >= 16)
        m_fixedPitch = U32(Table("post"), 12) != 0;
    // A font embedded in a PDF needs no character map: the document names its glyphs.
    if (HasTable("cmap"))
        ReadCharacterMap();
}

bool TTrueTypeFont::HasTable(std::string_view tag) const
{
    return std::any_of(m_tables.begin(), m_tables.end(), [&](const auto& t) { return t.first == tag; });
}

// Throws for a missing table, so optional ones have to be asked for with HasTable first.
std::span<const std::uint8_t> TTrueTypeFont::Table(std::string_view tag) const
{
    for (const auto& [name, table] : m_tables)
        if (name == tag)
            return m_bytes.subspan(table.Offset, table.Length);
    Malformed("a table is missing");
}

void TTrueTypeFont::ReadCharacterMap()
{
    const auto cmap = Table("cmap");
    std::size_t best = 0;
    int bestRank = 0;
    for (std::uint32_t i = 0, n = U16(cmap, 2); i < n; ++i) {
        const std::uint32_t platform = U16(cmap, 4 + 8 * i);
        const std::uint32_t encoding = U16(cmap, 6 + 8 * i);
        const std::uint32_t offset = U32(cmap, 8 + 8 * i);
        const std::uint32_t format = U16(cmap, offset);
        // Unicode's full repertoire first, then its basic plane.
        const int rank = format == 12 && (platform == 3 || platform == 0)                     ? 2
                         : format == 4 && (platform == 0 || (platform == 3 && encoding == 1)) ? 1
                                                                                              : 0;
        // Strictly greater, so of two equally good maps the first in the table is used.
        if (rank > bestRank) {
            bestRank = rank;
            best = offset;
        }
    }
    if (bestRank == 0)
        Malformed("no Unicode character map");
    const auto sub = cmap.subspan(best);
    if (bestRank == 2) {
        for (std::uint32_t i = 0, n = U32(sub, 12); i < n; ++i) {
            const std::uint32_t first = U32(sub, 16 + 12 * i);
            const std::uint32_t last = U32(sub, 20 + 12 * i);
            const std::uint32_t glyph = U32(sub, 24 + 12 * i);
            // The upper bound also ends the loop when last is 0xFFFFFFFF, which c could never
            // exceed. emplace keeps the first glyph given for a character.
            for (std::uint32_t c = first; c <= last && c <= 0x10FFFF; ++c)
                m_glyphs.emplace(char32_t(c), std::uint16_t(glyph + (c - first)));
        }
        return;
    }
    const std::uint32_t segments = U16(sub, 6) / 2;
    // Four parallel arrays follow each other, with two spare bytes after the first: for 3 segments
    // they begin at 14, 22, 28 and 34.
    const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    for (std::uint32_t s = 0; s < segments; ++s) {
        const std::uint32_t last = U16(sub, ends + 2 * s);
        const std::uint32_t first = U16(sub, starts + 2 * s);
        const std::uint32_t delta = U16(sub, deltas + 2 * s);
        const std::uint32_t rangeOffset = U16(sub, rangeOffsets + 2 * s);
        for (std::uint32_t c = first; c <= last && c != 0xFFFF; ++c) {
            std::uint32_t glyph = 0;
            if (rangeOffset == 0) {
                // The delta works modulo 65536, so it can also lower the number: 0x41 with 0xFFE3
                // gives 0x24.
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The range offset counts bytes from its own place in the array, so that place is
                // part of the sum. A 0 found there means no glyph and must not have the delta
                // added.
                glyph = U16(sub, rangeOffsets + 2 * s + rangeOffset + 2 * (c - first));
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            if (glyph != 0 && int(glyph) < m_glyphCount)
                m_glyphs.emplace(char32_t(c), std::uint16_t(glyph));
        }
    }
}

std::uint16_t TTrueTypeFont::GlyphOf(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? 0 : found->second;
}

int TTrueTypeFont::Advance(std::uint16_t glyph) const
{
    return glyph < m_advances.size() ? m_advances[glyph] : 0;
}

std::span<const std::uint8_t> TTrueTypeFont::Outline(std::uint16_t glyph) const
{
    if (glyph >= m_glyphCount)
        return {};
    return Table("glyf").subspan(m_glyphOffsets[glyph], m_glyphOffsets[glyph + 1] - m_glyphOffsets[glyph]);
}

std::size_t TTrueTypeFont::OutlineSize(std::uint16_t glyph) const
{
    return Outline(glyph).size();
}

// A negative contour count marks a composite glyph; its component records start after the 10-byte
// header.
std::vector<std::uint16_t> TTrueTypeFont::Components(std::uint16_t glyph) const
{
    const auto outline = Outline(glyph);
    std::vector<std::uint16_t> parts;
    if (outline.size() < 10 || S16(outline, 0) >= 0)
        return parts;
    for (std::size_t at = 10;;) {
        const std::uint32_t flags = U16(outline, at);
        parts.push_back(std::uint16_t(U16(outline, at + 2)));
        // The record's length depends on its flags: with word arguments and one scale it is 4 + 4
        // + 2 = 10 bytes. A list that runs past the outline ends in U16's exception.
        at += 4 + ((flags & ArgsAreWords) ? 4 : 2);
        at += (flags & HasScale) ? 2 : (flags & HasXYScale) ? 4 : (flags & HasTwoByTwo) ? 8 : 0;
        if (!(flags & MoreComponents))
            return parts;
    }
}

std::string TTrueTypeFont::Subset(const std::set<std::uint16_t>& glyphs) const
{
    // Every glyph kept, with the components of the composite ones, to any depth.
    std::vector<bool> keep(m_glyphCount, false);
    std::vector<std::uint16_t> pending(glyphs.begin(), glyphs.end());
    pending.push_back(0);
    while (!pending.empty()) {
        const std::uint16_t g = pending.back();
        pending.pop_back();
        // Skipping glyphs already kept also ends the walk when composites refer to each other in a
        // circle.
        if (g >= m_glyphCount || keep[g])
            continue;
        keep[g] = true;
        for (const std::uint16_t part : Components(g))
            pending.push_back(part);
    }

    std::string glyf;
    std::string loca;
    for (int g = 0; g < m_glyphCount; ++g) {
        // Dropped glyphs get an entry too, equal to the next one, which makes them empty but keeps
        // all the numbers.
        Put32(loca, std::uint32_t(glyf.size()));
        if (!keep[g])
            continue;
        const auto outline = Outline(std::uint16_t(g));
        glyf.append(reinterpret_cast<const char*>(outline.data()), outline.size());
        // Keeps the next offset a multiple of 4: 10 bytes get 2 zeros, 12 get none.
        glyf.append((4 - glyf.size() % 4) % 4, '\0');
    }
    Put32(loca, std::uint32_t(glyf.size()));

    const auto copy = [this](std::string_view tag) {
        const auto t = Table(tag);
        return std::string(reinterpret_cast<const char*>(t.data()), t.size());
    };
    std::string head = copy("head");
    if (head.size() < 54)
        Malformed("short head table");
    // Has to be zero before either checksum is taken, the table's own and the whole file's.
    Set32(head, 8, 0); // the adjustment is worked out below, over the whole file
    // loca is written with 32-bit offsets above, whatever form the source font had.
    head[50] = 0;      // long offsets in loca
    head[51] = 1;

    // In the order of their tags, as the directory must be.
    std::vector<std::pair<std::string, std::string>> tables;
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        const std::string_view name(tag);
        if (name == "glyf")
            tables.emplace_back(name, glyf);
        else if (name == "loca")
            tables.emplace_back(name, loca);
        else if (name == "head")
            tables.emplace_back(name, head);
        else if (std::any_of(m_tables.begin(), m_tables.end(),
                             [&](const auto& t) { return t.first == name; }))
            tables.emplace_back(name, copy(name));
    }

    const std::uint32_t count = std::uint32_t(tables.size());
    std::uint32_t power = 1, log2 = 0;
    // The directory's search fields: for 9 tables the largest power of two is 8, so they are 128,
    // 3 and 144 - 128 = 16.
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    std::string out;
    Put32(out, 0x00010000);
    Put16(out, count);
    Put16(out, power * 16);
    Put16(out, log2);
    Put16(out, count * 16 - power * 16);
    // The first table follows the directory, at 156 for 9 tables. The offsets promised here hold
    // only while the second loop writes the tables in the same order and with the same padding.
    std::size_t offset = 12 + 16 * count;
    std::size_t headAt = 0;
    for (const auto& [tag, data] : tables) {
        out += tag;
        Put32(out, CheckSum(data));
        Put32(out, std::uint32_t(offset));
        Put32(out, std::uint32_t(data.size()));
        if (tag == "head")
            headAt = offset;
        offset += (data.size() + 3) / 4 * 4;
    }
    for (const auto& [tag, data] : tables) {
        out += data;
        out.append((4 - data.size() % 4) % 4, '\0');
    }
    // With this value in place the words of the whole file add up to 0xB1B0AFBA.
    Set32(out, headAt + 8, 0xB1B0AFBA - CheckSum(out));
    return out;
}
