// marvesto-cli run as a user runs it: exit codes, both output streams, files before and after.

#include "ArgumentLists.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Both paths are macros supplied by the build, so the tests run the program just built and find
// the fixtures from any folder.
const std::string Cli = MARVESTO_CLI;
const std::string Fixtures = FIXTURE_DIR;

// Runs the tool with its arguments and, where a test needs them, bytes for standard input or a
// path to stand in for either stream.
TProgramRun Cli_(const std::vector<std::string>& args, const std::string& input = {},
                 const std::string& stdoutPath = {}, const std::string& stdinPath = {})
{
    return RunProgram(Cli, args, input, stdoutPath, stdinPath);
}

// A path as the tool's messages show it: with the system's own separators.
std::string Shown(const std::string& path)
{
    // Needed for exact comparison of messages: on Windows make_preferred turns each slash into a
    // backslash, and on POSIX it changes nothing.
    return PathUtf8(Utf8Path(path).make_preferred());
}

// The hint that ends a usage error. With no command known it points to the tool's general help, so
// an unknown command gets the same hint as a missing one.
std::string Help(const std::string& command)
{
    return "Справка: marvesto-cli" + (command.empty() ? "" : " " + command) + " --help\n";
}

// The block of the untouched fields: A, B and C are 0, update 200 is 00 C8, the blink bounds are 0
// and 03 E7 (999), K 0,100 is 00 64 (100) and jump K 0,750 is 02 EE (750). The first row keeps the
// space before its CR LF, and the tool ends the text with a CR LF of its own.
const std::string DefaultHex =
    "00 00 00 00 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n";
// The same block with A of 10 and B of 20, which is also what the 50 V preset gives, so it serves
// both the preset's tests and those that name A and B.
const std::string WorkedHex =
    "00 0A 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n";
const std::string WorkedInt = "0 10 0 20 0 0 0 200 0 0 3 231 0 0 0 0 \r\n0 100 2 238 0 5 0 5\r\n";
// The resistors that go with the 50 V preset. R1 in kilohms is the voltage less 5, as the rows for
// other voltages show: 295 for 300 V, 0 for 5 V and -2 for 3 V. R2 and R3 stay the same.
const std::string Caption50 = "R1=45к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n";
const std::string KRange = "Коэфициент должен быть в пределах 0,001 - 1,000\n";
const std::string BZero = "B = 0: прошивка будет делить на ноль!\n";
const std::string AZero = "A = 0: индикатор покажет C при любом входе!\n";
const std::string Overflow = "Полная шкала больше 999: на индикаторе только три цифры!\n";
// Follows the faults when eeprom or patch declines to write a block. The text command prints the
// same faults as notes and still succeeds, so this line does not appear there.
const std::string NotWritten =
    "Блок не записан: прошивка не сможет с ним работать. Записать всё равно: --force\n";
// Added after the window's own words about A, which name neither the option nor its range.
const std::string ALimit = "(-a/--multiplier: от 0 до 31)\n";
const std::string NoDivider =
    "До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3\n";
// Expected above 60 V, not at it: the 60 V row has no such line and the 100 V row does.
const std::string Danger = "Выше 60 В опасно для жизни: изолируйте вход и всю схему от касания!\n";
// The message repeats the voltage the user gave inside a command to run next, so it has to be
// built for each voltage. It is expected at 300 V and 2000 V but not at 100 V, where one R1 is
// still enough.
std::string Split(const std::string& volts)
{
    return "Один R1 перегружен: разделите его на части, см. marvesto-cli divider --voltage " + volts + "\n";
}
const std::string Blink500 = "Нижняя граница мигания 500 выше верхней 100: индикатор будет мигать всегда!\n";
// The ratio is that of the readings in the rows that use it: 297 shown for a true 30 is 9.9 times
// too much, far beyond the 22 % that trimming R3 can explain.
const std::string Slip = "Показания различаются в 9,9 раза: проверьте запятую\n"
                         "Подстройка R3 объясняет расхождение не больше чем на 22 %.\n";

// One run of the tool and everything a user would see of it. The first five members are given in
// each row; the others have defaults, so a row names them only when the run needs input or a
// redirected stream.
struct TCase
{
    const char* name;
    std::vector<std::string> args;
    // 0 is success, with or without notes; 1 is a refused value or a file that can't be read or
    // written; 2 is a command line that makes no sense as typed.
    int code;
    std::string out;
    std::string err;
    // Bytes fed to standard input, used by the rows whose file argument is "-".
    std::string input = {};
    // Where standard output goes instead of being captured. The rows that set it use /dev/full,
    // and so expect an empty output and the disk-full message.
    std::string stdoutPath = {};
    // What to open as standard input instead of the bytes above, which is how a folder gets there.
    std::string stdinPath = {};
};

