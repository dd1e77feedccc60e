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

#include <charconv>
#include <cstdio>
#include <memory>

namespace {

struct TDividerCommandOptions
{
    std::string Voltage;
    TDividerOptionTexts Divider;
    bool Json = false;
    bool Csv = false;
};

// A JSON number with at most `decimals` places and a decimal point, trailing zeros dropped.
std::string JsonNumber(double value, int decimals)
{
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Json(const TDisplayDivider& design)
{
    const TDivider& d = design.Divider;
    const TDisplayFormula& display = design.Display;
    const TDividerParts& p = d.Parts;
    std::string warnings;
    for (const std::string& w : DividerWarningTexts(d))
        warnings += (warnings.empty() ? "" : ", ") + JsonString(w);
    const auto field = [](const char* key, const std::string& value, bool last = false) {
        return std::string("  \"") + key + "\": " + value + (last ? "\n" : ",\n");
    };
    return "{\n" + field("r1_ohms", JsonNumber(p.R1Ohms, 2)) + field("r1_count", std::to_string(p.R1Count)) +
           field("r2_ohms", JsonNumber(p.R2Ohms, 2)) + field("r3_ohms", JsonNumber(p.R3Ohms, 2)) +
           field("full_scale_min_volts", JsonNumber(d.FullScaleMin, 2)) +
           field("full_scale_max_volts", JsonNumber(d.FullScaleMax, 2)) +
           field("trimmer_volts_per_tenth", JsonNumber(d.VoltsPerTenth, 2)) +
           field("multi_turn_trimmer", MultiTurnAdvised(d) ? "true" : "false") +
           field("current_ma", JsonNumber(d.CurrentMilliamps, 4)) +
           field("r1_watts_each", JsonNumber(d.R1WattsEach, 5)) +
           field("r1_volts_each", JsonNumber(d.R1VoltsEach, 2)) +
           field("r1_worst_watts_each", JsonNumber(d.R1WorstWattsEach, 5)) +
           field("r1_worst_volts_each", JsonNumber(d.R1WorstVoltsEach, 2)) +
           field("source_ohms", JsonNumber(d.SourceOhms, 0)) +
           field("r1_spacing_mm", JsonNumber(d.R1SpacingMm, 2)) +
           field("input_spacing_mm", JsonNumber(d.InputSpacingMm, 2)) +
           field("double_voltage_r1_ma", JsonNumber(d.MistakeMilliamps, 4)) +
           field("double_voltage_clamp_ma", JsonNumber(d.ClampMilliamps, 4)) +
           field("display_multiplier", std::to_string(display.Formula.Multiplier)) +
           field("display_divisor", std::to_string(display.Formula.Divisor)) +
           field("display_decimals", std::to_string(display.Decimals)) +
           field("display_full_scale", std::to_string(display.FullScale)) +
           field("design_full_scale_volts", JsonNumber(display.FullScaleVolts(), 2)) +
           field("warnings", "[" + warnings + "]", true) + "}\n";
}

// From 1 V to 5 V: no divider, the input's protection, and the display's formula all the same.
std::string NoDividerJson(int voltage)
{
    const TDisplayFormula display = DisplayFormula(voltage);
    const auto field = [](const char* key, const std::string& value, bool last = false) {
        return std::string("  \"") + key + "\": " + value + (last ? "\n" : ",\n");
    };
    return "{\n" + field("divider_needed", "false") + field("r1_ohms", JsonNumber(ProtectionOhms, 2)) +
           field("display_multiplier", std::to_string(display.Formula.Multiplier)) +
           field("display_divisor", std::to_string(display.Formula.Divisor)) +
           field("display_decimals", std::to_string(display.Decimals)) +
           field("display_full_scale", std::to_string(display.FullScale)) +
           field("design_full_scale_volts", JsonNumber(display.FullScaleVolts(), 2)) +
           field("note", JsonString(DividerVoltageRefusal(voltage)), true) + "}\n";
}

} // namespace

TCommand AddDividerCommand(CLI::App& app)
{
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
    sub->add_flag("--csv", options->Csv, Tr("список деталей в CSV, со строкой заголовков"))->excludes(json);

    return {sub, [options] {
                const TDividerOptions chosen = ChosenDividerOptions(options->Divider);
                const int voltage = CheckedWholeNumber(options->Voltage);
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
                const TDisplayDividerResult result = DesignDisplayDivider(voltage, chosen);
                if (!result.IsAccepted())
                    throw TRefusal(result.Refusal());
                const TDivider& d = result.Value().Divider;
                if (options->Json || options->Csv)
                    ShowTouchDanger(d); // the text report has it among its warnings
                if (options->Json) {
                    // The same keys and numbers in every language; the warnings are for a reader.
                    WriteOutput("-", Json(result.Value()));
                    return;
                }
                if (options->Csv) {
                    WriteOutput("-", PartsListCsv(PartsList(d)));
                    return;
                }
                std::string text = DividerReport(d) + DisplayFormulaLine(result.Value().Display) + "\n";
                if (const std::string limit = DisplayLimitText(result.Value().Display); !limit.empty())
                    text += limit + "\n";
                for (const std::string& warning : DividerWarningTexts(d))
                    text += warning + "\n";
                WriteOutput("-", text);
            }};
}
