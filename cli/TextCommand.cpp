/*
 * Registers the text subcommand, which prints the block calculated from the typed values. The
 * strings become a TCalcInput, CalculateBlock checks it and builds the block, and RenderBlock puts
 * it into text. The base chosen by --int serves both the input and the rendering.
 */
#include "Commands.h"
#include "Language.h"
#include "Output.h"
#include "ParamBlock.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace {

struct TTextOptions
{
    TValuesOptions Values;
    bool Decimal = false;
    std::string OutputPath;
};

} // namespace

TCommand AddTextCommand(CLI::App& app)
{
    auto options = std::make_shared<TTextOptions>();
    CLI::App* sub = AddSubcommand(app, "text",
                                  Tr("блок двумя строками, как его сохраняет \"Сохранить\" (HEX или --int)"));
    AddValuesOptions(*sub, options->Values);
    sub->add_flag("--int", options->Decimal, Tr("ячейки десятичными числами, а не HEX"));
    AddOutputOption(*sub, options->OutputPath);

    return {sub, [options] {
                const TNumberBase base = options->Decimal ? nbInt : nbHex;
                const TCalcInput input = InputFromOptions(options->Values, base);
                // Comes after InputFromOptions, which throws on a refused voltage, so the caption
                // never precedes a refusal of the preset.
                ShowResistorCaption(options->Values);
                const TParamBlock block = CalculateBlock(input);
                // The window saves its text with CR LF after each of the two lines.
                WriteOutput(options->OutputPath, BuildResultText(RenderBlock(block, base)) + "\r\n");
            }};
}
