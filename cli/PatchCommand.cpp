#include "Commands.h"
#include "Input.h"
#include "Language.h"
#include "Output.h"
#include "PicImage.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace {

struct TPatchOptions
{
    std::string FirmwarePath;
    TValuesOptions Values;
    std::string OutputPath;
    bool Force = false;
};

} // namespace

TCommand AddPatchCommand(CLI::App& app)
{
    auto options = std::make_shared<TPatchOptions>();
    CLI::App* sub = AddSubcommand(app, "patch", Tr("прошивка FIRMWARE с блоком в её EEPROM"));
    sub->add_option("FIRMWARE", options->FirmwarePath,
                    Tr("прошивка PIC16F676/688 в Intel HEX, '-' - стандартный ввод"))
        ->required()
        ->type_name("");
    AddValuesOptions(*sub, options->Values);
    AddOutputOption(*sub, options->OutputPath);
    AddForceOption(*sub, options->Force);

    return {sub, [options] {
                ShowPresetNotes(options->Values);
                const TParamBlock block = CalculateBlock(InputFromOptions(options->Values, nbHex),
                                                         options->Force ? buShown : buWrittenForChip);
                const std::string content = ReadInputFile(options->FirmwarePath);
                THexImage patched;
                try {
                    patched = PatchFirmware(ReadIntelHex(content), block);
                } catch (const TReadError& e) {
                    throw InInput(e, options->FirmwarePath);
                }
                WriteOutput(options->OutputPath, WriteIntelHex(patched));
            }};
}
