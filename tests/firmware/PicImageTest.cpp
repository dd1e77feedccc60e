/*
 * Checks how a block of 24 parameter cells is placed into a PIC16 firmware image, read back out of
 * it, and compared before and after. Firmware comes from HEX fixtures, and the block mostly from
 * the worked example or a seeded random generator. Tests then damage copies of these images, one
 * property at a time, to reach each refusal or each way of telling the chip. The addresses are
 * byte addresses, two per program or EEPROM word with the low byte first, so cell n lies at 0x4200
 * + 2n and its high byte follows it.
 */
#include "PicImage.h"
#include "BlockReader.h"
#include "CheckInput.h"
#include "Files.h"
#include "InEnglish.h"
#include "ParamBlock.h"
#include "WorkedExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// Assembled by gpasm at build time from tests/firmware/fixtures.
std::string Fixture(const char* name)
{
    // Returns the text undecoded, so that it can be compared character by character with the
    // writer's output as well as passed to ReadIntelHex.
    return ReadFileLimited(std::filesystem::path(FIXTURE_DIR) / name, MaxHexFileSize);
}

// The example must pass CheckInput, since BuildParamBlock takes the checked value along with the
// raw input.
TParamBlock WorkedBlock()
{
    const TCalcInput in = WorkedExample(nbHex);
    return BuildParamBlock(in, CheckInput(in).Value());
}

void PutByte(THexImage& image, std::uint32_t address, std::uint8_t byte)
{
    image.Put(address, std::vector<std::uint8_t>{byte});
}

// The image without the bytes at from..to-1.
THexImage Without(const THexImage& image, std::uint32_t from, std::uint32_t to)
{
    THexImage rest;
    for (const auto& [start, bytes] : image.Runs()) {
        const std::uint32_t end = start + static_cast<std::uint32_t>(bytes.size());
        const std::span<const std::uint8_t> all(bytes);
        // Keeps the part of the run before the hole. For a run 0x4200 to 0x422F and a hole 0x420A
        // to 0x420A, first(0x0A) keeps ten bytes; a run that ends before the hole is kept whole,
        // because min picks its own end.
        if (start < from)
            rest.Put(start, all.first(std::min(end, from) - start));
        // Keeps the part after the hole: in the same example it starts at 0x420B, 0x0B bytes into
        // the run. For a run wholly beyond the hole, max picks its own start and nothing is
        // skipped.
        if (end > to)
            rest.Put(std::max(start, to), all.subspan(std::max(start, to) - start));
    }
    return rest;
}

// Fills every cell with an arbitrary byte, fill cells included, so the result need not be a
// meaningful set of settings.
TParamBlock RandomBlock(std::mt19937& random)
{
    TParamBlock block;
    for (auto& cell : block.Cells)
        cell = static_cast<std::uint8_t>(random());
    return block;
}

TEST(EepromImage, IsWhatGpasmWritesForTheSameData)
{
    // Compares text, not images, so record lengths, checksums and line ends must match as well as
    // the bytes.
    EXPECT_EQ(WriteIntelHex(EepromImage(WorkedBlock())), Fixture("eeprom_worked.hex"));
}

TEST(EepromImage, EachCellIsTheLowByteOfItsWord)
{
    TParamBlock block;
    block.Cells[0] = 0x12;
    block.Cells[23] = 0xCD;
    const THexImage image = EepromImage(block);
    // 24 cells of two bytes make 48, from 0x4200 to 0x422F; cell 23 lies at 0x4200 + 46 = 0x422E.
    ASSERT_EQ(image.Size(), 48u);
    EXPECT_EQ(image.First(), 0x4200u);
    EXPECT_EQ(image.Last(), 0x422Fu);
    EXPECT_EQ(image.At(0x4200), 0x12);
    EXPECT_EQ(image.At(0x422E), 0xCD);
    for (std::uint32_t a = 0x4201; a < 0x4230; a += 2)
        EXPECT_EQ(image.At(a), 0) << a;
}

