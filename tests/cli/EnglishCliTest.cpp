// marvesto-cli in English: no Russian left in anything it shows, data and exit statuses that do
// not change with the language, and --lang wherever it stands on the line.

#include "ArgumentLists.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

// Runs marvesto-cli in Russian and in English over a wide list of command lines and compares the
// runs. InLanguage puts --lang into a line at a place picked by a number, Cli_ runs it, and
// CyrillicLine looks for Russian left in the English output. Data commands must give the same
// bytes in both languages, with only the divider's warnings set aside. Further tests feed printed
// VALUES lines back into eeprom, and compare error messages and parts of the help with literal
// text.
const std::string Cli = MARVESTO_CLI;
const std::string Fixtures = FIXTURE_DIR;

// Takes the arguments without the program's own name; input is what the tool reads where an
// argument is "-".
TProgramRun Cli_(const std::vector<std::string>& args, const std::string& input = {})
{
    return RunProgram(Cli, args, input);
}

// --lang CODE at one of the places a user may put it, chosen by `where`: before the command,
// right after it, at the end, or as --lang=CODE.
std::vector<std::string> InLanguage(std::vector<std::string> args, const std::string& code, std::size_t where)
{
    // The remainder lets callers pass a plain case index: 5 gives 1, so --lang goes right after
    // the first argument. Neighbouring cases thus take the four forms in turn.
    switch (where % 4) {
    case 0:
        args.insert(args.begin(), {"--lang", code});
        break;
    case 1:
        // With no arguments there is no command to stand after, and begin() + 1 would lie past the
        // end, so the pair goes to the front.
        args.insert(args.begin() + (args.empty() ? 0 : 1), {"--lang", code});
        break;
    case 2:
        args.insert(args.end(), {"--lang", code});
        break;
    default:
        args.push_back("--lang=" + code);
    }
    return args;
}

// The first Cyrillic letter (U+0400..U+04FF: a lead byte D0..D3) with the line it stands in, or
// nothing.
std::string CyrillicLine(const std::string& text)
{
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty text. A letter
    // takes two bytes, so the last byte alone cannot start one.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Where char is signed, byte 0xD0 is negative and would never pass the comparison below;
        // the cast brings it back to 208.
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // D0 80 is U+0400 and D3 BF is U+04FF. Other UTF-8 text passes: the English quote “ is E2
        // 80 9C, and none of its bytes lies in D0..D3.
        if (c >= 0xD0 && c <= 0xD3 && next >= 0x80 && next <= 0xBF) {
            const std::size_t start = text.rfind('\n', i);
            const std::size_t end = text.find('\n', i);
            // With no newline before the letter, start is npos and start + 1 wraps to 0, so the
            // length is still right. Take "ab\nцд\n": the letter is at byte 3, start is 2 and end
            // is 7, which gives four bytes from 3, the line "цд".
            return text.substr(start == std::string::npos ? 0 : start + 1,
                               end == std::string::npos ? std::string::npos : end - (start + 1));
        }
    }
    // Empty can only mean that nothing was found, since a line that is found holds at least its
    // letter. The tests rely on this when they compare with "".
    return {};
}

// One command line to run in both languages. The parameterised suite and the data test share it;
// the data test uses Name only in its trace, so names with spaces are fine there. Input and Where
// have defaults, so most rows can leave them out.
struct TCommandCase
{
    std::string Name; // a test name: letters, digits and _
    // Holds no --lang: InLanguage adds it to a copy.
    std::vector<std::string> Args;
    // Given to the tool's standard input, for the rows that name "-" as their file.
    std::string Input = {};
    std::size_t Where = 0; // where --lang stands, as InLanguage takes it
};

// A case by its name, in the test's own name and in its failures.
void PrintTo(const TCommandCase& c, std::ostream* out)
{
    *out << c.Name;
}

// GoogleTest puts this into the full test name, as in
// Cli/EverythingInEnglish.NoRussianLeft/help_text. It accepts only letters, digits and underscores
// there, and two rows with the same name are an error when the tests are registered.
std::string CaseName(const ::testing::TestParamInfo<TCommandCase>& info)
{
    return info.param.Name;
}

