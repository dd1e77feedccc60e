// marvesto-cli divider run as a user runs it: what it prints is the designer's own report.

#include "DisplayFormula.h"
#include "PartsList.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

namespace {

// Runs the divider command as a separate process and checks its exit status, standard output and
// standard error. Most expected text is put together from the library's own functions, such as
// DividerReport and PartsListCsv, so a reworded report need not touch these tests; a few literal
// Russian lines and figures pin what the library itself says. Status 0 comes with output, 1 with a
// refused voltage and 2 with a usage error that ends in the Help line.
const std::string Cli = MARVESTO_CLI;
const std::string Help = "Справка: marvesto-cli divider --help\n";

// Designed for the display formula's full scale, which the line after the report gives.
std::string ReportWithWarnings(int volts, TDividerOptions options)
{
    // Value() needs an accepted design, so the caller must pass a voltage that has one; the cases
    // below stay within 6 to 1000 V.
    const TDisplayDivider design = DesignDisplayDivider(volts, options).Value();
    const TDivider& d = design.Divider;
    std::string text = DividerReport(d) + DisplayFormulaLine(design.Display) + "\n";
    // Only a design whose display falls short of the voltage gets this line, as at 1000 V, where
    // the display stops at 991. It stands between the formula and the warnings, and the comparison
    // is exact, so the order matters.
    if (!design.Display.ReachesVoltage)
        text += DisplayLimitText(design.Display) + "\n";
    for (const std::string& warning : DividerWarningTexts(d))
        text += warning + "\n";
    return text;
}

TEST(CliDivider, PrintsTheReport)
{
    struct Case
    {
        std::vector<std::string> args;
        int volts;
        // What the tool should make of args, written out by hand, so wrong parsing cannot hide
        // behind the shared library.
        TDividerOptions options;
    };
    // The first row leaves out series and resistor and so pins their defaults, E24 and a quarter
    // watt. The third mixes the option order and uses a decimal comma, a lower-case series and a
    // plus sign. The last is the lowest whole voltage that gets a divider.
    const Case cases[] = {
        {{"--voltage", "50"}, 50, {esE24, rsQuarterWatt}},
        {{"--voltage", "1000", "--series", "E96", "--resistor", "1"}, 1000, {esE96, rsOneWatt}},
        {{"--resistor", "0,5", "--series", "e12", "--voltage", "+230"}, 230, {esE12, rsHalfWatt}},
        {{"--voltage", "6", "--resistor", "0.25"}, 6, {esE24, rsQuarterWatt}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"divider"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TProgramRun run = RunProgram(Cli, args);
        SCOPED_TRACE(c.volts);
        EXPECT_EQ(run.Code, 0);
        EXPECT_EQ(run.Out, ReportWithWarnings(c.volts, c.options));
        // In the text report the warnings belong to standard output, unlike with --csv below.
        EXPECT_EQ(run.Err, "");
    }
}

// Where the display formula moves the design off the voltage typed, the report says what for.
TEST(CliDivider, DesignsForTheDisplaysFullScale)
{
    struct Case
    {
        std::string volts;
        std::vector<std::string> lines;
    };
    // For 7 V the top reading gives 1023 * 24 / 35 = 701 after truncation, shown as 7,01. For 1000
    // V it gives 1023 * 31 / 32 = 991; B = 31 would give 1023, which three digits cannot show.
    const Case cases[] = {
        {"7",
         {"Делитель на 7,01 В: ряд E24, части R1 0,25 Вт / 250 В",
          "Формула индикатора: A = 24, B = 35, C = 0; при X = 1023 — 701 (7,01 В), точка после первой "
          "цифры"}},
        {"1000",
         {"Делитель на 991 В: ряд E24, части R1 0,25 Вт / 250 В",
          "Формула индикатора: A = 31, B = 32, C = 0; при X = 1023 — 991 (991 В), точка не нужна",
          "Три цифры при A не больше 31 показывают не больше 991: выше индикатор не покажет"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volts);
        const TProgramRun run = RunProgram(Cli, {"divider", "--voltage", c.volts});
        EXPECT_EQ(run.Code, 0);
        // Searching with the newline attached fails a line that runs on past the expected text.
        for (const std::string& line : c.lines)
            EXPECT_NE(run.Out.find(line + "\n"), std::string::npos) << line << "\nin\n" << run.Out;
    }
}

TEST(CliDivider, PartsListAsCsv)
{
    const TProgramRun run = RunProgram(Cli, {"divider", "--csv", "--voltage", "300"});
    EXPECT_EQ(run.Code, 0);
    // Not in the list: the danger line reaches the reader on standard error.
    EXPECT_EQ(run.Err, "Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!\n");
    // This holds the tool to the library; the literal start below holds the library to its
    // columns, CRLF line ends and quotes around fields that contain a comma.
    EXPECT_EQ(run.Out, PartsListCsv(PartsList(DesignDisplayDivider(300).Value().Divider)));
    EXPECT_TRUE(run.Out.starts_with(
        "Позиция,Что это,Номинал,\"Ряд, допуск\",Мощность,Напряжение,Кол-во,Примечание\r\n"
        "R1,резистор,240 кОм,\"E24, 5 %\",\"0,25 Вт\",250 В,2,"))
        << run.Out;
}

// From 1 V to 5 V no divider is needed: the display's formula all the same, and what protects the input.
TEST(CliDivider, BelowSixVoltsTheDisplaysFormulaWithoutADivider)
{
    const std::string noDivider =
        "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3";
    // Both ends of the range without a divider, and one voltage between them.
    for (const int volts : {1, 3, 5}) {
        SCOPED_TRACE(volts);
        const std::string v = std::to_string(volts);
        const TDisplayFormula display = DisplayFormula(volts);
        const TProgramRun text = RunProgram(Cli, {"divider", "--voltage", v});
        EXPECT_EQ(text.Code, 0);
        EXPECT_EQ(text.Out, noDivider + "\n" + DisplayFormulaLine(display) + "\n");
        EXPECT_EQ(text.Err, "");

        const TProgramRun json = RunProgram(Cli, {"divider", "--voltage", v, "--json"});
        EXPECT_EQ(json.Code, 0);
        // Compared whole, so field order, spacing and the final newline count too. The 1000 in
        // r1_ohms is the 1 kOhm resistor the note names.
        EXPECT_EQ(json.Out,
                  "{\n  \"divider_needed\": false,\n  \"r1_ohms\": 1000,\n  \"display_multiplier\": " +
                      std::to_string(display.Formula.Multiplier) + ",\n  \"display_divisor\": " +
                      std::to_string(display.Formula.Divisor) + ",\n  \"display_decimals\": 2,\n" +
                      "  \"display_full_scale\": " + std::to_string(display.FullScale) +
                      ",\n  \"design_full_scale_volts\": " + v + ",\n  \"note\": \"" + noDivider + "\"\n}\n");

        const TProgramRun csv = RunProgram(Cli, {"divider", "--voltage", v, "--csv"});
        EXPECT_EQ(csv.Code, 0);
        EXPECT_EQ(csv.Out, PartsListCsv(ProtectionParts(volts)));
    }
    // The loop takes its figures from DisplayFormula itself; this literal checks one of them: 300
    // with two decimals reads 3.00 V.
    EXPECT_EQ(DisplayFormula(3).FullScale, 300);
}

TEST(CliDivider, RefusalsAndUsageErrors)
{
    struct Case
    {
        // Only labels the trace when a case fails.
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // Refusal() is asked of a design that failed, so this suits only voltages DesignDivider turns
    // down, here 0 and 1001.
    const auto reason = [](int volts) { return DesignDivider(volts).Refusal() + "\n"; };
    // Refused voltages give 1 and the bare reason, even with --json; malformed or clashing options
    // give 2 and add the help line.
    const Case cases[] = {
        {"0 V, as JSON", {"--voltage", "0", "--json"}, 1, reason(0)},
        {"above 1000 V", {"--voltage", "1001"}, 1, reason(1001)},
        {"no voltage", {}, 2, "Не указан аргумент --voltage\n" + Help},
        {"voltage not whole",
         {"--voltage", "12,5"},
         2,
         "--voltage: «12,5»: нужно целое число вольт\n" + Help},
        {"unknown series",
         {"--voltage", "50", "--series", "E48"},
         2,
         "--series: «E48»: нужен ряд E12, E24 или E96\n" + Help},
        {"unknown size",
         {"--voltage", "50", "--resistor", "2"},
         2,
         "--resistor: «2»: нужна мощность 0.25, 0.5 или 1 (Вт)\n" + Help},
        {"CSV and JSON at once",
         {"--voltage", "50", "--csv", "--json"},
         2,
         "--json нельзя указывать вместе с --csv\n" + Help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"divider"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TProgramRun run = RunProgram(Cli, args);
        EXPECT_EQ(run.Code, c.code);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.err);
    }
}

} // namespace
