/*
 * Pairs Russian texts of the calculation core with their English and hands the pairs to the
 * language mechanism. The fixed table holds refusals, warnings, report lines, units and the words
 * of the parts list, while the captions and helps of the fields are taken from FieldTable, so that
 * they are written in one place only. AllTexts joins both sources into one list on its first call
 * and keeps that list for the rest of the run. CalcEnglishTexts lets a caller read the list, and
 * AddCalcEnglish passes the same list to AddEnglish. Reading the list registers nothing, so a
 * program that wants English must make the second call.
 */
#include "CalcEnglish.h"

#include "Fields.h"
#include "Language.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The calculation core's texts, in the order of its files.
const TTranslation Texts[] = {
    // The input check.
    {"Слишком большое значение\n\rнапряжения", "Too large a value\n\rfor the voltage"},
    {"Слишком большое значение\n\rобновления", "Too large a value\n\rfor the update period"},
    {"Задан слишком большой пропорциональный\n\rкоэфициент скругления.\n\r"
     "Коэфициент должен быть в пределах 0,001 - 1,000",
     "The proportional smoothing\n\rcoefficient is too large.\n\r"
     "The coefficient must be within 0.001 - 1.000"},
    {"Задан слишком маленький пропорциональный\n\rкоэфициент скругления.\n\r"
     "Коэфициент должен быть в пределах 0,001 - 1,000",
     "The proportional smoothing\n\rcoefficient is too small.\n\r"
     "The coefficient must be within 0.001 - 1.000"},
    {"Задан слишком большой пропорциональный\n\rкоэфициент скругления для больших перепадов.\n\r"
     "Коэфициент должен быть в пределах 0,001 - 1,000",
     "The proportional smoothing\n\rcoefficient for large jumps is too large.\n\r"
     "The coefficient must be within 0.001 - 1.000"},
    {"Задан слишком маленький пропорциональный\n\rкоэфициент скругления для больших перепадов.\n\r"
     "Коэфициент должен быть в пределах 0,001 - 1,000",
     "The proportional smoothing\n\rcoefficient for large jumps is too small.\n\r"
     "The coefficient must be within 0.001 - 1.000"},

    // The fields (their names and help are in their rows): a refusal of a block, a typed value.
    {"Строка %1: %2", "Line %1: %2"},
    {"Поле «%1» не может принять значение %2 из ячеек %3 и %4 (допустимо %5–%6)",
     "The field “%1” cannot take the value %2 of cells %3 and %4 (allowed %5–%6)"},
    {"нужно целое число от %1 до %2", "must be a whole number from %1 to %2"},
    {"нужно число вида %1 (от %2 до %3), с запятой или точкой",
     "must be a number of the form %1 (%2 to %3), with a point or a comma"},
    {"нужны две границы НИЖНЯЯ:ВЕРХНЯЯ, целые от %1 до %2",
     "must be two bounds LOW:HIGH, whole numbers from %1 to %2"},

    // The divider preset's caption.
    {"R1=%1к\r\nR2=3,3к\r\nR3=4,7к", "R1=%1k\r\nR2=3.3k\r\nR3=4.7k"},
    {"нужно целое число вольт", "must be a whole number of volts"},
    {"Деление на ноль: максимальное напряжение не может быть 0.",
     "Division by zero: the maximum voltage cannot be 0."},

    // Calibration from readings.
    {"Калибровка невозможна: ", "Calibration is impossible: "},
    {"наклон A/B получается не больше нуля.\nПроверьте показания.",
     "the slope A/B comes out at zero or below.\nCheck the readings."},
    {"нужный наклон A/B больше 31,\nего не выразить при A не больше 31.",
     "the slope A/B needed is above 31,\nwhich no A of at most 31 can give."},
    {"нужный наклон A/B меньше 1/%1,\nего не выразить при B не больше %1.",
     "the slope A/B needed is below 1/%1,\nwhich no B of at most %1 can give."},
    {"показание «Показывает» равно C,\nпо такой точке наклон не найти.",
     "the reading “Shows” equals C,\nno slope can be found from such a point."},
    {"у двух точек одинаковые показания «Показывает».", "both points have the same reading “Shows”."},
    {"новое C = %1 выходит за пределы %2..%3.", "the new C = %1 is outside %2..%3."},
    {"в текущей формуле A = 0,\nпо показаниям не восстановить вход X.",
     "A = 0 in the current formula,\nthe input X cannot be found from the readings."},
    {"в текущей формуле B = 0,\nпрошивка делила бы на ноль.",
     "B = 0 in the current formula,\nthe firmware would divide by zero."},
    {"Вторая точка заполнена не полностью:\nзаполните оба её поля или оставьте оба пустыми.",
     "The second point is not complete:\nfill in both of its fields or leave both empty."},
    {"«Показывает»", "“Shows”"},
    {"«Должно быть»", "“Should be”"},
    {"«Показывает» второй точки", "“Shows” of the second point"},
    {"«Должно быть» второй точки", "“Should be” of the second point"},
    {"Не заполнено поле %1.", "The field %1 is empty."},
    {"В поле %1 слишком большое по модулю число: «%2».",
     "The number in the field %1 is too large in magnitude: “%2”."},
    {"В поле %1 слишком большое число: «%2».", "The number in the field %1 is too large: “%2”."},
    {"В поле %1 не целое число: «%2».\nПоказания вводятся без точки, как на индикаторе: 49,3 — это 493.",
     "The field %1 does not hold a whole number: “%2”.\n"
     "Readings are typed without the point, as on the display: 49.3 is 493."},
    {"A=%1, B=%2, C=%3; отклонение до %4 ед. мл. разряда", "A=%1, B=%2, C=%3; deviation up to %4 counts"},

    // The scale of a formula.
    {"B = 0: прошивка будет делить на ноль!", "B = 0: the firmware will divide by zero!"},
    {"A = 0: индикатор покажет C при любом входе!", "A = 0: the display will show C for any input!"},
    {"A больше 31: произведение X·A переполнится!", "A above 31: the product X·A will overflow!"},
    {"Полная шкала больше 999: на индикаторе только три цифры!",
     "Full scale above 999: the display has only three digits!"},
    {"При X=0 будет %1, при X=1023 — %2, шаг %3.", "X=0 gives %1, X=1023 gives %2, step %3."},

    // The display model's summaries and words counted.
    {"обновление", "update"},
    {"обновлений", "updates"},
    {"цикл", "cycle"},
    {"циклов", "cycles"},
    {"отсчёт", "count"},
    {"отсчётов", "counts"},
    {"Установление без шума: %1 до %2", "Settling without noise: %1 to %2"},
    {"Установление: %1 до %2", "Settling: %1 to %2"},
    {"%1 (формула даёт %2)", "%1 (the formula gives %2)"},
    {"Установление без шума: за %1 показание не дошло до %2",
     "Settling without noise: the reading did not reach %2 within %1"},
    {"Установление: за %1 показание не дошло до %2", "Settling: the reading did not reach %2 within %1"},
    {"; без скругления — ", "; without smoothing: "},
    {"не установилось", "did not settle"},
    {"После установления: ", "Once settled: "},
    {"показание не установилось", "the reading did not settle"},
    {"%1 (от %2 до %3)", "%1 (from %2 to %3)"},
    {"%1 % обновлений на %2 (%3 из %4), разброс %5", "%1% of the updates on %2 (%3 of %4), spread %5"},

    // Readings of X from a text.
    {"«%1» — не целое число", "“%1” is not a whole number"},
    {"X = %1 вне пределов 0..1023", "X = %1 is outside 0..1023"},
    {"Нет ни одного показания X", "Not a single reading of X"},

    // Resistors.
    {"%1 Вт / %2 В", "%1 W / %2 V"},
    {"%1 Ом", "%1 Ω"},
    {"%1 кОм", "%1 kΩ"},
    {"%1 МОм", "%1 MΩ"},

    // The divider designer: refusals, warnings, the report.
    {"Максимальное входное напряжение должно быть больше 0 В", "Maximum input voltage must be above 0 V"},
    {"До 5 В делитель не нужен: подайте вход на АЦП через резистор 1 кОм (вместо R1), без R2 и R3",
     "Up to 5 V no divider is needed: feed the input to the ADC through a 1 kΩ resistor (instead of R1), "
     "without R2 and R3"},
    {"Выше 1000 В делитель не подбирается: нужны высоковольтные резисторы и другая изоляция",
     "Above 1000 V no divider is chosen: that needs high-voltage resistors and other insulation"},
    {"Подстроечный резистор нужного диапазона не найден", "No trimmer of the needed range was found"},
    {"%1 В", "%1 V"},
    {"%1 %", "%1%"},
    {"%1 мм", "%1 mm"},
    {"Выше %1 опасно для жизни: изолируйте вход и всю схему от касания!",
     "Above %1 the input is dangerous to life: insulate it and the whole circuit against touch!"},
    {"Части R1 при худших допусках работают выше %1 своего рабочего напряжения: нужно больше частей!",
     "At the worst tolerances R1's parts work above %1 of their working voltage: more parts are needed!"},
    {"Части R1 при худших допусках рассеивают больше половины своей мощности: нужно больше частей!",
     "At the worst tolerances R1's parts dissipate more than half their power: more parts are needed!"},
    {"При худших допусках R3 может не достать до полной шкалы %1!",
     "At the worst tolerances R3 may not reach the full scale of %1!"},
    {"R3 охватывает шкалу шире %1 : 1: настраивать будет грубо!",
     "R3 spans a scale wider than %1 : 1: setting it will be coarse!"},
    {"Сопротивление источника для АЦП больше %1: показания будут неточны!",
     "Source impedance for the ADC above %1: the readings will be inaccurate!"},
    {"При ошибочном двойном напряжении через R1 потечёт больше %1 мА: возьмите R1 больше!",
     "With twice the voltage applied by mistake more than %1 mA will flow through R1: take a larger R1!"},
    {"Делитель на %1: ряд %2, части R1 %3", "Divider for %1: series %2, R1 parts %3"},
    {"R3 = %1, подстроечный: движок около %2 хода", "R3 = %1, trimmer: wiper at about %2 of its track"},
    {"Полная шкала подстройкой R3: от %1 до %2", "Full scale set by R3: from %1 to %2"},
    {"Десятая доля хода R3 сдвигает полную шкалу на %1 (%2 % от %3)",
     "A tenth of R3's track moves full scale by %1 (%2% of %3)"},
    {"Это больше %1: для точной установки возьмите многооборотный R3 того же номинала",
     "That is more than %1: for a fine setting take a multi-turn R3 of the same value"},
    {"Ток при %1: %2 мА", "Current at %1: %2 mA"},
    {"Каждая часть R1", "Each part of R1"},
    {"%1: %2 Вт (%3 от %4 Вт), %5 (%6 от %7)", "%1: %2 W (%3 of %4 W), %5 (%6 of %7)"},
    {"%1 при худших допусках: %2 Вт (%3, не больше %4), %5 (%6, не больше %7)",
     "%1 at the worst tolerances: %2 W (%3, at most %4), %5 (%6, at most %7)"},
    {"Сопротивление источника для АЦП: %1 (не больше %2)", "Source impedance for the ADC: %1 (at most %2)"},
    {"R1 ставьте вдоль входа, от входного зажима к R2",
     "Place R1 along the input, from the input terminal to R2"},
    {"Части R1 ставьте в линию вдоль входа, от входного зажима к R2",
     "Place R1's parts in a line along the input, from the input terminal to R2"},
    {"Зазор на плате без покрытия между выводами R1: не меньше %1",
     "Clearance on an uncoated board between R1's leads: at least %1"},
    {"Зазор на плате без покрытия между соседними частями R1: не меньше %1",
     "Clearance on an uncoated board between neighbouring parts of R1: at least %1"},
    {"Зазор на плате без покрытия от входа и R1 до остальной схемы: не меньше %1",
     "Clearance on an uncoated board from the input and R1 to the rest of the circuit: at least %1"},
    {"Если по ошибке подать %1: через R1 до %2 мА, из них через VD1 на питание до %3 мА",
     "If %1 is applied by mistake: up to %2 mA through R1, of which up to %3 mA through VD1 into the supply"},
    {"Допуски учтены: резисторы %1, подстроечный %2, питание %3",
     "Tolerances allowed for: resistors %1, trimmer %2, supply %3"},
    // The display's own formula.
    {"после первой цифры", "after the first digit"},
    {"после второй цифры", "after the second digit"},
    {"не нужна", "not needed"},
    {"Формула индикатора: A = %1, B = %2, C = %3; при X = 1023 — %4 (%5 В), точка %6",
     "Display formula: A = %1, B = %2, C = %3; at X = 1023 it shows %4 (%5 V), decimal point %6"},
    {"Три цифры при A не больше %1 показывают не больше %2: выше индикатор не покажет",
     "Three digits with A at most %1 show at most %2: the display shows nothing higher"},

    // The parts list.
    {"не меньше %1", "at least %1"},
    {"%1 мА", "%1 mA"},
    {"%1 Вт", "%1 W"},
    {"%1 нФ", "%1 nF"},
    {"резистор", "resistor"},
    {"%1 равная часть последовательно, всего %2", "%1 equal parts in series, %2 in all"},
    {"%1 равные части последовательно, всего %2", "%1 equal parts in series, %2 in all"},
    {"%1 равных частей последовательно, всего %2", "%1 equal parts in series, %2 in all"},
    {"подстроечный резистор, многооборотный", "trimmer, multi-turn"},
    {"подстроечный резистор, однооборотный", "trimmer, single-turn"},
    {"движок около %1 хода", "wiper at about %1 of its track"},
    {"малосигнальный или Шоттки", "small-signal or Schottky"},
    {"вместо делителя: вход к АЦП через него, без R2 и R3",
     "instead of a divider: the input goes to the ADC through it, without R2 and R3"},
    {"диод", "diode"},
    {"от узла к +5 В; при двойном напряжении на входе ток до %1",
     "from the node to +5 V; with twice the voltage at the input it carries up to %1"},
    {"от общего провода к узлу; при двойном напряжении обратной полярности ток до %1",
     "from ground to the node; with twice the voltage reversed it carries up to %1"},
    {"конденсатор керамический", "ceramic capacitor"},
    {"от узла к общему проводу, у входа МК", "from the node to ground, at the MCU's input"},
    {"Позиция", "Position"},
    {"Что это", "Part"},
    {"Номинал", "Value"},
    {"Ряд, допуск", "Series, tolerance"},
    {"Мощность", "Power"},
    {"Напряжение", "Voltage"},
    {"Кол-во", "Qty"},
    {"Примечание", "Note"},
    {"В адресе страницы %1=%2: %3", "In the page's address, %1=%2: %3"},
    {"в значении неверная последовательность %XX", "the value holds a broken %XX sequence"},
    {"нужно int или hex", "int or hex is needed"},
    {"В адресе страницы нет значения с именем %1", "The page's address holds no value named %1"},
};