// Everything the tool can show: help, usage errors, refusals, file errors and reports.
std::vector<TCommandCase> EverythingShown()
{
    const std::string fw676 = Fixtures + "/voltmeter676.hex";
    const std::string fw688 = Fixtures + "/voltmeter688.hex";
    const std::string eepromOnly = Fixtures + "/eeprom_worked.hex";
    std::vector<TCommandCase> cases = {
        {"help", {"--help"}},
    };
    // One row for each command's help. sheet is not here but at the end of the list below, because
    // a row added here would shift every later index.
    for (const char* command : {"text", "eeprom", "patch", "read", "calibrate", "divider", "model"})
        cases.push_back({std::string("help_") + command, {command, "--help"}});
    // The first row here gets index 8, after the general help and the seven command helps. The
    // index decides where --lang goes, and for some rows that matters. usage_missing_value has
    // index 13, and 13 % 4 = 1 gives "text --lang en --k", with --k truly last. One more row ahead
    // of it would make the line "text --k --lang en", with --lang standing where the value of --k
    // belongs. New rows therefore go at the end.
    const std::vector<TCommandCase> more = {
        // Usage errors.
        {"usage_no_command", {}},
        {"usage_unknown_command", {"bogus"}},
        {"usage_unknown_option", {"text", "--bogus"}},
        {"usage_extra_arguments", {"text", "one", "two"}},
        {"usage_extra_argument", {"read", "a", "b"}},
        {"usage_missing_value", {"text", "--k"}},
        {"usage_missing_file", {"read"}},
        {"usage_multiplier_above_field", {"text", "-a", "65536"}},
        {"usage_coefficient_form", {"text", "--k", "0,1234"}},
        {"usage_step_form", {"patch", "fw.hex", "--step", "100"}},
        {"usage_blink_one_bound", {"text", "--blink", "5"}},
        {"usage_voltage_with_multiplier", {"text", "--voltage", "50", "-a", "3"}},
        {"usage_voltage_not_whole", {"text", "--voltage", "4,5"}},
        {"usage_half_second_point", {"calibrate", "--shown", "100", "--true", "200", "--shown2", "300"}},
        {"usage_calibrate_no_reading", {"calibrate", "-a", "10"}},
        {"usage_flag_with_value", {"text", "--int=abc"}},
        {"usage_empty_output_name", {"eeprom", "-o", ""}},
        {"usage_model_no_input", {"model", "--voltage", "50"}},
        {"usage_model_two_inputs", {"model", "--readings", "-", "--x-step", "1:2"}},
        {"usage_model_noise_without_step", {"model", "--readings", "-", "--noise", "3"}},
        {"usage_model_x_beyond_1023", {"model", "--x-step", "0:1024"}},
        {"usage_model_too_few_updates", {"model", "--x-step", "0:10", "--updates", "5"}},
        {"usage_model_unknown_signal", {"model", "--x-step", "0:10", "--signal", "wave"}},
        {"usage_model_firmware_6", {"model", "--x-step", "0:10", "--firmware", "6"}},
        {"usage_model_empty_readings_name", {"model", "--readings", ""}},
        {"usage_divider_no_voltage", {"divider"}},
        {"usage_divider_unknown_series", {"divider", "--voltage", "50", "--series", "E6"}},
        {"usage_divider_unknown_size", {"divider", "--voltage", "50", "--resistor", "2"}},

        // Refusals of the values.
        {"refusal_multiplier_32", {"text", "-a", "32"}},
        {"refusal_coefficient_0", {"text", "--k", "0"}},
        {"refusal_coefficient_above_1", {"eeprom", "--k", "1.001"}},
        {"refusal_jump_coefficient_0", {"text", "--jump-k", "0"}},
        {"refusal_jump_coefficient_9_999", {"patch", "fw.hex", "--jump-k", "9,999"}},
        {"refusal_preset_0_volts", {"text", "--voltage", "0"}},
        {"refusal_calibrate_b_0", {"calibrate", "--shown", "493", "--true", "500", "-a", "10"}},
        {"refusal_calibrate_then_values",
         {"calibrate", "--shown", "493", "--true", "500", "--voltage", "50", "--k", "0"}},
        {"report_divider_3_volts", {"divider", "--voltage", "3"}},
        {"report_divider_3_volts_json", {"divider", "--voltage", "3", "--json"}},
        {"refusal_divider_100000_volts", {"divider", "--voltage", "100000"}},
        {"refusal_model_b_0", {"model", "--x-step", "0:10"}},
        {"refusal_model_multiplier_32", {"model", "-a", "32", "--x-step", "0:10"}},

        // Files that cannot be read or written, or hold what is not expected.
        {"file_read_missing", {"read", "/nonexistent/block.hex"}},
        {"file_read_broken_text", {"read", "-"}, "00 0A 00\n"},
        {"file_read_neither_hex_nor_text", {"read", "-"}, "hello, world\n"},
        {"file_read_bad_checksum", {"read", "-"}, ":0100000000FE\n:00000001FF\n"},
        {"file_read_refused_block",
         {"read", "-"},
         "00 20 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n"},
        {"file_patch_eeprom_only", {"patch", eepromOnly}},
        {"file_patch_missing", {"patch", "/nonexistent/fw.hex", "--voltage", "50"}},
        {"file_write_below_missing_folder", {"eeprom", "-a", "10", "-b", "20", "-o", "/nonexistent/x.hex"}},
        {"file_model_reading_out_of_range", {"model", "--voltage", "50", "--readings", "-"}, "5\n\n1024\n"},
        {"file_model_reading_no_number", {"model", "--voltage", "50", "--readings", "-"}, "5\n12,5\n"},
        {"file_model_no_reading", {"model", "--voltage", "50", "--readings", "-"}, "\n\n"},
        {"file_model_missing_readings", {"model", "--voltage", "50", "--readings", "/nonexistent/x.txt"}},

        // Reports.
        {"report_text_defaults_b_0", {"text"}},
        {"report_text_preset_50", {"text", "--voltage", "50"}},
        {"report_text_preset_3", {"text", "--voltage", "3"}},
        {"report_text_decimal", {"text", "--int", "-a", "10", "-b", "20"}},
        {"report_text_a_0", {"text", "-b", "20"}},
        {"report_text_full_scale_over_999", {"text", "-a", "10", "-b", "1"}},
        {"report_eeprom_preset_50", {"eeprom", "--voltage", "50"}},
        {"report_patch_preset_50", {"patch", fw688, "--voltage", "50"}},
        {"report_patch_dry_run", {"patch", fw676, "--voltage", "30", "--firmware4", "--dry-run"}},
        {"refusal_patch_firmware_4_given_firmware_5s", {"patch", fw676, "--voltage", "30"}},
        {"refusal_patch_firmware4_for_firmware_5", {"patch", fw688, "--firmware4"}},
        {"file_patch_larger_pic", {"patch", Fixtures + "/larger877.hex", "--voltage", "30"}},
        {"report_read_firmware_4", {"read", fw676}},
        {"report_read_firmware_5", {"read", fw688}},
        {"report_read_eeprom", {"read", eepromOnly}},
        {"report_read_text",
         {"read", "-"},
         "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n"},
        {"report_calibrate_one_point", {"calibrate", "--shown", "493", "--true", "500", "--voltage", "50"}},
        {"report_calibrate_two_points",
         {"calibrate", "--shown", "100", "--true", "110", "--shown2", "300", "--true2", "310", "-a", "10",
          "-b", "20"}},
        {"report_divider_12", {"divider", "--voltage", "12"}},
        {"report_divider_300", {"divider", "--voltage", "300", "--series", "E96", "--resistor", "0.5"}},
        {"report_divider_1000", {"divider", "--voltage", "1000", "--series", "e12", "--resistor", "1"}},
        {"report_divider_12_json", {"divider", "--voltage", "12", "--json"}},
        {"report_divider_300_json", {"divider", "--voltage", "300", "--json"}},
        {"report_divider_1000_json", {"divider", "--voltage", "1000", "--json"}},
        {"report_model_step", {"model", "--voltage", "50", "--x-step", "200:800", "--noise", "3"}},
        {"report_model_firmware_4", {"model", "--voltage", "50", "--x-step", "200:800", "--firmware", "4"}},
        {"report_model_not_settled",
         {"model", "-a", "1", "-b", "1", "--k", "1", "--jump-k", "1", "--step", "0", "--x-step", "0:40",
          "--signal", "ramp", "--updates", "8"}},
        {"report_model_readings",
         {"model", "-a", "1", "-b", "1", "--k", "0.5", "--readings", "-"},
         "100\n200\n200\n"},

        // The build sheet, last, so that every case above keeps where its --lang stands.
        {"help_sheet", {"sheet", "--help"}},
        {"usage_sheet_no_output", {"sheet", "--voltage", "300"}},
        {"usage_sheet_no_voltage", {"sheet", "-o", "-"}},
        {"refusal_sheet_3_volts", {"sheet", "--voltage", "3", "-o", "-"}},
        {"refusal_sheet_multiplier_32", {"sheet", "--voltage", "300", "-a", "32", "-o", "-"}},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    // Set after the two lists are joined, so that the number is the position in the whole list and
    // not in either part.
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i].Where = i;
    return cases;
}

