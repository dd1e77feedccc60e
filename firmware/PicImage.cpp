/*
 * Finds, reads and replaces the parameter block in a PIC16 hex image, and words the results for
 * the user. CellsOfImage is the common view of the block: chip detection, the firmware 4 variant,
 * patching and comparison all start from its optional cells, where an empty one means the file has
 * no such byte. PatchFirmware refuses unsuitable images before it copies the firmware and puts the
 * block in, and ComparePatch then sets the two images side by side for the text functions.
 * Addresses are byte addresses, twice the word address, except where a name says word.
 */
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
// Program words of the two chips: 1K on the PIC16F676, 4K on the PIC16F688.
constexpr std::uint32_t Pic676Words = 0x400;
constexpr std::uint32_t Pic688Words = 0x1000;
// The PIC16F676's last word holds its oscillator's factory calibration as "retlw k".
constexpr std::uint32_t OsccalWord = 0x3FF;

// Takes a word address, unlike HexAddress: word 0x03FF is the bytes 0x07FE and 0x07FF of the file.
std::string WordAddress(std::uint32_t word)
{
    return "0x" + HexDigits(word, 4);
}

// The highest program word the image holds, if any.
std::optional<std::uint32_t> LastProgramWord(const THexImage& image)
{
    std::optional<std::uint32_t> last;
    for (const auto& [start, bytes] : image.Runs()) {
        // Runs come in ascending order, so none after this one can hold program memory.
        if (start >= ProgramMemoryEnd)
            break;
        // A run may continue past program memory, so its end is clipped. Bytes 0x0000..0x07FF give
        // end 0x800 and word 0x3FF; a word with just its low byte present counts as well.
        const std::uint32_t end =
            std::min<std::uint32_t>(start + std::uint32_t(bytes.size()), ProgramMemoryEnd);
        last = (end - 1) / 2;
    }
    return last;
}

// The mask keeps the top four of the word's 14 bits, so high bytes 34 to 37 pass. A word with
// either byte missing is no retlw.
bool IsRetlw(const THexImage& image, std::uint32_t word)
{
    const auto low = image.At(2 * word);
    const auto high = image.At(2 * word + 1);
    // retlw k is 11 01xx kkkk kkkk.
    return low && high && (*high & 0x3C) == 0x34;
}

// A missing cell is not an erased one: a single gap in the range makes this false. Callers that
// accept an absent range as well ask AnyHeld too.
bool AllErased(const TImageCells& cells, std::size_t from, std::size_t to)
{
    return std::all_of(cells.begin() + from, cells.begin() + to,
                       [](const std::optional<std::uint8_t>& c) { return c && *c == 0xFF; });
}

bool AnyHeld(const TImageCells& cells, std::size_t from, std::size_t to)
{
    return std::any_of(cells.begin() + from, cells.begin() + to,
                       [](const std::optional<std::uint8_t>& c) { return c.has_value(); });
}

// Data wholly above everything a PIC16 has: a file for another kind of chip.
void RefuseForeignData(const THexImage& image)
{
    // Data that start lower pass here even if they reach beyond 0x43FF; PatchFirmware tests for
    // those itself. An empty image passes too, and must be ruled out before First is called.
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
    // The zero fill supplies the high bytes, so the loop sets just the low ones: cell 16 goes to
    // index 32, address 0x4220.
    std::array<std::uint8_t, 2 * CellCount> words{};
    for (std::size_t n = 0; n < CellCount; ++n)
        words[2 * n] = block.Cells[n];
    THexImage image;
    image.Put(EepromHexAddress, words);
    return image;
}

// Looks at low bytes alone. Callers that care about the high bytes, such as BlockFromHex, check
// them themselves.
TImageCells CellsOfImage(const THexImage& image)
{
    TImageCells cells;
    for (std::size_t n = 0; n < CellCount; ++n)
        cells[n] = image.At(EepromHexAddress + 2 * static_cast<std::uint32_t>(n));
    return cells;
}

