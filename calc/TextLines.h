#pragma once

// The lines of a text as editors on any system leave it: a UTF-8 byte order mark at the start is
// skipped, LF, CR LF or a lone CR ends a line, and a DOS end-of-file mark (Ctrl-Z) ends the text.

#include <string_view>
#include <vector>

// The lines without their ends, the first being line 1; a last line without its end counts
// unless it is empty.
std::vector<std::string_view> SplitLines(std::string_view text);