// Carries no state of its own; it only binds the parameter type to the suite name that TEST_P and
// the instantiation share.
class EverythingInEnglish : public ::testing::TestWithParam<TCommandCase>
{
};

// In English nothing shown is Russian; the exit status is the Russian run's; --lang ru is the
// Russian of a line without --lang, byte for byte.
TEST_P(EverythingInEnglish, NoRussianLeft)
{
    const TCommandCase& c = GetParam();
    // Three runs of one line: without --lang, with ru and with en. The last two put --lang in the
    // same place, so a difference between them comes from the language alone.
    const TProgramRun plain = Cli_(c.Args, c.Input);
    const TProgramRun russian = Cli_(InLanguage(c.Args, "ru", c.Where), c.Input);
    const TProgramRun english = Cli_(InLanguage(c.Args, "en", c.Where), c.Input);

    // Compares with the Russian run instead of a fixed number, so rows that succeed, are refused
    // or are misused can share one test. The English error text is printed on a mismatch to show
    // which way the run went.
    EXPECT_EQ(english.Code, russian.Code) << english.Err;
    // Comparing the found line with "" makes a failure print the Russian line itself.
    EXPECT_EQ(CyrillicLine(english.Out), "") << "Russian left on standard output";
    EXPECT_EQ(CyrillicLine(english.Err), "") << "Russian left on standard error";
    // Silence would pass both Cyrillic checks, so at least one stream must hold something.
    EXPECT_NE(english.Out + english.Err, "") << "says nothing";

    // Russian is the default, so naming it must change neither status nor text. This also shows
    // that --lang is taken out of the line cleanly at each place it may stand.
    EXPECT_EQ(russian.Code, plain.Code);
    EXPECT_EQ(russian.Out, plain.Out);
    EXPECT_EQ(russian.Err, plain.Err);
}

