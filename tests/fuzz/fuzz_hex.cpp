// The Intel HEX reader and the block read from it, on arbitrary bytes.
#include "BlockReader.h"
#include "FuzzInput.h"
#include "IntelHex.h"
#include "PicImage.h"

#include <algorithm>
#include <string>

namespace {

void CheckRefusal(const THexError& e, std::string_view text)
{
    FUZZ_CHECK(!e.Message().empty());
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(e.Line() >= 0 && e.Line() <= lines);
    if (e.Line() > 0)
        FUZZ_CHECK(e.Message().starts_with("Строка " + std::to_string(e.Line()) + ": "));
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
    } catch (const THexError&) {
        return;
    }
    FUZZ_CHECK(BlockFromHex(patched).Cells == block.Cells);
    for (const auto& [address, byte] : image)
        if (address < EepromHexAddress || address >= EepromHexAddress + 2 * CellCount)
            FUZZ_CHECK(patched.at(address) == byte);
    FUZZ_CHECK(patched.size() >= image.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    THexImage image;
    try {
        image = ReadIntelHex(text);
    } catch (const THexError& e) {
        CheckRefusal(e, text);
        return 0;
    }

    // Written back and read again, the image is the same, and writing it again changes nothing.
    const std::string written = WriteIntelHex(image);
    const THexImage again = ReadIntelHex(written);
    FUZZ_CHECK(again == image);
    FUZZ_CHECK(WriteIntelHex(again) == written);

    CheckPatch(image);
    try {
        const TBlockFields fields = FieldsFromBlock(BlockFromHex(image));
        FUZZ_CHECK(fields.Input.UpdateCycles >= 0 && fields.Input.UpdateCycles <= 32767);
    } catch (const THexError& e) {
        FUZZ_CHECK(e.Line() == 0);
    }
    return 0;
}