// Builds the table when asked, since many rows join the strings above with paths of the fixtures.
// A preset's block can be worked out by hand: A is 10 and B is 1023 divided by the voltage, cut to
// a whole number. So 3 V gives 341 (01 55), 60 V gives 17 (00 11), and 2000 V gives 0, which is
// why that row also carries the zero divisor warning.
std::vector<TCase> Cases()
{
    // Holds EEPROM data and no program words, so read takes it for a block while patch must refuse
    // it as no firmware.
    const std::string eepromOnly = Fixtures + "/eeprom_worked.hex";
    // A firmware 4 image whose cells 16 to 23 are erased. The rows on --firmware4, and on the
    // refusal to mix in firmware 5's values, depend on both facts.
    const std::string pic676 = Fixtures + "/voltmeter676.hex";
    // Has program words up to 0x1800, beyond the 4K words of a PIC16F688. It is refused even with
    // --force, which overrides doubts about a block but not the wrong chip.
    const std::string larger = Fixtures + "/larger877.hex";
    // The two-point calibration can be followed by hand. Readings 100 and 300 under A/B = 10/20
    // stand for X of 200 and 600. For true values of 110 and 310 the slope stays one half and C
    // becomes 10: 200/2 + 10 = 110 and 600/2 + 10 = 310. The expected output is therefore A=1,
    // B=2, C=10, with the other options passed on as they were given.
    return {
        // Success: data on standard output, only notes on standard error.
        {"defaults are the window's initial values, B = 0 warned of as the window does",
         {"text"},
         0,
         DefaultHex,
         BZero},
        {"preset 50 V, decimal", {"text", "--int", "--voltage", "50"}, 0, WorkedInt, Caption50},
        {"preset 3 V keeps the sign of R1",
         {"text", "--voltage", "3"},
         0,
         "00 0A 01 55 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=-2к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n" + NoDivider},
        {"preset -50 V: B clamped to 0 as the field does",
         {"text", "--voltage", "-50"},
         0,
         "00 0A 00 00 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=-55к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n"
         "Отрицательное напряжение вход не примет: номиналы R1, R2, R3 ничего не значат\n" +
             BZero},
        {"preset 5 V: no divider needed, its values mean nothing",
         {"text", "--voltage", "5"},
         0,
         "00 0A 00 CC 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=0к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n" + NoDivider},
        {"preset 300 V: the danger, and one R1 that must be split",
         {"text", "--voltage", "300"},
         0,
         "00 0A 00 03 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=295к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n" + Danger + Split("300") + Overflow},
        {"preset 100 V: the danger, one R1 still within the rules",
         {"text", "--voltage", "100"},
         0,
         "00 0A 00 0A 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=95к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n" + Danger + Overflow},
        {"preset 60 V: no danger yet",
         {"text", "--voltage", "60"},
         0,
         "00 0A 00 11 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=55к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n"},
        {"point and comma alike, short forms padded",
         {"text", "--k", "0.25", "--jump-k", "1", "--step", "1,5"},
         0,
         "00 00 00 00 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 FA 03 E8 00 05 00 0F\r\n",
         BZero},
        {"every field at a bound, decimal",
         {"text", "--int", "-c", "-32768", "-b", "65535", "--update", "32767", "--blink", "999:0",
          "--jump-threshold", "999", "--step", "99,9", "--k", "0,001"},
         0,
         "0 0 255 255 128 0 127 255 3 231 0 0 0 0 0 0 \r\n0 1 2 238 3 231 3 231\r\n",
         AZero + "Нижняя граница мигания 999 выше верхней 0: индикатор будет мигать всегда!\n"},
        {"a repeated option: the last one counts",
         {"text", "-a", "1", "-a", "2"},
         0,
         "00 02" + DefaultHex.substr(5),
         BZero},
        {"-o - is standard output", {"text", "-o", "-"}, 0, DefaultHex, BZero},
        {"whole numbers are decimal, leading zeros and all",
         {"text", "-a", "010", "-b", "0020", "-c", "-08", "--update", "+0200", "--blink", "007:0999",
          "--jump-threshold", "09"},
         0,
         "00 0A 00 14 FF F8 00 C8 00 07 03 E7 00 00 00 00 \r\n00 64 02 EE 00 09 00 05\r\n",
         ""},
        {"a full scale over 999 warned of, the block written",
         {"text", "-a", "10", "-b", "1"},
         0,
         "00 0A 00 01 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "Полная шкала больше 999: на индикаторе только три цифры!\n"},
        {"read: a firmware 4 image with erased rounding cells",
         {"read", Fixtures + "/voltmeter676.hex"},
         0,
         "--multiplier 31 --divisor 10 --offset -100 --update 1000 --blink 10:100 --k 1,000 --jump-k 1,000 "
         "--jump-threshold 999 --step 00,0\n",
         "Файл: PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL)\n"
         "Ячейки 16..23 стёрты (FF), как в прошивке 4 версии: округление дано нейтральными значениями.\n"},
        {"read: a saved text from standard input",
         {"read", "-"},
         0,
         "--multiplier 10 --divisor 20 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "",
         WorkedHex},

        // Usage errors: 2, CLI11's words in Russian, a hint where help is.
        {"no command",
         {},
         2,
         "",
         "Не указана команда: text, eeprom, patch, read, calibrate, divider, model, sheet\n" + Help("")},
        {"unknown command", {"bogus"}, 2, "", "Неизвестная команда: bogus\n" + Help("")},
        {"unknown option before the command",
         {"--bogus"},
         2,
         "",
         "Неизвестный параметр: --bogus\n" + Help("")},
        {"unknown option", {"text", "--bogus"}, 2, "", "Неизвестный параметр: --bogus\n" + Help("text")},
        {"extra arguments in the order typed",
         {"text", "one", "two"},
         2,
         "",
         "Лишние аргументы: one two\n" + Help("text")},
        {"one file too many", {"read", "a", "b"}, 2, "", "Лишний аргумент: b\n" + Help("read")},
        {"missing value", {"text", "--k"}, 2, "", "--k: не указано значение\n" + Help("text")},
        {"missing firmware", {"patch"}, 2, "", "Не указан аргумент FIRMWARE\n" + Help("patch")},
        {"missing file", {"read"}, 2, "", "Не указан аргумент FILE\n" + Help("read")},
        {"A above its field",
         {"text", "-a", "65536"},
         2,
         "",
         "--multiplier: «65536»: нужно целое число от 0 до 65535\n" + Help("text")},
        {"A below its field",
         {"eeprom", "--multiplier", "-1"},
         2,
         "",
         "--multiplier: «-1»: нужно целое число от 0 до 65535\n" + Help("eeprom")},
        {"no other number forms",
         {"text", "-b", "0x10"},
         2,
         "",
         "--divisor: «0x10»: нужно целое число от 0 до 65535\n" + Help("text")},
        {"one sign only",
         {"text", "-a", "+-5"},
         2,
         "",
         "--multiplier: «+-5»: нужно целое число от 0 до 65535\n" + Help("text")},
        {"C below its field",
         {"text", "-c", "-32769"},
         2,
         "",
         "--offset: «-32769»: нужно целое число от -32768 до 32767\n" + Help("text")},
        {"update above its field",
         {"text", "--update", "32768"},
         2,
         "",
         "--update: «32768»: нужно целое число от 0 до 32767\n" + Help("text")},
        {"blink bound above its field",
         {"text", "--blink", "0:1000"},
         2,
         "",
         "--blink: «0:1000»: нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от 0 до 999\n" + Help("text")},
        {"blink with one bound",
         {"text", "--blink", "5"},
         2,
         "",
         "--blink: «5»: нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от 0 до 999\n" + Help("text")},
        {"threshold above its field",
         {"text", "--jump-threshold", "1000"},
         2,
         "",
         "--jump-threshold: «1000»: нужно целое число от 0 до 999\n" + Help("text")},
        {"K with four decimals",
         {"text", "--k", "0,1234"},
         2,
         "",
         "--k: «0,1234»: нужно число вида D,DDD (от 0,000 до 9,999), с запятой или точкой\n" + Help("text")},
        {"K with two whole digits",
         {"text", "--k", "10"},
         2,
         "",
         "--k: «10»: нужно число вида D,DDD (от 0,000 до 9,999), с запятой или точкой\n" + Help("text")},
        {"empty jump K",
         {"text", "--jump-k", ""},
         2,
         "",
         "--jump-k: «»: нужно число вида D,DDD (от 0,000 до 9,999), с запятой или точкой\n" + Help("text")},
        {"step with three whole digits",
         {"patch", "fw.hex", "--step", "100"},
         2,
         "",
         "--step: «100»: нужно число вида DD,D (от 00,0 до 99,9), с запятой или точкой\n" + Help("patch")},
        {"voltage with A",
         {"text", "--voltage", "50", "-a", "3"},
         2,
         "",
         "--multiplier нельзя указывать вместе с --voltage\n" + Help("text")},
        {"voltage with C",
         {"eeprom", "-c", "1", "--voltage", "50"},
         2,
         "",
         "--offset нельзя указывать вместе с --voltage\n" + Help("eeprom")},
        {"calibrate: a reading with a decimal point",
         {"calibrate", "--shown", "49.3", "--true", "500", "-a", "10", "-b", "20"},
         2,
         "",
         "--shown: «49.3»: нужно целое число от -32768 до 32767\n" + Help("calibrate")},
        {"calibrate: half of the second point",
         {"calibrate", "--shown", "100", "--true", "200", "--shown2", "300", "-a", "10", "-b", "20"},
         2,
         "",
         "--shown2 указывают только вместе с --true2\n" + Help("calibrate")},
        {"calibrate: a reading that octal would refuse",
         {"calibrate", "--shown", "0x1F5", "--true", "500", "-a", "10", "-b", "20"},
         2,
         "",
         "--shown: «0x1F5»: нужно целое число от -32768 до 32767\n" + Help("calibrate")},
        {"a flag given a value it cannot take",
         {"text", "--int=abc"},
         2,
         "",
         "--int: «abc»: неверное значение\n" + Help("text")},
        {"-o with no name",
         {"eeprom", "-o", ""},
         2,
         "",
         "--output: пустое имя файла; стандартный вывод - это «-»\n" + Help("eeprom")},
        {"calibrate: no reading",
         {"calibrate", "-a", "10"},
         2,
         "",
         "Не указан аргумент --shown\n" + Help("calibrate")},
        {"model: no input",
         {"model", "--voltage", "50"},
         2,
         "",
         "Не указан аргумент --readings или --x-step\n" + Help("model")},
        {"model: two inputs",
         {"model", "--readings", "-", "--x-step", "1:2"},
         2,
         "",
         "--readings нельзя указывать вместе с --x-step\n" + Help("model")},
        {"model: noise without a step",
         {"model", "--readings", "-", "--noise", "3"},
         2,
         "",
         "--noise указывают только вместе с --x-step\n" + Help("model")},
        {"model: X beyond 1023",
         {"model", "--x-step", "0:1024"},
         2,
         "",
         "--x-step: «0:1024»: нужны два значения X0:X1, целые от 0 до 1023\n" + Help("model")},
        {"model: too few updates for the step",
         {"model", "--x-step", "0:10", "--updates", "5"},
         2,
         "",
         "--updates: «5»: нужно целое число от 6 до 100000\n" + Help("model")},
        {"model: a signal of no known kind",
         {"model", "--x-step", "0:10", "--signal", "wave"},
         2,
         "",
         "--signal: «wave»: нужен сигнал step, small, ramp или noise\n" + Help("model")},
        {"model: a signal kind without a step",
         {"model", "--readings", "-", "--signal", "small"},
         2,
         "",
         "--signal указывают только вместе с --x-step\n" + Help("model")},
        {"model: a firmware that is neither 4 nor 5",
         {"model", "--x-step", "0:10", "--firmware", "6"},
         2,
         "",
         "--firmware: «6»: нужна прошивка 4 или 5\n" + Help("model")},
        {"voltage not whole",
         {"text", "--voltage", "4,5"},
         2,
         "",
         "--voltage: «4,5»: нужно целое число вольт\n" + Help("text")},

        // Refusals of the values: 1, the window's own message with plain line breaks.
        {"A 32: the window's words, then the option's limit",
         {"text", "-a", "32"},
         1,
         "",
         "Слишком большое значение\nнапряжения\n" + ALimit},
        {"calibrate: one point on the 50 V preset",
         {"calibrate", "--shown", "493", "--true", "500", "--voltage", "50"},
         0,
         "--multiplier 31 --divisor 61 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "A=31, B=61, C=0; отклонение до 1,07 ед. мл. разряда\n"},
        {"calibrate: readings with leading zeros are decimal, not octal",
         {"calibrate", "--shown", "0100", "--true", "0100", "--shown2", "0493", "--true2", "0493", "-a", "10",
          "-b", "20"},
         0,
         "--multiplier 1 --divisor 2 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "A=1, B=2, C=0; отклонение до 0,5 ед. мл. разряда\n"},
        {"calibrate: two points set C, the other values kept",
         {"calibrate", "--shown", "100", "--true", "110", "--shown2", "300", "--true2", "310", "-a", "10",
          "-b", "20", "--update", "1000"},
         0,
         "--multiplier 1 --divisor 2 --offset 10 --update 1000 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "A=1, B=2, C=10; отклонение до 0,5 ед. мл. разряда\n"},
        {"calibrate: a comma dropped (297 for 29,7) is refused",
         {"calibrate", "--shown", "297", "--true", "30", "--voltage", "30"},
         1,
         "",
         Slip + "Калибровка не применена. Применить всё равно: --force\n"},
        {"calibrate: the same readings forced",
         {"calibrate", "--shown", "297", "--true", "30", "--voltage", "30", "--force"},
         0,
         "--multiplier 29 --divisor 976 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "A=29, B=976, C=0; отклонение до 1 ед. мл. разряда\n"},
        {"calibrate: the preset's danger on standard error, 10 % within R3's reach",
         {"calibrate", "--shown", "1000", "--true", "990", "--voltage", "100"},
         0,
         "--multiplier 1 --divisor 1 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         Danger + Overflow + "A=1, B=1, C=0; отклонение до 10,23 ед. мл. разряда\n"},
        {"eeprom: a blink range upside down is refused",
         {"eeprom", "--blink", "500:100", "-a", "10", "-b", "20"},
         1,
         "",
         Blink500 + NotWritten},
        {"patch: a blink range upside down is refused before the firmware is read",
         {"patch", "fw.hex", "--blink", "500:100", "-a", "10", "-b", "20"},
         1,
         "",
         Blink500 + NotWritten},
        {"calibrate: B of 0 in the current formula",
         {"calibrate", "--shown", "493", "--true", "500", "-a", "10"},
         1,
         "",
         "Калибровка невозможна: в текущей формуле B = 0,\nпрошивка делила бы на ноль.\n"},
        {"calibrate: the new formula, then the other values are checked",
         {"calibrate", "--shown", "493", "--true", "500", "--voltage", "50", "--k", "0"},
         1,
         "",
         "Задан слишком маленький пропорциональный\nкоэфициент скругления.\n" + KRange},

        {"model: B of 0, which the firmware would divide by",
         {"model", "--x-step", "0:10"},
         1,
         "",
         "B = 0: прошивка будет делить на ноль!\n"},
        {"model: the window's refusal",
         {"model", "-a", "32", "--x-step", "0:10"},
         1,
         "",
         "Слишком большое значение\nнапряжения\n" + ALimit},
        // K 0,5 halves the distance; the blink range 100:180 blinks above 180.
        {"model: readings, averaged and blinking",
         {"model", "-a", "1", "-b", "1", "--k", "0,5", "--jump-threshold", "999", "--blink", "100:180",
          "--update", "10", "--readings", "-"},
         0,
         "update,x,new,averaged,shown,blinking\n1,100,100,100.000,100,0\n2,200,200,150.000,150,0\n"
         "3,200,200,175.000,175,0\n4,200,200,187.500,188,1\n5,200,200,193.750,194,1\n"
         "6,200,200,196.875,197,1\n7,200,200,198.438,198,1\n8,200,200,199.219,199,1\n",
         // 199 at the end: K has not brought it to 200 yet.
         "Установление: за 8 обновлений показание не дошло до 200; без скругления — 2 обновления (20 "
         "циклов).\n"
         "После установления: показание не установилось; без скругления — 100 % обновлений на 200 (7 из 7), "
         "разброс 0.\n",
         "100\n200\n\n200\r\n 200\n200\n200\n200\n200\n"},
        // With every option neutral the display is X, so the CSV shows the signal itself.
        {"model: the small step comes 20 counts up to X1",
         {"model", "-a", "1", "-b", "1", "--k", "1,000", "--jump-k", "1,000", "--step", "00,0", "--x-step",
          "0:30", "--signal", "small", "--updates", "7"},
         0,
         "update,x,new,averaged,shown,blinking\n1,10,10,10.000,10,0\n2,10,10,10.000,10,0\n3,10,10,10.000,10,"
         "0\n"
         "4,10,10,10.000,10,0\n5,10,10,10.000,10,0\n6,30,30,30.000,30,0\n7,30,30,30.000,30,0\n",
         "Установление: 1 обновление (200 циклов) до 30; без скругления — 1 обновление (200 циклов).\n"
         "После установления: 100 % обновлений на 30 (2 из 2), разброс 0; без скругления — 100 % обновлений "
         "на "
         "30 (2 из 2), разброс 0.\n"},
        {"model: the slow change has not reached X1 within the updates",
         {"model", "-a", "1", "-b", "1", "--k", "1,000", "--jump-k", "1,000", "--step", "00,0", "--x-step",
          "0:40", "--signal", "ramp", "--updates", "8"},
         0,
         "update,x,new,averaged,shown,blinking\n1,0,0,0.000,0,0\n2,0,0,0.000,0,0\n3,0,0,0.000,0,0\n"
         "4,0,0,0.000,0,0\n5,0,0,0.000,0,0\n6,1,1,1.000,1,0\n7,2,2,2.000,2,0\n8,3,3,3.000,3,0\n",
         "Установление: за 8 обновлений показание не дошло до 40; без скругления — не установилось.\n"
         "После установления: показание не установилось; без скругления — не установилось.\n"},
        // Firmware 4 has no rounding: averaged and shown are New, the blink range still counts.
        {"model: firmware 4, the same readings",
         {"model", "-a", "1", "-b", "1", "--k", "0,5", "--jump-threshold", "999", "--blink", "100:180",
          "--update", "10", "--readings", "-", "--firmware", "4"},
         0,
         "update,x,new,averaged,shown,blinking\n1,100,100,100.000,100,0\n2,200,200,200.000,200,1\n"
         "3,200,200,200.000,200,1\n4,200,200,200.000,200,1\n5,200,200,200.000,200,1\n"
         "6,200,200,200.000,200,1\n7,200,200,200.000,200,1\n8,200,200,200.000,200,1\n",
         "Установление: 2 обновления (20 циклов) до 200.\nПосле установления: 100 % обновлений на 200 (7 из "
         "7), "
         "разброс 0.\n",
         "100\n200\n\n200\r\n 200\n200\n200\n200\n200\n"},
        {"model: firmware 4 below zero, the step's and the K's values aside",
         {"model", "-a", "1", "-b", "1", "-c", "-100", "--k", "0,001", "--step", "99,9", "--readings", "-",
          "--firmware", "4"},
         0,
         "update,x,new,averaged,shown,blinking\n1,0,-100,-100.000,-100,1\n2,1,-99,-99.000,-99,1\n"
         "3,0,-100,-100.000,-100,1\n",
         // The last reading is where the display rests, -100 from the third on.
         "Установление: 3 обновления (600 циклов) до -100.\nПосле установления: 100 % обновлений на -100 (1 "
         "из "
         "1), разброс 0.\n",
         "0\n1\n0\n"},
        // K 0,001 moves Averaged by a millionth at a time; below the lower bound 0 the display blinks.
        {"model: --updates takes the first readings, averaged below zero",
         {"model", "-a", "1", "-b", "1", "-c", "-100", "--k", "0,001", "--readings", "-", "--updates", "6"},
         0,
         "update,x,new,averaged,shown,blinking\n1,0,-100,-100.000,-100,1\n2,1,-99,-99.999,-100,1\n"
         "3,0,-100,-99.999,-100,1\n4,0,-100,-99.999,-100,1\n5,0,-100,-99.999,-100,1\n"
         "6,0,-100,-99.999,-100,1\n",
         "Установление: 1 обновление (200 циклов) до -100; без скругления — 3 обновления (600 циклов).\n"
         "После установления: 100 % обновлений на -100 (6 из 6), разброс 0; без скругления — 100 % "
         "обновлений "
         "на -100 (4 из 4), разброс 0.\n",
         "0\n1\n0\n0\n0\n0\n0\n0\n"},
        {"model: a reading out of range",
         {"model", "--voltage", "50", "--readings", "-"},
         1,
         "",
         "Строка 3: X = 1024 вне пределов 0..1023: стандартный ввод\n",
         "5\n\n1024\n"},
        {"model: a reading that is no number",
         {"model", "--voltage", "50", "--readings", "-"},
         1,
         "",
         "Строка 2: «12,5» — не целое число: стандартный ввод\n",
         "5\n12,5\n"},
        {"model: no reading at all",
         {"model", "--voltage", "50", "--readings", "-"},
         1,
         "",
         "Нет ни одного показания X: стандартный ввод\n",
         "\n\n"},
        {"model: readings as a Windows editor leaves them, a byte order mark, CR alone, Ctrl-Z",
         {"model", "-a", "1", "-b", "1", "--k", "1", "--jump-k", "1", "--readings", "-"},
         0,
         "update,x,new,averaged,shown,blinking\n1,5,5,5.000,5,0\n2,7,7,7.000,7,0\n",
         "Установление: 2 обновления (400 циклов) до 7; без скругления — 2 обновления (400 циклов).\n"
         "После установления: 100 % обновлений на 7 (1 из 1), разброс 0; без скругления — 100 % обновлений "
         "на 7 "
         "(1 из 1), разброс 0.\n",
         "\xEF\xBB\xBF"
         "5\r7\r\x1A"},
        {"model: --updates caps the readings at any number",
         {"model", "-a", "1", "-b", "1", "--k", "1", "--jump-k", "1", "--readings", "-", "--updates", "1"},
         0,
         "update,x,new,averaged,shown,blinking\n1,5,5,5.000,5,0\n",
         "Установление: 1 обновление (200 циклов) до 5; без скругления — 1 обновление (200 циклов).\n"
         "После установления: 100 % обновлений на 5 (1 из 1), разброс 0; без скругления — 100 % обновлений "
         "на 5 "
         "(1 из 1), разброс 0.\n",
         "5\n7\n"},
        {"model: a readings file with no name",
         {"model", "--readings", ""},
         2,
         "",
         "--readings: пустое имя файла; стандартный ввод - это «-»\n" + Help("model")},
        {"model: a missing readings file",
         {"model", "--voltage", "50", "--readings", "/nonexistent/x.txt"},
         1,
         "",
         "Не удалось прочитать файл (нет такого файла или папки): " + Shown("/nonexistent/x.txt") + "\n"},

        {"A 40 and K 0: only the first refusal",
         {"eeprom", "-a", "40", "--k", "0"},
         1,
         "",
         "Слишком большое значение\nнапряжения\n" + ALimit},
        {"K 0,000",
         {"text", "--k", "0,000"},
         1,
         "",
         "Задан слишком маленький пропорциональный\nкоэфициент скругления.\n" + KRange},
        {"K 1,001",
         {"text", "--k", "1.001"},
         1,
         "",
         "Задан слишком большой пропорциональный\nкоэфициент скругления.\n" + KRange},
        {"jump K 0",
         {"text", "--jump-k", "0"},
         1,
         "",
         "Задан слишком маленький пропорциональный\nкоэфициент скругления для больших перепадов.\n" + KRange},
        {"jump K 9,999",
         {"patch", "fw.hex", "--jump-k", "9,999"},
         1,
         "",
         "Задан слишком большой пропорциональный\nкоэфициент скругления для больших перепадов.\n" + KRange},
        {"preset 0 V",
         {"text", "--voltage", "0"},
         1,
         "",
         "Деление на ноль: максимальное напряжение не может быть 0.\n"},
        // A hex file is for the chip: a block it cannot run is written only with --force.
        {"eeprom: B = 0 refused", {"eeprom", "-o", "/dev/null"}, 1, "", BZero + NotWritten},
        {"eeprom: B = 0 forced, and warned of",
         {"eeprom", "-a", "10", "--force", "-o", "/dev/null"},
         0,
         "",
         BZero},
        {"eeprom: full scale 1000 refused",
         {"eeprom", "-a", "1", "-b", "1", "-c", "-23", "-o", "/dev/null"},
         1,
         "",
         Overflow + NotWritten},
        {"patch: a preset that makes B 0 refused, without the resistors",
         {"patch", Fixtures + "/voltmeter688.hex", "--voltage", "2000", "-o", "/dev/null"},
         1,
         "",
         Danger + Split("2000") + BZero + NotWritten},
        {"patch: forced",
         {"patch", Fixtures + "/voltmeter688.hex", "--voltage", "2000", "--force", "-o", "/dev/null"},
         0,
         "",
         Danger + Split("2000") + BZero},
        {"text: B = 0 only warned of, as the window's copy",
         {"text", "--voltage", "2000"},
         0,
         "00 0A 00 00 00 00 00 C8 00 00 03 E7 00 00 00 00 \r\n00 64 02 EE 00 05 00 05\r\n",
         "R1=1995к\nR2=3,3к\nR3=4,7к\nДаны приблизительные номиналы!\n" + Danger + Split("2000") + BZero},
        {"divider: a voltage out of any int's range",
         {"divider", "--voltage", "99999999999"},
         2,
         "",
         "--voltage: «99999999999»: нужно целое число вольт\n" + Help("divider")},
        {"model: updates below 1",
         {"model", "--voltage", "50", "--readings", "-", "--updates", "0"},
         2,
         "",
         "--updates: «0»: нужно целое число не меньше 1\n" + Help("model")},

        // Files that cannot be read or written: 1, the reason and the file.
        {"read a missing file",
         {"read", "/nonexistent/block.hex"},
         1,
         "",
         "Не удалось прочитать файл (нет такого файла или папки): " + Shown("/nonexistent/block.hex") + "\n"},
        {"patch an EEPROM-only file",
         {"patch", eepromOnly, "-a", "10", "-b", "20"},
         1,
         "",
         "В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM: " +
             Shown(eepromOnly) + "\n"},
        {"read a broken text from standard input",
         {"read", "-"},
         1,
         "",
         "Строка 1: число ячеек 3 вместо 16: стандартный ввод\n",
         "00 0A 00\n"},
        {"read a saved text whose A the calculation refuses",
         {"read", "-"},
         1,
         "",
         "Слишком большое значение\nнапряжения: стандартный ввод\n",
         "00 64 00 14 00 00 00 C8 00 00 03 E7 00 00 00 00\n00 64 02 EE 00 05 00 05\n"},
        {"read a block after more blank lines than one read brings",
         {"read", "-"},
         0,
         "--multiplier 10 --divisor 20 --offset 0 --update 200 --blink 0:999 --k 0,100 --jump-k 0,750 "
         "--jump-threshold 5 --step 00,5\n",
         "",
         std::string(70'000, '\n') + WorkedHex},
        {"read what is neither a hex file nor a saved text",
         {"read", "-"},
         1,
         "",
         "Это не файл Intel HEX и не сохранённый блок: стандартный ввод\n",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                     20)},
        {"read a hex file whose data lie far from a PIC16's",
         {"read", "-"},
         1,
         "",
         "Данные файла лежат по адресам 0x08000000–0x08000001, вне памяти PIC16 (до 0x43FF): это файл не для "
         "PIC16: стандартный ввод\n",
         ":020000040800F2\n:02000000424379\n:00000001FF\n"},
        {"patch a hex file whose data lie far from a PIC16's",
         {"patch", "-", "-a", "10", "-b", "20"},
         1,
         "",
         "Данные файла лежат по адресам 0x08000000–0x08000001, вне памяти PIC16 (до 0x43FF): это "
         "файл не для "
         "PIC16: стандартный ввод\n",
         ":020000040800F2\n:02000000424379\n:00000001FF\n"},
#ifndef _WIN32 // a folder cannot be standard input there
        {"read from a folder",
         {"read", "-"},
         1,
         "",
         "Не удалось прочитать (это папка): стандартный ввод\n",
         "",
         "",
         "/"},
#endif
        {"read an erased EEPROM",
         {"read", "-"},
         1,
         "",
         "Все ячейки 0–23 равны FF — в файле нет блока: EEPROM не записана: стандартный ввод\n",
         ":020000040000FA\n:10420000FF00FF00FF00FF00FF00FF00FF00FF00B6\n"
         ":10421000FF00FF00FF00FF00FF00FF00FF00FF00A6\n:10422000FF00FF00FF00FF00FF00FF00FF00FF0096\n"
         ":00000001FF\n"},
        {"patch a larger PIC's firmware",
         {"patch", larger, "--voltage", "30", "-o", "/dev/null"},
         1,
         "",
         "В файле есть слова программы до адреса 0x1800, за памятью PIC16F688 (4K слов, до 0x0FFF): это "
         "прошивка для другого, большего PIC: " +
             Shown(larger) + "\n"},
        {"patch a larger PIC's firmware, forced as well",
         {"patch", larger, "--voltage", "30", "--force", "-o", "/dev/null"},
         1,
         "",
         "В файле есть слова программы до адреса 0x1800, за памятью PIC16F688 (4K слов, до 0x0FFF): это "
         "прошивка для другого, большего PIC: " +
             Shown(larger) + "\n"},
        {"patch firmware 4 with firmware 5's update and smoothing",
         {"patch", pic676, "--voltage", "30", "-o", "/dev/null"},
         1,
         "",
         "В файле PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL). В блоке то, чем пользуется "
         "только прошивка 5:\n"
         "– обновление 200 циклов, рекомендованное для прошивки 5 (для прошивки 4 — 1000)\n"
         "– округление в ячейках 16–23, которого прошивка 4 не делает (в файле там FF FF FF FF FF FF FF FF)\n"
         "Блок не записан. Значения прошивки 4 (обновление 1000, ячейки 16–23 как в файле): --firmware4; "
         "блок "
         "как есть: --force\n"},
        {"patch firmware 4 with only the update of firmware 5",
         {"patch", pic676, "--voltage", "30", "--k", "1", "--jump-k", "1", "--jump-threshold", "999",
          "--step", "0", "-o", "/dev/null"},
         1,
         "",
         "В файле PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL). В блоке то, чем пользуется "
         "только прошивка 5:\n"
         "– обновление 200 циклов, рекомендованное для прошивки 5 (для прошивки 4 — 1000)\n"
         "– округление в ячейках 16–23, которого прошивка 4 не делает (в файле там FF FF FF FF FF FF FF FF)\n"
         "Блок не записан. Значения прошивки 4 (обновление 1000, ячейки 16–23 как в файле): --firmware4; "
         "блок "
         "как есть: --force\n"},
        {"patch firmware 4 forced",
         {"patch", pic676, "--voltage", "30", "--force", "-o", "/dev/null"},
         0,
         "",
         ""},
        {"patch firmware 4 at update 1000 with its own cells 16-23",
         {"patch", pic676, "--voltage", "30", "--firmware4", "-o", "/dev/null"},
         0,
         "",
         ""},
        {"--firmware4 for firmware 5",
         {"patch", Fixtures + "/voltmeter688.hex", "--voltage", "30", "--firmware4", "-o", "/dev/null"},
         1,
         "",
         "--firmware4: в файле PIC16F688, прошивка 5 (слова программы до 0x0FFF, за 1K слов PIC16F676), а не "
         "прошивка 4\n"},
        {"--firmware4 sets the update itself",
         {"patch", pic676, "--firmware4", "--update", "500"},
         2,
         "",
         "--update нельзя указывать вместе с --firmware4\n" + Help("patch")},
        {"patch a broken hex from standard input",
         {"patch", "-", "-a", "10", "-b", "20"},
         1,
         "",
         "Строка 2: неверная контрольная сумма FE, должна быть FF: стандартный ввод\n",
         ":020000040000FA\n:00000001FE\n"},
#ifndef _WIN32 // no full device to write to
        {"standard output full",
         {"text", "-a", "1", "-b", "2"},
         1,
         "",
         "Не удалось записать (нет места на диске): стандартный вывод\n",
         "",
         "/dev/full"},
        {"help to a full standard output",
         {"--help"},
         1,
         "",
         "Не удалось записать (нет места на диске): стандартный вывод\n",
         "",
         "/dev/full"},
        {"a command's help to a full standard output",
         {"patch", "--help"},
         1,
         "",
         "Не удалось записать (нет места на диске): стандартный вывод\n",
         "",
         "/dev/full"},
        {"the version to a full standard output",
         {"--version"},
         1,
         "",
         "Не удалось записать (нет места на диске): стандартный вывод\n",
         "",
         "/dev/full"},
#endif
        {"-o into a missing folder",
         {"text", "-o", "/nonexistent/block.txt"},
         1,
         "",
         BZero + "Не удалось записать файл (нет такого файла или папки): " + Shown("/nonexistent/block.txt") +
             "\n"},
    };
}

// Compares both streams whole, not by fragments, so a note sent to the wrong stream, an extra line
// or a changed line end fails the row.
TEST(Cli, ExitCodesAndMessages)
{
    for (const TCase& c : Cases()) {
        // Puts the row's name into each failure message below, without which a wrong exit code
        // would not say which run it came from.
        SCOPED_TRACE(c.name);
        const TProgramRun run = Cli_(c.args, c.input, c.stdoutPath, c.stdinPath);
        // These are EXPECTs so that one bad row reports its code and both streams and the rest of
        // the table still runs.
        EXPECT_EQ(run.Code, c.code);
        EXPECT_EQ(run.Out, c.out);
        EXPECT_EQ(run.Err, c.err);
    }
}

TEST(Cli, HelpAndVersionEndWell)
{
    const TProgramRun version = Cli_({"--version"});
    EXPECT_EQ(version.Code, 0);
    // The macro is a string literal that the compiler joins with its neighbours, so the version
    // expected is the one this build was given.
    EXPECT_EQ(version.Out, "marvesto-cli " MARVESTO_VERSION "\n");

    const TProgramRun help = Cli_({"--help"});
    EXPECT_EQ(help.Code, 0);
    EXPECT_EQ(help.Err, "");
    // Looks for landmarks rather than the whole text: the wording of the help may change, but the
    // commands and the section on exit codes must stay in it.
    for (const char* word :
         {"Запуск: marvesto-cli", "text", "eeprom", "patch", "read", "model", "--version", "Коды выхода"})
        EXPECT_NE(help.Out.find(word), std::string::npos) << word;

    // The options that describe a block, shared by the commands that take its values. They are
    // listed once and added to each command's own names below.
    const std::vector<std::string> values = {"--multiplier", "--divisor", "--offset", "--update",
                                             "--blink",      "--k",       "--jump-k", "--jump-threshold",
                                             "--step",       "--voltage"};
    // What each command has beyond the shared values; arguments without dashes appear in the help
    // under their capital names.
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"text", {"--int", "--output"}},
        {"eeprom", {"--output"}},
        {"patch", {"FIRMWARE", "--output"}},
        {"read", {"FILE"}},
        {"model",
         {"--readings", "--x-step", "--signal", "--noise", "--seed", "--updates", "--firmware", "--output"}}};
    for (const auto& [command, own] : commands) {
        SCOPED_TRACE(command);
        // The short form is used here, as the long one was tried above.
        const TProgramRun run = Cli_({command, "-h"});
        EXPECT_EQ(run.Code, 0);
        EXPECT_EQ(run.Err, "");
        std::vector<std::string> expected = own;
        // read gets its values from a file, so its help isn't expected to offer options for them.
        if (command != "read")
            expected.insert(expected.end(), values.begin(), values.end());
        // The space after the name keeps a longer option from passing for a shorter one: in
        // model's help "--updates" would otherwise satisfy the search for "--update".
        for (const std::string& name : expected)
            EXPECT_NE(run.Out.find(name + " "), std::string::npos) << name;
    }
}

// The VALUES that read gives back must rebuild the same block from every kind of file.
TEST(Cli, ReadBackRebuildsTheBlock)
{
    // Chosen so that a word written to the wrong cells or with a lost sign shows: the defaults, a
    // preset, the fields at or near their limits with an upside-down blink range, a negative
    // offset, and rounding switched off. Some of these blocks are refused without --force, so the
    // commands below that write hex pass it.
    const std::vector<std::vector<std::string>> valueSets = {
        {},
        {"--voltage", "50"},
        {"-a", "31", "-b", "65535", "-c", "-32768", "--update", "32767", "--blink", "999:0", "--k", "0,001",
         "--jump-k", "1", "--jump-threshold", "999", "--step", "99,9"},
        {"-c", "-1", "--blink", "12:340", "--k", "0.5", "--step", "0"},
        {"--k", "1", "--jump-k", "1", "--jump-threshold", "999", "--step", "00,0"}, // every option off
    };
    // One folder serves all the sets; each set writes the same file names again and so replaces
    // the files of the set before.
    TScratchDir dir;
    for (const auto& values : valueSets) {
        // Takes the first two words as a label, so a set that isn't empty needs at least two.
        const std::string name = values.empty() ? "defaults" : values[0] + " " + values[1];
        SCOPED_TRACE(name);
        // Forced: the defaults' B = 0 must come back too.
        const TProgramRun eeprom = Cli_(Joined({"eeprom", "--force"}, values));
        // EXPECT followed by continue, not ASSERT: a set that can't be written is reported and
        // skipped, and the others still run.
        EXPECT_EQ(eeprom.Code, 0) << eeprom.Err;
        if (eeprom.Code != 0)
            continue;

        // A hex file's chip is told on standard error; a saved text tells none.
        const struct
        {
            std::string file;
            std::vector<std::string> command;
            std::string chip;
        } files[] = {
            {"eeprom.hex",
             {"eeprom", "--force"},
             "Файл: PIC16F688, прошивка 5 (в ячейках 16–23 округление прошивки 5)\n"},
            {"hex.txt", {"text"}, ""},
            {"int.txt", {"text", "--int"}, ""},
            {"firmware.hex",
             {"patch", Fixtures + "/voltmeter688.hex", "--force"},
             "Файл: PIC16F688, прошивка 5 (слова программы до 0x0FFF, за 1K слов PIC16F676)\n"},
        };
        // The same values go out in four forms: an EEPROM file, two saved texts and a patched
        // firmware. Each is read back and compared with the one reference block made above.
        for (const auto& [file, command, chip] : files) {
            SCOPED_TRACE(file);
            const std::string path = PathUtf8(dir / file);
            // The output option comes after the values, so they are passed just as a user would
            // type them before it.
            const TProgramRun written = Cli_(Joined(command, Joined(values, {"-o", path})));
            EXPECT_EQ(written.Code, 0) << written.Err;
            if (written.Code != 0)
                continue;

            const TProgramRun read = Cli_({"read", path});
            EXPECT_EQ(read.Code, 0) << read.Err;
            // The chip note belongs on standard error, so that the options on standard output can
            // go straight into another command.
            EXPECT_EQ(read.Err, chip);
            EXPECT_TRUE(read.Out.ends_with('\n'));
            // Stops here on a bad read, since the checks below would only repeat the same failure
            // in less clear forms.
            if (read.Code != 0 || !read.Out.ends_with('\n'))
                continue;
            // If the first line end is also the last character, the output is exactly one line.
            EXPECT_EQ(read.Out.find('\n'), read.Out.size() - 1) << "one line";

            // Closes the circle: the options printed by read are split into words and given to
            // eeprom, and the hex must equal the reference byte for byte. Comparing blocks rather
            // than option texts lets the spelling differ, as with --k 0.5 coming back as 0,500.
            const TProgramRun again = Cli_(Joined({"eeprom", "--force"}, Words(read.Out)));
            EXPECT_EQ(again.Code, 0) << again.Err;
            EXPECT_EQ(again.Out, eeprom.Out);

            // The same bytes through standard input must give the same options, so the kind of
            // file has to be told from its contents and not from its name.
            const TProgramRun piped = Cli_({"read", "-"}, ReadWholeFile(path));
            EXPECT_EQ(piped.Out, read.Out);
        }
    }
}

// Patches once with the block the firmware already has and once with a different one. The first
// run must reproduce the input exactly, which also covers the hex file's layout and line ends; the
// second may differ only in the block's own records.
TEST(Cli, PatchKeepsTheRestOfTheFirmware)
{
    const std::string firmware = ReadWholeFile(Fixtures + "/voltmeter688.hex");
    const TProgramRun same = Cli_({"patch", "-", "--voltage", "50"}, firmware);
    EXPECT_EQ(same.Code, 0);
    EXPECT_EQ(same.Out, firmware); // the fixture holds the block of the worked example already

    // 20/40 is the same ratio as 10/20, so no check of the formula objects, yet two cells of the
    // block differ.
    const TProgramRun other = Cli_({"patch", Fixtures + "/voltmeter688.hex", "-a", "20", "-b", "40"});
    EXPECT_EQ(other.Code, 0);
    // Without this the comparison below would also pass for a patch that did nothing.
    EXPECT_NE(other.Out, firmware);
    // Drops the 16-byte records with addresses from 0x4200 to 0x42FF, which is where the block
    // lies: in Intel HEX the digits after the colon are the length, 10, and then the address. The
    // checksum ends each record, so it goes with the data it covers.
    const auto lines = [](const std::string& hex) {
        std::vector<std::string> kept;
        for (const std::string& line : Words(hex))
            if (!line.starts_with(":1042")) // the records of the block at 0x4200
                kept.push_back(line);
        return kept;
    };
    EXPECT_EQ(lines(other.Out), lines(firmware));
}

// Splits at LF as getline does: a CR would stay on its line, and a last line without an end still
// counts.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Firmware 4's values keep what the chip's firmware keeps in cells 16..23, and read back as such.
TEST(Cli, PatchGivesFirmware4ItsOwnValues)
{
    TScratchDir dir;
    const std::string path = PathUtf8(dir / "fw4.hex");
    const TProgramRun patched =
        Cli_({"patch", Fixtures + "/voltmeter676.hex", "--voltage", "30", "--firmware4", "-o", path});
    // An ASSERT, since without the file the read below would fail with an unrelated message.
    ASSERT_EQ(patched.Code, 0) << patched.Err;
    const TProgramRun read = Cli_({"read", path});
    // B is 34 because 1023/30 is 34.1 and the fraction is cut. The update of 1000 comes from
    // --firmware4, as no --update was given. The rounding options are the neutral ones that read
    // gives for erased cells.
    EXPECT_EQ(read.Out, "--multiplier 10 --divisor 34 --offset 0 --update 1000 --blink 0:999 --k 1,000 "
                        "--jump-k 1,000 --jump-threshold 999 --step 00,0\n");
    // The note on erased cells proves that they are still FF in the patched file: had the patch
    // written neutral values there, read would print the same options but not this line.
    EXPECT_EQ(read.Err, "Файл: PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL)\n"
                        "Ячейки 16..23 стёрты (FF), как в прошивке 4 версии: округление дано нейтральными "
                        "значениями.\n");
}

// --dry-run prints the cells side by side and writes nothing, not even to -o.
TEST(Cli, PatchDryRunComparesAndWritesNothing)
{
    TScratchDir dir;
    const std::string path = PathUtf8(dir / "out.hex");
    // An output file is named along with --dry-run on purpose, so the check below shows that the
    // dry run wins over -o.
    const TProgramRun run =
        Cli_({"patch", Fixtures + "/voltmeter688.hex", "-a", "20", "-b", "40", "--dry-run", "-o", path});
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Err, "Ничего не записано (--dry-run).\n");
    EXPECT_FALSE(fs::exists(Utf8Path(path)));
    const std::vector<std::string> lines = Lines(run.Out);
    // 27 lines are the chip's line, the table's heading, 24 cells and the count of changes. It is
    // an ASSERT because the checks below index into them.
    ASSERT_EQ(lines.size(), 27u) << run.Out;
    EXPECT_EQ(lines[0], "Файл: PIC16F688, прошивка 5 (слова программы до 0x0FFF, за 1K слов PIC16F676)");
    EXPECT_EQ(lines[1], "Ячейка  В файле  Будет  Поле");
    // Cell n is on line n + 2, after the two heading lines. A goes from 10 to 20, so cell 1
    // changes from 0A to 14; B goes from 20 to 40, so cell 3 changes from 14 to 28. The star marks
    // a changed cell, and those two make up the count at the end.
    EXPECT_EQ(lines[2], "0       00       00     A");
    EXPECT_EQ(lines[3], "1       0A       14 *   A");
    EXPECT_EQ(lines[5], "3       14       28 *   B");
    EXPECT_EQ(lines[17], "15      00       00     не используется");
    EXPECT_EQ(lines[26], "Изменятся ячеек: 2 из 24");
    // The same firmware with the block it holds changes nothing.
    const TProgramRun same = Cli_({"patch", Fixtures + "/voltmeter688.hex", "--voltage", "50", "--dry-run"});
    // The 50 V preset is the block already in the fixture, so this run has nothing to mark and
    // ends with a sentence in place of a count.
    EXPECT_TRUE(same.Out.ends_with("\nНи одна ячейка не изменится\n")) << same.Out;
}

// A plain split at commas, enough for the model's table, whose cells are numbers and simple words.
// It undoes no quoting, and getline yields no cell after a trailing comma.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// The worked example after a step from X 200 to X 800 with noise: K 0,500 settles sooner than
// K 0,100, each as worked out by hand from the rules without the noise.
TEST(Cli, ModelOfTheWorkedExample)
{
    // The settling counts follow from the rounding rules. X 200 shows 100 and X 800 shows 400, a
    // distance of 300. While it is above the threshold 5, jump K 0,750 leaves a quarter each time:
    // 75, 18.75, 4.6875, three updates. K 0,500 then halves it four times to 0.293, below half a
    // unit, so 7 in all. K 0,100 leaves nine tenths each time and needs 22 more updates to reach
    // 0.46, so 25.
    const std::vector<std::pair<std::string, int>> cases = {{"0,100", 25}, {"0,500", 7}};
    for (const auto& [k, settle] : cases) {
        SCOPED_TRACE(k);
        const TProgramRun run =
            Cli_({"model", "--voltage", "50", "--k", k, "--x-step", "200:800", "--noise", "3"});
        EXPECT_EQ(run.Code, 0) << run.Err;
        const auto rows = CsvRows(run.Out);
        // The heading and 80 updates, the number the model runs when --updates isn't given.
        EXPECT_EQ(rows.size(), 81u);
        const bool sixColumns =
            std::all_of(rows.begin(), rows.end(), [](const auto& row) { return row.size() == 6; });
        EXPECT_TRUE(sixColumns);
        // The loop below indexes five columns of every row and converts them to numbers, so a
        // table of another shape is left here, after its failure is recorded.
        if (run.Code != 0 || rows.size() != 81u || !sixColumns)
            continue;
        EXPECT_EQ(rows[0], (std::vector<std::string>{"update", "x", "new", "averaged", "shown", "blinking"}));
        std::vector<int> shown;
        std::vector<int> news;
        std::string readings;
        // Row 0 is the heading, so index i here is also the update's number.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][0], std::to_string(i));
            const int x = std::stoi(rows[i][1]);
            // The first five updates stay at X0 and the step comes with the sixth. The noise may
            // move a reading by at most the 3 counts given to --noise.
            EXPECT_LE(std::abs(x - (i <= 5 ? 200 : 800)), 3);
            // Integer division, as in the firmware's formula: X of 797 gives 398, not 398.5. This
            // is what makes small noise in X visible as single units on the display.
            EXPECT_EQ(std::stoi(rows[i][2]), x * 10 / 20);
            shown.push_back(std::stoi(rows[i][4]));
            news.push_back(std::stoi(rows[i][2]));
            // Collects the noisy inputs one to a line, in the form --readings takes, for the
            // replay at the end of this pass.
            readings += rows[i][1] + "\n";
        }
        // From the settling on, the share of the shown column on 400 and its spread; without
        // rounding the display is the new column, settled on the first update after the step.
        const auto settled = [](const std::vector<int>& column, std::size_t from) {
            // The position counts from 0 in a column that has no heading, so from 5 means from the
            // sixth update, the first one after the step.
            const auto [lo, hi] = std::minmax_element(column.begin() + std::ptrdiff_t(from), column.end());
            const auto n = int(column.size() - from);
            const auto on = int(std::count(column.begin() + std::ptrdiff_t(from), column.end(), 400));
            // Adding half of n before dividing rounds the percentage to the nearest whole one: 60
            // of 69 is 86.96 and gives (6000 + 34)/69 = 87.
            return std::to_string((on * 100 + n / 2) / n) + " % обновлений на 400 (" + std::to_string(on) +
                   " из " + std::to_string(n) + "), разброс " + std::to_string(*hi - *lo) + " (от " +
                   std::to_string(*lo) + " до " + std::to_string(*hi) + ")";
        };
        // The settling is counted from the step, so its last update is at index 5 + settle - 1:
        // for 7 updates that is index 11, which leaves 69 of the 80. The count of cycles is 200
        // times the updates, as the block's update value is 200. Only the end of the output is
        // compared, since other notes may come before it.
        EXPECT_TRUE(run.Err.ends_with("Установление без шума: " + std::to_string(settle) + " обновлений (" +
                                      std::to_string(settle * 200) +
                                      " циклов) до 400; без скругления — 1 обновление (200 циклов).\n" +
                                      "После установления: " + settled(shown, 5 + settle - 1) +
                                      "; без скругления — " + settled(news, 5) + ".\n"))
            << run.Err;

        // Firmware 4 takes the same inputs and shows New on each of them, without rounding.
        const TProgramRun four = Cli_(
            {"model", "--voltage", "50", "--k", k, "--x-step", "200:800", "--noise", "3", "--firmware", "4"});
        EXPECT_EQ(four.Code, 0) << four.Err;
        const auto fourRows = CsvRows(four.Out);
        EXPECT_EQ(fourRows.size(), rows.size());
        // The two tables are compared row by row below, so they must be equally long first.
        if (four.Code != 0 || fourRows.size() != rows.size())
            continue;
        // X and New must match the firmware 5 run, which shows that the same seed gives both runs
        // the same noise. Averaged is then New with three zero decimals, and Shown is New itself.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(fourRows[i][1], rows[i][1]);
            EXPECT_EQ(fourRows[i][2], rows[i][2]);
            EXPECT_EQ(fourRows[i][3], rows[i][2] + ".000");
            EXPECT_EQ(fourRows[i][4], rows[i][2]);
        }
        // With no rounding there is no second half to the sentences, and the display settles on
        // the first update after the step, so its share on 400 is taken from index 5 of the new
        // column.
        EXPECT_TRUE(four.Err.ends_with("Установление без шума: 1 обновление (200 циклов) до 400.\n"
                                       "После установления: " +
                                       settled(news, 5) + ".\n"))
            << four.Err;

        // The same inputs as readings give the same rows.
        const TProgramRun again = Cli_({"model", "--voltage", "50", "--k", k, "--readings", "-"}, readings);
        // The noise is already in the readings, so the replay has no --noise or --x-step. Equal
        // output shows that the rows depend on the inputs alone and not on how they were made.
        EXPECT_EQ(again.Code, 0);
        EXPECT_EQ(again.Out, run.Out);
    }
    // Another seed, other noise; the same seed, the same noise.
    const std::vector<std::string> args = {"model", "--voltage", "50", "--x-step", "200:800", "--noise", "3"};
    // Also fixes the default: leaving --seed out is the same as giving 1.
    EXPECT_EQ(Cli_(Joined(args, {"--seed", "1"})).Out, Cli_(args).Out);
    EXPECT_NE(Cli_(Joined(args, {"--seed", "2"})).Out, Cli_(args).Out);
}

// Gives each test an empty folder of its own, as gtest makes a new fixture object for every test.
// Counting the folder's entries is how the tests notice a temporary file left behind.
class CliOutputFile : public ::testing::Test
{
protected:
    // Counts what lies directly in the folder; the iterator leaves out the dot entries, so an
    // empty folder gives 0.
    std::size_t Entries() const
    {
        return std::size_t(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()));
    }
    TScratchDir dir;
};

TEST_F(CliOutputFile, WrittenOnlyOnSuccess)
{
    const std::string path = PathUtf8(dir / "block.txt");
    // Longer or shorter, the old text must be gone in full after the run; the exact comparison
    // below would show any of it that remained.
    WriteWholeFile(Utf8Path(path), "an older block\n"); // replaced whole, as rename does on POSIX
    const TProgramRun written = Cli_({"text", "--voltage", "50", "-o", path});
    EXPECT_EQ(written.Code, 0);
    // With -o naming a file the block goes there alone, and standard output stays empty.
    EXPECT_EQ(written.Out, "");
    EXPECT_EQ(ReadWholeFile(path), WorkedHex);

    // Each failure in turn: the file keeps its bytes and nothing is left beside it.
    const std::vector<std::vector<std::string>> failures = {
        {"text", "-a", "32", "-o", path},                                    // a refusal
        {"text", "-a", "70000", "-o", path},                                 // a usage error
        {"patch", Fixtures + "/eeprom_worked.hex", "-o", path},              // a firmware refused
        {"patch", PathUtf8(dir / "missing.hex"), "-o", path},                // a firmware missing
        {"eeprom", "-b", "20", "-o", PathUtf8(dir / "block.txt" / "below")}, // a file as a folder
    };
    // The failures come at different stages: the values, the command line, the firmware's
    // contents, its absence, and the opening of the output. The file must outlive each of them
    // with the good block from above.
    for (const auto& args : failures) {
        SCOPED_TRACE(args[1]);
        const TProgramRun run = Cli_(args);
        // The codes differ between a refusal and a usage error, and the table of cases checks
        // them, so here it's enough that the run failed.
        EXPECT_NE(run.Code, 0);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err, "");
        EXPECT_EQ(ReadWholeFile(path), WorkedHex);
        // The one entry is block.txt itself; a temporary file that a failed run forgot would make
        // it two.
        EXPECT_EQ(Entries(), 1u);
    }
}

