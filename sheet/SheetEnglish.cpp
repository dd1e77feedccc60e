/*
 * Holds the English wording of the build sheet as pairs of a Russian text and its translation, and
 * registers them with the translator. The Russian side repeats, character for character, what the
 * composing code passes to Tr, so a sentence changed there has to be changed here as well. Where a
 * literal is broken across source lines does not matter, since adjacent literals join into one
 * string. The placeholders %1, %2 and so on carry the same values in both languages: a translation
 * may move them within the sentence but must keep their numbers.
 */
#include "SheetEnglish.h"

#include "CalcEnglish.h"

namespace {

// The build sheet's texts, in the order the sheet shows them.
const TTranslation Texts[] = {
    {"Лист сборки вольтметра на %1 В", "Voltmeter build sheet for %1 V"},
    {"%1 · Marvesto %2 · делитель: ряд %3, части R1 %4",
     "%1 · Marvesto %2 · divider: series %3, R1 parts %4"},
    {"Входной делитель", "Input divider"},
    {"Вход U", "Input U"},
    {"+5В питания", "+5V supply"},
    {"Выход на МК", "To the MCU"},
    {"Индикатор", "Display"},
    {"Внимание: в блоке другая формула (A = %1, B = %2, C = %3), не формула индикатора. С ней индикатор "
     "не покажет входное напряжение в вольтах, и R3 по нему не настроить.",
     "Note: the block holds another formula (A = %1, B = %2, C = %3), not the display's. With it the "
     "display will not show the input voltage in volts, and R3 cannot be set by it."},
    {"В блоке формула индикатора, откалиброванная по показаниям (A = %1, B = %2, C = 0): её полная шкала %3 "
     "В "
     "лежит в ходе R3 (%4–%5 В), так что индикатор показывает вольты и R3 по нему настраивается.",
     "The block holds the display's formula calibrated from readings (A = %1, B = %2, C = 0): its full scale "
     "of %3 V lies within R3's track (%4–%5 V), so the display shows volts and R3 is set by it."},
    {"Блок параметров (HEX)", "Parameter block (HEX)"},
    {"PIC16F688 (прошивка 5) или PIC16F676 (прошивка 4)", "PIC16F688 (firmware 5) or PIC16F676 (firmware 4)"},
    {"PIC16F688, прошивка 5: округление есть только у неё",
     "PIC16F688, firmware 5: only it does the smoothing"},
    {"Две строки, как их записывает «Сохранить»:", "The two lines “Save” writes:"},
    {"Формула блока: Y = X·A/B + C, A = %1, B = %2, C = %3",
     "The block’s formula: Y = X·A/B + C, A = %1, B = %2, C = %3"},
    {"Детали", "Parts"},
    {"Настройка R3", "Setting R3"},
    {"Подайте на вход точно известное напряжение, близкое к полной шкале (например, %1 В), и вращайте "
     "R3, пока индикатор не покажет его. Движок встанет около %2 % хода; весь ход R3 даёт полную шкалу "
     "от %3 В до %4 В.",
     "Apply a precisely known voltage near full scale (for example %1 V) to the input and turn R3 until "
     "the display shows it. The wiper ends up near %2% of its track; the whole track of R3 gives a full "
     "scale from %3 V to %4 V."},
    {"Подайте на вход точно известное напряжение не выше %1 В (например, %2 В), а не полную шкалу, и "
     "изолированной отвёрткой вращайте R3, пока индикатор не покажет его: показание пропорционально входу. "
     "Весь ход R3 даёт полную шкалу от %3 В до %4 В.",
     "Apply a precisely known voltage of no more than %1 V (for example %2 V), not full scale, to the input "
     "and turn R3 with an insulated screwdriver until the display shows it: the reading is in proportion to "
     "the input. The whole track of R3 gives a full scale from %3 V to %4 V."},
    {"Десятая доля хода R3 сдвигает шкалу на %1 В: возьмите многооборотный подстроечный резистор.",
     "A tenth of R3's track moves the scale by %1 V: use a multi-turn trimmer."},
    {"Десятая доля хода R3 сдвигает шкалу на %1 В: подойдёт обычный однооборотный подстроечный резистор.",
     "A tenth of R3's track moves the scale by %1 V: a usual single-turn trimmer will do."},
    {"Обновление и скругление", "Update and smoothing"},
    {"Период обновления, циклов: %1", "Update period, cycles: %1"},
    {"Мигание: выключено (границы 0 и 999)", "Blinking: off (bounds 0 and 999)"},
    {"Мигание: при показании ниже %1 или выше %2", "Blinking: while the reading is below %1 or above %2"},
    {"Коэффициент скругления K: %1", "Smoothing coefficient K: %1"},
    {"Для больших перепадов: K %1, порог %2", "For large jumps: K %1, threshold %2"},
    {"Шаг ступенчатого скругления: %1", "Step of the stepped smoothing: %1"},
    {"%1 (выключено)", "%1 (off)"},
    {"Безопасность и монтаж", "Safety and assembly"},
    {"Только постоянное напряжение; питание вольтметра — только развязанное от сети (трансформатор, "
     "изолированный преобразователь). R3 — изолированной отвёрткой, при меньшем напряжении.",
     "DC only; power the voltmeter only from a supply isolated from the mains (a transformer, an isolated "
     "converter). R3 with an insulated screwdriver, at a lower voltage."},
    {", между частями R1 (в линию вдоль входа) не меньше %1 мм",
     ", between R1's parts (in a line along the input) at least %1 mm"},
    {"Предохранитель перед R1: малый ток (например, 63 мА), не ниже %1 В. Зазор от входа и R1 до остальной "
     "схемы не меньше %2 мм%3 (IPC-2221, табл. 6-1, B2: плата без покрытия); путь утечки по поверхности не "
     "меньше %4 мм (IEC 60664-1: основная изоляция, степень загрязнения 2, группа материала III).",
     "A fuse before R1: low current (for example 63 mA), rated at least %1 V. Clearance from the input and "
     "R1 "
     "to the rest of the circuit at least %2 mm%3 (IPC-2221, table 6-1, B2: uncoated board); creepage along "
     "the surface at least %4 mm (IEC 60664-1: basic insulation, pollution degree 2, material group III)."},
};

} // namespace

// Gives the sheet's own pairs and registers nothing. The calculation's texts, which
// AddSheetEnglish brings in too, are not among them, so a caller that wants to go through
// everything a sheet can say has to take those from their own table.
std::span<const TTranslation> SheetEnglishTexts()
{
    // The span points straight at the constant array, which lives as long as the program, so a
    // caller may keep it and need not free anything.
    return Texts;
}

// One call makes both sets of texts known, the calculation's and the sheet's, so a program that
// prints English sheets need not register the first set itself. The sheet's table alone would not
// do: the display's formula line, the divider's warnings and the parts list come from functions
// outside the sheet, and their wording has no entry in it.
void AddSheetEnglish()
{
    AddCalcEnglish(); // the sheet words much of itself with the calculation's texts
    // The whole array is handed over, so a new pair needs only a line in the table. A clause that
    // is put into another sentence, such as the one on the spacing between R1's parts, must keep
    // its leading comma in English, because it follows directly after "mm" there.
    AddEnglish(Texts);
}
