/*
 * Adds the “patch” subcommand, which puts a calculated parameter block into the EEPROM of a
 * firmware read as Intel HEX, then writes the whole firmware or, for a dry run, shows old and new
 * cells side by side. The action calculates the block, reads and checks the firmware, adapts the
 * block to the chip found in it and patches the unchanged original. Refusals are thrown before any
 * output, in a dry run too.
 */
#include "Commands.h"
#include "Input.h"
#include "Language.h"
#include "Output.h"
#include "PicImage.h"
#include "Refusal.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

namespace {

struct TPatchOptions
{
    std::string FirmwarePath;
    TValuesOptions Values;
    std::string OutputPath;
    bool Force = false;
    bool DryRun = false;
    bool Firmware4 = false;
};

// A refusal of the firmware's content names the file, as a failure to read it does.
template <typename Step> auto InFile(const std::string& path, Step&& step)
{
    // Only TReadError is caught and thrown again with the file's name; other exceptions, such as
    // TRefusal, pass through as they are.
    try {
        return step();
    } catch (const TReadError& e) {
        throw InInput(e, path);
    }
}

// The block for the chip the firmware is for: a firmware-4 file is given firmware 4's values when
// asked, and refuses what only firmware 5 uses unless forced.
TParamBlock BlockForFirmware(const TPatchOptions& options, const THexImage& firmware, TParamBlock block)
{
    const TChipFinding chip = ChipOfFirmware(firmware);
    // This is tested before --force, so with both options the block is still converted, and a file
    // for another chip is still refused.
    if (options.Firmware4) {
        if (chip.Chip != TPicChip::Pic16F676)
            throw TRefusal(Fill(Tr("--firmware4: в файле %1, а не прошивка 4"), {ChipFindingText(chip)}));
        return Firmware4Block(block, firmware);
    }
    // A block for another chip, or a forced one, goes through unchanged. Otherwise the block
    // passes only if it uses no setting that belongs to firmware 5 alone.
    if (chip.Chip != TPicChip::Pic16F676 || options.Force)
        return block;
    const std::vector<std::string> settings = Firmware5OnlySettings(block, firmware);
    if (settings.empty())
        return block;
    throw TRefusal(Firmware5OnlyNote(chip, settings) + "\n" +
                   Fill(Tr("Блок не записан. Значения прошивки 4 (обновление %1, ячейки 16–23 как в файле): "
                           "--firmware4; блок как есть: --force"),
                        {std::to_string(Firmware4Update)}));
}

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
    // Conversion for firmware 4 sets the update value itself, so a typed --update would contradict
    // it. get_option() throws for an unknown name, so AddValuesOptions() has to come first.
    sub->add_flag("--firmware4", options->Firmware4,
                  Tr("для прошивки 4 (PIC16F676): обновление 1000, ячейки 16–23 как в файле"))
        ->excludes(sub->get_option("--update"));
    sub->add_flag("--dry-run", options->DryRun,
                  Tr("ничего не записывать, а показать ячейки блока в файле и новые рядом"));

    return {sub, [options] {
                ShowPresetNotes(options->Values);
                const TParamBlock fields = CalculateBlock(InputFromOptions(options->Values, nbHex),
                                                          options->Force ? buShown : buWrittenForChip);
                const std::string& path = options->FirmwarePath;
                const std::string content = ReadInputFile(path);
                const THexImage firmware = InFile(path, [&] { return ReadIntelHex(content); });
                // What is no firmware for these chips is refused before any question of its version.
                InFile(path, [&] { return PatchFirmware(firmware, fields); });
                // Patching starts again from the firmware as read, not from the result of the
                // check above, so the block adapted to the chip is the only change.
                const THexImage patched =
                    PatchFirmware(firmware, BlockForFirmware(*options, firmware, fields));
                if (!options->DryRun) {
                    WriteOutput(options->OutputPath, WriteIntelHex(patched));
                    return;
                }
                // The comparison goes to standard output even when -o names a file, and that file
                // is left untouched.
                WriteOutput("-", Fill(Tr("Файл: %1"), {ChipFindingText(ChipOfFirmware(firmware))}) + "\n" +
                                     PatchComparisonText(ComparePatch(firmware, patched)));
                std::cerr << Tr("Ничего не записано (--dry-run).") << '\n';
            }};
}
