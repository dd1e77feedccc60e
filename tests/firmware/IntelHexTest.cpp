/*
 * Checks the Intel HEX reader and writer, apart and against each other. Tables of texts drive the
 * reader: accepted ones are compared with an image built by hand, refused ones with the exact
 * message and line number. The writer is compared with literal text, and then random images are
 * written and read back, which must give an equal image. Russian wording is expected by default;
 * the one test on the InEnglish fixture switches the language for its own duration.
 */
#include "IntelHex.h"

#include "InEnglish.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

THexImage Bytes(std::uint32_t start, std::initializer_list<std::uint8_t> bytes)
{
    THexImage image;
    image.Put(start, std::vector<std::uint8_t>(bytes));
    return image;
}

// Takes the first image by value, so the runs are added to a copy and the caller's image stays as
// it was.
THexImage Joined(THexImage image, const THexImage& more)
{
    for (const auto& [start, bytes] : more.Runs())
        image.Put(start, bytes);
    return image;
}

struct AcceptedCase
{
    const char* name;
    const char* text;
    THexImage image;
};

const std::vector<AcceptedCase>& AcceptedCases()
{
    // A record is count, address, type, data and a checksum that brings the sum of its bytes to 0
    // modulo 256: for :0100000042BD, 01 + 42 = 43 and 100 - 43 = BD. A linear base of 0001 is
    // shifted by 16 bits and a segment base of 1000 is multiplied by 16, so both give 0x10000.
    // They differ at offset FFFF: with a segment the second byte wraps back to 0x10000, with a
    // linear base it goes on to 0x20000.
    static const std::vector<AcceptedCase> cases = {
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
         Joined(Bytes(0x1FFFF, {1}), Bytes(0x10000, {2}))},
        {"a linear record runs on into the next page", ":020000040001F9\n:02FFFF000102FD\n:00000001FF",
         Bytes(0x1FFFF, {1, 2})},
        {"start addresses ignored", ":0400000300001234B3\n:0400000500001234B1\n:0100000042BD\n:00000001FF",
         Bytes(0, {0x42})},
        {"the same byte twice", ":0100000042BD\n:0100000042BD\n:00000001FF", Bytes(0, {0x42})},
        {"an empty image", ":00000001FF\n", {}},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF:0100000042BD\r\n:00000001FF\r\n", Bytes(0, {0x42})},
        {"CR alone ends a line", ":0100000042BD\r:00000001FF\r", Bytes(0, {0x42})},
        {"a DOS end-of-file mark after the end record", ":0100000042BD\r\n:00000001FF\r\n\x1A",
         Bytes(0, {0x42})},
        {"the mark on the end record's line, anything after it", ":0100000042BD\n:00000001FF\x1A:0100\n",
         Bytes(0, {0x42})},
        {"blank lines after the end record", ":0100000042BD\n:00000001FF\n\n \t\r\n\r\n", Bytes(0, {0x42})},
    };
    return cases;
}

TEST(ReadIntelHex, AcceptsWhatProgrammersWrite)
{
    for (const auto& c : AcceptedCases())
        EXPECT_EQ(ReadIntelHex(c.text), c.image) << c.name;
}

// The line is counted from 1; 0 means that there is no record to point at.
struct RefusedCase
{
    const char* text;
    int line;
    const char* message;
};

const std::vector<RefusedCase>& RefusedCases()
{
    static const std::vector<RefusedCase> cases = {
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
        {":0100000042BD\r\r:0100000042BC\n:00000001FF", 3,
         "Строка 3: неверная контрольная сумма BC, должна быть BD"},
        {":0100000042BD\n\x1A:00000001FF\n", 1,
         "Строка 1: за последней записью нет записи конца файла (:00000001FF)"},
        // Empty lines of every ending, first and between records, each counted as a line.
        {"\n\r\n\r\r\n:0100000042BC\n:00000001FF", 5,
         "Строка 5: неверная контрольная сумма BC, должна быть BD"},
        {":0100000042BD\r\r\n\n\r:00000001FF\n:0100000042BD\n", 6,
         "Строка 6: запись после записи конца файла"},
        // A byte order mark counts only at the very start, not after an empty first line.
        {"\n\xEF\xBB\xBF:00000001FF\n", 2, "Строка 2: запись должна начинаться с двоеточия"},
    };
    return cases;
}

