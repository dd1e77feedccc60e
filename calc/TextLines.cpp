#include "TextLines.h"

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n\x1A", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        const std::string_view line = text.substr(pos, end - pos);
        if (text[end] == '\x1A') {
            if (!line.empty()) // nothing before the mark on its line: no line
                lines.push_back(line);
            break;
        }
        lines.push_back(line);
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    // Only a text that starts with the mark has one: an empty first line has none to skip.
    if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF"))
        lines.front().remove_prefix(3);
    return lines;
}
