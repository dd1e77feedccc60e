#pragma once

#include <stdexcept>

// A refusal of the values, printed as the window's message box shows it: no full stop added.
class TRefusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
