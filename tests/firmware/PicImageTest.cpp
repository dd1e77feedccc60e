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
    return ReadFileLimited(std::filesystem::path(FIXTURE_DIR) / name, MaxHexFileSize);
}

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
        if (start < from)
            rest.Put(start, all.first(std::min(end, from) - start));
        if (end > to)
            rest.Put(std::max(start, to), all.subspan(std::max(start, to) - start));
    }
    return rest;
}

TParamBlock RandomBlock(std::mt19937& random)
{
    TParamBlock block;
    for (auto& cell : block.Cells)
        cell = static_cast<std::uint8_t>(random());
    return block;
}

TEST(EepromImage, IsWhatGpasmWritesForTheSameData)
{
    EXPECT_EQ(WriteIntelHex(EepromImage(WorkedBlock())), Fixture("eeprom_worked.hex"));
}

TEST(EepromImage, EachCellIsTheLowByteOfItsWord)
{
    TParamBlock block;
    block.Cells[0] = 0x12;
    block.Cells[23] = 0xCD;
    const THexImage image = EepromImage(block);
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
            const THexImage patched = ReadIntelHex(WriteIntelHex(PatchFirmware(firmware, block)));
            EXPECT_EQ(BlockFromHex(patched).Cells, block.Cells) << name;
            EXPECT_EQ(Without(patched, 0x4200, 0x4230), Without(firmware, 0x4200, 0x4230)) << name;
        }
    }
    // Program memory, ID locations, configuration word and EEPROM after the block are all there.
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter688.hex"));
    for (std::uint32_t a : {0x0000u, 0x1FFEu, 0x4000u, 0x400Eu, 0x4230u, 0x423Eu})
        EXPECT_TRUE(firmware.At(a)) << a;
    EXPECT_EQ(firmware.At(0x4230), 0x5A);
}

TEST(PatchFirmware, RefusesWhatIsNotPic16Firmware)
{
    const THexImage firmware = ReadIntelHex(Fixture("voltmeter688.hex"));
    THexImage above = firmware;
    PutByte(above, 0x4400, 0);
    THexImage highByte = firmware;
    PutByte(highByte, 0x4233, 0x01);
    THexImage idOnly;
    PutByte(idOnly, 0x4000, 0x3F);
    THexImage foreign; // as an ARM part's flash is laid out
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
    };
    for (const auto& c : cases) {
        try {
            PatchFirmware(c.image, WorkedBlock());
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TReadError& e) {
            EXPECT_EQ(e.Message(), c.message);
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
    const THexImage missing = Without(EepromImage(WorkedBlock()), 0x420A, 0x420B);
    THexImage code = EepromImage(WorkedBlock());
    PutByte(code, 0x4211, 0x28);
    THexImage foreign;
    foreign.Put(0x00100000, std::vector<std::uint8_t>(0x100, 0x00));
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
        EXPECT_EQ(ReadBlockText(WriteIntelHex(EepromImage(block))).Cells, block.Cells);
    }
}

} // namespace
