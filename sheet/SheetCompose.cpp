/*
 * Composes the content of a build sheet as ready texts: title, schematic labels, parts table and
 * sections of lines, some marked as warnings or block text. ComposeBuildSheet designs the divider
 * from the voltage and the options, checks the calculator's input, builds the parameter block, and
 * then has one helper word each section. The voltage and the input arrive separately, so the
 * formula in the block may differ from the one the designed display needs, and FormulaSection
 * compares the two. Fixed wording goes through Tr, and Fill puts the values in, so a sentence
 * changed here needs the same change in its translation.
 */
#include "BuildSheet.h"

#include "CheckInput.h"
#include "Fields.h"
#include "Formula.h"
#include "Language.h"
#include "ParamBlock.h"
#include "PartsList.h"
#include "ProgramFacts.h"
#include "ResistorSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

std::string N(int value)
{
    return std::to_string(value);
}

// A masked field's text with "выключено" after it where the value turns its option off.
std::string OptionValue(const std::string& text, bool neutral)
{
    return neutral ? Fill(Tr("%1 (выключено)"), {text}) : text;
}

// A masked field's digits without its mark: "1,000" is 1000, "00,5" is 5.
int MaskDigits(const std::string& text)
{
    int value = 0;
    // The separator is dropped, not weighed, so the result depends on the mask's fixed number of
    // places: "1,000" gives 1000 but "1,0" would give 10. Text without digits gives 0.
    for (const char c : text)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

// A formula calibrated from readings is the display's own scaled by what the divider as built
// needs: R3 reaches the full scale it wants, so the display reads volts and R3 is set by it.
std::optional<double> CalibratedFullScale(const TFormula& block, const TDisplayFormula& display,
                                          const TDivider& d)
{
    const TFormula& own = display.Formula;
    // A calibration only scales, so a block with an offset cannot be one. The signs are checked
    // before the divisions below, which keeps a zero divisor in the block or a zero multiplier in
    // the display's formula out of the ratio.
    if (block.Offset != 0 || block.Multiplier <= 0 || block.Divisor <= 0 || own.Multiplier <= 0)
        return std::nullopt;
    // With the display's own A/B at 1/2 and the block's at 11/20 the ratio is 1.1, so a full scale
    // of 100 V becomes 110 V.
    const double ratio = (double(block.Multiplier) / block.Divisor) / (double(own.Multiplier) / own.Divisor);
    const double fullScale = display.FullScaleVolts() * ratio;
    // Both ends of R3's track count as reachable. Outside them no position of the trimmer makes
    // the reading right, and the caller words a warning instead.
    if (fullScale < d.FullScaleMin || fullScale > d.FullScaleMax)
        return std::nullopt;
    return fullScale;
}

TSheetSection FormulaSection(const TCalcInput& input, const TDisplayDivider& design)
{
    const TDisplayFormula& display = design.Display;
    const TDivider& d = design.Divider;
    TSheetSection s{Tr("Индикатор"), {}};
    s.Lines.push_back({DisplayFormulaLine(display)});
    if (const std::string limit = DisplayLimitText(display); !limit.empty())
        s.Lines.push_back({limit, slWarning});
    const TFormula block{input.Multiplier, input.Divisor, input.Offset};
    // When the block holds the display's own formula there is nothing to explain, so the section
    // ends with the formula line and the limit, if there is one.
    if (block == display.Formula)
        return s;
    if (const auto calibrated = CalibratedFullScale(block, display, d))
        s.Lines.push_back(
            {Fill(Tr("В блоке формула индикатора, откалиброванная по показаниям (A = %1, B = %2, "
                     "C = 0): её полная шкала %3 В лежит в ходе R3 (%4–%5 В), так что индикатор "
                     "показывает вольты и R3 по нему настраивается."),
                  {N(block.Multiplier), N(block.Divisor), FormatDecimal(*calibrated, display.Decimals),
                   FormatDecimal(d.FullScaleMin, display.Decimals),
                   FormatDecimal(d.FullScaleMax, display.Decimals)})});
    else
        s.Lines.push_back({Fill(Tr("Внимание: в блоке другая формула (A = %1, B = %2, C = %3), не формула "
                                   "индикатора. С ней индикатор не покажет входное напряжение в вольтах, "
                                   "и R3 по нему не настроить."),
                                {N(block.Multiplier), N(block.Divisor), N(block.Offset)}),
                           slWarning});
    return s;
}

// Firmware 5 alone rounds; with every rounding option off the block serves either chip.
std::string ChipLine(const TCalcInput& input)
{
    // All four settings must be neutral at once: both coefficients at 1,000, the threshold at the
    // largest reading and the step at 0. One that is not ties the sheet to firmware 5.
    const bool roundingOff = MaskDigits(input.SmoothText) == 1000 &&
                             MaskDigits(input.JumpSmoothText) == 1000 &&
                             input.JumpThreshold == LargestDisplayed && MaskDigits(input.StepText) == 0;
    return roundingOff ? Tr("PIC16F688 (прошивка 5) или PIC16F676 (прошивка 4)")
                       : Tr("PIC16F688, прошивка 5: округление есть только у неё");
}

TSheetSection BlockSection(const TCalcInput& input, const TParamBlock& block)
{
    TSheetSection s{Tr("Блок параметров (HEX)"), {}};
    s.Lines.push_back({ChipLine(input)});
    s.Lines.push_back({Tr("Две строки, как их записывает «Сохранить»:")});
    const std::string text = BuildResultText(RenderBlock(block, nbHex));
    // The result text is split at its first line break, so that each line of the block becomes a
    // line of the sheet. Without a break the whole text is the first line and the second stays
    // empty; otherwise the 2 skips the "\r\n" itself.
    const std::size_t end = text.find("\r\n");
    s.Lines.push_back({text.substr(0, end), slBlock});
    s.Lines.push_back({end == std::string::npos ? std::string() : text.substr(end + 2), slBlock});
    s.Lines.push_back({Fill(Tr("Формула блока: Y = X·A/B + C, A = %1, B = %2, C = %3"),
                            {N(input.Multiplier), N(input.Divisor), N(input.Offset)})});
    return s;
}

TSheetSection OptionsSection(const TCalcInput& input)
{
    TSheetSection s{Tr("Обновление и скругление"), {}};
    s.Lines.push_back({Fill(Tr("Период обновления, циклов: %1"), {N(input.UpdateCycles)})});
    // Blinking is off only when both bounds have their off values; one alone still blinks. The
    // sentence spells out 0 and 999, so it must follow if those values in the fields change.
    if (input.BlinkLow == Field(fkBlinkLow).Off && input.BlinkHigh == Field(fkBlinkHigh).Off)
        s.Lines.push_back({Tr("Мигание: выключено (границы 0 и 999)")});
    else
        s.Lines.push_back({Fill(Tr("Мигание: при показании ниже %1 или выше %2"),
                                {N(input.BlinkLow), N(input.BlinkHigh)})});
    // The coefficient and the threshold work as a pair: the "off" mark appears after K only when
    // both are neutral, so a K of 1,000 with a lower threshold is shown without it.
    const bool jumpOff = MaskDigits(input.JumpSmoothText) == Field(fkJumpK).Off &&
                         input.JumpThreshold == Field(fkJumpThreshold).Off;
    s.Lines.push_back(
        {Fill(Tr("Коэффициент скругления K: %1"),
              {OptionValue(input.SmoothText, MaskDigits(input.SmoothText) == Field(fkSmoothK).Off)})});
    s.Lines.push_back({Fill(Tr("Для больших перепадов: K %1, порог %2"),
                            {OptionValue(input.JumpSmoothText, jumpOff), N(input.JumpThreshold)})});
    s.Lines.push_back({Fill(Tr("Шаг ступенчатого скругления: %1"),
                            {OptionValue(input.StepText, MaskDigits(input.StepText) == Field(fkStep).Off)})});
    return s;
}

// A touch-safe voltage to set R3 at: the reading is in proportion to the input, so the scale
// comes out the same as at full scale.
constexpr int LowerSettingVolts = 50;

TSheetSection TrimmerSection(int voltage, const TDivider& d, const TDisplayFormula& display)
{
    TSheetSection s{Tr("Настройка R3"), {}};
    // What the display can show of it: with hundredths, a whole volt below the voltage typed.
    const int volts = std::min(voltage, int(std::floor(display.FullScaleVolts())));
    const std::string least = FormatDecimal(d.FullScaleMin, display.Decimals);
    const std::string most = FormatDecimal(d.FullScaleMax, display.Decimals);
    // The choice goes by the voltage the divider is designed for, not the one typed. Above the
    // limit the reader is given a low voltage to set R3 at, and the wiper's expected position is
    // left out.
    if (d.Voltage > DividerTouchSafeVolts)
        s.Lines.push_back(
            {Fill(Tr("Подайте на вход точно известное напряжение не выше %1 В (например, %2 В), а не "
                     "полную шкалу, и изолированной отвёрткой вращайте R3, пока индикатор не "
                     "покажет его: показание пропорционально входу. Весь ход R3 даёт полную шкалу "
                     "от %3 В до %4 В."),
                  {N(int(DividerTouchSafeVolts)), N(LowerSettingVolts), least, most})});
    else
        s.Lines.push_back(
            {Fill(Tr("Подайте на вход точно известное напряжение, близкое к полной шкале (например, %1 В), и "
                     "вращайте R3, пока индикатор не покажет его. Движок встанет около %2 % хода; весь ход "
                     "R3 даёт полную шкалу от %3 В до %4 В."),
                  {N(volts), N(int(std::lround(d.Setting * 100))), least, most})});
    // In the display's own steps, finer below 10 V and 100 V as its digits are.
    const std::string tenth = FormatDecimal(d.VoltsPerTenth, std::max(1, display.Decimals));
    s.Lines.push_back({MultiTurnAdvised(d)
                           ? Fill(Tr("Десятая доля хода R3 сдвигает шкалу на %1 В: возьмите многооборотный "
                                     "подстроечный резистор."),
                                  {tenth})
                           : Fill(Tr("Десятая доля хода R3 сдвигает шкалу на %1 В: подойдёт обычный "
                                     "однооборотный подстроечный резистор."),
                                  {tenth})});
    return s;
}

// The input's voltage: what was typed, or the full scale the divider is designed for when that is more.
TSheetSection SafetySection(int voltage, const TDivider& d)
{
    TSheetSection s{Tr("Безопасность и монтаж"), {}};
    // These warnings do not depend on the voltage, so a low-voltage sheet can have them too. With
    // none of them and no high voltage the section stays empty, and ComposeBuildSheet leaves it
    // out.
    for (const std::string& warning : DividerWarningTexts(d))
        s.Lines.push_back({warning, slWarning});
    if (d.Voltage > DividerTouchSafeVolts) {
        // Rounded up, so that the fuse and the distances are never chosen for less than the
        // divider may see: 400 V typed with a design for 409.2 V gives 410 V.
        const double input = std::max(double(voltage), std::ceil(d.Voltage));
        const std::string volts = N(int(input));
        s.Lines.push_back(
            {Tr("Только постоянное напряжение; питание вольтметра — только развязанное от сети "
                "(трансформатор, изолированный преобразователь). R3 — изолированной отвёрткой, при "
                "меньшем напряжении.")});
        // Clearances on the board: between R1's parts once they are more than one, and from the
        // input and R1 to the rest.
        const std::string between = d.Parts.R1Count > 1
                                        ? Fill(Tr(", между частями R1 (в линию вдоль входа) не меньше %1 мм"),
                                               {FormatDecimal(d.R1SpacingMm, 2)})
                                        : std::string();
        s.Lines.push_back({Fill(
            Tr("Предохранитель перед R1: малый ток (например, 63 мА), не ниже %1 В. Зазор от входа и R1 до "
               "остальной схемы не меньше %2 мм%3 (IPC-2221, табл. 6-1, B2: плата без покрытия); путь "
               "утечки по поверхности не меньше %4 мм (IEC 60664-1: основная изоляция, степень загрязнения "
               "2, группа материала III)."),
            {volts, FormatDecimal(BoardSpacingMm(input), 2), between, FormatDecimal(CreepageMm(input), 2)})});
    }
    return s;
}

} // namespace

