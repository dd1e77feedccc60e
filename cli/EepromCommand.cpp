/*
 * Adds the “eeprom” subcommand, which calculates the parameter block from the value options and
 * writes an EEPROM image of it as Intel HEX to a file or standard output.
 */
#include "Commands.h"
#include "Language.h"
#include "Output.h"
#include "PicImage.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace {

struct TEepromOptions
{
    TValuesOptions Values;
    std::string OutputPath;
    bool Force = false;
};

} // namespace

TCommand AddEepromCommand(CLI::App& app)
{
    auto options = std::make_shared<TEepromOptions>();
    CLI::App* sub = AddSubcommand(app, "eeprom", Tr("EEPROM с блоком в формате Intel HEX для программатора"));
    AddValuesOptions(*sub, options->Values);
    AddOutputOption(*sub, options->OutputPath);
    AddForceOption(*sub, options->Force);

    return {sub, [options] {
                ShowPresetNotes(options->Values);
                // --force changes only the use the block is calculated for, buShown in place of
                // buWrittenForChip; the output step is the same.
                const TParamBlock block = CalculateBlock(InputFromOptions(options->Values, nbHex),
                                                         options->Force ? buShown : buWrittenForChip);
                WriteOutput(options->OutputPath, WriteIntelHex(EepromImage(block)));
            }};
}
