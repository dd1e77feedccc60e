#pragma once

// The command line as UTF-8 words, and standard streams that pass bytes unchanged. On Windows the
// words come from the UTF-16 command line, a console is written in UTF-16 (its code page is left
// as found), and "\r\n" is not doubled.
// Keeps the words alive for the whole run; call once, first thing in main().

#include <filesystem>
#include <string>
#include <vector>

class TCommandLine
{
public:
    TCommandLine(int argc, char** argv);

    int Argc() const { return int(m_words.size()); }
    char** Argv() { return m_argv.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_argv;
};

// A file named on the command line: its UTF-8 word as a path. A plain std::string would be read in
// the ANSI code page on Windows, which cannot hold every name.
inline std::filesystem::path ArgumentPath(const std::string& word)
{
    return std::filesystem::path(std::u8string(word.begin(), word.end()));
}