// With each field's name and help from its row.
const std::vector<TTranslation>& AllTexts()
{
    // The list is built by the lambda the first time control gets here, and the language makes
    // threads that arrive meanwhile wait for it. Later calls skip the work. FieldTable is
    // therefore read at the first call and not while this file's own constants are set up, and a
    // change made to the rows afterwards would not show in the list. If building throws, for
    // example when memory runs out, the static counts as not yet built and the next call tries
    // again.
    static const std::vector<TTranslation> all = [] {
        // The fixed rows come first, and their number is taken from the array itself, so a row can
        // be added without changing a count. The Russian side has to match the text given to Tr()
        // character for character, including the order of "\n\r" and a blank at the end:
        // "Калибровка невозможна: " keeps its blank because Calibrate.cpp joins the cause straight
        // onto it. The English side keeps the %1, %2 marks but may change their order, as in "did
        // not reach %2 within %1", where the Russian names %1 first.
        std::vector<TTranslation> texts(std::begin(Texts), std::end(Texts));
        for (const TFieldFacts& field : FieldTable)
            for (const TTranslation& text : {field.Caption, field.Help})
                if (text.Russian && std::string_view(text.Russian) != text.English)
                    texts.push_back(text);
        // From each field row up to two pairs are added, the caption and then the help. A null
        // Russian text means there is nothing to add, and it must be tested before the string_view
        // is made, since making one from a null pointer is undefined. The comparison is by
        // characters, not by address, so a caption that reads the same in both languages, such as
        // a bare "A", is left out. Pairs are not compared with those already in the list: two
        // fields with the same help put that pair in twice.
        return texts;
    }();
    // A reference to the one shared list, not a copy. The list is const and does not grow after it
    // is built, so its elements keep their addresses, and the span given out by CalcEnglishTexts
    // depends on that. Making the list changeable, or adding to it later, could move the elements
    // and leave such spans pointing at freed memory.
    return all;
}

} // namespace

// The span is a pointer and a count and owns nothing. It may be kept and read as long as the
// program runs, up to the destruction of static objects at exit; a destructor that runs later than
// the list's must not use it. The call works before or after AddCalcEnglish, and whichever of the
// two comes first builds the list. The order seen is that of the table above, followed by the
// field rows in the order of FieldTable.
std::span<const TTranslation> CalcEnglishTexts()
{
    // The vector turns into a span without a cast because both are const here. This is sound only
    // while AllTexts returns a reference to its static: were it to return the vector by value, the
    // span would outlive the temporary and dangle as soon as this function returned.
    return AllTexts();
}

// Call this before the first text that should appear in English is asked for. Texts are translated
// when they are put together, not when they are shown: Refuse in Calibrate.cpp, for example,
// stores the finished sentence in the refusal, so one made before this call stays as it was built
// and has to be made again to change its language.
void AddCalcEnglish()
{
    // The joined list is passed, not the fixed table alone, otherwise the names and helps of the
    // fields would stay without English. A new row in either source gets here with no change to
    // this function. A second call does not build the list again: AddEnglish is given the same
    // elements at the same addresses.
    AddEnglish(AllTexts());
}
