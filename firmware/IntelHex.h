#pragma once

// Intel HEX as PIC programmers load it. Plain C++, no window toolkit; messages are UTF-8 Russian.

#include "CalcTypes.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// A sparse byte image: byte address -> byte. Addresses are hex-file byte addresses, so a PIC16
// word at word address w is the two bytes 2w (low) and 2w+1 (high).
using THexImage = std::map<std::uint32_t, std::uint8_t>;

// Files above this size are refused before a byte is read.
constexpr std::uintmax_t MaxHexFileSize = 4u * 1024u * 1024u;

// A refusal of a file's content or of an image. Message() is the whole Russian text; Line() is
// the 1-based line it concerns, or 0 when it concerns no single line.
class THexError : public TCalcError
{
public:
    THexError(std::string message, int line = 0) : TCalcError(std::move(message)), m_line(line) {}
    int Line() const { return m_line; }

private:
    int m_line;
};

// Reads record types 00, 01, 02, 04 (03 and 05 are accepted and ignored); either case, LF or
// CR LF, trailing blank lines. Checks every checksum and length, the end record, and that no
// address is given two different bytes. Throws THexError naming the line.
THexImage ReadIntelHex(std::string_view text);

// Addresses ascending, at most 16 data bytes per record, ":020000040000FA" first, the end
// record last, CR LF line ends.
std::string WriteIntelHex(const THexImage& image);
