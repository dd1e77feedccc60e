#pragma once

// Intel HEX as PIC programmers load it. Plain C++, no window toolkit; messages are UTF-8, in the current
// language.

#include "HexImage.h"
#include "ReadError.h"
#include "TextLines.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Files above this size are refused before a byte is read.
constexpr std::uintmax_t MaxHexFileSize = 4u * 1024u * 1024u;

// Reads record types 00, 01, 02, 04 (03 and 05 are accepted and ignored); either case, any line
// ends, blanks around a record, blank lines, and a DOS end-of-file mark after the end record.
// Checks every checksum and length, the end record, and that no address is given two different
// bytes. Throws TReadError naming the line.
THexImage ReadIntelHex(std::string_view text);

// The same, for a text handed over in pieces as it is read, so that a large file is never held
// whole. Feed and Finish throw what ReadIntelHex throws, as soon as the line is seen. A reader
// that splits the text itself hands over its lines, without their ends, to FeedLine instead.
class THexReader
{
public:
    void Feed(std::string_view piece);
    void FeedLine(std::string_view line);
    // As many blank lines fed, without a line to hand over for each.
    void SkipBlankLines(int count) { m_lineNo += count; }
    THexImage Finish();

private:
    void PutData(std::uint32_t offset, std::span<const std::uint8_t> data);

    TTextLines m_lines;
    THexImage m_image;
    std::uint32_t m_base = 0;
    bool m_segmented = false; // type 02 wraps offsets within 64 KiB; type 04 does not
    bool m_ended = false;
    int m_lastRecordLine = 0;
    int m_lineNo = 0;
};

// Addresses ascending, at most 16 data bytes per record, ":020000040000FA" first, the end
// record last, CR LF line ends.
std::string WriteIntelHex(const THexImage& image);

// An address as messages show it: "0x" and four digits within the first 64 KiB, eight above.
std::string HexAddress(std::uint32_t address);
