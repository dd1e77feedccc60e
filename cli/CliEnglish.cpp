/*
 * Supplies the English side of the Russian strings that the command-line code passes to Tr() for
 * its help, option descriptions, usage errors, refusals and notes. The pairs sit in one constant
 * table that is reached in two ways: CliEnglishTexts() lets a caller look at them without
 * registering anything, and AddCliEnglish() hands them, together with the core libraries' English,
 * to the language mechanism. The commands call Tr() while they are being added to the program and
 * keep the results in their options and validators, so AddCliEnglish() has to run before that for
 * the help to be in English.
 */
#include "CliEnglish.h"

#include "English.h"
#include "Language.h"

namespace {

// Each pair holds the Russian text first and the English second. The Russian one has to repeat the
// string given to Tr() character for character, including the en dash in “16–23”, so a wording
// changed in a command has to be changed here as well. Where a long literal is broken does not
// matter, because adjacent literals are joined: the text that offers --firmware4 and --force is
// split at other places here than in the patch command, yet both make the same string. Option
// names, units and words such as step or ramp stay the same on both sides, since the user types
// them that way.
const TTranslation Texts[] = {
    // The program and its help.
    {"Блок параметров вольтметра на PIC16F676/688: текст, EEPROM или прошивка.",
     "Parameter block of the PIC16F676/688 voltmeter: text, EEPROM or firmware."},
    {"Команды", "Commands"},
    {"Параметры", "Options"},
    {"Значения", "Values"},
    {"Аргументы", "Arguments"},
    {"Запуск", "Usage"},
    {"ПАРАМЕТРЫ", "OPTIONS"},
    {"КОМАНДА", "COMMAND"},
    {"КОМАНДЫ", "COMMANDS"},
    {"(обязательно)", "(required)"},
    {"не вместе с", "Excludes"},
    {"только с", "Needs"},
    {"показать эту справку", "show this help"},
    {"показать версию", "show the version"},
    {"Коды выхода: 0 - успех, 1 - значения отвергнуты или файл не прочитан/не записан, "
     "2 - ошибка в командной строке.",
     "Exit status: 0 - success, 1 - values refused or a file not read/written, 2 - a command-line error."},
    {"язык справки и сообщений: ru (по умолчанию) или en",
     "language of the help and messages: ru (default) or en"},
    {"%1: нужен язык ru или en", "%1: the language must be ru or en"},

    // Usage errors.
    {"Лишние аргументы: %1", "Extra arguments: %1"},
    {"Лишний аргумент: %1", "Extra argument: %1"},
    {"Неизвестный параметр: %1", "Unknown option: %1"},
    {"Неизвестная команда: %1", "Unknown command: %1"},
    {"Не указан аргумент %1", "Missing argument %1"},
    {"Не указана команда: %1", "No command given: %1"},
    {"%1: не указано значение", "%1: no value given"},
    {"%1: неверное число значений", "%1: wrong number of values"},
    {"%1: флаг не принимает значения", "%1: the flag takes no value"},
    {"%1 нельзя указывать вместе с %2", "%1 cannot be given together with %2"},
    {"%1 указывают только вместе с %2", "%1 is given only together with %2"},
    {"%1: «%2»: неверное значение", "%1: “%2”: invalid value"},
    {"%1: неверное значение «%2»", "%1: invalid value “%2”"},
    {"%1: неверное значение", "%1: invalid value"},
    {"Ошибка в командной строке", "Command-line error"},
    {"Справка: %1 --help", "Help: %1 --help"},
    {"«%1»", "“%1”"},
    {"пустое имя файла; стандартный ввод - это «-»", "empty file name; standard input is “-”"},
    {"пустое имя файла; стандартный вывод - это «-»", "empty file name; standard output is “-”"},
    {"нужен ряд E12, E24 или E96", "the series must be E12, E24 or E96"},
    {"нужна мощность 0.25, 0.5 или 1 (Вт)", "the power must be 0.25, 0.5 or 1 (W)"},
    {"нужны два значения X0:X1, целые от 0 до 1023",
     "must be two values X0:X1, whole numbers from 0 to 1023"},
    {"нужен сигнал step, small, ramp или noise", "the signal must be step, small, ramp or noise"},
    {"нужна прошивка 4 или 5", "the firmware must be 4 or 5"},
    {"--readings или --x-step", "--readings or --x-step"},

    // Refusals and notes.
    {"Не хватает памяти.", "Out of memory."},
    {"Непредвиденная ошибка.", "Unexpected error."},
    {"Даны приблизительные номиналы!", "The values are approximate!"},
    {"Ячейки 16..23 стёрты (FF), как в прошивке 4 версии: округление дано нейтральными значениями.",
     "Cells 16..23 are erased (FF), as in firmware 4: smoothing is given as neutral values."},
    {"Файл: %1", "File: %1"},
    {"--firmware4: в файле %1, а не прошивка 4", "--firmware4: the file is for %1, not firmware 4"},
    {"Блок не записан. Значения прошивки 4 (обновление %1, ячейки 16–23 как в файле): --firmware4; блок как "
     "есть: --force",
     "The block is not written. Firmware 4's values (update %1, cells 16–23 as in the file): --firmware4; "
     "the "
     "block as it is: --force"},
    {"Ничего не записано (--dry-run).", "Nothing written (--dry-run)."},

    // The commands and their options.
    {"записать в FILE вместо стандартного вывода", "write to FILE instead of standard output"},
    {"блок двумя строками, как его сохраняет \"Сохранить\" (HEX или --int)",
     "the block in two lines, as \"Save\" saves it (HEX or --int)"},
    {"ячейки десятичными числами, а не HEX", "cells as decimal numbers, not HEX"},
    {"EEPROM с блоком в формате Intel HEX для программатора",
     "the EEPROM with the block, in Intel HEX for the programmer"},
    {"прошивка FIRMWARE с блоком в её EEPROM", "the firmware FIRMWARE with the block in its EEPROM"},
    {"прошивка PIC16F676/688 в Intel HEX, '-' - стандартный ввод",
     "PIC16F676/688 firmware in Intel HEX, '-' for standard input"},
    {"для прошивки 4 (PIC16F676): обновление 1000, ячейки 16–23 как в файле",
     "for firmware 4 (PIC16F676): update 1000, cells 16–23 as in the file"},
    {"ничего не записывать, а показать ячейки блока в файле и новые рядом",
     "write nothing, show the block's cells in the file beside the new ones"},
    {"значения, из которых получен блок в FILE, одной строкой параметров",
     "the values the block in FILE was made from, as one line of options"},
    {"Intel HEX (EEPROM или вся прошивка) или сохранённый текст, '-' - стандартный ввод",
     "Intel HEX (EEPROM or a whole firmware) or a saved text, '-' for standard input"},
    {"новые A, B, C по показаниям: строка параметров, как у read",
     "new A, B, C from readings: a line of options, as read gives"},
    {"что показывает вольтметр, без запятой (493 для 49,3)",
     "what the voltmeter shows, without the decimal point (493 for 49.3)"},
    {"что должно быть, без запятой", "what it should be, without the decimal point"},
    {"вторая точка: что показывает (по желанию)", "second point: what it shows (optional)"},
    {"вторая точка: что должно быть", "second point: what it should be"},
    {"резисторы входного делителя из стандартных рядов, с проверкой мощности, напряжения и допусков",
     "input divider resistors from the standard series, with power, voltage and tolerances checked"},
    {"максимальное входное напряжение, целое число вольт", "maximum input voltage, a whole number of volts"},
    {"ряд номиналов R1 и R2 (E24)", "series of R1 and R2 (E24)"},
    {"мощность частей R1, Вт: 0.25 (до 250 В), 0.5 (до 350 В) или 1 (до 500 В); (0.25)",
     "power of R1's parts, W: 0.25 (up to 250 V), 0.5 (up to 350 V) or 1 (up to 500 V); (0.25)"},
    {"отчёт одним объектом JSON", "the report as one JSON object"},
    {"список деталей в CSV, со строкой заголовков", "the parts list as CSV, with a header line"},
    {"как будет показывать прошивка: CSV по обновлениям для --readings или --x-step, итоги в stderr",
     "how the firmware will display: CSV by update for --readings or --x-step, summaries to stderr"},
    {"значения X по одному в строке (- - стандартный ввод)",
     "values of X, one per line (- for standard input)"},
    {"сигнал от X0 к X1 (--signal) после %1 обновлений, X от 0 до 1023",
     "a signal from X0 to X1 (--signal) after %1 updates, X from 0 to 1023"},
    {"как X идёт к X1: step - скачок от X0, small - малый скачок на %1 отсчётов, "
     "ramp - медленно от X0 за %2 обновлений, noise - только шум у X1 (step)",
     "how X goes to X1: step - a jump from X0, small - a small jump of %1 counts, "
     "ramp - slowly from X0 over %2 updates, noise - only noise around X1 (step)"},
    {"шум ±N отсчётов X к каждому обновлению скачка (0)",
     "noise of ±N counts of X on each update of the step (0)"},
    {"начало генератора шума: тот же S - тот же шум (1)",
     "seed of the noise generator: the same S - the same noise (1)"},
    {"обновлений скачка, %1..%2 (%3); с --readings - не больше N первых значений, N от 1",
     "updates of the step, %1..%2 (%3); with --readings - at most the first N values, N from 1"},
    {"прошивка 4 (PIC16F676, без скругления) или 5 (PIC16F688, по умолчанию)",
     "firmware 4 (PIC16F676, no smoothing) or 5 (PIC16F688, default)"},

    // The values.
    {"максимальное входное напряжение: A, B, C как по кнопке \"=\" (не вместе с -a, -b, -c); "
     "у text номиналы резисторов - в stderr",
     "maximum input voltage: A, B, C as the \"=\" button sets them (not with -a, -b, -c); "
     "for text, resistor values to stderr"},
    {"напряжение, на которое рассчитан делитель, целое число вольт (обязательно); A, B, C блока - "
     "из -a, -b, -c, если заданы, иначе из формулы индикатора для него, а не как по кнопке \"=\"",
     "the voltage the divider is designed for, a whole number of volts (required); the block's A, B, C "
     "come from -a, -b, -c where given, else from the display's formula for it, not as \"=\" sets them"},
    {"лист сборки в PDF: схема делителя с номиналами, детали, формула, блок и настройка R3",
     "build sheet as a PDF: the divider's schematic with its values, the parts, the formula, the block "
     "and setting R3"},
    {"записать PDF в FILE (- - стандартный вывод)", "write the PDF to FILE (- for standard output)"},
    {"нужно целое число не меньше %1", "must be a whole number of at least %1"},
    {"(-a/--multiplier: от 0 до %1)", "(-a/--multiplier: from 0 to %1)"},
    {"Блок не записан: прошивка не сможет с ним работать. Записать всё равно: --force",
     "The block was not written: the firmware could not work with it. To write it anyway: --force"},
    {"записать и блок, с которым прошивка не сможет работать (B = 0 или полная шкала больше 999)",
     "write even a block the firmware cannot work with (B = 0 or a full scale above 999)"},
};

} // namespace

