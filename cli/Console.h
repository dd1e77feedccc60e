#pragma once

// The command line as UTF-8 words, and standard streams that pass bytes unchanged. On Windows the
// words come from the UTF-16 command line, the console shows UTF-8, and "\r\n" is not doubled.
// Keeps the words alive for the whole run; call once, first thing in main().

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
