#pragma once

// Reading a block back: from a hex image or the saved two-line text to what the window's fields
// and option boxes hold, so that calculating again gives the same cells 0..11 and 16..23.

#include "IntelHex.h"

#include <string>
#include <string_view>

// What the window's fields and option boxes hold for a block.
struct TBlockFields
{
    // A, B, C, update, blink bounds, threshold as numbers; K, jump K and step as the masked
    // fields' full-length texts ("0,100", "00,5"). Base is left at its default.
    TCalcInput Input;
    bool BlinkOn = false;        // unticked only for blink 0 and 999
    bool SmoothOn = true;        // unticked only for K 1,000
    bool JumpOn = true;          // unticked only for jump K 1,000 with threshold 999
    bool StepOn = true;          // unticked only for step 00,0
    bool RoundingErased = false; // cells 16..23 were all 0xFF: rounding left at neutral values
};

// The two-line text in either base (fill cells "0": decimal, "00": hex), LF or CR LF, the last
// line end optional; exactly sixteen and eight cells. Throws THexError naming the line.
TParamBlock BlockFromText(std::string_view text);

// Throws THexError naming the field and the value a field cannot hold; nothing is returned then.
TBlockFields FieldsFromBlock(const TParamBlock& block);

// A .hex file's or a saved text's content, told apart by what its first line that is not blank
// holds; content that is plainly neither is refused in one sentence. Throws THexError naming the
// line where one is at fault.
TParamBlock ReadBlockText(std::string_view content);

// The same for content handed over in pieces as it is read: a hex file is read as it comes, so a
// large one is never held whole, and a file that is neither is refused at its first line.
class TBlockContentReader
{
public:
    void Feed(std::string_view piece);
    TParamBlock Finish();

private:
    enum class TKind
    {
        Unknown,
        Hex,
        Text
    };
    void Decide(bool whole);

    TKind m_kind = TKind::Unknown;
    std::string m_text; // the content while its kind is unknown, and the whole of a saved text
    THexReader m_hex;
};
