/*
 * Checks how a text is cut into lines whatever system or editor wrote it. One table covers the
 * line ends, a leading byte order mark, Ctrl-Z as the end of the text, and blanks, which are kept.
 */
#include "TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rules every reader of a text shares; each row's lines are those an editor shows.
TEST(SplitLines, SplitsAsEditorsLeaveText)
{
    using TLines = std::vector<std::string_view>;
    // The expected lines are views of string literals, which live as long as the program, so the
    // table can hold them without copies. An empty text has no lines, while a mark alone before
    // Ctrl-Z leaves one empty line.
    const struct
    {
        const char* Row;
        std::string Text;
        TLines Lines;
    } rows[] = {
        {"nothing", "", {}},
        {"LF, CR LF and a lone CR", "x\ny\r\nz\rw\n", {"x", "y", "z", "w"}},
        {"the last line without its end", "x\ny", {"x", "y"}},
        {"empty lines of every end", "\n\r\n\r\r\nx", {"", "", "", "", "x"}},
        {"CR then LF is one end, LF then CR two", "x\n\ry", {"x", "", "y"}},
        {"a byte order mark at the start", "\xEF\xBB\xBFx\ny", {"x", "y"}},
        {"a byte order mark alone on its line", "\xEF\xBB\xBF\r\nx", {"", "x"}},
        {"a mark after an empty first line is text", "\n\xEF\xBB\xBFx", {"", "\xEF\xBB\xBFx"}},
        {"Ctrl-Z ends the text", "x\r\n\x1Ay\n", {"x"}},
        {"Ctrl-Z ends the line before it", "x\x1Ay", {"x"}},
        {"Ctrl-Z after a line's CR", "x\r\x1A", {"x"}},
        {"Ctrl-Z after a byte order mark", "\xEF\xBB\xBF\x1A", {""}},
        {"blanks are kept", " x \t\n \n", {" x \t", " "}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SplitLines(row.Text), row.Lines) << row.Row;
}

} // namespace
