#pragma once

// Reading a block back from a hex image or the saved two-line text; FieldsFromBlock (ParamBlock.h)
// turns it into what the window's fields hold.

#include "IntelHex.h"
#include "PicImage.h"

#include <string>
#include <string_view>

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

// The same for content handed over in pieces as it is read: a hex file is read as it comes, so a
// large one is never held whole, and a file that is neither is refused at its first line. However
// the pieces are cut, the answer is the same.
class TBlockContentReader
{
public:
    void Feed(std::string_view piece);
    TParamBlock Finish() { return FinishFile().Block; }
    TBlockFile FinishFile();

private:
    enum class TKind
    {
        Unknown,
        Hex,
        Text
    };
    void TakeLine(std::string_view line);
    void SkipBlankLines(int count);
    void Decide(std::string_view line);

    TTextLines m_lines;
    TKind m_kind = TKind::Unknown;
    int m_blankLines = 0; // before the first that is not blank
    THexReader m_hex;
    TBlockTextReader m_text;
};
