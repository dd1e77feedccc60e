/*
 * Turns a designed divider, or just an input voltage, into rows of text for buying the parts, and
 * writes such rows as tab-separated or CSV text. PartsList and ProtectionParts build the rows with
 * the same helpers for a diode, the capacitor and the units. PartFields flattens a row into the
 * column order of PartsListHeader, and the two writers join the cells, each with its own escaping.
 * The words are translated while a row is built, so rows and header match only if the language
 * stays the same until the text is written.
 */
#include "PartsList.h"

#include "Formula.h"
#include "Language.h"

#include <algorithm>

namespace {

std::string Volts(double volts)
{
    return Fill(Tr("%1 В"), {FormatDecimal(volts, 1)});
}

std::string AtLeast(const std::string& value)
{
    return Fill(Tr("не меньше %1"), {value});
}

std::string Milliamps(double milliamps)
{
    // The number of decimals is chosen before rounding: 4.256 mA is given two places, 42.56 mA
    // one.
    return Fill(Tr("%1 мА"), {FormatDecimal(milliamps, milliamps < 10 ? 2 : 1)});
}

std::string Grade(TESeries series)
{
    return SeriesName(series) + ", " + Fill(Tr("%1 %"), {FormatDecimal(SeriesTolerance(series) * 100, 0)});
}

// A field of a tab-separated line: its own tabs and line breaks would start another cell or row.
std::string TabField(std::string text)
{
    // Each character is replaced on its own, so CR LF leaves two blanks, and a text of nothing but
    // breaks becomes blanks, not the dash.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text.empty() ? "—" : text;
}

std::string CsvField(const std::string& text)
{
    // A comma is common here, in "E24, 5 %" and in Russian decimals such as "0,25 Вт", so many
    // cells do get quotes. A quote inside is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

namespace {

TPart Capacitor()
{
    // Filled by position in the order of TPart's fields. Most of them are strings, so a field
    // moved in the struct would still compile and put texts in the wrong columns.
    return {"C1",
            Tr("конденсатор керамический"),
            Fill(Tr("%1 нФ"), {FormatDecimal(PartsCapacitorNanofarads, 0)}),
            {},
            {},
            AtLeast(Volts(PartsCapacitorVolts)),
            1,
            Tr("от узла к общему проводу, у входа МК")};
}

TPart Diode(const char* position, const std::string& note)
{
    return {
        position, Tr("диод"), {}, Tr("малосигнальный или Шоттки"), {}, AtLeast(Volts(PartsDiodeReverseVolts)),
        1,        note};
}

} // namespace

std::vector<TPart> ProtectionParts(double voltage)
{
    // Twice the voltage by mistake, either way round, through the resistor at its least into a
    // diode; the resistor itself then takes all but the clamped node.
    const double t = SeriesTolerance(esE24);
    // The supply at its lowest plus one diode drop: the lower the node is held, the more voltage
    // is left across the resistor and the larger the current.
    const double clamped = DividerSupply * (1 - DividerSupplyTolerance) + DividerClampDrop;
    // With 5 V given and the node held at, say, 5 V, (10 - 5) / 950 ohms is 5.26 mA; 950 is 1 kOhm
    // less 5 %. If twice the voltage stays below the clamping level the diode does not conduct,
    // and max gives 0 instead of a negative current.
    const double forward = std::max(0.0, (2 * voltage - clamped) / (ProtectionOhms * (1 - t))) * 1e3;
    // Reversed, the node is held one drop below ground, so the supply plays no part.
    const double reversed =
        std::max(0.0, (2 * voltage - DividerClampDrop) / (ProtectionOhms * (1 - t))) * 1e3;
    return {{"R1",
             Tr("резистор"),
             FormatOhms(ProtectionOhms),
             Grade(esE24),
             {},
             {},
             1,
             Tr("вместо делителя: вход к АЦП через него, без R2 и R3")},
            Diode("VD1", Fill(Tr("от узла к +5 В; при двойном напряжении на входе ток до %1"),
                              {Milliamps(forward)})),
            Diode("VD2",
                  Fill(Tr("от общего провода к узлу; при двойном напряжении обратной полярности ток до %1"),
                       {Milliamps(reversed)})),
            Capacitor()};
}

std::vector<TPart> PartsList(const TDivider& d)
{
    const TDividerParts& p = d.Parts;
    const TResistorRating rating = SizeRating(d.Options.Size);
    const double t = SeriesTolerance(d.Options.Series);
    std::vector<TPart> parts;

    TPart r1{"R1",
             Tr("резистор"),
             FormatOhms(p.R1Ohms),
             Grade(d.Options.Series),
             Fill(Tr("%1 Вт"), {FormatDecimal(rating.Watts, 2)}),
             Volts(rating.Volts),
             p.R1Count,
             {}};
    // Value, power and voltage in the row are those of one part, as each is bought singly; the
    // note adds the total, so 2 parts of 240 kOhm give 480 kOhm.
    if (p.R1Count > 1) {
        // The order is that of the forms RussianPlural numbers: for 1, for 2 to 4, for 5 and more.
        // It serves as the index, so neither may change alone.
        const char* const words[] = {"%1 равная часть последовательно, всего %2",
                                     "%1 равные части последовательно, всего %2",
                                     "%1 равных частей последовательно, всего %2"};
        r1.Note = Fill(Tr(words[RussianPlural(p.R1Count)]),
                       {std::to_string(p.R1Count), FormatOhms(p.R1Count * p.R1Ohms)});
    }
    parts.push_back(r1);
    parts.push_back({"R2", Tr("резистор"), FormatOhms(p.R2Ohms), Grade(d.Options.Series), {}, {}, 1, {}});
    parts.push_back(
        {"R3",
         MultiTurnAdvised(d) ? Tr("подстроечный резистор, многооборотный")
                             : Tr("подстроечный резистор, однооборотный"),
         FormatOhms(p.R3Ohms),
         Fill(Tr("%1 %"), {FormatDecimal(TrimmerTolerance * 100, 0)}),
         {},
         {},
         1,
         Fill(Tr("движок около %1 хода"), {Fill(Tr("%1 %"), {FormatDecimal(d.Setting * 100, 0)})})});

    // The diodes hold the node within a drop of the supply and of ground. With twice the voltage
    // by mistake VD1 takes what the lower arm does not; the same reversed, VD2.
    const double leastR1 = p.R1Count * p.R1Ohms * (1 - t);
    // The lower arm at its greatest draws the least current past the diode, which together with R1
    // at its least gives VD2's worst case.
    const double mostArm = p.R2Ohms * (1 + t) + p.R3Ohms * (1 + TrimmerTolerance);
    // With 50 V, a least R1 of 95 kOhm, an arm of 10 kOhm and a drop of, say, 0.7 V: 99.3 / 95000
    // - 0.7 / 10000 is about 0.98 mA.
    const double reversed =
        std::max(0.0, (2 * d.Voltage - DividerClampDrop) / leastR1 - DividerClampDrop / mostArm) * 1e3;
    // VD1's current comes ready from the design, already in milliamps; VD2's is worked out above.
    parts.push_back(Diode("VD1", Fill(Tr("от узла к +5 В; при двойном напряжении на входе ток до %1"),
                                      {Milliamps(d.ClampMilliamps)})));
    parts.push_back(Diode(
        "VD2", Fill(Tr("от общего провода к узлу; при двойном напряжении обратной полярности ток до %1"),
                    {Milliamps(reversed)})));
    parts.push_back(Capacitor());
    return parts;
}

std::vector<std::string> PartFields(const TPart& part)
{
    return {part.Position,
            part.Kind,
            part.Value,
            part.Grade,
            part.Power,
            part.Volts,
            std::to_string(part.Quantity),
            part.Note};
}

std::vector<std::string> PartsListHeader()
{
    return {Tr("Позиция"),  Tr("Что это"),    Tr("Номинал"), Tr("Ряд, допуск"),
            Tr("Мощность"), Tr("Напряжение"), Tr("Кол-во"),  Tr("Примечание")};
}

std::string PartsListText(const std::vector<TPart>& parts)
{
    // The header is the first row, so it gets the same escaping as the parts, and an empty list
    // still gives one line.
    std::vector<std::vector<std::string>> rows{PartsListHeader()};
    for (const TPart& part : parts)
        rows.push_back(PartFields(part));
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "\t" : "") + TabField(row[i]);
        text += "\n";
    }
    return text;
}

std::string PartsListCsv(const std::vector<TPart>& parts)
{
    std::vector<std::vector<std::string>> rows{PartsListHeader()};
    for (const TPart& part : parts)
        rows.push_back(PartFields(part));
    std::string text;
    for (const auto& row : rows) {
        // An empty field stays empty between its commas here, unlike the dash of the clipboard
        // text.
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? "," : "") + CsvField(row[i]);
        text += "\r\n";
    }
    return text;
}
