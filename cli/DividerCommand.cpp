/*
 * Adds the “divider” subcommand, which turns a maximum input voltage and the choices of series and
 * resistor power into a report, a JSON object or a CSV parts list on standard output. Parsing
 * fills a shared options object, and the returned action later reads it, designs the divider and
 * picks one of the three forms. Voltages up to DividerSupply take a branch of their own, which
 * designs no divider.
 */
#include "Commands.h"
#include "DisplayFormula.h"
#include "DividerOptions.h"
#include "Language.h"
#include "Output.h"
#include "PartsList.h"
#include "Refusal.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace {

struct TDividerCommandOptions
{
    std::string Voltage;
    TDividerOptionTexts Divider;
    bool Json = false;
    bool Csv = false;
};

} // namespace

TCommand AddDividerCommand(CLI::App& app)
{
    // Shared ownership keeps the options alive after this function returns: CLI11 writes into them
    // through references while parsing, and the action's copy of the pointer reads them
    // afterwards.
    auto options = std::make_shared<TDividerCommandOptions>();
    CLI::App* sub =
        AddSubcommand(app, "divider",
                      Tr("резисторы входного делителя из стандартных рядов, с проверкой мощности, "
                         "напряжения и допусков"));
    sub->add_option("--voltage", options->Voltage, Tr("максимальное входное напряжение, целое число вольт"))
        ->option_text("V")
        ->required()
        ->check(WholeVolts());
    AddDividerOptions(*sub, options->Divider);
    CLI::Option* json = sub->add_flag("--json", options->Json, Tr("отчёт одним объектом JSON"));
    // Excluding --json here leaves at most one of the two flags set, so the order in which the
    // action tests them does not matter.
    sub->add_flag("--csv", options->Csv, Tr("список деталей в CSV, со строкой заголовков"))->excludes(json);

    return {sub, [options] {
                const TDividerOptions chosen = ChosenDividerOptions(options->Divider);
                const int voltage = CheckedWholeNumber(options->Voltage);
                // From 1 V to DividerSupply, both included, the answer is ordinary output and not
                // a TRefusal: JSON, the protection parts, or the reason followed by the display
                // formula.
                if (voltage >= 1 && voltage <= DividerSupply) {
                    if (options->Json)
                        WriteOutput("-", NoDividerJson(voltage));
                    else if (options->Csv)
                        WriteOutput("-", PartsListCsv(ProtectionParts(voltage)));
                    else
                        WriteOutput("-", DividerVoltageRefusal(voltage) + "\n" +
                                             DisplayFormulaLine(DisplayFormula(voltage)) + "\n");
                    return;
                }
                const TRefusalOr<TDisplayDivider> result = DesignDisplayDivider(voltage, chosen);
                if (!result.IsAccepted())
                    throw TRefusal(result.Refusal());
                const TDivider& d = result.Value().Divider;
                if (options->Json) {
                    // The same keys and numbers in every language; the warnings are for a reader.
                    WriteOutput("-", DisplayDividerJson(result.Value()));
                    return;
                }
                if (options->Csv) {
                    WriteOutput("-", PartsListCsv(PartsList(d)));
                    return;
                }
                std::string text = DividerReport(d) + DisplayFormulaLine(result.Value().Display) + "\n";
                // The limit text is empty when there is nothing to say, and the test keeps a blank
                // line out of the report.
                if (const std::string limit = DisplayLimitText(result.Value().Display); !limit.empty())
                    text += limit + "\n";
                for (const std::string& warning : DividerWarningTexts(d))
                    text += warning + "\n";
                WriteOutput("-", text);
            }};
}