// The refusal's message and line, or "accepted".
template <typename Read> std::string Outcome(Read&& read)
{
    try {
        read();
        return "accepted";
    } catch (const TReadError& e) {
        // Joins Line() and Message() so that one comparison covers both; the message repeats the
        // number in its own wording.
        return "line " + std::to_string(e.Line()) + ": " + e.Message();
    }
}

TEST(ReadIntelHex, RefusesNamingTheLine)
{
    for (const auto& c : RefusedCases())
        EXPECT_EQ(Outcome([&] { ReadIntelHex(c.text); }), "line " + std::to_string(c.line) + ": " + c.message)
            << c.text;
}

// Each kind of refusal, worded in English, still naming the line.
TEST_F(InEnglish, ReadIntelHexRefuses)
{
    const struct
    {
        const char* text;
        const char* outcome;
    } cases[] = {
        {":0100000042BD\n0100000042BD\n:00000001FF", "line 2: Line 2: a record must start with a colon"},
        {":0100000042BD\n:01000000G2BD\n:00000001FF", "line 2: Line 2: invalid character at position 10"},
        {":0100000042B\n:00000001FF", "line 1: Line 1: odd number of hex digits"},
        {":00000001\n", "line 1: Line 1: the record is too short"},
        {":0200000042BC\n:00000001FF",
         "line 1: Line 1: the data byte count 2 does not match the record's length (1)"},
        {":0100000042BC\n:00000001FF", "line 1: Line 1: wrong checksum BC, should be BD"},
        {":00000001FF\n:0100000042BD\n", "line 2: Line 2: a record after the end-of-file record"},
        {":020000040001F9\n:0100100042AD\n:0100100043AC\n:00000001FF",
         "line 3: Line 3: address 0x00010010 already holds byte 42, this record gives 43"},
        {":0100000042BD\n\n",
         "line 1: Line 1: the last record is not followed by an end-of-file record (:00000001FF)"},
        {":0100000642B7\n:00000001FF", "line 1: Line 1: unknown record type 06"},
        {":0100000401FA\n:00000001FF", "line 1: Line 1: a record of type 04 must carry 2 data bytes, not 1"},
        {":0100000100FE\n", "line 1: Line 1: the end-of-file record must carry no data"},
        {"\n\n", "line 0: There is no Intel HEX record"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcome([&] { ReadIntelHex(c.text); }), c.outcome) << c.text;
}

TEST(WriteIntelHex, WritesAsGpasmDoes)
{
    EXPECT_EQ(WriteIntelHex(Bytes(0x4200, {0x12, 0, 0x34, 0, 0xAB, 0, 0xCD, 0})),
              ":020000040000FA\r\n:0842000012003400AB00CD00F8\r\n:00000001FF\r\n");
    // Even an empty image gets the address record for page 0 before the end record.
    EXPECT_EQ(WriteIntelHex({}), ":020000040000FA\r\n:00000001FF\r\n");

    // Records stop at 16-byte boundaries and at gaps; a new page gets its own address record.
    THexImage image = Bytes(0x20, {0xEE});
    // Fills 0x06 to 0x15 with bytes equal to their addresses. The boundary at 0x10 splits them
    // into records of 0x0A and 6 bytes, and the gap from 0x16 to 0x1F keeps the byte at 0x20 in a
    // record of its own.
    for (std::uint32_t a = 0x06; a < 0x16; ++a)
        image.Put(a, std::vector<std::uint8_t>{static_cast<std::uint8_t>(a)});
    // One Put across a page end: 0x01 falls on 0x1FFFF and 0x02 on 0x20000, so address records for
    // pages 1 and 2 are both expected.
    image.Put(0x1FFFF, std::vector<std::uint8_t>{0x01, 0x02});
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
        // Where the page factor below is 0, the subtraction wraps: 0 - 39 becomes 0xFFFFFFD9, so
        // some runs start just under the top of the address space and may pass over it to address
        // 0.
        for (int r = 0; r < runs; ++r) {
            // Runs near page ends as well as anywhere, so records meet the 64 KiB boundaries.
            std::uint32_t at = random() % 2 ? random() : (random() % 4) * 0x10000u - random() % 40;
            std::vector<std::uint8_t> bytes(random() % 70);
            for (auto& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
            // Runs may overlap, and the later bytes replace the earlier ones. The image therefore
            // holds one value per address, and the text written from it does not meet the reader's
            // refusal of two different bytes at one address.
            image.Put(at, bytes);
        }
        const std::string text = WriteIntelHex(image);
        EXPECT_EQ(ReadIntelHex(text), image) << text;
    }
}

} // namespace
