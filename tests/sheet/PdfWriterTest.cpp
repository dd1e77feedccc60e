// The PDF writer read back as a reader would: the cross-reference table that finds each object,
// the streams' lengths, the ToUnicode map that turns drawn glyphs back into the text, the widths
// a viewer spaces the glyphs by, and the embedded subset of the font.

#include "PdfWriter.h"
#include "SheetFonts.h"
#include "TrueType.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> Texts = {
    "Лист сборки вольтметра",
    "Voltmeter build sheet",
    "R1 = 3 × 100 кОм, ±5 %",
    "Ёё йЙ — «шкала» 0,25 Вт",
};

// Every text on a page of its own, in the regular face, or in both faces.
std::string Document(bool bothFaces)
{
    TPdfWriter pdf;
    const int regular = pdf.AddFont(SansRegularFont(), "LiberationSans");
    const int bold = bothFaces ? pdf.AddFont(SansBoldFont(), "LiberationSans-Bold") : regular;
    pdf.SetTitle("Проба");
    for (const std::string& text : Texts) {
        pdf.NewPage();
        pdf.Text(regular, 10, {20, 30}, text);
        pdf.Text(bold, 14, {20, 50}, text);
        pdf.Rectangle({20, 60}, 30, 10, {0.3, {}, true, {0.9, 0.9, 0.9}});
        pdf.Circle({70, 65}, 4, {});
    }
    return pdf.Finish();
}

// The objects as the cross-reference table finds them: number -> offset.
std::map<int, std::size_t> CrossReference(const std::string& pdf)
{
    const std::size_t start = pdf.rfind("startxref\n");
    EXPECT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    EXPECT_EQ(pdf.compare(xref, 5, "xref\n"), 0) << "startxref points elsewhere";
    std::size_t at = xref + 5;
    const int first = std::stoi(pdf.substr(at));
    at = pdf.find(' ', at) + 1;
    const int count = std::stoi(pdf.substr(at));
    at = pdf.find('\n', at) + 1;
    EXPECT_EQ(first, 0);
    std::map<int, std::size_t> offsets;
    for (int n = 0; n < count; ++n, at += 20) {
        const std::string entry = pdf.substr(at, 20);
        EXPECT_EQ(entry.size(), 20u);
        EXPECT_TRUE(entry.ends_with(" \n")) << "an entry is not 20 bytes: " << entry;
        if (entry[17] == 'n')
            offsets[n] = std::stoul(entry.substr(0, 10));
    }
    EXPECT_EQ(pdf.compare(at, 8, "trailer\n"), 0);
    const std::smatch size = [&] {
        std::smatch m;
        std::regex_search(pdf.cbegin() + std::ptrdiff_t(at), pdf.cend(), m, std::regex(R"(/Size (\d+))"));
        return m;
    }();
    EXPECT_EQ(std::stoi(size[1]), count);
    return offsets;
}

// The data of every stream, in the order they stand.
std::vector<std::string> Streams(const std::string& pdf)
{
    std::vector<std::string> streams;
    const std::regex length(R"(/Length (\d+) >>\nstream\n)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), length); it != std::sregex_iterator(); ++it) {
        const std::size_t begin = std::size_t(it->position() + it->length());
        const std::size_t size = std::stoul((*it)[1]);
        EXPECT_EQ(pdf.compare(begin + size, 11, "\nendstream\n"), 0) << "a stream's /Length is wrong";
        streams.push_back(pdf.substr(begin, size));
    }
    return streams;
}

std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(PdfWriter, CrossReferenceFindsEveryObject)
{
    for (const bool both : {false, true}) {
        const std::string pdf = Document(both);
        ASSERT_TRUE(pdf.starts_with("%PDF-1."));
        ASSERT_TRUE(pdf.ends_with("%%EOF\n"));
        const std::map<int, std::size_t> offsets = CrossReference(pdf);
        // Catalog, page tree, info; five objects a font; a page and its content a page.
        EXPECT_EQ(offsets.size(), 3 + 5 * (both ? 2u : 1u) + 2 * Texts.size());
        for (const auto& [number, offset] : offsets)
            EXPECT_EQ(
                pdf.compare(offset, std::to_string(number).size() + 6, std::to_string(number) + " 0 obj"), 0)
                << "object " << number << " is not where the table says";
        EXPECT_NE(pdf.find("/Count " + std::to_string(Texts.size()) + " "), std::string::npos);
        Streams(pdf);
    }
}

// What a reader copies out of the page: each glyph drawn, through the font's ToUnicode map.
TEST(PdfWriter, DrawnGlyphsMapBackToTheText)
{
    const std::string pdf = Document(false);
    std::map<std::string, std::string> toUnicode; // glyph in hex -> UTF-8
    std::vector<std::string> drawn;
    for (const std::string& stream : Streams(pdf)) {
        const std::regex pair(R"(<([0-9A-F]{4})> <([0-9A-F]{4})>)");
        for (auto it = std::sregex_iterator(stream.begin(), stream.end(), pair); it != std::sregex_iterator();
             ++it)
            if (stream.find("beginbfchar") != std::string::npos)
                toUnicode[(*it)[1]] = Utf8(char32_t(std::stoul((*it)[2], nullptr, 16)));
        const std::regex shown(R"(<([0-9A-F]*)> Tj)");
        for (auto it = std::sregex_iterator(stream.begin(), stream.end(), shown);
             it != std::sregex_iterator(); ++it)
            drawn.push_back((*it)[1]);
    }
    ASSERT_EQ(drawn.size(), 2 * Texts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        std::string text;
        for (std::size_t at = 0; at + 4 <= drawn[i].size(); at += 4) {
            const auto found = toUnicode.find(drawn[i].substr(at, 4));
            ASSERT_NE(found, toUnicode.end()) << "glyph " << drawn[i].substr(at, 4) << " has no character";
            text += found->second;
        }
        EXPECT_EQ(text, Texts[i / 2]);
    }
}

