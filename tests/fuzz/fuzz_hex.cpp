// The Intel HEX reader and the block read from it, on arbitrary bytes.
#include "BlockReader.h"
#include "HexOutcome.h"
#include "ParamBlock.h"
#include "PicImage.h"
#include "TextLines.h"

#include <string>

namespace {

// What a firmware image with a block in it must keep.
NO_COVERAGE void CheckPatch(const THexImage& image)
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
    // The fill cells carry no value: they keep the firmware's bytes, 00 where it has none.
    TParamBlock expected = block;
    const auto fill = [](std::uint32_t address) {
        const std::uint32_t first = EepromHexAddress + 2 * FirstFillCell;
        return address >= first && address < first + 2 * FillCellCount;
    };
    for (std::size_t i = FirstFillCell; i < FirstFillCell + FillCellCount; ++i)
        expected.Cells[i] = image.At(EepromHexAddress + 2 * static_cast<std::uint32_t>(i)).value_or(0);
    FUZZ_CHECK(BlockFromHex(patched).Cells == expected.Cells);
    for (const auto& [start, bytes] : image.Runs())
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const std::uint32_t address = start + static_cast<std::uint32_t>(i);
            if (address < EepromHexAddress || address >= EepromHexAddress + 2 * CellCount || fill(address))
                FUZZ_CHECK(patched.At(address) == bytes[i]);
        }
    FUZZ_CHECK(patched.Size() >= image.Size());
}

} // namespace

extern "C" NO_COVERAGE int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Every reader splits by the same lines, counted here apart from them.
    const int lines = LineCount(text);
    FUZZ_CHECK(SplitLines(text).size() == std::size_t(lines));
    const auto whole = OutcomeOf([&] { return ReadIntelHex(text); });

    // A refusal names a line of the text; a saved text of one line is refused for want of the
    // second.
    const auto block = OutcomeOf([&] { return ReadBlockText(text).Cells; });
    if (block.Line >= 0)
        CheckRefusal(block, lines + 1);
    if (whole.Line >= 0) {
        CheckRefusal(whole, lines);
        return 0;
    }
    const THexImage& image = whole.Value;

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