TChipFinding ChipOfFirmware(const THexImage& image)
{
    // The program's extent is asked first because it outweighs the block: code beyond 1K cannot
    // fit a PIC16F676, whatever its EEPROM cells hold.
    if (const auto last = LastProgramWord(image)) {
        if (*last >= Pic688Words)
            return {TPicChip::Larger,
                    Fill(Tr("слова программы до %1, за 4K слов PIC16F688"), {WordAddress(*last)})};
        if (*last >= Pic676Words)
            return {TPicChip::Pic16F688,
                    Fill(Tr("слова программы до %1, за 1K слов PIC16F676"), {WordAddress(*last)})};
        // The last word is at most 0x3FF by now. A program that ends there without a retlw proves
        // nothing, and the block decides.
        if (*last == OsccalWord && IsRetlw(image, OsccalWord))
            return {TPicChip::Pic16F676,
                    Fill(Tr("слово %1 — retlw калибровки OSCCAL"), {WordAddress(OsccalWord)})};
    }
    const TImageCells cells = CellsOfImage(image);
    // An erased EEPROM tells nothing; a block does.
    if (!AnyHeld(cells, 0, FirstFillCell) || AllErased(cells, 0, FirstFillCell))
        return {};
    // Cells 16–23 that are all absent count like erased ones. A mix of FF and absent cells does
    // not, and gives the PIC16F688.
    if (!AnyHeld(cells, 16, CellCount) || AllErased(cells, 16, CellCount))
        return {TPicChip::Pic16F676, Tr("ячейки 16–23 стёрты, как их оставляет прошивка 4")};
    return {TPicChip::Pic16F688, Tr("в ячейках 16–23 округление прошивки 5")};
}

int FirmwareVersionOf(TPicChip chip)
{
    return chip == TPicChip::Pic16F676 ? 4 : chip == TPicChip::Pic16F688 ? 5 : 0;
}

std::string ChipFindingText(const TChipFinding& finding)
{
    switch (finding.Chip) {
    case TPicChip::Pic16F676:
        return Fill(Tr("PIC16F676, прошивка 4 (%1)"), {finding.Evidence});
    case TPicChip::Pic16F688:
        return Fill(Tr("PIC16F688, прошивка 5 (%1)"), {finding.Evidence});
    case TPicChip::Larger:
        return Fill(Tr("не PIC16F676 и не PIC16F688 (%1)"), {finding.Evidence});
    // Leaves the switch for the text below, as this finding has no evidence to show. With no
    // default label, a compiler can warn about an enumerator added without a case.
    case TPicChip::Unknown:
        break;
    }
    return Tr("PIC16F676 или PIC16F688: по файлу не понять");
}

std::vector<std::string> Firmware5OnlySettings(const TParamBlock& block, const THexImage& firmware)
{
    std::vector<std::string> settings;
    // The update period is a word with its high byte first: 200 is 00 in cell 6 and C8 in cell 7.
    // Any other period, even one that is not 1000, is not reported.
    if ((block.Cells[6] << 8 | block.Cells[7]) == Firmware5Update)
        settings.push_back(
            Fill(Tr("обновление %1 циклов, рекомендованное для прошивки 5 (для прошивки 4 — %2)"),
                 {std::to_string(Firmware5Update), std::to_string(Firmware4Update)}));
    // Used for its cells 16–23, which are what the file would keep under firmware 4. If the file
    // lacks them they read FF, so a block with FF there adds no item.
    const TParamBlock kept = Firmware4Block(block, firmware);
    if (!std::equal(block.Cells.begin() + 16, block.Cells.end(), kept.Cells.begin() + 16)) {
        std::string held;
        for (std::size_t n = 16; n < CellCount; ++n)
            held += (n > 16 ? " " : "") + HexDigits(kept.Cells[n], 2);
        settings.push_back(
            Fill(Tr("округление в ячейках 16–23, которого прошивка 4 не делает (в файле там %1)"), {held}));
    }
    return settings;
}