// A bare name is a file in the current folder, created and then replaced: a path without its
// folder must reach every system call whole.
TEST_F(CliOutputFile, BareNameInTheCurrentFolder)
{
    // Whole before the move: on Windows "/folder/program" is on the current folder's drive.
    const std::string cli = PathUtf8(fs::absolute(Utf8Path(Cli)));
    // The current folder belongs to the whole test process and is inherited by the programs it
    // starts, so it's changed for these two runs and put back.
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    const TProgramRun created = RunProgram(cli, {"text", "-a", "10", "-b", "20", "-o", "block.txt"});
    // Asks for decimal so that its text differs from the first run's; otherwise a second run that
    // wrote nothing would pass.
    const TProgramRun replaced =
        RunProgram(cli, {"text", "--int", "-a", "10", "-b", "20", "-o", "block.txt"});
    // Restored before the checks, since later tests may use relative paths, and Windows does not
    // remove a folder that is some process's current one.
    fs::current_path(before);
    EXPECT_EQ(created.Code, 0) << created.Err;
    EXPECT_EQ(replaced.Code, 0) << replaced.Err;
    EXPECT_EQ(ReadWholeFile(dir / "block.txt"), WorkedInt);
    EXPECT_EQ(Entries(), 1u);
}

// Names outside ASCII reach the system unchanged, both ways, and the messages show them as typed.
TEST_F(CliOutputFile, RussianNames)
{
    // The folder's name has a space as well as Russian letters, so an argument that was split or
    // wrongly quoted on its way to the tool would fail too.
    const std::string folder = PathUtf8(dir / "Прошивки вольтметра");
    fs::create_directory(Utf8Path(folder));
    const std::string block = folder + "/блок №1.txt", firmware = folder + "/прошивка.hex";
    // An ASSERT because the reads below need the file, and the firmware after it likewise.
    ASSERT_EQ(Cli_({"text", "--voltage", "50", "-o", block}).Code, 0);
    // Read through the test's own code rather than the tool, so a name garbled alike in writing
    // and reading can't cancel out.
    EXPECT_EQ(ReadWholeFile(block), WorkedHex);
    ASSERT_EQ(Cli_({"patch", Fixtures + "/voltmeter688.hex", "-a", "20", "-b", "40", "-o", firmware}).Code,
              0);

    const TProgramRun read = Cli_({"read", block});
    EXPECT_EQ(read.Code, 0) << read.Err;
    // The first 26 characters reach past the value of A, enough to show that the right file was
    // read.
    EXPECT_EQ(read.Out.substr(0, 26), "--multiplier 10 --divisor ");
    EXPECT_EQ(Cli_({"read", firmware}).Out.substr(0, 16), "--multiplier 20 ");

    const std::string missing = folder + "/нет.hex";
    const TProgramRun failed = Cli_({"read", missing});
    // A missing file with a Russian name must come back letter for letter in the message, which
    // tests the conversion in the other direction.
    EXPECT_EQ(failed.Code, 1);
    EXPECT_EQ(failed.Err, "Не удалось прочитать файл (нет такого файла или папки): " + Shown(missing) + "\n");
}

