#pragma once

// The parameter block inside a PIC16F676/688 hex image: EEPROM byte n is the low byte of the
// word at hex byte address 0x4200 + 2n, its high byte 0x00.

#include "IntelHex.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

constexpr std::uint32_t EepromHexAddress = 0x4200;

// The 24 cells at 0x4200.., each followed by 0x00.
THexImage EepromImage(const TParamBlock& block);

// The firmware with the block's cells put at 0x4200..0x422F; the fill cells 12..15, which carry
// no value, keep the firmware's own bytes (00 where it has none), and every other byte is kept.
// Throws TReadError for an image that is not PIC16 firmware: no data, no program memory, program
// words beyond the PIC16F688's 4K, data above 0x43FF, or a non-zero high byte in the EEPROM range.
THexImage PatchFirmware(const THexImage& firmware, const TParamBlock& block);

// Which of the two chips a firmware is for, told by what it holds.
enum class TPicChip
{
    Unknown,   // nothing in the file tells: no program beyond 1K, no OSCCAL word, no block
    Pic16F676, // firmware 4
    Pic16F688, // firmware 5
    Larger     // program words beyond the PIC16F688's 4K: another, larger PIC
};

struct TChipFinding
{
    TPicChip Chip = TPicChip::Unknown;
    std::string Evidence; // what told it, in the current language; empty for Unknown
};

// In this order: program words beyond 0x0FFF (larger), beyond 0x03FF (688), a retlw at 0x03FF,
// the OSCCAL value a PIC16F676 keeps in its last word (676), then the block: cells 16..23 erased
// as firmware 4 leaves them (676) or holding firmware 5's rounding (688).
TChipFinding ChipOfFirmware(const THexImage& image);

// 4 or 5; 0 for Unknown and Larger.
int FirmwareVersionOf(TPicChip chip);

// "PIC16F676, прошивка 4 (ячейки 16–23 стёрты)", or that the chip is not known.
std::string ChipFindingText(const TChipFinding& finding);

// Firmware 4 reads the update period and the blink range but no rounding; 1000 updates is what
// it is meant to run with.
constexpr int Firmware4Update = 1000;
constexpr int Firmware5Update = 200;

// What of the block only firmware 5 uses and a firmware-4 file would be given: its update 200,
// and cells 16..23 other than the firmware holds. Each item worded; empty when nothing.
std::vector<std::string> Firmware5OnlySettings(const TParamBlock& block, const THexImage& firmware);

// What the file is and what of the block only firmware 5 uses, one item a line.
std::string Firmware5OnlyNote(const TChipFinding& finding, const std::vector<std::string>& settings);

// The block with firmware 4's values: update 1000, cells 16..23 as the firmware holds them (FF,
// erased, where it has none).
TParamBlock Firmware4Block(TParamBlock block, const THexImage& firmware);

// The 24 cells as a firmware or EEPROM image now holds them; a cell it lacks is empty.
using TImageCells = std::array<std::optional<std::uint8_t>, CellCount>;
TImageCells CellsOfImage(const THexImage& image);

// Cells 0..23 from an EEPROM-only or whole-firmware image. Throws TReadError naming the first
// missing cell, or saying that the data lie wholly outside a PIC16's memory.
TParamBlock BlockFromHex(const THexImage& image);

// One cell of a patch: what the file holds there now, and what it will hold.
struct TPatchCell
{
    std::optional<std::uint8_t> Now; // none: the file has no byte there
    std::uint8_t New = 0;
    bool Changed() const { return Now != New; }
};
using TPatchCells = std::array<TPatchCell, CellCount>;

TPatchCells ComparePatch(const THexImage& firmware, const THexImage& patched);

// The field whose word a cell holds, or that it holds none, in the current language.
std::string CellFieldName(std::size_t cell);

// The cells side by side in columns, the changed ones marked "*", and how many change.
std::string PatchComparisonText(const TPatchCells& cells);
// "Изменятся 9 ячеек из 24" or that none will.
std::string PatchChangeCountText(const TPatchCells& cells);