// Each setting starts a new line after the heading. An empty list would leave the heading ending
// in its colon, so callers should have at least one item.
std::string Firmware5OnlyNote(const TChipFinding& finding, const std::vector<std::string>& settings)
{
    std::string note =
        Fill(Tr("В файле %1. В блоке то, чем пользуется только прошивка 5:"), {ChipFindingText(finding)});
    for (const std::string& setting : settings)
        note += "\n– " + setting;
    return note;
}

// The block is taken by value, so the caller's own stays as it was. The update 1000 is 0x03E8,
// that is 03 in cell 6 and E8 in cell 7; cells 0–5 and 8–15 pass through.
TParamBlock Firmware4Block(TParamBlock block, const THexImage& firmware)
{
    block.Cells[6] = static_cast<std::uint8_t>(Firmware4Update >> 8);
    block.Cells[7] = static_cast<std::uint8_t>(Firmware4Update & 0xFF);
    const TImageCells cells = CellsOfImage(firmware);
    for (std::size_t n = 16; n < CellCount; ++n)
        block.Cells[n] = cells[n].value_or(0xFF);
    return block;
}

THexImage PatchFirmware(const THexImage& firmware, const TParamBlock& block)
{
    // Must be the first check, because First and Last need at least one byte.
    if (firmware.Empty())
        throw TReadError(Tr("В файле нет ни одного байта данных: это не прошивка"));
    RefuseForeignData(firmware);
    // Reached when the data start in PIC16 memory but run beyond it; data wholly above were
    // refused just before, with a message of their own.
    if (const std::uint32_t last = firmware.Last(); last >= EepromEnd)
        throw TReadError(Fill(
            Tr("В файле есть данные по адресу %1, выше области EEPROM (до 0x43FF): это не прошивка PIC16"),
            {HexAddress(last)}));
    // The lowest address is enough to show that there is no program. A file that starts at 0x4200
    // or above is worded as EEPROM data, one that starts between 0x4000 and 0x41FF more generally.
    if (firmware.First() >= ProgramMemoryEnd)
        throw TReadError(
            Tr(firmware.First() >= EepromHexAddress
                   ? "В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM"
                   : "В файле нет памяти программ: это не прошивка"));
    if (const auto last = LastProgramWord(firmware); last && *last >= Pic688Words)
        throw TReadError(Fill(Tr("В файле есть слова программы до адреса %1, за памятью PIC16F688 (4K слов, "
                                 "до 0x0FFF): это прошивка для другого, большего PIC"),
                              {WordAddress(*last)}));
    // Visits the odd addresses, which are the high bytes, from 0x4200 up. A run at 0x4200 starts
    // with 0x4201; a run that ends below 0x4200 fails the length test at once. No upper limit is
    // needed, since data from 0x4400 on were refused above.
    for (const auto& [start, bytes] : firmware.Runs())
        for (std::uint32_t a = std::max(start, EepromHexAddress) | 1u; a - start < bytes.size(); a += 2)
            if (bytes[a - start] != 0)
                throw TReadError(Fill(
                    Tr("В области EEPROM по адресу %1 старший байт %2 не равен 00: это не прошивка PIC16"),
                    {HexAddress(a), HexDigits(bytes[a - start], 2)}));

    // The fill cells are no part of the block: what the firmware keeps there stays.
    TParamBlock written = block;
    // Read from the firmware before the put below, which overwrites all 24 cells, the fill cells
    // included.
    const TImageCells held = CellsOfImage(firmware);
    for (std::size_t n = FirstFillCell; n < FirstFillCell + FillCellCount; ++n)
        written.Cells[n] = held[n].value_or(0);
    THexImage patched = firmware;
    // EepromImage yields one run of 48 bytes, so the first run is the whole block. The temporary
    // image lives until the statement ends, which keeps those bytes valid during Put.
    patched.Put(EepromHexAddress, EepromImage(written).Runs().begin()->second);
    return patched;
}

