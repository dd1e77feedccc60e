#pragma once

// The calculation core: fields -> TCalcInput -> CheckInput -> BuildParamBlock -> cell texts
// -> BuildResultText. Plain C++, no window toolkit; texts are UTF-8.

#include "RefusalOr.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <variant>

enum class TNumberBase
{
    nbInt,
    nbHex
};
using enum TNumberBase;

// One calculation's values, as the main window's fields hold them.
struct TCalcInput
{
    int Multiplier = 0;         // A of Y = X*A/B + C, 0..65535
    int Divisor = 0;            // B, 0..65535
    int Offset = 0;             // C, -32768..32767
    int UpdateCycles = 0;       // 0..32767
    int BlinkLow = 0;           // 0..999
    int BlinkHigh = 0;          // 0..999
    std::string SmoothText;     // "d,ddd" as the masked field reads it, DecimalMark() its mark
    std::string JumpSmoothText; // "d,ddd"
    int JumpThreshold = 0;      // 0..999
    std::string StepText;       // "dd,d"
    TNumberBase Base = nbHex;

    bool operator==(const TCalcInput&) const = default;
};

// The three words that CheckInput derives from the decimal texts.
struct TCheckedValues
{
    std::uint16_t SmoothK = 0;
    std::uint16_t JumpK = 0;
    std::uint16_t StepTenths = 0;
};

constexpr std::size_t CellCount = 24;
constexpr std::size_t FirstFillCell = 12;
constexpr std::size_t FillCellCount = 4;

// The firmware's parameter block: twelve big-endian words in 24 byte cells; 12..15 are fill.
struct TParamBlock
{
    std::array<std::uint8_t, CellCount> Cells{};
};

using TCellTexts = std::array<std::string, CellCount>;

struct TDividerPreset
{
    int Multiplier = 0;
    int Divisor = 0;
    int Offset = 0;
    std::string ResistorCaption; // three lines joined by CR LF, no break at the end
};

// An error to report to the user. Message() is the whole text, even one holding a NUL
// character, which what() would cut short.
class TCalcError : public std::exception
{
public:
    explicit TCalcError(std::string message) : m_message(std::move(message)) {}
    const std::string& Message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// A text that is not a number of the expected kind.
class TConvertError : public TCalcError
{
public:
    using TCalcError::TCalcError;
};

class TDivisionByZero : public TCalcError
{
public:
    TDivisionByZero() : TCalcError("Division by zero") {}
};
