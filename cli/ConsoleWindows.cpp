#include "Console.h"

#include "Files.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <streambuf>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string bytes(std::size_t(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// std::cerr's text gathered until it is flushed (after every insertion), then written as one
// piece, so that a console is handed whole letters.
class TStandardErrorBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            m_text.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        m_text.append(text, std::size_t(count));
        return count;
    }
    int sync() override
    {
        WriteStandardError(m_text);
        m_text.clear();
        return 0;
    }

private:
    std::string m_text;
};

} // namespace

// argv holds the words in the ANSI code page, which cannot hold every file name: they are taken
// again from the UTF-16 command line.
TCommandLine::TCommandLine(int argc, char** argv)
{
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            m_words.push_back(Utf8(wide[i]));
        LocalFree(wide);
    } else {
        m_words.assign(argv, argv + argc);
    }
    for (std::string& word : m_words)
        m_argv.push_back(word.data());
    m_argv.push_back(nullptr);

    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Never destroyed: std::cerr is flushed once more as the program ends.
    std::cerr.rdbuf(new TStandardErrorBuffer);
}