TParamBlock BlockFromHex(const THexImage& image)
{
    const TImageCells cells = CellsOfImage(image);
    // Tested before the cells are read one by one, because FF is a valid byte there and an
    // unwritten EEPROM would pass as a block.
    if (AllErased(cells, 0, CellCount))
        throw TReadError(Tr("Все ячейки 0–23 равны FF — в файле нет блока: EEPROM не записана"));
    TParamBlock block;
    for (std::size_t n = 0; n < CellCount; ++n) {
        const std::uint32_t address = EepromHexAddress + 2 * static_cast<std::uint32_t>(n);
        // The low byte is required, while a missing high byte is accepted and just a non-zero one
        // is refused.
        const auto low = image.At(address);
        if (!low) {
            // Data wholly above PIC16 memory also show up as a missing cell 0, so this gives the
            // more telling message first. An empty image goes on to the one below.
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

// Now stays optional, so a cell the firmware lacks counts as changed even if its new value is 00.
// Images from PatchFirmware hold all 24 cells, and the 0 is then not needed.
TPatchCells ComparePatch(const THexImage& firmware, const THexImage& patched)
{
    const TImageCells now = CellsOfImage(firmware);
    const TImageCells then = CellsOfImage(patched);
    TPatchCells cells;
    for (std::size_t n = 0; n < CellCount; ++n)
        cells[n] = {now[n], then[n].value_or(0)};
    return cells;
}

// Two cells make a word, so cells 6 and 7 both give index 3, the update period. The cell must be
// below 24, as there are twelve names. They are translated at the call, so the text follows the
// current language.
std::string CellFieldName(std::size_t cell)
{
    static const char* const names[] = {"A",
                                        "B",
                                        "C",
                                        "Обновление",
                                        "Мигание, нижняя граница",
                                        "Мигание, верхняя граница",
                                        "не используется",
                                        "не используется",
                                        "Пропорциональное, коэффициент",
                                        "Для больших перепадов, коэффициент",
                                        "Для больших перепадов, шаг",
                                        "Ступенчатое, шаг"};
    return Tr(names[cell / 2]);
}

namespace {

// UTF-8 continuation bytes take no room of their own in a terminal's column.
std::size_t Characters(const std::string& text)
{
    // Each character has one byte that is not of the form 10xxxxxx, and those are counted:
    // "Ячейка" is 12 bytes but 6 characters.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Text wider than the column comes back whole; the test also keeps the unsigned difference from
// wrapping into a huge count.
std::string PadRight(const std::string& text, std::size_t width)
{
    const std::size_t chars = Characters(text);
    return text + std::string(chars < width ? width - chars : 0, ' ');
}

} // namespace

std::string PatchChangeCountText(const TPatchCells& cells)
{
    const auto changed =
        std::count_if(cells.begin(), cells.end(), [](const TPatchCell& c) { return c.Changed(); });
    if (changed == 0)
        return Tr("Ни одна ячейка не изменится");
    return Fill(Tr("Изменятся ячеек: %1 из %2"), {std::to_string(changed), std::to_string(CellCount)});
}

std::string PatchComparisonText(const TPatchCells& cells)
{
    const std::string headers[] = {Tr("Ячейка"), Tr("В файле"), Tr("Будет"), Tr("Поле")};
    // Each column as wide as its header, at least two digits and a mark, and two blanks after it.
    std::size_t widths[3] = {};
    // The minimum of 4 fits a marked value such as "3C *". The header "Ячейка" has 6 characters,
    // so its column is 8 wide.
    for (std::size_t i = 0; i < 3; ++i)
        widths[i] = std::max<std::size_t>(Characters(headers[i]), 4) + 2;
    std::string text = PadRight(headers[0], widths[0]) + PadRight(headers[1], widths[1]) +
                       PadRight(headers[2], widths[2]) + headers[3] + "\n";
    for (std::size_t n = 0; n < CellCount; ++n) {
        const TPatchCell& c = cells[n];
        // Two dashes stand for a byte the file does not have, which differs from a held 00.
        const std::string now = c.Now ? HexDigits(*c.Now, 2) : "--";
        const std::string marked = HexDigits(c.New, 2) + (c.Changed() ? " *" : "");
        text += PadRight(std::to_string(n), widths[0]) + PadRight(now, widths[1]) +
                PadRight(marked, widths[2]) + CellFieldName(n) + "\n";
    }
    return text + PatchChangeCountText(cells) + "\n";
}