TEST_F(CliOutputFile, NotCreatedOnFailure)
{
    const std::string path = PathUtf8(dir / "new.hex");
    // A refused value, an unknown option, and -o given to read, which has no such option. In each
    // the output path is on the command line, so a tool that opened it too early would leave a
    // file.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"eeprom", "--k", "0", "-o", path},
                                                 std::vector<std::string>{"eeprom", "--bogus", "-o", path},
                                                 std::vector<std::string>{"read", "-o", path, "x"}}) {
        const TProgramRun run = Cli_(args);
        EXPECT_NE(run.Code, 0);
        EXPECT_FALSE(fs::exists(path));
        // Zero entries rules out a leftover temporary file as well, which the check of the path
        // alone would miss.
        EXPECT_EQ(Entries(), 0u);
    }
}

// A file its user may not change is not replaced, though its folder would allow it.
TEST_F(CliOutputFile, AReadOnlyFileIsRefused)
{
    const std::string path = PathUtf8(dir / "ro.hex");
    WriteWholeFile(path, "old");
    // The folder stays writable, and on POSIX renaming a new file over this one needs only the
    // folder's permission. The refusal therefore has to come from the tool's own look at the file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string program = Cli;
    std::vector<std::string> args = {"eeprom", "-a", "10", "-b", "20", "-o", path};
#ifndef _WIN32
    // Permission bits don't stop root, as in many containers, so there the tool has to be started
    // under another user.
    if (geteuid() == 0) {
        // Root may change any file: the tool runs as an ordinary user here.
        const passwd* nobody = getpwnam("nobody");
        // Skipped rather than failed: the machine lacks the means for the check, which says
        // nothing about the tool.
        if (!nobody || access("/usr/bin/setpriv", X_OK) != 0)
            GTEST_SKIP() << "no ordinary user to run as";
        // The folder and the file both go to the new user. If the folder stayed root's, the run
        // could fail for want of access to it and the file's own protection would not be tested.
        ASSERT_EQ(chown(dir.Path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        program = "/usr/bin/setpriv";
        // The tool's path goes last among the inserted words, right before its own arguments,
        // because setpriv runs what follows its options. Clearing the groups drops the ones
        // inherited from root.
        args.insert(args.begin(), {"--reuid=" + std::to_string(nobody->pw_uid),
                                   "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", Cli});
    }
#endif
    const TProgramRun run = RunProgram(program, args);
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err, "Не удалось записать файл (файл защищён от записи): " + Shown(path) + "\n");
    // The old bytes and the single entry together show that the file was neither rewritten nor
    // replaced and that no temporary one stayed.
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

#ifndef _WIN32 // the names of streams and FIFOs are POSIX's own
// A standard stream named as a file is written where it points, as the shell opened it: a log
// that the output is appended to keeps what it held.
TEST(CliStreams, NamedStandardStreamsAreWrittenInPlace)
{
    TScratchDir dir;
    const std::string log = dir / "build.log";
    // Three names for the same descriptor. Each must be recognised as a stream to write to:
    // replacing it by renaming, as with an ordinary file, would not reach the log.
    for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        // Written afresh on every pass, so that the expected contents are one log line and one
        // block each time.
        WriteWholeFile(log, "log line\n");
        const TProgramRun run = Cli_({"text", "-a", "10", "-b", "20", "-o", name}, "", log);
        EXPECT_EQ(run.Code, 0) << run.Err;
        // The old line must still come first. Opening the name anew with truncation would lose it,
        // and writing from offset 0 would overwrite it.
        EXPECT_EQ(ReadWholeFile(log), "log line\n" + WorkedHex);
    }
    for (const std::string name : {"/dev/stderr", "/dev/fd/2"}) {
        SCOPED_TRACE(name);
        const TProgramRun run = Cli_({"text", "--voltage", "50", "-o", name});
        EXPECT_EQ(run.Code, 0);
        EXPECT_EQ(run.Out, "");
        // The notes and the block share the stream here, so this also fixes their order: the
        // preset's caption first, then the block.
        EXPECT_EQ(run.Err, Caption50 + WorkedHex);
    }
}

// A FIFO waits for its other end: a writer or a reader that comes a moment later is served, and
// a reader that never comes refuses the write once the wait is over.
TEST(CliStreams, AFifoWaitsForItsOtherEnd)
{
    TScratchDir dir;
    const std::string fifo = dir / "fifo.hex";
    // Readable and writable by its owner alone, which is enough since the test and the tool run as
    // the same user.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Starts an action on a thread of its own after 300 ms, giving the tool time to reach the FIFO
    // first and wait there. The caller must join the thread before the variables its action refers
    // to go away.
    const auto later = [](std::function<void()> action) {
        return std::thread([action] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            action();
        });
    };

    // Opening a FIFO for writing normally blocks until someone reads it, so this has to be on
    // another thread than the run of the tool.
    std::thread writer = later([&] { WriteWholeFile(fifo, WorkedHex); });
    TProgramRun run = Cli_({"read", fifo});
    // Joined before the checks, as a std::thread destroyed while still joinable ends the program.
    writer.join();
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(run.Out, "--multiplier 10 --divisor 20 --offset 0 --update 200 --blink 0:999 --k 0,100 "
                       "--jump-k 0,750 --jump-threshold 5 --step 00,5\n");

    // Filled by the reader's thread and looked at only after its join, so the two threads never
    // touch it at the same time.
    std::string received;
    std::thread reader = later([&] { received = ReadWholeFile(fifo); });
    run = Cli_({"text", "-a", "10", "-b", "20", "-o", fifo});
    reader.join();
    EXPECT_EQ(run.Code, 0) << run.Err;
    EXPECT_EQ(received, WorkedHex);

    // No thread opens the other end this time, so the run lasts for the tool's whole wait of 10
    // seconds, and the test with it.
    run = Cli_({"eeprom", "-a", "10", "-b", "20", "-o", fifo});
    EXPECT_EQ(run.Code, 1);
    EXPECT_EQ(run.Err, "Не удалось записать файл (никто не открыл его для чтения за 10 с): " + fifo + "\n");
    // The refused write must leave the FIFO as it was and not put an ordinary file in its place.
    EXPECT_TRUE(fs::is_fifo(fifo));
}
#endif

