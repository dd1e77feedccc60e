/*
 * Builds a temporary file name around the given one, cutting the middle part so that the whole
 * stays within 255 bytes.
 */
#include "TemporaryName.h"

#include <random>

namespace {

constexpr std::size_t MaxNameBytes = 255;

std::string RandomSuffix()
{
    thread_local std::mt19937 engine{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, ' ');
    for (char& c : suffix)
        c = Letters[engine() % (sizeof Letters - 1)];
    return suffix;
}

} // namespace

std::string TemporaryName(std::string_view name)
{
    // A name within 255 bytes of UTF-8 is also within 255 UTF-16 units, Windows' own limit.
    constexpr std::size_t Room = MaxNameBytes - std::char_traits<char>::length("..xxxxxxxx.tmp");
    if (name.size() > Room) {
        std::size_t cut = Room;
        // The 14 added bytes leave 241. When byte 241 continues a UTF-8 character, the cut moves
        // back to that character's first byte.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name = name.substr(0, cut);
    }
    return "." + std::string(name) + "." + RandomSuffix() + ".tmp";
}
