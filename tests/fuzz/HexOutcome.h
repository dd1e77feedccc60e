#pragma once

// What the hex target checks: a reading's outcome, and what a refusal must say.
#include "FuzzInput.h"
#include "IntelHex.h"

#include <string>
#include <string_view>

// The harness's own code carries no coverage: what it does tells the fuzzer nothing about the
// readers, and its loops over every byte and line would cost more than the readers' own.
#ifdef __clang__
#define NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define NO_COVERAGE
#endif

// The result of a reading: what it gave, or the refusal's line and message.
template <typename T> struct TOutcome
{
    T Value{};
    int Line = -1; // -1: accepted
    std::string Message;
    bool operator==(const TOutcome&) const = default;
};

template <typename Read> NO_COVERAGE auto OutcomeOf(Read&& read) -> TOutcome<decltype(read())>
{
    TOutcome<decltype(read())> outcome;
    try {
        outcome.Value = read();
    } catch (const TReadError& e) {
        outcome.Line = e.Line();
        outcome.Message = e.Message();
    }
    return outcome;
}

// The lines of the text by the rules SplitLines keeps, counted apart from it: LF, CR LF or a
// lone CR ends a line, Ctrl-Z ends the text, and a last line without its end counts too.
NO_COVERAGE inline int LineCount(std::string_view text)
{
    text = text.substr(0, text.find('\x1A'));
    int lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
        } else if (text[i] == '\r') {
            ++lines;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
    }
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        ++lines;
    return lines;
}

// lastLine: the highest line a refusal may name.
template <typename T> NO_COVERAGE void CheckRefusal(const TOutcome<T>& refused, int lastLine)
{
    FUZZ_CHECK(!refused.Message.empty());
    FUZZ_CHECK(refused.Line >= 0 && refused.Line <= lastLine);
    if (refused.Line > 0)
        FUZZ_CHECK(refused.Message.starts_with("Строка " + std::to_string(refused.Line) + ": "));
}