// ValuesIn turns every row into a test of its own, so one failing command line neither stops nor
// hides the others.
INSTANTIATE_TEST_SUITE_P(Cli, EverythingInEnglish, ::testing::ValuesIn(EverythingShown()), CaseName);

// The divider's JSON, its warnings aside: those are texts for a reader, in the reader's language.
std::string WithoutWarnings(const std::string& json)
{
    // Works line by line, so the list of warnings must stand whole on the line that starts with
    // its key; further lines of it would stay in the result.
    std::istringstream lines(json);
    // getline drops the line ends and they are not put back, so the result serves for comparing
    // two outputs treated alike, not as JSON. The warnings line leaves a mark behind: if only one
    // language printed it, the results would still differ.
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        kept += line.starts_with("  \"warnings\": ") ? std::string("  \"warnings\": …") : line;
    return kept;
}

// As many warnings in either language: the strings of the list, counted by their quotes.
std::size_t Warnings(const std::string& json)
{
    // Without the key the answer is 0, so two outputs that both lack the list agree.
    const std::size_t at = json.find("\"warnings\": ");
    // Counts quotes from the key to the end of the text, the key's own two included: "warnings":
    // ["a", "b"] with nothing after it gives 6, not 2. The number means something only beside the
    // other language's, where the same quotes outside the texts cancel out.
    return at == std::string::npos
               ? 0
               : std::size_t(std::count(json.begin() + std::ptrdiff_t(at), json.end(), '"'));
}