TEST(PatchFirmware, ReplacesTheBlockAndKeepsEveryOtherByte)
{
    std::mt19937 random(7);
    for (const char* name : {"voltmeter688.hex", "voltmeter676.hex"}) {
        const THexImage firmware = ReadIntelHex(Fixture(name));
        for (int round = 0; round < 50; ++round) {
            const TParamBlock block = RandomBlock(random);
            // The patched image goes through HEX text and back, so the writer and reader must also
            // preserve every region of the firmware.
            const THexImage patched = ReadIntelHex(WriteIntelHex(PatchFirmware(firmware, block)));
            // The fill cells carry no value: the firmware's own bytes stay there.
            TParamBlock expected = block;
            // Dereferencing At requires the firmware to hold a byte for each fill cell, so a
            // fixture used here must contain them.
            for (std::size_t n = FirstFillCell; n < FirstFillCell + FillCellCount; ++n)
                expected.Cells[n] = *firmware.At(0x4200 + 2 * std::uint32_t(n));
            EXPECT_EQ(BlockFromHex(patched).Cells, expected.Cells) << name;
            EXPECT_EQ(Without(patched, 0x4200, 0x4230), Without(firmware, 0x4200, 0x4230)) << name;
        }
    }
    // Program memory, ID locations, configuration word and EEPROM after the block are all there.
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter688.hex"));
    // Shows that the fixture really has these regions; if it lacked them, the comparison outside
    // the block would prove nothing about them. Halved, the addresses are word addresses: 0x1FFE
    // is word 0x0FFF and 0x400E is word 0x2007.
    for (std::uint32_t a : {0x0000u, 0x1FFEu, 0x4000u, 0x400Eu, 0x4230u, 0x423Eu})
        EXPECT_TRUE(firmware.At(a)) << a;
    EXPECT_EQ(firmware.At(0x4230), 0x5A);
}

TEST(PatchFirmware, KeepsTheFillCellsTheFirmwareHoldsAndWritesZeroWhereItHasNone)
{
    const TParamBlock block = WorkedBlock();
    const THexImage erasedFill = PatchFirmware(ReadIntelHex(Fixture("voltmeter676.hex")), block);
    THexImage programOnly;
    // One byte of program memory is enough for PatchFirmware to accept the image, which leaves the
    // EEPROM area with nothing to keep.
    PutByte(programOnly, 0x0000, 0x85);
    const THexImage noEeprom = PatchFirmware(programOnly, block);
    for (std::uint32_t n = FirstFillCell; n < FirstFillCell + FillCellCount; ++n) {
        EXPECT_EQ(erasedFill.At(0x4200 + 2 * n), 0xFF) << n;
        EXPECT_EQ(noEeprom.At(0x4200 + 2 * n), 0x00) << n;
    }
}

TEST(ChipOfFirmware, TellsTheChipByWhatTheFileHolds)
{
    const THexImage pic676 = ReadIntelHex(Fixture("voltmeter676.hex"));
    THexImage erasedEeprom = ReadIntelHex(Fixture("voltmeter688.hex"));
    // Overwrites all 24 cells, high bytes included. With the whole block erased, FF in cells 16–23
    // no longer points to firmware 4, so the expected finding is Unknown.
    erasedEeprom.Put(0x4200, std::vector<std::uint8_t>(48, 0xFF));
    erasedEeprom = Without(erasedEeprom, 0x0010, 0x2000); // 1K of program, no OSCCAL word
    THexImage eeprom676 = EepromImage(WorkedBlock());
    // 0x4220 is cell 16, and 16 bytes reach to the end of cell 23; the cells before them keep the
    // worked values.
    eeprom676.Put(0x4220, std::vector<std::uint8_t>(16, 0xFF));
    THexImage noRetlw = pic676;
    // Word 0x03FF takes bytes 0x07FE and 0x07FF, and the opcode is in the high one, so changing
    // that byte alone removes the retlw.
    PutByte(noRetlw, 0x07FF, 0x28); // goto, not retlw: the block still tells
    // The rows also fix which evidence is reported when several kinds agree. The 676 fixture has
    // both the retlw and erased cells 16–23, and the retlw is named; the 688 fixture has both a
    // long program and firmware 5's rounding, and the program's length is named.
    const struct
    {
        const char* name;
        THexImage image;
        TPicChip chip;
        const char* text;
    } cases[] = {
        {"676 with OSCCAL", pic676, TPicChip::Pic16F676,
         "PIC16F676, прошивка 4 (слово 0x03FF — retlw калибровки OSCCAL)"},
        {"676 by its block", noRetlw, TPicChip::Pic16F676,
         "PIC16F676, прошивка 4 (ячейки 16–23 стёрты, как их оставляет прошивка 4)"},
        {"688 by its 4K", ReadIntelHex(Fixture("voltmeter688.hex")), TPicChip::Pic16F688,
         "PIC16F688, прошивка 5 (слова программы до 0x0FFF, за 1K слов PIC16F676)"},
        {"larger PIC", ReadIntelHex(Fixture("larger877.hex")), TPicChip::Larger,
         "не PIC16F676 и не PIC16F688 (слова программы до 0x1800, за 4K слов PIC16F688)"},
        {"EEPROM of firmware 5", EepromImage(WorkedBlock()), TPicChip::Pic16F688,
         "PIC16F688, прошивка 5 (в ячейках 16–23 округление прошивки 5)"},
        {"EEPROM of firmware 4", eeprom676, TPicChip::Pic16F676,
         "PIC16F676, прошивка 4 (ячейки 16–23 стёрты, как их оставляет прошивка 4)"},
        {"erased EEPROM", erasedEeprom, TPicChip::Unknown, "PIC16F676 или PIC16F688: по файлу не понять"},
        {"nothing", {}, TPicChip::Unknown, "PIC16F676 или PIC16F688: по файлу не понять"},
    };
    for (const auto& c : cases) {
        const TChipFinding found = ChipOfFirmware(c.image);
        EXPECT_EQ(found.Chip, c.chip) << c.name;
        EXPECT_EQ(ChipFindingText(found), c.text) << c.name;
    }
}