// Gives a read-only view of the pairs and leaves the current language as it is, so it can be
// called before or after AddCliEnglish(), or without it. The order of the pairs follows the
// table's sections and carries no meaning.
std::span<const TTranslation> CliEnglishTexts()
{
    // The array turns into a span of its address and length, so a pair added to the table is
    // counted without a number to update. Nothing is copied: the table has static storage, and the
    // span stays valid for the whole run.
    return Texts;
}

// The moment of the call decides what becomes English. An option's description and the text a
// validator answers with are made by Tr() when the command is added, so a call after that leaves
// them in Russian. Texts asked for inside a command's Run action, such as the note that ends a dry
// run, are looked up only when the action runs and would still follow a later call.
void AddCliEnglish()
{
    // The overload without arguments brings in the core libraries' texts. Without it only the
    // pairs of this table would change language, and a message put together from both sources
    // would come out half in Russian.
    AddEnglish();
    // Tr() returns a text with its markers still in place, and Fill() puts the values in
    // afterwards, so both sides of a pair need the same markers. For “%1..%2 (%3)” in the help of
    // --updates, %1 becomes StepAfter + 1, %2 becomes 100000 and %3 becomes DefaultModelUpdates in
    // either language; a marker dropped from the English would lose its number there.
    AddEnglish(Texts);
}
