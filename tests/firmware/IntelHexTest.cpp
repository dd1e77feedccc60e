#include "IntelHex.h"

#include <gtest/gtest.h>

#include <random>

namespace {

THexImage Bytes(std::uint32_t start, std::initializer_list<std::uint8_t> bytes)
{
    THexImage image;
    for (std::uint8_t b : bytes)
        image[start++] = b;
    return image;
}

struct AcceptedCase
{
    const char* name;
    const char* text;
    THexImage image;
};

TEST(ReadIntelHex, AcceptsWhatProgrammersWrite)
{
    const AcceptedCase cases[] = {
        {"gpasm's own record", ":020000040000FA\n:0842000012003400AB00CD00F8\n:00000001FF\n",
         Bytes(0x4200, {0x12, 0, 0x34, 0, 0xAB, 0, 0xCD, 0})},
        {"lower case, CR LF, trailing blank lines", ":0842000012003400ab00cd00f8\r\n:00000001ff\r\n\r\n\n",
         Bytes(0x4200, {0x12, 0, 0x34, 0, 0xAB, 0, 0xCD, 0})},
        {"no line end after the end record", ":0100000042BD\n:00000001FF", Bytes(0, {0x42})},
        {"blanks around a record", "  :0100000042BD \t\n:00000001FF", Bytes(0, {0x42})},
        {"linear address moves the page", ":020000040001F9\n:0100100042AD\n:00000001FF",
         Bytes(0x10010, {0x42})},
        {"segment address times 16", ":020000021000EC\n:0100100042AD\n:00000001FF", Bytes(0x10010, {0x42})},
        {"a segment wraps within 64 KiB", ":020000021000EC\n:02FFFF000102FD\n:00000001FF",
         [] {
             THexImage image;
             image[0x1FFFF] = 1;
             image[0x10000] = 2;
             return image;
         }()},
        {"start addresses ignored", ":0400000300001234B3\n:0400000500001234B1\n:0100000042BD\n:00000001FF",
         Bytes(0, {0x42})},
        {"the same byte twice", ":0100000042BD\n:0100000042BD\n:00000001FF", Bytes(0, {0x42})},
        {"an empty image", ":00000001FF\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadIntelHex(c.text), c.image) << c.name;
}

struct RefusedCase
{
    const char* text;
    int line;
    const char* message;
};

TEST(ReadIntelHex, RefusesNamingTheLine)
{
    const RefusedCase cases[] = {
        {":0100000042BD\n0100000042BD\n:00000001FF", 2, "Строка 2: запись должна начинаться с двоеточия"},
        {":0100000042BD\n:01000000G2BD\n:00000001FF", 2, "Строка 2: недопустимый символ в позиции 10"},
        {"  :01000000G2BD\n:00000001FF", 1, "Строка 1: недопустимый символ в позиции 12"},
        {":0100000042B\n:00000001FF", 1, "Строка 1: нечётное число шестнадцатеричных цифр"},
        {":00000001\n", 1, "Строка 1: запись слишком короткая"},
        {":0200000042BC\n:00000001FF", 1, "Строка 1: число байтов данных 2 не совпадает с длиной записи (1)"},
        {":0100000042BC\n:00000001FF", 1, "Строка 1: неверная контрольная сумма BC, должна быть BD"},
        {":0842000012003400AB00CD00F7\r\n:00000001FF\r\n", 1,
         "Строка 1: неверная контрольная сумма F7, должна быть F8"},
        {":00000001FF\n:0100000042BD\n", 2, "Строка 2: запись после записи конца файла"},
        {":0100000042BD\n:0100000043BC\n:00000001FF", 2,
         "Строка 2: по адресу 0x0000 уже записан байт 42, а здесь 43"},
        {":020000040001F9\n:0100100042AD\n:0100100043AC\n:00000001FF", 3,
         "Строка 3: по адресу 0x00010010 уже записан байт 42, а здесь 43"},
        {":0100000042BD\n\n", 1, "Строка 1: за последней записью нет записи конца файла (:00000001FF)"},
        {":0100000642B7\n:00000001FF", 1, "Строка 1: неизвестный тип записи 06"},
        {":0100000401FA\n:00000001FF", 1, "Строка 1: запись типа 04 должна нести 2 байта данных, а не 1"},
        {":03000003000000FA\n:00000001FF", 1, "Строка 1: запись типа 03 должна нести 4 байта данных, а не 3"},
        {":0100000100FE\n", 1, "Строка 1: запись конца файла не должна нести данных"},
        {"\n\n", 0, "Нет ни одной записи Intel HEX"},
    };
    for (const auto& c : cases) {
        try {
            ReadIntelHex(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const THexError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.text;
            EXPECT_EQ(e.Line(), c.line) << c.text;
        }
    }
}

TEST(WriteIntelHex, WritesAsGpasmDoes)
{
    EXPECT_EQ(WriteIntelHex(Bytes(0x4200, {0x12, 0, 0x34, 0, 0xAB, 0, 0xCD, 0})),
              ":020000040000FA\r\n:0842000012003400AB00CD00F8\r\n:00000001FF\r\n");
    EXPECT_EQ(WriteIntelHex({}), ":020000040000FA\r\n:00000001FF\r\n");

    // Records stop at 16-byte boundaries and at gaps; a new page gets its own address record.
    THexImage image;
    for (std::uint32_t a = 0x06; a < 0x16; ++a)
        image[a] = static_cast<std::uint8_t>(a);
    image[0x20] = 0xEE;
    image[0x1FFFF] = 0x01;
    image[0x20000] = 0x02;
    EXPECT_EQ(WriteIntelHex(image), ":020000040000FA\r\n"
                                    ":0A000600060708090A0B0C0D0E0F87\r\n"
                                    ":060010001011121314157B\r\n"
                                    ":01002000EEF1\r\n"
                                    ":020000040001F9\r\n"
                                    ":01FFFF000100\r\n"
                                    ":020000040002F8\r\n"
                                    ":0100000002FD\r\n"
                                    ":00000001FF\r\n");
}

TEST(WriteIntelHex, ReadsBackAsTheSameImage)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        THexImage image;
        const int runs = static_cast<int>(random() % 8);
        for (int r = 0; r < runs; ++r) {
            // Runs near page ends as well as anywhere, so records meet the 64 KiB boundaries.
            std::uint32_t at = random() % 2 ? random() : (random() % 4) * 0x10000u - random() % 40;
            for (std::uint32_t n = random() % 70; n > 0; --n)
                image[at++] = static_cast<std::uint8_t>(random());
        }
        const std::string text = WriteIntelHex(image);
        EXPECT_EQ(ReadIntelHex(text), image) << text;
    }
}

} // namespace
