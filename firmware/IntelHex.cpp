/*
 * Turns Intel HEX text into a THexImage and back. Reading takes one line at a time: DecodeRecord
 * checks the record by itself, then ReadIntelHexLines applies it to the state carried between
 * records, which is the base address, the kind of addressing and whether the end record has come.
 * Data go into the image after a check against the bytes already there, so a conflict is reported
 * with its line. Writing walks the image's ordered runs and emits an address record whenever the
 * upper 16 bits of the address change.
 */
#include "IntelHex.h"

#include "Language.h"
#include "TextLines.h"
#include "TextScan.h"

#include <algorithm>
#include <array>

namespace {

std::string Hex2(unsigned value)
{
    return HexDigits(value, 2);
}

void AppendHex2(std::string& out, unsigned value)
{
    out += "0123456789ABCDEF"[(value >> 4) & 0xFu];
    out += "0123456789ABCDEF"[value & 0xFu];
}

// The bytes of one record: count, offset (2), type, data, checksum.
struct TRecord
{
    // The largest count byte, 255, plus the count, two offset bytes, type and checksum.
    std::array<std::uint8_t, 5 + 255> Bytes{};
    std::size_t Size = 0; // as many as the line gives, even beyond what Bytes keeps
};

// One record's bytes from its hex digits; every check that needs no earlier record.
TRecord DecodeRecord(std::string_view line, std::size_t column, int lineNo)
{
    // Needs a non-empty line; the caller skips blank ones first.
    if (line[0] != ':')
        TReadError::AtLine(lineNo, Tr("запись должна начинаться с двоеточия"));
    TRecord record;
    // Column is the 1-based place of the colon in the untrimmed line, so column + i is where the
    // user finds the digit.
    for (std::size_t i = 1; i < line.size(); i += 2) {
        const int high = HexDigitValue(line[i]);
        if (high < 0)
            TReadError::AtLine(lineNo,
                               Fill(Tr("недопустимый символ в позиции %1"), {std::to_string(column + i)}));
        // Must come before the low digit is read, which would otherwise lie past the end of the
        // line.
        if (i + 1 == line.size())
            TReadError::AtLine(lineNo, Tr("нечётное число шестнадцатеричных цифр"));
        const int low = HexDigitValue(line[i + 1]);
        if (low < 0)
            TReadError::AtLine(
                lineNo, Fill(Tr("недопустимый символ в позиции %1"), {std::to_string(column + i + 1)}));
        // Bytes that do not fit are dropped but still counted, so the length message below gives
        // the line's real length.
        if (record.Size < record.Bytes.size())
            record.Bytes[record.Size] = static_cast<std::uint8_t>(high * 16 + low);
        ++record.Size;
    }
    // Also keeps Size - 5 below from wrapping under zero.
    if (record.Size < 5)
        TReadError::AtLine(lineNo, Tr("запись слишком короткая"));
    const std::size_t count = record.Bytes[0];
    // Past this check Size is at most 260, so the loops below stay inside Bytes.
    if (record.Size != count + 5)
        TReadError::AtLine(lineNo, Fill(Tr("число байтов данных %1 не совпадает с длиной записи (%2)"),
                                        {std::to_string(count), std::to_string(record.Size - 5)}));
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < record.Size; ++i)
        sum += record.Bytes[i];
    // The checksum brings the sum of all bytes to 0 modulo 256. For 02 00 00 04 00 00 the sum is
    // 06 and the checksum FA. The outer mask turns 0x100 into 00 when the sum's low byte is 0.
    const unsigned expected = (0x100u - (sum & 0xFFu)) & 0xFFu;
    const unsigned given = record.Bytes[record.Size - 1];
    if (given != expected)
        TReadError::AtLine(
            lineNo, Fill(Tr("неверная контрольная сумма %1, должна быть %2"), {Hex2(given), Hex2(expected)}));
    return record;
}

// The count goes out as one byte, so it must not exceed 255; the callers here pass at most 16.
void AppendRecord(std::string& out, std::uint16_t offset, std::uint8_t type, const std::uint8_t* data,
                  std::size_t count)
{
    const unsigned head[] = {static_cast<unsigned>(count), static_cast<unsigned>(offset >> 8u),
                             offset & 0xFFu, type};
    unsigned sum = 0;
    out += ':';
    for (const unsigned byte : head) {
        AppendHex2(out, byte);
        sum += byte;
    }
    for (std::size_t i = 0; i < count; ++i) {
        AppendHex2(out, data[i]);
        sum += data[i];
    }
    AppendHex2(out, (0x100u - (sum & 0xFFu)) & 0xFFu);
    out += "\r\n";
}

} // namespace

std::string HexAddress(std::uint32_t address)
{
    return "0x" + HexDigits(address, address > 0xFFFF ? 8 : 4);
}