// What scripts and programmers take: the same bytes in both languages, by standard output and by
// -o alike, and the same exit status.
TEST(CliEnglish, DataDoesNotChangeWithTheLanguage)
{
    const std::string fw688 = Fixtures + "/voltmeter688.hex";
    // Decimals appear with a comma and with a point, since either must be read under either
    // language. The row at the bounds takes fields to their limits, such as 65535 for -b and
    // -32768 for -c. Divider rows all ask for --json, the form WithoutWarnings can read. The last
    // two rows fail on purpose, one as a refusal and one as a usage error, and must still agree on
    // status and standard output.
    const std::vector<TCommandCase> cases = {
        {"text defaults", {"text"}},
        {"text preset 50", {"text", "--voltage", "50"}},
        {"text decimal", {"text", "--int", "-a", "10", "-b", "20", "--blink", "12:340"}},
        {"text K with a comma", {"text", "--k", "0,5", "--step", "1,5", "--jump-k", "1"}},
        {"text K with a point", {"text", "--k", "0.5", "--step", "1.5", "--jump-k", "1"}},
        {"text every field at a bound",
         {"text", "-c", "-32768", "-b", "65535", "--update", "32767", "--blink", "999:0", "--jump-threshold",
          "999", "--step", "99,9", "--k", "0.001"}},
        {"eeprom", {"eeprom", "--voltage", "50", "--blink", "0:150", "--k", "0,25"}},
        {"patch", {"patch", fw688, "-a", "20", "--step", "2.5"}},
        {"patch from standard input", {"patch", "-", "--voltage", "50"}, ReadWholeFile(fw688)},
        {"divider 12 json", {"divider", "--voltage", "12", "--json"}},
        {"divider 300 json",
         {"divider", "--voltage", "300", "--series", "E96", "--resistor", "0,5", "--json"}},
        {"divider 1000 json",
         {"divider", "--voltage", "1000", "--series", "E12", "--resistor", "1", "--json"}},
        {"model step", {"model", "--voltage", "50", "--k", "0.5", "--x-step", "200:800", "--noise", "3"}},
        {"model firmware 4", {"model", "--voltage", "50", "--x-step", "200:800", "--firmware", "4"}},
        {"model readings",
         {"model", "-a", "1", "-b", "1", "--k", "0,5", "--readings", "-"},
         "100\n200\n200\n200\n"},
        {"a refusal writes no data", {"eeprom", "-a", "32"}},
        {"a usage error writes no data", {"text", "--k", "12"}},
    };
    // Made once for the whole loop, so the files of all rows share it and need names that differ.
    TScratchDir dir;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCommandCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        // The same i for both runs keeps --lang in one place, and over the rows all four places
        // come up.
        const TProgramRun russian = Cli_(InLanguage(c.Args, "ru", i), c.Input);
        const TProgramRun english = Cli_(InLanguage(c.Args, "en", i), c.Input);
        EXPECT_EQ(english.Code, russian.Code) << english.Err;
        // Warnings are prose, so for the divider everything else must match and the warnings are
        // compared by their quote count.
        if (c.Args[0] == "divider") {
            EXPECT_EQ(WithoutWarnings(english.Out), WithoutWarnings(russian.Out));
            EXPECT_EQ(Warnings(english.Out), Warnings(russian.Out));
        } else {
            EXPECT_EQ(english.Out, russian.Out);
        }
        // The repeat with -o expects status 0, so a row that is refused cannot take part; its
        // status and output were compared above.
        if (c.Args[0] == "divider" || c.Args[0] == "read" || russian.Code != 0)
            continue;
        // The same through a file.
        for (const auto& [code, run] : {std::pair{"ru", &russian}, std::pair{"en", &english}}) {
            // Row 3 writes 3ru and 3en, so neither language can pass by reading the other's file.
            const std::string path = PathUtf8(dir / (std::to_string(i) + code));
            std::vector<std::string> args = InLanguage(c.Args, code, i);
            // Added after InLanguage has done its work, so in rows where --lang would close the
            // line it now stands just before -o.
            args.insert(args.end(), {"-o", path});
            EXPECT_EQ(Cli_(args, c.Input).Code, 0) << code;
            // The file is held against standard output of the same language. For these rows the
            // two outputs have already been compared with each other, so all four results should
            // be one set of bytes.
            EXPECT_EQ(ReadWholeFile(path), run->Out) << code;
        }
    }
}

