/*
 * Registers the sheet subcommand, which designs a divider for a voltage and writes the build sheet
 * as PDF. The action goes from the typed values to the divider design, the block check and the
 * sheet, in that order. A refusal at one of these steps throws before WriteOutput is reached, so
 * no output is begun for refused values.
 */
#include "BuildSheet.h"
#include "Commands.h"
#include "DividerOptions.h"
#include "Language.h"
#include "Output.h"
#include "Refusal.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace {

struct TSheetOptions
{
    TValuesOptions Values;
    TDividerOptionTexts Divider;
    std::string OutputPath;
};

} // namespace

TCommand AddSheetCommand(CLI::App& app)
{
    auto options = std::make_shared<TSheetOptions>();
    CLI::App* sub = AddSubcommand(app, "sheet",
                                  Tr("лист сборки в PDF: схема делителя с номиналами, детали, формула, "
                                     "блок и настройка R3"));
    AddValuesOptions(*sub, options->Values, voDesign);
    AddDividerOptions(*sub, options->Divider);
    AddOutputOption(*sub, options->OutputPath);
    // A PDF is no text for a terminal; "-" still asks for it.
    sub->get_option("--output")->required()->description(Tr("записать PDF в FILE (- - стандартный вывод)"));

    // sub is a plain pointer owned by the app, so the action may run only while the app lives;
    // options is kept alive by the shared pointer.
    return {sub, [options, sub] {
                const int voltage = CheckedWholeNumber(options->Values.Voltage);
                TValuesOptions values = options->Values;
                values.Voltage.clear(); // not the preset: "=" would overflow the display above 99 V
                TCalcInput input = InputFromOptions(values, nbHex);
                const bool formulaGiven = sub->get_option("--multiplier")->count() > 0 ||
                                          sub->get_option("--divisor")->count() > 0 ||
                                          sub->get_option("--offset")->count() > 0;
                const TDividerOptions chosen = ChosenDividerOptions(options->Divider);
                // Refused as divider refuses; the block's values then as text refuses them.
                const TRefusalOr<TDisplayDivider> design = DesignDisplayDivider(voltage, chosen);
                if (!design.IsAccepted())
                    throw TRefusal(design.Refusal());
                // One formula option is enough to leave the design's formula out. With only
                // --multiplier typed, the divisor and offset stay at the field defaults and are
                // not taken from the design.
                if (!formulaGiven) {
                    const TFormula& display = design.Value().Display.Formula;
                    input.Multiplier = display.Multiplier;
                    input.Divisor = display.Divisor;
                    input.Offset = display.Offset;
                }
                // Called for its check and its warnings alone: the returned block is dropped,
                // because ComposeBuildSheet starts from the input.
                CalculateBlock(input); // and the window's warnings of the block's scale, on standard error
                const TRefusalOr<TBuildSheet> sheet =
                    ComposeBuildSheet(input, voltage, chosen, SheetDateToday());
                if (!sheet.IsAccepted())
                    throw TRefusal(sheet.Refusal());
                WriteOutput(options->OutputPath, BuildSheetPdf(sheet.Value()));
            }};
}