THexImage ReadIntelHexLines(std::span<const std::string_view> lines)
{
    THexImage image;
    std::uint32_t base = 0;
    bool segmented = false; // type 02 wraps offsets within 64 KiB; type 04 does not
    bool ended = false;
    // The line named when the end record is missing; 0 means that no record was found.
    int lastRecordLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        const std::string_view line = lines[i];
        const std::string_view text = TrimBlanks(line, " \t");
        if (text.empty())
            continue;
        // Comes after the blank-line test, so blank lines may follow the end record.
        if (ended)
            TReadError::AtLine(lineNo, Tr("запись после записи конца файла"));
        lastRecordLine = lineNo;

        // The distance between the two views is the number of blanks trimmed: two blanks before
        // the colon give column 3.
        const TRecord record =
            DecodeRecord(text, 1 + static_cast<std::size_t>(text.data() - line.data()), lineNo);
        const std::size_t count = record.Bytes[0];
        const std::uint32_t offset = (record.Bytes[1] << 8u) | record.Bytes[2];
        const std::uint8_t type = record.Bytes[3];
        const std::span<const std::uint8_t> data(record.Bytes.data() + 4, count);
        const auto needCount = [&](std::size_t n) { // n is 2 or 4, so "байта" fits
            if (count != n)
                TReadError::AtLine(lineNo, Fill(Tr("запись типа %1 должна нести %2 байта данных, а не %3"),
                                                {Hex2(type), std::to_string(n), std::to_string(count)}));
        };
        // The check comes before the write, so a repeated equal byte passes and a different one is
        // refused. The unsigned index holds across a wrap: a conflict at address 1 in data from
        // 0xFFFFFFFE gives index 3.
        const auto put = [&](std::uint32_t address, std::span<const std::uint8_t> bytes) {
            if (const auto held = image.FirstDifference(address, bytes))
                TReadError::AtLine(lineNo, Fill(Tr("по адресу %1 уже записан байт %2, а здесь %3"),
                                                {HexAddress(held->first), Hex2(held->second),
                                                 Hex2(bytes[held->first - address])}));
            image.Put(address, bytes);
        };
        switch (type) {
        case 0x00:
            if (segmented) { // the offset wraps within the segment's 64 KiB
                // With offset 0xFFF8 and 16 bytes, eight go to base + 0xFFF8 and eight to base.
                // When nothing wraps the second piece is empty and put does nothing.
                const std::size_t before = std::min<std::size_t>(count, 0x10000 - offset);
                put(base + offset, data.first(before));
                put(base, data.subspan(before));
            } else {
                // Also the case before any address record, with base 0. Data past offset 0xFFFF
                // run on into the next 64 KiB.
                put(base + offset, data);
            }
            break;
        case 0x01:
            if (count != 0)
                TReadError::AtLine(lineNo, Tr("запись конца файла не должна нести данных"));
            // The loop goes on, so that a record after this one is noticed.
            ended = true;
            break;
        case 0x02:
            // Must precede the reads of data[0] and data[1], which a shorter record would not
            // have.
            needCount(2);
            // The value counts 16-byte paragraphs: 0x1000 gives base 0x10000. In type 04 below it
            // is the upper half of the address, so 0x0001 gives the same base.
            base = ((data[0] << 8u) | data[1]) << 4u;
            segmented = true;
            break;
        case 0x04:
            needCount(2);
            base = ((data[0] << 8u) | data[1]) << 16u;
            segmented = false;
            break;
        case 0x03:
        case 0x05: // a start address means nothing to a PIC programmer
            needCount(4);
            break;
        default:
            TReadError::AtLine(lineNo, Fill(Tr("неизвестный тип записи %1"), {Hex2(type)}));
        }
    }
    if (!ended) {
        if (lastRecordLine == 0)
            throw TReadError(Tr("Нет ни одной записи Intel HEX"));
        TReadError::AtLine(lastRecordLine, Tr("за последней записью нет записи конца файла (:00000001FF)"));
    }
    return image;
}

THexImage ReadIntelHex(std::string_view text)
{
    return ReadIntelHexLines(SplitLines(text));
}

std::string WriteIntelHex(const THexImage& image)
{
    std::string out = ":020000040000FA\r\n";
    // A full record takes 45 characters: the colon, 42 digits and the line end. The 64 per run
    // leave room for short records and an address record.
    out.reserve(out.size() + image.Size() / 16 * 45 + image.Runs().size() * 64);
    // Page 0 is already selected by the record that opens the text, so its runs need no other.
    std::uint32_t page = 0;
    for (const auto& [start, bytes] : image.Runs()) {
        if ((start >> 16) != page) {
            page = start >> 16;
            const std::uint8_t upper[2] = {static_cast<std::uint8_t>(page >> 8),
                                           static_cast<std::uint8_t>(page)};
            AppendRecord(out, 0, 0x04, upper, 2);
        }
        // Records end at 16-byte boundaries, as gpasm writes them; a run never crosses a page.
        for (std::size_t i = 0; i < bytes.size();) {
            const std::uint32_t at = start + static_cast<std::uint32_t>(i);
            // A run of 30 bytes at 0x4205 gives records of 11, 16 and 3 bytes, at 0x4205, 0x4210
            // and 0x4220.
            const std::size_t count = std::min<std::size_t>(bytes.size() - i, 16 - (at & 0xFu));
            AppendRecord(out, static_cast<std::uint16_t>(at & 0xFFFFu), 0x00, bytes.data() + i, count);
            i += count;
        }
    }
    return out + ":00000001FF\r\n";
}
