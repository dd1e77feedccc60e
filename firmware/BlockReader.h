#pragma once

// Reading a block back from a hex image or the saved two-line text; FieldsFromBlock (ParamBlock.h)
// turns it into what the window's fields hold.

#include "IntelHex.h"
#include "PicImage.h"

#include <optional>

#include <string>
#include <string_view>

// The two-line text in either base (fill cells "0": decimal, "00": hex), its lines as any editor
// leaves them; exactly sixteen and eight cells. Throws TReadError naming the line.
TParamBlock BlockFromText(std::string_view text);

// A .hex file's or a saved text's content, told apart by what its first line that is not blank
// holds; content that is plainly neither is refused in one sentence. Throws TReadError naming the
// line where one is at fault.
TParamBlock ReadBlockText(std::string_view content);

// A block read from a file, with the chip a hex file is for; a saved text tells no chip.
struct TBlockFile
{
    TParamBlock Block;
    std::optional<TChipFinding> Chip;
};
TBlockFile ReadBlockFile(std::string_view content);
