#pragma once

#include <stdexcept>
#include <string>

// A refusal of the values, printed as the window's message box shows it: no full stop added.
class TRefusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The window's texts break lines with CR LF or LF CR; a terminal wants plain LF.
inline std::string PlainLines(std::string text)
{
    std::erase(text, '\r');
    return text;
}
