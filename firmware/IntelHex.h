#pragma once

// Intel HEX as PIC programmers load it. Plain C++, no window toolkit; messages are UTF-8, in the current
// language.

#include "HexImage.h"
#include "ReadError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Files above this size are refused before a byte is read.
constexpr std::uintmax_t MaxHexFileSize = 4u * 1024u * 1024u;

// Reads record types 00, 01, 02, 04 (03 and 05 are accepted and ignored); either case, any line
// ends, blanks around a record, blank lines, and a DOS end-of-file mark after the end record.
// Checks every checksum and length, the end record, and that no address is given two different
// bytes. Throws TReadError naming the line.
THexImage ReadIntelHex(std::string_view text);

// The same for a text SplitLines has split, so that a caller that looks at its lines first splits
// them only once.
THexImage ReadIntelHexLines(std::span<const std::string_view> lines);

// Addresses ascending, at most 16 data bytes per record, ":020000040000FA" first, the end
// record last, CR LF line ends.
std::string WriteIntelHex(const THexImage& image);

// An address as messages show it: "0x" and four digits within the first 64 KiB, eight above.
std::string HexAddress(std::uint32_t address);
