/*
 * Checks the list of parts to buy for an input divider and its two exported forms. DesignDivider
 * or EvaluateDivider supplies a divider, PartsList turns it into six positions, and the same parts
 * are then written as CSV or as tab-separated text. The exports are split again by small readers
 * in this test, so quoting and empty fields are judged by what a reader gets back.
 */
#include "PartsList.h"
#include "Formula.h"
#include "InEnglish.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A CSV line split as a spreadsheet reads it: commas inside quotes stay, "" is one quote.
std::vector<std::string> CsvFields(const std::string& line)
{
    // Starting with one empty field makes the count one more than the number of separators, so a
    // trailing comma still yields an empty last field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Tested before the single quote, or the first of a doubled pair would close the field.
        // The index moves past the second quote here.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Splits at the given line end and demands one after the last line too. The check is an EXPECT
// with a break because gtest's ASSERT macros can't be used in a function that returns a value.
std::vector<std::string> Lines(const std::string& text, const std::string& end)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = text.find(end, at);
        EXPECT_NE(next, std::string::npos) << "the last line has no end";
        if (next == std::string::npos)
            break;
        lines.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return lines;
}

TEST(PartsList, EveryPositionOfTheSchematicWithWhatToBuy)
{
    for (int v : {6, 50, 300, 1000}) {
        SCOPED_TRACE(v);
        const TDivider d = DesignDivider(v, {esE96, rsHalfWatt}).Value();
        const std::vector<TPart> parts = PartsList(d);
        // An ASSERT, since the lines below index the parts up to 5.
        ASSERT_EQ(parts.size(), 6u);
        std::vector<std::string> positions;
        for (const TPart& p : parts)
            positions.push_back(p.Position);
        EXPECT_EQ(positions, (std::vector<std::string>{"R1", "R2", "R3", "VD1", "VD2", "C1"}));
        EXPECT_EQ(parts[0].Quantity, d.Parts.R1Count);
        EXPECT_EQ(parts[0].Value, FormatOhms(d.Parts.R1Ohms));
        EXPECT_EQ(parts[0].Grade, "E96, 1 %");
        EXPECT_EQ(parts[0].Power, "0,5 Вт");
        EXPECT_EQ(parts[0].Volts, "350 В");
        EXPECT_EQ(parts[1].Value, FormatOhms(d.Parts.R2Ohms));
        EXPECT_EQ(parts[2].Value, FormatOhms(d.Parts.R3Ohms));
        EXPECT_EQ(parts[2].Kind, MultiTurnAdvised(d) ? "подстроечный резистор, многооборотный"
                                                     : "подстроечный резистор, однооборотный");
        // No invented diode type: what matters to choose one.
        EXPECT_EQ(parts[3].Value, "");
        EXPECT_EQ(parts[3].Grade, "малосигнальный или Шоттки");
        EXPECT_EQ(parts[3].Volts, "не меньше 10 В");
        // The clamp current is looked for in the note with two decimals below 10 mA and one from
        // there on.
        EXPECT_NE(parts[3].Note.find(FormatDecimal(d.ClampMilliamps, d.ClampMilliamps < 10 ? 2 : 1)),
                  std::string::npos)
            << parts[3].Note;
        EXPECT_EQ(parts[5].Value, "100 нФ");
    }
}

TEST(PartsList, R1sPartsCountedInRussian)
{
    struct Case
    {
        int count;
        std::string note;
    };
    // Russian picks the noun's form by the number: 2 takes one form, 5 another, and 21 goes back
    // to the singular. The total is the count times 100 kΩ, so 21 parts make 2,1 MΩ. A single
    // resistor needs no note.
    const Case cases[] = {
        {1, ""},
        {2, "2 равные части последовательно, всего 200 кОм"},
        {5, "5 равных частей последовательно, всего 500 кОм"},
        {21, "21 равная часть последовательно, всего 2,1 МОм"},
    };
    for (const Case& c : cases) {
        const TDivider d = EvaluateDivider(300, {}, {c.count, 100e3, 5.1e3, 4.7e3});
        EXPECT_EQ(PartsList(d)[0].Note, c.note) << c.count;
    }
}

TEST(PartsList, CsvReadsBackFieldForField)
{
    const std::vector<TPart> parts = PartsList(DesignDivider(300).Value());
    const std::vector<std::string> lines = Lines(PartsListCsv(parts), "\r\n");
    ASSERT_EQ(lines.size(), parts.size() + 1);
    EXPECT_EQ(CsvFields(lines[0]), PartsListHeader());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TPart& p = parts[i];
        // The columns follow the header's order, with the quantity between the volts and the note.
        EXPECT_EQ(CsvFields(lines[i + 1]),
                  (std::vector<std::string>{p.Position, p.Kind, p.Value, p.Grade, p.Power, p.Volts,
                                            std::to_string(p.Quantity), p.Note}));
    }
}

// A spreadsheet pastes each tab-separated field into a column of its own: every line has the
// header's eight, an empty field shows the dialog's dash.
TEST(PartsList, TextIsTabSeparated)
{
    const std::vector<TPart> parts = PartsList(DesignDivider(1000, {esE96, rsOneWatt}).Value());
    const std::vector<std::string> lines = Lines(PartsListText(parts), "\n");
    ASSERT_EQ(lines.size(), parts.size() + 1);
    // No quoting is undone here: a tab inside a field would show up as an extra column and fail
    // the comparison.
    const auto fields = [](const std::string& line) {
        std::vector<std::string> split(1);
        for (const char c : line)
            if (c == '\t')
                split.emplace_back();
            else
                split.back() += c;
        return split;
    };
    EXPECT_EQ(fields(lines[0]), PartsListHeader());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The dash is put in on the expected side only, as PartFields itself leaves an empty field
        // empty.
        std::vector<std::string> expected = PartFields(parts[i]);
        for (std::string& field : expected)
            if (field.empty())
                field = "—";
        EXPECT_EQ(fields(lines[i + 1]), expected) << lines[i + 1];
    }
    EXPECT_EQ(fields(lines[4])[2], "—"); // VD1 has no value
}

TEST_F(InEnglish, ThePartsList)
{
    const std::vector<TPart> parts = PartsList(DesignDivider(300).Value());
    EXPECT_EQ(PartsListHeader()[0], "Position");
    // Position is left out of the check, as R1 or VD1 is the same in both languages.
    for (const TPart& p : parts)
        for (const std::string& field : {p.Kind, p.Value, p.Grade, p.Power, p.Volts, p.Note})
            EXPECT_FALSE(HasCyrillic(field)) << field;
    EXPECT_EQ(parts[0].Power, "0.25 W");
}

} // namespace
