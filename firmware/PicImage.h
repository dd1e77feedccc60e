#pragma once

// The parameter block inside a PIC16F676/688 hex image: EEPROM byte n is the low byte of the
// word at hex byte address 0x4200 + 2n, its high byte 0x00.

#include "IntelHex.h"

constexpr std::uint32_t EepromHexAddress = 0x4200;

// The 24 cells at 0x4200.., each followed by 0x00.
THexImage EepromImage(const TParamBlock& block);

// The firmware with bytes 0x4200..0x422F replaced by the block; every other byte kept.
// Throws TReadError for an image that is not PIC16 firmware: no data, no program memory, data
// above 0x43FF, or a non-zero high byte in the EEPROM range.
THexImage PatchFirmware(const THexImage& firmware, const TParamBlock& block);

// Cells 0..23 from an EEPROM-only or whole-firmware image. Throws TReadError naming the first
// missing cell, or saying that the data lie wholly outside a PIC16's memory.
TParamBlock BlockFromHex(const THexImage& image);
