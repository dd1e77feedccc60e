// The hex reader and the block reader, handed the text in pieces as a file arrives from a pipe,
// must answer as they do whole: the same image or block, or the same refusal.
#include "BlockReader.h"
#include "HexOutcome.h"

#include <functional>
#include <vector>

namespace {

// The text cut into pieces of random sizes, from one byte to more than the whole; the same text
// is always cut the same way, so a finding replays.
NO_COVERAGE std::vector<std::string_view> Pieces(std::string_view text)
{
    std::uint64_t state = std::hash<std::string_view>{}(text);
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size();) {
        // splitmix64: one step per piece, no generator to seed for each input
        std::uint64_t random = (state += 0x9E3779B97F4A7C15u);
        random = (random ^ (random >> 30)) * 0xBF58476D1CE4E5B9u;
        random = (random ^ (random >> 27)) * 0x94D049BB133111EBu;
        random ^= random >> 31;
        const std::size_t size = 1 + random % (std::size_t(2) << ((random >> 59) % 17));
        pieces.push_back(text.substr(at, size));
        at += size;
    }
    return pieces;
}

} // namespace

extern "C" NO_COVERAGE int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> pieces = Pieces(text);

    const auto hexWhole = OutcomeOf([&] { return ReadIntelHex(text); });
    const auto hexPieces = OutcomeOf([&] {
        THexReader reader;
        for (const std::string_view piece : pieces)
            reader.Feed(piece);
        return reader.Finish();
    });
    FUZZ_CHECK(hexPieces == hexWhole);

    const auto blockWhole = OutcomeOf([&] { return ReadBlockText(text).Cells; });
    const auto blockPieces = OutcomeOf([&] {
        TBlockContentReader reader;
        for (const std::string_view piece : pieces)
            reader.Feed(piece);
        return reader.Finish().Cells;
    });
    FUZZ_CHECK(blockPieces == blockWhole);
    return 0;
}
