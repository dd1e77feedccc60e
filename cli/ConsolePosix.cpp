#include "Console.h"

// Arguments are bytes already and the streams never change them.
TCommandLine::TCommandLine(int argc, char** argv) : m_words(argv, argv + argc)
{
    for (std::string& word : m_words)
        m_argv.push_back(word.data());
    m_argv.push_back(nullptr);
}
