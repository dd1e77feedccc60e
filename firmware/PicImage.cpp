#include "PicImage.h"

namespace {

// Program memory of the largest mid-range part ends below the ID locations at word 0x2000.
constexpr std::uint32_t ProgramMemoryEnd = 0x4000;
// The EEPROM of a PIC16 holds at most 256 bytes: words 0x2100..0x21FF.
constexpr std::uint32_t EepromEnd = 0x4400;

std::string HexText(unsigned value, int digits)
{
    std::string text;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(value >> shift) & 0xFu];
    return text;
}

std::string Address(std::uint32_t address)
{
    return "0x" + HexText(address, address > 0xFFFF ? 8 : 4);
}

} // namespace

THexImage EepromImage(const TParamBlock& block)
{
    THexImage image;
    for (std::size_t n = 0; n < CellCount; ++n) {
        image[EepromHexAddress + 2 * n] = block.Cells[n];
        image[EepromHexAddress + 2 * n + 1] = 0x00;
    }
    return image;
}

THexImage PatchFirmware(const THexImage& firmware, const TParamBlock& block)
{
    if (firmware.empty() || firmware.begin()->first >= ProgramMemoryEnd)
        throw THexError("В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM");
    if (const std::uint32_t last = firmware.rbegin()->first; last >= EepromEnd)
        throw THexError("В файле есть данные по адресу " + Address(last) +
                        ", выше области EEPROM (до 0x43FF): это не прошивка PIC16");
    for (auto it = firmware.lower_bound(EepromHexAddress); it != firmware.end(); ++it)
        if ((it->first & 1u) != 0 && it->second != 0)
            throw THexError("В области EEPROM по адресу " + Address(it->first) + " старший байт " +
                            HexText(it->second, 2) + " не равен 00: это не прошивка PIC16");

    THexImage patched = firmware;
    for (const auto& [address, byte] : EepromImage(block))
        patched[address] = byte;
    return patched;
}

TParamBlock BlockFromHex(const THexImage& image)
{
    TParamBlock block;
    for (std::size_t n = 0; n < CellCount; ++n) {
        const std::uint32_t address = EepromHexAddress + 2 * static_cast<std::uint32_t>(n);
        const auto low = image.find(address);
        if (low == image.end())
            throw THexError("В файле нет ячейки " + std::to_string(n) + " (адрес " + Address(address) + ")");
        // A non-zero high byte means the file is laid out for another family, where this is code.
        if (const auto high = image.find(address + 1); high != image.end() && high->second != 0)
            throw THexError("Ячейка " + std::to_string(n) + ": старший байт по адресу " +
                            Address(address + 1) + " равен " + HexText(high->second, 2) +
                            ", а не 00: это не EEPROM PIC16");
        block.Cells[n] = low->second;
    }
    return block;
}
