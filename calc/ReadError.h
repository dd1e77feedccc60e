#pragma once

// The one refusal of what a file holds: a hex file, a saved block, readings of X, or an image
// that is no PIC16 firmware.

#include "CalcTypes.h"
#include "Language.h"

#include <string>

// Message() is the whole text in the current language; Line() is the 1-based line it concerns, or 0 when it
// concerns no single line.
class TReadError : public TCalcError
{
public:
    TReadError(std::string message, int line = 0) : TCalcError(std::move(message)), m_line(line) {}
    int Line() const { return m_line; }

    // "Строка N: what", about line N.
    [[noreturn]] static void AtLine(int line, const std::string& what)
    {
        throw TReadError(Fill(Tr("Строка %1: %2"), {std::to_string(line), what}), line);
    }

private:
    int m_line;
};