// The widths the viewer spaces glyphs by are the font's, and the layout measures with the same.
TEST(PdfWriter, WidthsAreTheFontsAndTheMeasuredOnes)
{
    const TTrueTypeFont font(SansRegularFont());
    const std::string pdf = Document(false);
    const std::size_t begin = pdf.find("/W [");
    const std::size_t end = pdf.find("] /CIDToGIDMap", begin);
    ASSERT_NE(end, std::string::npos);
    std::map<int, int> widths;
    const std::string list = pdf.substr(begin + 4, end - begin - 4);
    const std::regex entry(R"((\d+) \[(\d+)\])");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
        widths[std::stoi((*it)[1])] = std::stoi((*it)[2]);

    TPdfWriter measure;
    const int regular = measure.AddFont(SansRegularFont(), "LiberationSans");
    for (const std::string& text : Texts) {
        int sum = 0;
        for (const char32_t c : DecodeUtf8(text)) {
            const std::uint16_t glyph = font.GlyphOf(c);
            ASSERT_NE(glyph, 0) << "the font lacks a character of " << text;
            ASSERT_TRUE(widths.contains(glyph)) << "no width for glyph " << glyph;
            EXPECT_NEAR(widths[glyph], font.Advance(glyph) * 1000.0 / font.UnitsPerEm(), 1);
            sum += widths[glyph];
        }
        // Thousandths of the size in points, as the viewer advances; mm as the layout measures.
        EXPECT_NEAR(measure.TextWidth(regular, 12, text), sum / 1000.0 * 12 * 25.4 / 72, 0.02 * Texts.size())
            << text;
    }
    EXPECT_GT(measure.TextWidth(regular, 10, "WWW"), measure.TextWidth(regular, 10, "iii"));
    EXPECT_DOUBLE_EQ(measure.TextWidth(regular, 20, "Шкала"), 2 * measure.TextWidth(regular, 10, "Шкала"));
}

// The embedded font is a font still, with the outlines drawn, the parts of composite letters such
// as й and Ё, and nothing else.
TEST(PdfWriter, EmbeddedSubsetKeepsWhatIsDrawn)
{
    const TTrueTypeFont whole(SansRegularFont());
    const std::string pdf = Document(false);
    std::smatch file;
    ASSERT_TRUE(std::regex_search(pdf, file, std::regex(R"(/Length1 (\d+) /Length (\d+) >>\nstream\n)")));
    ASSERT_EQ(file[1], file[2]);
    const std::string bytes = pdf.substr(std::size_t(file.position() + file.length()), std::stoul(file[1]));
    EXPECT_LT(bytes.size(), SansRegularFont().size() / 2);
    const TTrueTypeFont subset(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));

    EXPECT_EQ(subset.GlyphCount(), whole.GlyphCount());
    EXPECT_EQ(subset.UnitsPerEm(), whole.UnitsPerEm());
    std::set<std::uint16_t> drawn;
    for (const std::string& text : Texts)
        for (const char32_t c : DecodeUtf8(text))
            drawn.insert(whole.GlyphOf(c));
    bool composite = false;
    for (const std::uint16_t g : drawn) {
        EXPECT_EQ(subset.OutlineSize(g), whole.OutlineSize(g)) << "glyph " << g;
        EXPECT_EQ(subset.Advance(g), whole.Advance(g));
        for (const std::uint16_t part : whole.Components(g)) {
            composite = true;
            EXPECT_GT(subset.OutlineSize(part), 0u) << "a part of glyph " << g << " is missing";
        }
    }
    EXPECT_TRUE(composite) << "no composite glyph drawn: the case shows nothing";
    for (const char32_t unused : {U'Q', U'Ж', U'@'})
        EXPECT_EQ(subset.OutlineSize(whole.GlyphOf(unused)), 0u) << "an unused glyph was kept";
    EXPECT_GT(subset.OutlineSize(0), 0u); // the missing glyph, which a reader may draw
}

TEST(PdfWriter, NoFontIsReadFromBytesThatAreNone)
{
    const auto font = SansRegularFont();
    const std::vector<std::uint8_t> garbage(2000, 0x41);
    for (const std::span<const std::uint8_t> bytes :
         {std::span<const std::uint8_t>(), font.first(100), font.first(font.size() / 2),
          std::span<const std::uint8_t>(garbage)})
        EXPECT_THROW(TTrueTypeFont{bytes}, std::runtime_error) << bytes.size() << " bytes";
}

TEST(PdfWriter, MalformedUtf8BecomesReplacementCharacters)
{
    struct Case
    {
        std::string Bytes;
        std::u32string Characters;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xD0\x96", U"Ж"},
        {"\xE2\x80\x94", U"—"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xD0", U"\uFFFD"},           // cut short at the end
        {"\xD0x", U"\uFFFDx"},         // a lead byte without its continuation
        {"\x80z", U"\uFFFDz"},         // a continuation without its lead
        {"\xE2\x80", U"\uFFFD\uFFFD"}, // cut short: each byte stands alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.Bytes), c.Characters) << c.Bytes;
}

} // namespace