// The line of VALUES that read and calibrate print in English gives, in English, the block the
// Russian line gives in Russian.
TEST(CliEnglish, ValuesLinesRebuildTheBlock)
{
    // Blocks read from three fixtures and blocks worked out by calibrate from one and from two
    // points. The calibrate rows also pass fractional values, which put the decimal mark of each
    // language to use.
    const std::vector<std::vector<std::string>> makers = {
        {"read", Fixtures + "/voltmeter676.hex"},
        {"read", Fixtures + "/voltmeter688.hex"},
        {"read", Fixtures + "/eeprom_worked.hex"},
        {"calibrate", "--shown", "493", "--true", "500", "--voltage", "50", "--k", "0.5", "--step", "1,5"},
        {"calibrate", "--shown", "100", "--true", "110", "--shown2", "300", "--true2", "310", "-a", "10",
         "-b", "20", "--jump-k", "0.125"},
    };
    for (const auto& maker : makers) {
        SCOPED_TRACE(maker.back());
        const TProgramRun russianLine = Cli_(maker);
        // Here --lang en comes before the command. The Russian line is made without --lang, by the
        // default.
        const TProgramRun englishLine = Cli_(Joined({"--lang", "en"}, maker));
        EXPECT_EQ(russianLine.Code, 0) << russianLine.Err;
        EXPECT_EQ(englishLine.Code, 0) << englishLine.Err;
        // EXPECT_EQ lets the test go on after a failure, and the output of a failed run is no
        // argument line to feed to eeprom.
        if (russianLine.Code != 0 || englishLine.Code != 0)
            continue;
        // Forced: a fixture's block may hold B = 0.
        const TProgramRun russian = Cli_(Joined({"eeprom", "--force"}, Words(russianLine.Out)));
        // Each line goes back in its own language. The lines themselves are never compared, only
        // the blocks built from them.
        const TProgramRun english =
            Cli_(Joined({"eeprom", "--force", "--lang", "en"}, Words(englishLine.Out)));
        // If both runs failed, two empty outputs would pass as equal; the status rules that out.
        EXPECT_EQ(english.Code, 0) << english.Err;
        EXPECT_EQ(english.Out, russian.Out);
    }
}

