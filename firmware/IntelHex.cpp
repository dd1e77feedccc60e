#include "IntelHex.h"

#include <array>
#include <vector>

namespace {

[[noreturn]] void Refuse(int line, const std::string& what)
{
    throw THexError("Строка " + std::to_string(line) + ": " + what, line);
}

std::string Hex2(unsigned value)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    return {Digits[(value >> 4) & 0xFu], Digits[value & 0xFu]};
}

// Four digits within the first 64 KiB, eight above.
std::string HexAddress(std::uint32_t address)
{
    std::string text = "0x";
    for (int shift = address > 0xFFFF ? 28 : 12; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(address >> shift) & 0xFu];
    return text;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// One record's bytes from its hex digits; every check that needs no earlier record.
std::vector<std::uint8_t> DecodeRecord(std::string_view line, std::size_t column, int lineNo)
{
    if (line[0] != ':')
        Refuse(lineNo, "запись должна начинаться с двоеточия");
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 1; i < line.size(); i += 2) {
        const int high = DigitValue(line[i]);
        if (high < 0)
            Refuse(lineNo, "недопустимый символ в позиции " + std::to_string(column + i));
        if (i + 1 == line.size())
            Refuse(lineNo, "нечётное число шестнадцатеричных цифр");
        const int low = DigitValue(line[i + 1]);
        if (low < 0)
            Refuse(lineNo, "недопустимый символ в позиции " + std::to_string(column + i + 1));
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    if (bytes.size() < 5)
        Refuse(lineNo, "запись слишком короткая");
    const std::size_t count = bytes[0];
    if (bytes.size() != count + 5)
        Refuse(lineNo, "число байтов данных " + std::to_string(count) + " не совпадает с длиной записи (" +
                           std::to_string(bytes.size() - 5) + ")");
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        sum += bytes[i];
    const unsigned expected = (0x100u - (sum & 0xFFu)) & 0xFFu;
    if (bytes.back() != expected)
        Refuse(lineNo,
               "неверная контрольная сумма " + Hex2(bytes.back()) + ", должна быть " + Hex2(expected));
    return bytes;
}

std::string Record(std::uint16_t offset, std::uint8_t type, const std::uint8_t* data, std::size_t count)
{
    std::string line =
        ":" + Hex2(static_cast<unsigned>(count)) + Hex2(offset >> 8u) + Hex2(offset & 0xFFu) + Hex2(type);
    unsigned sum = static_cast<unsigned>(count) + (offset >> 8u) + (offset & 0xFFu) + type;
    for (std::size_t i = 0; i < count; ++i) {
        line += Hex2(data[i]);
        sum += data[i];
    }
    return line + Hex2((0x100u - (sum & 0xFFu)) & 0xFFu) + "\r\n";
}

} // namespace

THexImage ReadIntelHex(std::string_view text)
{
    THexImage image;
    std::uint32_t base = 0;
    bool segmented = false; // type 02 wraps offsets within 64 KiB; type 04 does not
    bool ended = false;
    int lastRecordLine = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t eol = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        pos = eol == std::string_view::npos ? text.size() : eol + 1;
        ++lineNo;

        std::size_t column = 1;
        while (!line.empty() && IsBlank(line.front())) {
            line.remove_prefix(1);
            ++column;
        }
        while (!line.empty() && IsBlank(line.back()))
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (ended)
            Refuse(lineNo, "запись после записи конца файла");
        lastRecordLine = lineNo;

        const std::vector<std::uint8_t> bytes = DecodeRecord(line, column, lineNo);
        const std::size_t count = bytes[0];
        const std::uint32_t offset = (bytes[1] << 8u) | bytes[2];
        const std::uint8_t type = bytes[3];
        const std::uint8_t* data = bytes.data() + 4;
        const auto needCount = [&](std::size_t n) { // n is 2 or 4, so "байта" fits
            if (count != n)
                Refuse(lineNo, "запись типа " + Hex2(type) + " должна нести " + std::to_string(n) +
                                   " байта данных, а не " + std::to_string(count));
        };
        switch (type) {
        case 0x00:
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint32_t address = segmented ? base + ((offset + i) & 0xFFFFu)
                                                        : base + offset + static_cast<std::uint32_t>(i);
                const auto [at, inserted] = image.emplace(address, data[i]);
                if (!inserted && at->second != data[i])
                    Refuse(lineNo, "по адресу " + HexAddress(address) + " уже записан байт " +
                                       Hex2(at->second) + ", а здесь " + Hex2(data[i]));
            }
            break;
        case 0x01:
            if (count != 0)
                Refuse(lineNo, "запись конца файла не должна нести данных");
            ended = true;
            break;
        case 0x02:
            needCount(2);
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
            Refuse(lineNo, "неизвестный тип записи " + Hex2(type));
        }
    }
    if (!ended) {
        if (lastRecordLine == 0)
            throw THexError("Нет ни одной записи Intel HEX");
        Refuse(lastRecordLine, "за последней записью нет записи конца файла (:00000001FF)");
    }
    return image;
}

std::string WriteIntelHex(const THexImage& image)
{
    std::string out = ":020000040000FA\r\n";
    std::uint32_t page = 0;
    std::array<std::uint8_t, 16> data{};
    for (auto it = image.begin(); it != image.end();) {
        const std::uint32_t start = it->first;
        if ((start >> 16) != page) {
            page = start >> 16;
            const std::uint8_t upper[2] = {static_cast<std::uint8_t>(page >> 8),
                                           static_cast<std::uint8_t>(page)};
            out += Record(0, 0x04, upper, 2);
        }
        // Records end at 16-byte boundaries, as gpasm writes them; so none crosses a 64 KiB page.
        std::size_t count = 0;
        do {
            data[count++] = it->second;
            ++it;
        } while (it != image.end() && it->first == start + count && (it->first & 0xFu) != 0);
        out += Record(static_cast<std::uint16_t>(start & 0xFFFFu), 0x00, data.data(), count);
    }
    return out + ":00000001FF\r\n";
}
