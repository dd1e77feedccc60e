#pragma once

// The lines of a text as editors on any system leave it: a UTF-8 byte order mark at the start is
// skipped, LF, CR LF or a lone CR ends a line, and a DOS end-of-file mark (Ctrl-Z) ends the text.
// The text may come in pieces as it is read; a piece may end anywhere, even between CR and LF.

#include <string>
#include <string_view>

class TTextLines
{
public:
    // Calls take(line), without its line end, for each line the piece completes; the rest of the
    // piece waits for the next one.
    template <typename Take> void Feed(std::string_view piece, Take&& take)
    {
        Feed(piece, take, [&](int count) {
            while (count-- > 0)
                Emit({}, take);
        });
    }

    // The same, but a run of empty lines goes to skip(count) in one call, for a reader that only
    // counts them: a file may hold thousands, and a call for each costs more than the rest.
    template <typename Take, typename Skip> void Feed(std::string_view piece, Take&& take, Skip&& skip)
    {
        std::size_t pos = 0;
        if (m_afterCr && !piece.empty()) {
            m_afterCr = false;
            if (piece.front() == '\n')
                pos = 1;
        }
        while (pos < piece.size() && !m_ended) {
            if (m_partial.empty()) {
                int empty = 0;
                for (; pos < piece.size() && (piece[pos] == '\n' || piece[pos] == '\r'); ++empty) {
                    if (piece[pos++] == '\r') {
                        if (pos == piece.size())
                            m_afterCr = true;
                        else if (piece[pos] == '\n')
                            ++pos;
                    }
                }
                if (empty > 0) {
                    m_first = false; // an empty first line has no byte order mark to skip
                    skip(empty);
                    continue;
                }
            }
            std::size_t end = pos;
            while (end < piece.size() && piece[end] != '\n' && piece[end] != '\r' && piece[end] != EndOfText)
                ++end;
            if (end == piece.size()) {
                m_partial.append(piece.data() + pos, end - pos);
                return;
            }
            const char mark = piece[end];
            const std::string_view line(piece.data() + pos, end - pos);
            pos = end + 1;
            if (mark == EndOfText) {
                m_ended = true;
                if (line.empty() && m_partial.empty())
                    return; // nothing stands before the mark on its line
            } else if (mark == '\r') {
                if (pos == piece.size())
                    m_afterCr = true;
                else if (piece[pos] == '\n')
                    ++pos;
            }
            if (m_partial.empty()) {
                Emit(line, take);
            } else {
                m_partial.append(line);
                Emit(m_partial, take);
                m_partial.clear();
            }
        }
    }

    // The last line, when the text does not end with a line end.
    template <typename Take> void Finish(Take&& take)
    {
        if (!m_partial.empty())
            Emit(m_partial, take);
        m_partial.clear();
    }

private:
    static constexpr char EndOfText = '\x1A';

    template <typename Take> void Emit(std::string_view line, Take& take)
    {
        if (m_first) {
            m_first = false;
            if (line.starts_with("\xEF\xBB\xBF"))
                line.remove_prefix(3);
        }
        take(line);
    }

    std::string m_partial; // a line begun in an earlier piece
    bool m_first = true;
    bool m_afterCr = false; // the last piece ended in CR: an LF opening the next one belongs to it
    bool m_ended = false;   // Ctrl-Z seen: the rest is no part of the text
};