// A program the tests cannot start fails with the system's reason, not a bare "cannot start".
TEST(RunProgram, CannotStartSaysWhy)
{
    TScratchDir dir;
    // A name inside a fresh scratch folder, so that no program of that name can exist.
    const std::string missing = PathUtf8(dir / "no-such-program");
    const TProgramRun run = RunProgram(missing, {"text"});
    // -1 sets a program that never started apart from the codes 0, 1 and 2 that the tool itself
    // ends with.
    EXPECT_EQ(run.Code, -1);
#ifdef _WIN32
    // The system's own words in the middle depend on the language of Windows, so only the fixed
    // beginning and the error number at the end are compared.
    const std::string start = "cannot start " + missing + ": CreateProcessW: ";
    EXPECT_EQ(run.Err.substr(0, start.size()), start) << run.Err;
    EXPECT_TRUE(run.Err.ends_with(" (error 2)")) << run.Err;
    // Longer than the two fixed parts together, which means some text of the system's stands
    // between them.
    EXPECT_GT(run.Err.size(), start.size() + std::string(" (error 2)").size()) << run.Err;
#else
    // Compared whole: the text names the call that failed and gives the system's words for a
    // missing file.
    EXPECT_EQ(run.Err, "cannot start " + missing + ": posix_spawn: No such file or directory");
#endif
}

} // namespace
