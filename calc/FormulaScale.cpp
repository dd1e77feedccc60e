/*
 * Evaluates a formula at both ends of the input range and words what it finds in the current
 * language. DescribeScale gathers values and warnings for ScaleText to join into one line, while
 * FirmwareFaults picks out the graver findings, which BlockFaults extends with the blink range
 * read from the block's cells. Both paths take their shared messages from the same two functions,
 * so the wording agrees.
 */
#include "FormulaScale.h"

#include "Language.h"
#include "ParamBlock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Three significant digits, so that 1/65535 still shows as something.
std::string FormatStep(double step)
{
    // 1/65535 has magnitude -5 and gets 7 places, 0.0000153; 12.5 has magnitude 1 and gets one.
    // Zero has no logarithm, so it takes magnitude 0.
    const int magnitude = step > 0 ? int(std::floor(std::log10(step))) : 0;
    return FormatDecimal(step, std::max(0, 2 - magnitude));
}

std::string DividesByZero()
{
    return Tr("B = 0: прошивка будет делить на ноль!");
}

std::string OverflowsDisplay()
{
    return Tr("Полная шкала больше 999: на индикаторе только три цифры!");
}

} // namespace

TFormulaScale DescribeScale(const TFormula& f)
{
    TFormulaScale scale;
    // FirmwareY divides by B, so this returns before any value is computed, with Defined still
    // false.
    if (f.Divisor == 0) {
        scale.Warnings.push_back(DividesByZero());
        return scale;
    }
    scale.Defined = true;
    scale.AtZero = FirmwareY(f, 0);
    scale.AtFull = FirmwareY(f, LargestInput);
    scale.Step = double(f.Multiplier) / f.Divisor;
    if (f.Multiplier == 0)
        scale.Warnings.push_back(Tr("A = 0: индикатор покажет C при любом входе!"));
    // The limit counts 1024 steps: 31*1024 = 31744 fits a signed word, 32*1024 = 32768 does not.
    if (std::int64_t(f.Multiplier) * (LargestInput + 1) > 32767)
        scale.Warnings.push_back(Tr("A больше 31: произведение X·A переполнится!"));
    if (scale.AtFull > LargestDisplayed)
        scale.Warnings.push_back(OverflowsDisplay());
    return scale;
}

std::vector<std::string> FirmwareFaults(const TFormula& f)
{
    if (f.Divisor == 0)
        return {DividesByZero()};
    if (FirmwareY(f, LargestInput) > LargestDisplayed)
        return {OverflowsDisplay()};
    return {};
}

std::string BlinkRangeFault(int low, int high)
{
    if (low <= high)
        return {};
    return Fill(Tr("Нижняя граница мигания %1 выше верхней %2: индикатор будет мигать всегда!"),
                {std::to_string(low), std::to_string(high)});
}

std::vector<std::string> BlockFaults(const TParamBlock& block)
{
    std::vector<std::string> faults = FirmwareFaults(FormulaOfBlock(block));
    const auto word = [&](std::size_t at) { return block.Cells[at] << 8 | block.Cells[at + 1]; };
    if (std::string blink = BlinkRangeFault(word(8), word(10)); !blink.empty())
        faults.push_back(std::move(blink));
    return faults;
}

std::string ScaleText(const TFormulaScale& scale)
{
    std::string text;
    if (scale.Defined)
        text = Fill(Tr("При X=0 будет %1, при X=1023 — %2, шаг %3."),
                    {std::to_string(scale.AtZero), std::to_string(scale.AtFull), FormatStep(scale.Step)});
    // With B = 0 the text is still empty here, so the first warning gets no blank before it.
    for (const std::string& warning : scale.Warnings)
        text += (text.empty() ? "" : " ") + warning;
    return text;
}
