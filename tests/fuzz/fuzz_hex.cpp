// The Intel HEX reader and the block read from it, on arbitrary bytes.
#include "BlockReader.h"
#include "FuzzInput.h"
#include "IntelHex.h"
#include "ParamBlock.h"
#include "PicImage.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The result of reading, whole or in pieces: the image, or the refusal's line and message.
struct TOutcome
{
    THexImage Image;
    int Line = -1; // -1: accepted
    std::string Message;
    bool operator==(const TOutcome&) const = default;
};

template <typename Read> TOutcome OutcomeOf(Read&& read)
{
    TOutcome outcome;
    try {
        outcome.Image = read();
    } catch (const TReadError& e) {
        outcome.Line = e.Line();
        outcome.Message = e.Message();
    }
    return outcome;
}

// The harness's own loops carry no coverage: what they do tells the fuzzer nothing about the
// readers, and their comparisons would cost more than the readers' own.
#ifdef __clang__
#define NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define NO_COVERAGE
#endif

// The lines of the text by the rules TTextLines keeps, counted apart from it: LF, CR LF or a
// lone CR ends a line, Ctrl-Z ends the text, and a last line without its end counts too.
NO_COVERAGE int LineCount(std::string_view text)
{
    text = text.substr(0, text.find('\x1A'));
    int lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
        } else if (text[i] == '\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        ++lines;
    return lines;
}

// lastLine: the highest line a refusal may name.
void CheckRefusal(const TOutcome& refused, int lastLine)
{
    FUZZ_CHECK(!refused.Message.empty());
    FUZZ_CHECK(refused.Line >= 0 && refused.Line <= lastLine);
    if (refused.Line > 0)
        FUZZ_CHECK(refused.Message.starts_with("Строка " + std::to_string(refused.Line) + ": "));
}

// The text cut into pieces of random sizes, from one byte to more than the whole, as a file
// arrives from a pipe; the same text is always cut the same way, so a finding replays.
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

// What a firmware image with a block in it must keep.
void CheckPatch(const THexImage& image)
{
    TParamBlock block;
    for (std::size_t i = 0; i < CellCount; ++i)
        block.Cells[i] = static_cast<std::uint8_t>(0xA0 + i);
    THexImage patched;
    try {
        patched = PatchFirmware(image, block);
    } catch (const TReadError&) {
        return;
    }
    FUZZ_CHECK(BlockFromHex(patched).Cells == block.Cells);
    for (const auto& [start, bytes] : image.Runs())
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::uint32_t address = start + static_cast<std::uint32_t>(i);
            if (address < EepromHexAddress || address >= EepromHexAddress + 2 * CellCount)
                FUZZ_CHECK(patched.At(address) == bytes[i]);
        }
    FUZZ_CHECK(patched.Size() >= image.Size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> pieces = Pieces(text);
    const TOutcome whole = OutcomeOf([&] { return ReadIntelHex(text); });
    const TOutcome inPieces = OutcomeOf([&] {
        THexReader reader;
        for (const std::string_view piece : pieces)
            reader.Feed(piece);
        return reader.Finish();
    });
    FUZZ_CHECK(inPieces == whole);

    // A block file gets the same answer whole and in pieces; a refusal of it names a line of the text.
    const auto blockOutcome = [](auto&& read) {
        try {
            read();
        } catch (const TReadError& e) {
            return std::pair{e.Line(), e.Message()};
        }
        return std::pair{-1, std::string()};
    };
    const auto blockWhole = blockOutcome([&] { ReadBlockText(text); });
    const auto blockPieces = blockOutcome([&] {
        TBlockContentReader reader;
        for (const std::string_view piece : pieces)
            reader.Feed(piece);
        reader.Finish();
    });
    FUZZ_CHECK(blockPieces == blockWhole);
    int lines = -1;              // counted once, and only for a refusal
    if (blockWhole.first >= 0) { // a saved text of one line is refused for want of the second
        lines = LineCount(text);
        CheckRefusal({{}, blockWhole.first, blockWhole.second}, lines + 1);
    }

    if (whole.Line >= 0) {
        CheckRefusal(whole, lines >= 0 ? lines : LineCount(text));
        return 0;
    }
    const THexImage& image = whole.Image;

    // Written back and read again, the image is the same, and writing it again changes nothing.
    const std::string written = WriteIntelHex(image);
    const THexImage again = ReadIntelHex(written);
    FUZZ_CHECK(again == image);
    FUZZ_CHECK(WriteIntelHex(again) == written);

    CheckPatch(image);
    try {
        const TBlockFields fields = FieldsFromBlock(BlockFromHex(image));
        FUZZ_CHECK(fields.Input.UpdateCycles >= 0 && fields.Input.UpdateCycles <= 32767);
    } catch (const TReadError& e) {
        FUZZ_CHECK(e.Line() == 0);
    }
    return 0;
}