TRefusalOr<TBuildSheet> ComposeBuildSheet(const TCalcInput& input, int voltage,
                                          const TDividerOptions& options, const std::string& date)
{
    // The divider is designed first, so when both the voltage and the input are unfit, the caller
    // gets the divider's refusal.
    const TRefusalOr<TDisplayDivider> designed = DesignDisplayDivider(voltage, options);
    if (!designed.IsAccepted())
        return TRefusalOr<TBuildSheet>::Refused(designed.Refusal());
    const TDisplayDivider& design = designed.Value();
    const TRefusalOr<TCheckedValues> checked = CheckInput(input);
    if (!checked.IsAccepted())
        return TRefusalOr<TBuildSheet>::Refused(checked.Refusal());
    // The block takes the checked values, so it can be built only after CheckInput has accepted
    // the input.
    const TParamBlock block = BuildParamBlock(input, checked.Value());
    const TDivider& d = design.Divider;

    TBuildSheet sheet;
    sheet.Title = Fill(Tr("Лист сборки вольтметра на %1 В"), {N(voltage)});
    sheet.Subtitle = Fill(Tr("%1 · Marvesto %2 · делитель: ряд %3, части R1 %4"),
                          {date, ProgramVersion, SeriesName(d.Options.Series), SizeName(d.Options.Size)});
    sheet.SchematicHeading = Tr("Входной делитель");
    const std::vector<TPart> parts = PartsList(d);
    // The values go in by position. The fourth, C1, is left empty here and filled from the parts
    // list below, so that the drawing and the table name the same capacitor; it stays empty if the
    // list has none.
    sheet.Schematic = {R1Value(d.Parts), FormatOhms(d.Parts.R2Ohms), FormatOhms(d.Parts.R3Ohms), {},
                       Tr("Вход U"),     Tr("+5В питания"),          Tr("Выход на МК")};
    for (const TPart& part : parts)
        if (part.Position == "C1")
            sheet.Schematic.C1 = part.Value;
    sheet.BesideSchematic = {FormulaSection(input, design), BlockSection(input, block),
                             OptionsSection(input)};
    sheet.PartsHeading = Tr("Детали");
    sheet.PartsHeader = PartsListHeader();
    for (const TPart& part : parts)
        sheet.Parts.push_back(PartFields(part));
    sheet.Sections = {TrimmerSection(voltage, d, design.Display)};
    if (const TSheetSection safety = SafetySection(voltage, d); !safety.Lines.empty())
        sheet.Sections.push_back(safety);
    return TRefusalOr<TBuildSheet>::Accepted(std::move(sheet));
}

std::string SheetDate(std::chrono::sys_days day)
{
    // The conversion splits a day count into calendar fields. For 5 March 2024 the Russian form is
    // 05.03.2024, and for any other language it is 2024-03-05.
    const std::chrono::year_month_day date{day};
    char text[32];
    const int y = int(date.year()), m = int(unsigned(date.month())), dd = int(unsigned(date.day()));
    if (CurrentLanguage() == TLanguage::Russian)
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", dd, m, y);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, dd);
    return text;
}

std::string SheetDateToday()
{
    // The system clock counts in UTC, so cutting its time down to whole days gives the UTC
    // calendar day.
    return SheetDate(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}