// The tool's own English, whole, wherever --lang stands; a wrong code is refused in the language
// chosen so far.
TEST(CliEnglish, MessagesInFull)
{
    // Unlike TCommandCase it states the exact status and error text, and its Args already contain
    // --lang, because its place is part of what is tested.
    struct TCase
    {
        std::vector<std::string> Args;
        int Code;
        std::string Err;
    };
    // The closing line of an English usage error. An empty command gives "Help: marvesto-cli
    // --help" with no doubled space, for errors met before any command is known.
    const auto help = [](const std::string& command) {
        return "Help: marvesto-cli" + (command.empty() ? "" : " " + command) + " --help\n";
    };
    // Status 1 rows carry the reason alone; status 2 rows end in a help line that names the
    // command if one was given. Messages use the long option name even when -a was typed. "text
    // one --lang en two" lists just "one two" as extra, so --lang and its code are not counted as
    // arguments. Codes are matched by case: EN is refused. A wrong code is reported in Russian
    // unless en was accepted before it, as in the row with de, and the help line names text even
    // when the bad code precedes it.
    const std::vector<TCase> cases = {
        {{"--lang", "en", "text", "--voltage", "0"},
         1,
         "Division by zero: the maximum voltage cannot be 0.\n"},
        {{"eeprom", "--voltage", "0", "--lang=en"},
         1,
         "Division by zero: the maximum voltage cannot be 0.\n"},
        {{"--lang", "en"},
         2,
         "No command given: text, eeprom, patch, read, calibrate, divider, model, sheet\n" + help("")},
        {{"--lang", "en", "bogus"}, 2, "Unknown command: bogus\n" + help("")},
        {{"--lang", "en", "--bogus"}, 2, "Unknown option: --bogus\n" + help("")},
        {{"text", "--lang", "en", "--bogus"}, 2, "Unknown option: --bogus\n" + help("text")},
        {{"text", "one", "--lang", "en", "two"}, 2, "Extra arguments: one two\n" + help("text")},
        {{"read", "a", "b", "--lang=en"}, 2, "Extra argument: b\n" + help("read")},
        {{"--lang=en", "patch"}, 2, "Missing argument FIRMWARE\n" + help("patch")},
        {{"--lang", "en", "text", "--k"}, 2, "--k: no value given\n" + help("text")},
        {{"text", "-a", "65536", "--lang", "en"},
         2,
         "--multiplier: “65536”: must be a whole number from 0 to 65535\n" + help("text")},
        {{"text", "--lang", "en", "--k", "0,1234"},
         2,
         "--k: “0,1234”: must be a number of the form D.DDD (0.000 to 9.999), with a point or a comma\n" +
             help("text")},
        {{"--lang", "en", "patch", "fw.hex", "--step", "100"},
         2,
         "--step: “100”: must be a number of the form DD.D (00.0 to 99.9), with a point or a comma\n" +
             help("patch")},
        {{"--lang", "en", "text", "--voltage", "50", "-a", "3"},
         2,
         "--multiplier cannot be given together with --voltage\n" + help("text")},
        {{"--lang", "en", "calibrate", "--shown", "1", "--true", "2", "--shown2", "3"},
         2,
         "--shown2 is given only together with --true2\n" + help("calibrate")},
        {{"--lang", "en", "eeprom", "-o", ""},
         2,
         "--output: empty file name; standard output is “-”\n" + help("eeprom")},
        {{"--lang", "en", "model", "--voltage", "50"},
         2,
         "Missing argument --readings or --x-step\n" + help("model")},
        {{"--lang", "en", "model", "--x-step", "0:10", "--updates", "5"},
         2,
         "--updates: “5”: must be a whole number from 6 to 100000\n" + help("model")},
        {{"--lang", "en", "divider", "--voltage", "50", "--series", "E6"},
         2,
         "--series: “E6”: the series must be E12, E24 or E96\n" + help("divider")},
        {{"--lang", "xx", "text"},
         2,
         "--lang: «xx»: нужен язык ru или en\nСправка: marvesto-cli text --help\n"},
        {{"--lang", "ru", "text", "--lang", "EN"},
         2,
         "--lang: «EN»: нужен язык ru или en\nСправка: marvesto-cli text --help\n"},
        {{"--lang", "en", "text", "--lang", "de"},
         2,
         "--lang: “de”: the language must be ru or en\n" + help("text")},
        {{"--lang"}, 2, "--lang: не указано значение\nСправка: marvesto-cli --help\n"},
    };
    for (const TCase& c : cases) {
        // These rows have no name, so the whole command line becomes the trace.
        std::string line;
        for (const std::string& arg : c.Args)
            line += " " + arg;
        SCOPED_TRACE(line);
        const TProgramRun run = Cli_(c.Args);
        EXPECT_EQ(run.Code, c.Code);
        // Nothing may reach standard output when a run fails, so a script that pipes it on does
        // not take a message for data.
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, c.Err);
    }
}

// The help names --lang, in either language, and what it shows follows it.
TEST(CliEnglish, HelpFollowsTheLanguage)
{
    const TProgramRun russian = Cli_({"--help"});
    const TProgramRun english = Cli_({"--help", "--lang", "en"});
    EXPECT_EQ(russian.Code, 0);
    EXPECT_EQ(english.Code, 0);
    // The leading newline and indent and the trailing space pin an entry in the option list, so a
    // mention of --lang inside a sentence would not do.
    for (const TProgramRun* run : {&russian, &english})
        EXPECT_NE(run->Out.find("\n  --lang ru|en "), std::string::npos) << run->Out;
    // Fixed openings show that the two texts really are in different languages; the loop above
    // would pass if both were the same.
    EXPECT_TRUE(russian.Out.starts_with("Блок параметров вольтметра")) << russian.Out;
    EXPECT_TRUE(english.Out.starts_with("Parameter block of the PIC16F676/688 voltmeter")) << english.Out;
    EXPECT_NE(english.Out.find("\nUsage: marvesto-cli [OPTIONS] COMMAND\n"), std::string::npos)
        << english.Out;

    // The help writes the form of a number with the language's own decimal mark, D.DDD in English
    // and D,DDD in Russian, although the tool reads both marks in either language.
    const TProgramRun values = Cli_({"--lang", "en", "text", "--help"});
    EXPECT_NE(values.Out.find("\n  --k D.DDD "), std::string::npos) << values.Out;
    EXPECT_NE(values.Out.find("\n  --step DD.D "), std::string::npos) << values.Out;
    EXPECT_NE(Cli_({"text", "--help"}).Out.find("\n  --k D,DDD "), std::string::npos);
}

} // namespace
