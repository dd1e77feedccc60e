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
    for (const char c : text)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

TSheetSection FormulaSection(const TCalcInput& input, const TDisplayFormula& display)
{
    TSheetSection s{Tr("Индикатор"), {}};
    s.Lines.push_back({DisplayFormulaLine(display)});
    if (const std::string limit = DisplayLimitText(display); !limit.empty())
        s.Lines.push_back({limit, slWarning});
    const TFormula block{input.Multiplier, input.Divisor, input.Offset};
    if (block != display.Formula)
        s.Lines.push_back({Fill(Tr("Внимание: в блоке другая формула (A = %1, B = %2, C = %3), не формула "
                                   "индикатора. С ней индикатор не покажет входное напряжение в вольтах, "
                                   "и R3 по нему не настроить."),
                                {N(block.Multiplier), N(block.Divisor), N(block.Offset)}),
                           slWarning});
    return s;
}

TSheetSection BlockSection(const TCalcInput& input, const TParamBlock& block)
{
    TSheetSection s{Tr("Блок параметров (HEX)"), {}};
    s.Lines.push_back({Tr("Две строки, как их записывает «Сохранить»:")});
    const std::string text = BuildResultText(RenderBlock(block, nbHex));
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
    if (input.BlinkLow == Field(fkBlinkLow).Off && input.BlinkHigh == Field(fkBlinkHigh).Off)
        s.Lines.push_back({Tr("Мигание: выключено (границы 0 и 999)")});
    else
        s.Lines.push_back({Fill(Tr("Мигание: при показании ниже %1 или выше %2"),
                                {N(input.BlinkLow), N(input.BlinkHigh)})});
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

TSheetSection TrimmerSection(int voltage, const TDivider& d, const TDisplayFormula& display)
{
    TSheetSection s{Tr("Настройка R3"), {}};
    // What the display can show of it: with hundredths, a whole volt below the voltage typed.
    const int volts = std::min(voltage, int(std::floor(display.FullScaleVolts())));
    s.Lines.push_back({Fill(
        Tr("Подайте на вход точно известное напряжение, близкое к полной шкале (например, %1 В), и "
           "вращайте R3, пока индикатор не покажет его. Движок встанет около %2 % хода; весь ход "
           "R3 даёт полную шкалу от %3 В до %4 В."),
        {N(volts), N(int(std::lround(d.Setting * 100))), FormatDecimal(d.FullScaleMin, display.Decimals),
         FormatDecimal(d.FullScaleMax, display.Decimals)})});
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

TSheetSection SafetySection(const TDivider& d)
{
    TSheetSection s{Tr("Безопасность и монтаж"), {}};
    for (const std::string& warning : DividerWarningTexts(d))
        s.Lines.push_back({warning, slWarning});
    if (d.Voltage > DividerHighVolts)
        s.Lines.push_back({Fill(Tr("Части R1 ставьте в линию вдоль входа. Зазоры на плате без покрытия: "
                                   "между частями R1 не меньше %1 мм, от входа и R1 до остальной схемы "
                                   "не меньше %2 мм."),
                                {FormatDecimal(d.R1SpacingMm, 2), FormatDecimal(d.InputSpacingMm, 2)})});
    return s;
}

} // namespace

TRefusalOr<TBuildSheet> ComposeBuildSheet(const TCalcInput& input, int voltage,
                                          const TDividerOptions& options, const std::string& date)
{
    const TRefusalOr<TDisplayDivider> designed = DesignDisplayDivider(voltage, options);
    if (!designed.IsAccepted())
        return TRefusalOr<TBuildSheet>::Refused(designed.Refusal());
    const TDisplayDivider& design = designed.Value();
    const TRefusalOr<TCheckedValues> checked = CheckInput(input);
    if (!checked.IsAccepted())
        return TRefusalOr<TBuildSheet>::Refused(checked.Refusal());
    const TParamBlock block = BuildParamBlock(input, checked.Value());
    const TDivider& d = design.Divider;

    TBuildSheet sheet;
    sheet.Title = Fill(Tr("Лист сборки вольтметра на %1 В"), {N(voltage)});
    sheet.Subtitle = Fill(Tr("%1 · Marvesto %2 · делитель: ряд %3, части R1 %4"),
                          {date, ProgramVersion, SeriesName(d.Options.Series), SizeName(d.Options.Size)});
    sheet.SchematicHeading = Tr("Входной делитель");
    const std::vector<TPart> parts = PartsList(d);
    sheet.Schematic = {R1Value(d.Parts), FormatOhms(d.Parts.R2Ohms), FormatOhms(d.Parts.R3Ohms), {},
                       Tr("Вход U"),     Tr("+5В питания"),          Tr("Выход на МК")};
    for (const TPart& part : parts)
        if (part.Position == "C1")
            sheet.Schematic.C1 = part.Value;
    sheet.BesideSchematic = {FormulaSection(input, design.Display), BlockSection(input, block),
                             OptionsSection(input)};
    sheet.PartsHeading = Tr("Детали");
    sheet.PartsHeader = PartsListHeader();
    for (const TPart& part : parts)
        sheet.Parts.push_back(PartFields(part));
    sheet.Sections = {TrimmerSection(voltage, d, design.Display)};
    if (const TSheetSection safety = SafetySection(d); !safety.Lines.empty())
        sheet.Sections.push_back(safety);
    return TRefusalOr<TBuildSheet>::Accepted(std::move(sheet));
}

std::string SheetDate(std::chrono::sys_days day)
{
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
    return SheetDate(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}
