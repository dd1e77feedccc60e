#include "PicImage.h"

#include "Language.h"
#include "TextScan.h"

#include <algorithm>
#include <array>

namespace {

// Program memory of the largest mid-range part ends below the ID locations at word 0x2000.
constexpr std::uint32_t ProgramMemoryEnd = 0x4000;
// The EEPROM of a PIC16 holds at most 256 bytes: words 0x2100..0x21FF.
constexpr std::uint32_t EepromEnd = 0x4400;

// Data wholly above everything a PIC16 has: a file for another kind of chip.
void RefuseForeignData(const THexImage& image)
{
    if (image.Empty() || image.First() < EepromEnd)
        return;
    if (image.First() == image.Last())
        throw TReadError(Fill(Tr("Данные файла лежат по адресу %1, вне памяти PIC16 (до 0x43FF): это файл не "
                                 "для PIC16"),
                              {HexAddress(image.First())}));
    throw TReadError(Fill(Tr("Данные файла лежат по адресам %1–%2, вне памяти PIC16 (до 0x43FF): это файл не "
                             "для PIC16"),
                          {HexAddress(image.First()), HexAddress(image.Last())}));
}

} // namespace

THexImage EepromImage(const TParamBlock& block)
{
    std::array<std::uint8_t, 2 * CellCount> words{};
    for (std::size_t n = 0; n < CellCount; ++n)
        words[2 * n] = block.Cells[n];
    THexImage image;
    image.Put(EepromHexAddress, words);
    return image;
}

THexImage PatchFirmware(const THexImage& firmware, const TParamBlock& block)
{
    if (firmware.Empty())
        throw TReadError(Tr("В файле нет ни одного байта данных: это не прошивка"));
    RefuseForeignData(firmware);
    if (const std::uint32_t last = firmware.Last(); last >= EepromEnd)
        throw TReadError(Fill(
            Tr("В файле есть данные по адресу %1, выше области EEPROM (до 0x43FF): это не прошивка PIC16"),
            {HexAddress(last)}));
    if (firmware.First() >= ProgramMemoryEnd)
        throw TReadError(
            Tr(firmware.First() >= EepromHexAddress
                   ? "В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM"
                   : "В файле нет памяти программ: это не прошивка"));
    for (const auto& [start, bytes] : firmware.Runs())
        for (std::uint32_t a = std::max(start, EepromHexAddress) | 1u; a - start < bytes.size(); a += 2)
            if (bytes[a - start] != 0)
                throw TReadError(Fill(
                    Tr("В области EEPROM по адресу %1 старший байт %2 не равен 00: это не прошивка PIC16"),
                    {HexAddress(a), HexDigits(bytes[a - start], 2)}));

    THexImage patched = firmware;
    patched.Put(EepromHexAddress, EepromImage(block).Runs().begin()->second);
    return patched;
}

TParamBlock BlockFromHex(const THexImage& image)
{
    TParamBlock block;
    for (std::size_t n = 0; n < CellCount; ++n) {
        const std::uint32_t address = EepromHexAddress + 2 * static_cast<std::uint32_t>(n);
        const auto low = image.At(address);
        if (!low) {
            RefuseForeignData(image);
            throw TReadError(
                Fill(Tr("В файле нет ячейки %1 (адрес %2)"), {std::to_string(n), HexAddress(address)}));
        }
        // A non-zero high byte means the file is laid out for another family, where this is code.
        if (const auto high = image.At(address + 1); high && *high != 0)
            throw TReadError(
                Fill(Tr("Ячейка %1: старший байт по адресу %2 равен %3, а не 00: это не EEPROM PIC16"),
                     {std::to_string(n), HexAddress(address + 1), HexDigits(*high, 2)}));
        block.Cells[n] = *low;
    }
    return block;
}