TEST(Firmware4Block, OffersFirmware4sValuesForWhatOnlyFirmware5Uses)
{
    const THexImage pic676 = ReadIntelHex(Fixture("voltmeter676.hex"));
    const std::vector<std::string> settings = Firmware5OnlySettings(WorkedBlock(), pic676);
    // Stops the test here on a wrong count, because the next lines index both entries.
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0], "обновление 200 циклов, рекомендованное для прошивки 5 (для прошивки 4 — 1000)");
    EXPECT_EQ(settings[1],
              "округление в ячейках 16–23, которого прошивка 4 не делает (в файле там FF FF FF FF "
              "FF FF FF FF)");

    const TParamBlock fw4 = Firmware4Block(WorkedBlock(), pic676);
    for (std::size_t n = 0; n < CellCount; ++n) {
        // Cells 6 and 7 hold the update count, high byte first: firmware 4's 1000 is 0x03E8, hence
        // 03 and E8. Cells 16 to 23 go back to FF as in the file, and the others keep the worked
        // values.
        const int expected = n >= 16 ? 0xFF : n == 6 ? 0x03 : n == 7 ? 0xE8 : WorkedBlock().Cells[n];
        EXPECT_EQ(fw4.Cells[n], expected) << n;
    }
    EXPECT_TRUE(Firmware5OnlySettings(fw4, pic676).empty());
    // Patched with them, the chip reads back as the firmware-4 file it was.
    EXPECT_EQ(ChipOfFirmware(PatchFirmware(pic676, fw4)).Chip, TPicChip::Pic16F676);
}

TEST(PatchFirmware, RefusesWhatIsNotPic16Firmware)
{
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter688.hex"));
    THexImage above = firmware;
    PutByte(above, 0x4400, 0);
    THexImage highByte = firmware;
    // 0x4233 is the high byte of the word at 0x4232, past the block's end at 0x422F, so the
    // refusal shows that the check covers EEPROM words outside the block too.
    PutByte(highByte, 0x4233, 0x01);
    THexImage idOnly;
    PutByte(idOnly, 0x4000, 0x3F);
    THexImage foreign; // as an ARM part's flash is laid out
    // 0x30000 bytes fill three 64 KiB pages, yet the message must give them as one range,
    // 0x08000000 to 0x0802FFFF. The single byte below gets the wording for one address.
    foreign.Put(0x08000000, std::vector<std::uint8_t>(0x30000, 0xFF));
    THexImage oneForeignByte;
    PutByte(oneForeignByte, 0x08000000, 0xFF);
    const struct
    {
        THexImage image;
        const char* message;
    } cases[] = {
        {EepromImage(WorkedBlock()),
         "В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM"},
        {idOnly, "В файле нет памяти программ: это не прошивка"},
        {{}, "В файле нет ни одного байта данных: это не прошивка"},
        {foreign, "Данные файла лежат по адресам 0x08000000–0x0802FFFF, вне памяти PIC16 (до 0x43FF): это "
                  "файл не для PIC16"},
        {above,
         "В файле есть данные по адресу 0x4400, выше области EEPROM (до 0x43FF): это не прошивка PIC16"},
        {oneForeignByte,
         "Данные файла лежат по адресу 0x08000000, вне памяти PIC16 (до 0x43FF): это файл не для PIC16"},
        {highByte, "В области EEPROM по адресу 0x4233 старший байт 01 не равен 00: это не прошивка PIC16"},
        {ReadIntelHex(Fixture("larger877.hex")),
         "В файле есть слова программы до адреса 0x1800, за памятью PIC16F688 (4K слов, до 0x0FFF): это "
         "прошивка для другого, большего PIC"},
    };
    for (const auto& c : cases) {
        try {
            PatchFirmware(c.image, WorkedBlock());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TReadError& e) {
            EXPECT_EQ(e.Message(), c.message);
            // These refusals concern the image as a whole, so no line of the text is named.
            EXPECT_EQ(e.Line(), 0);
        }
    }
}

