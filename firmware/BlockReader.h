#pragma once

// Reading a block back: from a hex image or the saved two-line text to what the window's fields
// and option boxes hold. Calculating them again gives the same cells 0..11, and 16..23 unless
// those were erased (then the rounding options' neutral values).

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

// The two-line text in either base (fill cells "0": decimal, "00": hex), its lines as any editor
// leaves them; exactly sixteen and eight cells. Throws TReadError naming the line.
TParamBlock BlockFromText(std::string_view text);

// The same for a text already split into lines (without their ends), handed over one by one.
class TBlockTextReader
{
public:
    void FeedLine(std::string_view line);
    // As many blank lines fed, without a line to hand over for each.
    void SkipBlankLines(int count);
    TParamBlock Finish();

private:
    struct TLine
    {
        int Number = 0;
        std::string Text;
    };
    TLine m_lines[2]; // the two lines, blank lines before them passed over
    int m_count = 0;
    int m_lineNo = 0;
    int m_extra = 0; // the first line after the two that is not blank
};

// Throws TReadError naming the field and the value a field cannot hold, or with the
// calculation's own refusal of the values (an A above 31); nothing is returned then, so the
// window changes no field.
TBlockFields FieldsFromBlock(const TParamBlock& block);

// A .hex file's or a saved text's content, told apart by what its first line that is not blank
// holds; content that is plainly neither is refused in one sentence. Throws TReadError naming the
// line where one is at fault.
TParamBlock ReadBlockText(std::string_view content);

// The same for content handed over in pieces as it is read: a hex file is read as it comes, so a
// large one is never held whole, and a file that is neither is refused at its first line. However
// the pieces are cut, the answer is the same.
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
    void TakeLine(std::string_view line);
    void Decide(std::string_view line);

    TTextLines m_lines;
    TKind m_kind = TKind::Unknown;
    int m_blankLines = 0; // before the first that is not blank
    THexReader m_hex;
    TBlockTextReader m_text;
};
