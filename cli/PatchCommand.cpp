#include "Commands.h"
#include "Input.h"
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
};

THexImage ReadFirmware(const std::string& path)
{
    const std::string content = ReadInput(path);
    try {
        return ReadIntelHex(content);
    } catch (const THexError& e) {
        throw THexError((path == "-" ? std::string(StandardInputName) : path) + ": " + e.Message(), e.Line());
    }
}

} // namespace

TCommand AddPatchCommand(CLI::App& app)
{
    auto options = std::make_shared<TPatchOptions>();
    CLI::App* sub = AddSubcommand(app, "patch", "прошивка FIRMWARE с блоком в её EEPROM");
    sub->add_option("FIRMWARE", options->FirmwarePath,
                    "прошивка PIC16F676/688 в Intel HEX, '-' - стандартный ввод")
        ->required()
        ->group("Аргументы");
    AddValuesOptions(*sub, options->Values);
    AddOutputOption(*sub, options->OutputPath);

    return {sub, [options] {
                const TParamBlock block = CalculateBlock(InputFromOptions(options->Values, nbHex));
                const THexImage firmware = ReadFirmware(options->FirmwarePath);
                WriteOutput(options->OutputPath, WriteIntelHex(PatchFirmware(firmware, block)));
            }};
}