TEST(BlockFromHex, TakesTheCellsOfAGpasmFirmware)
{
    EXPECT_EQ(BlockFromHex(ReadIntelHex(Fixture("voltmeter688.hex"))).Cells, WorkedBlock().Cells);
    EXPECT_EQ(BlockFromHex(ReadIntelHex(Fixture("eeprom_worked.hex"))).Cells, WorkedBlock().Cells);
}

TEST(BlockFromHex, RefusesAMissingCellOrAWordOfAnotherFamily)
{
    // Removes only the low byte of cell 5 (0x4200 + 2 * 5); its high byte at 0x420B stays, and the
    // cell still counts as missing.
    const THexImage missing = Without(EepromImage(WorkedBlock()), 0x420A, 0x420B);
    THexImage code = EepromImage(WorkedBlock());
    // 0x4211 is the high byte of cell 8, whose low byte is at 0x4210.
    PutByte(code, 0x4211, 0x28);
    THexImage foreign;
    foreign.Put(0x00100000, std::vector<std::uint8_t>(0x100, 0x00));
    TParamBlock erased;
    // EepromImage still writes 00 as each high byte, so this image passes the high-byte check and
    // is refused for its cells alone.
    erased.Cells.fill(0xFF);
    const struct
    {
        THexImage image;
        const char* message;
    } cases[] = {
        {missing, "В файле нет ячейки 5 (адрес 0x420A)"},
        {{}, "В файле нет ячейки 0 (адрес 0x4200)"},
        {foreign, "Данные файла лежат по адресам 0x00100000–0x001000FF, вне памяти PIC16 (до 0x43FF): это "
                  "файл не для PIC16"},
        {code, "Ячейка 8: старший байт по адресу 0x4211 равен 28, а не 00: это не EEPROM PIC16"},
        {EepromImage(erased), "Все ячейки 0–23 равны FF — в файле нет блока: EEPROM не записана"},
    };
    for (const auto& c : cases) {
        try {
            BlockFromHex(c.image);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TReadError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// Each kind of refusal of a firmware or of a block's place in it, worded in English.
TEST_F(InEnglish, PatchFirmwareAndBlockFromHexRefuse)
{
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter688.hex"));
    THexImage above = firmware;
    PutByte(above, 0x4400, 0);
    THexImage highByte = firmware;
    PutByte(highByte, 0x4233, 0x01);
    THexImage idOnly;
    PutByte(idOnly, 0x4000, 0x3F);
    THexImage foreign;
    foreign.Put(0x08000000, std::vector<std::uint8_t>(0x100, 0xFF));
    THexImage oneForeignByte;
    PutByte(oneForeignByte, 0x08000000, 0xFF);
    THexImage code = EepromImage(WorkedBlock());
    PutByte(code, 0x4211, 0x28);
    TParamBlock erased;
    erased.Cells.fill(0xFF);
    // The inner [=] copies the image that the reference names, so each action owns its data. A
    // capture by reference would dangle for temporaries such as EepromImage(WorkedBlock()) by the
    // time the loop runs the action.
    const auto patch = [](const THexImage& image) { return [=] { PatchFirmware(image, WorkedBlock()); }; };
    const auto read = [](const THexImage& image) { return [=] { BlockFromHex(image); }; };
    const struct
    {
        const char* name;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"EEPROM alone", patch(EepromImage(WorkedBlock())),
         "The file has no program memory: this is not firmware, apparently EEPROM data alone"},
        {"ID locations alone", patch(idOnly), "The file has no program memory: this is not firmware"},
        {"no data", patch({}), "The file holds no data at all: this is not firmware"},
        {"another chip's data", patch(foreign),
         "The file's data lie at addresses 0x08000000–0x080000FF, outside a PIC16's memory (up to 0x43FF): "
         "this file is not for a PIC16"},
        {"one byte of another chip", patch(oneForeignByte),
         "The file's data lie at address 0x08000000, outside a PIC16's memory (up to 0x43FF): this file is "
         "not for a PIC16"},
        {"data above the EEPROM", patch(above),
         "The file has data at address 0x4400, above the EEPROM area (up to 0x43FF): this is not PIC16 "
         "firmware"},
        {"a high byte in the EEPROM", patch(highByte),
         "In the EEPROM area the high byte at address 0x4233 is 01, not 00: this is not PIC16 firmware"},
        {"a missing cell", read(Without(EepromImage(WorkedBlock()), 0x420A, 0x420B)),
         "The file has no cell 5 (address 0x420A)"},
        {"a cell's high byte", read(code),
         "Cell 8: the high byte at address 0x4211 is 28, not 00: this is not a PIC16 EEPROM"},
        {"a larger PIC's program", patch(ReadIntelHex(Fixture("larger877.hex"))),
         "The file has program words up to address 0x1800, beyond the PIC16F688's memory (4K words, up to "
         "0x0FFF): this is firmware for another, larger PIC"},
        {"an erased EEPROM", read(EepromImage(erased)),
         "Cells 0–23 are all FF — the file holds no block: the EEPROM is not written"},
        {"another chip's data read", read(foreign),
         "The file's data lie at addresses 0x08000000–0x080000FF, outside a PIC16's memory (up to 0x43FF): "
         "this file is not for a PIC16"},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "accepted: " << c.name;
        } catch (const TReadError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
}

TEST(BlockFromHex, BlockToHexToBlockOverManyBlocks)
{
    std::mt19937 random(11);
    for (int round = 0; round < 1000; ++round) {
        const TParamBlock block = RandomBlock(random);
        // Takes the whole way through HEX text; every cell must return unchanged, whatever its
        // value.
        EXPECT_EQ(ReadBlockText(WriteIntelHex(EepromImage(block))).Cells, block.Cells);
    }
}

} // namespace

namespace {

TEST(ComparePatch, MarksTheCellsThePatchChanges)
{
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter676.hex"));
    const TPatchCells cells = ComparePatch(firmware, PatchFirmware(firmware, WorkedBlock()));
    const std::string text = PatchComparisonText(cells);
    // The header, then one line a cell: number, the file's byte, the new one with its mark, the field.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Ячейка  В файле  Будет  Поле");
    // Finds line n below the header: the loop passes n + 1 line ends, so n = 0 skips just the
    // header. The result has no line end.
    const auto line = [&](int n) {
        std::size_t at = 0;
        for (int i = 0; i <= n; ++i)
            at = text.find('\n', at) + 1;
        return text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(line(0), "0       00       00     A");
    EXPECT_EQ(line(1), "1       1F       0A *   A");
    // The low byte of the update count, 1000 (0x03E8) in the file and 200 (0x00C8) in the block.
    EXPECT_EQ(line(7), "7       E8       C8 *   Обновление");
    EXPECT_EQ(line(12), "12      FF       FF     не используется");
    EXPECT_EQ(line(17), "17      FF       64 *   Пропорциональное, коэффициент");
    EXPECT_TRUE(text.ends_with("Изменятся ячеек: 17 из 24\n")) << text;

    THexImage programOnly;
    PutByte(programOnly, 0x0000, 0x85);
    const TPatchCells fresh = ComparePatch(programOnly, PatchFirmware(programOnly, WorkedBlock()));
    // The image has no byte for cell 0, so Now is empty, the cell counts as changed although the
    // new value is 00, and the table shows -- in place of the old byte.
    EXPECT_FALSE(fresh[0].Now);
    EXPECT_TRUE(fresh[0].Changed());
    EXPECT_NE(PatchComparisonText(fresh).find("\n0       --       00 *   A\n"), std::string::npos);
    EXPECT_EQ(PatchChangeCountText(ComparePatch(firmware, firmware)), "Ни одна ячейка не изменится");
}

} // namespace
