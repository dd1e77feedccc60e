/*
 * Registers the read subcommand, whose action turns a stored block back into the options that give
 * it again. The content passes through ReadInputFile, ReadBlockFile and FieldsFromBlock, and
 * FormatValuesOptions makes the single output line. Remarks on the chip and on erased cells go to
 * standard error, so standard output carries nothing but that line.
 */
#include "BlockReader.h"
#include "Commands.h"
#include "Input.h"
#include "Language.h"
#include "Output.h"
#include "ParamBlock.h"
#include "UsageText.h"
#include "ValuesOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

TCommand AddReadCommand(CLI::App& app)
{
    // Shared with the returned action: CLI11 keeps a reference to this string and fills it while
    // parsing, after this function has returned.
    auto path = std::make_shared<std::string>();
    CLI::App* sub =
        AddSubcommand(app, "read", Tr("значения, из которых получен блок в FILE, одной строкой параметров"));
    sub->add_option("FILE", *path,
                    Tr("Intel HEX (EEPROM или вся прошивка) или сохранённый текст, '-' - стандартный ввод"))
        ->required()
        ->type_name("");

    return {sub, [path] {
                const std::string content = ReadInputFile(*path);
                TBlockFields fields;
                std::optional<TChipFinding> chip;
                try {
                    TBlockFile file = ReadBlockFile(content);
                    fields = FieldsFromBlock(file.Block);
                    chip = std::move(file.Chip);
                } catch (const TReadError& e) {
                    throw InInput(e, *path);
                }
                if (chip)
                    std::cerr << Fill(Tr("Файл: %1"), {ChipFindingText(*chip)}) << '\n';
                if (fields.RoundingErased)
                    std::cerr << Tr("Ячейки 16..23 стёрты (FF), как в прошивке 4 версии: "
                                    "округление дано нейтральными значениями.")
                              << '\n';
                WriteOutput("-", FormatValuesOptions(fields.Input) + "\n");
            }};
}
