#pragma once

#include "CalcEnglish.h"
#include "Language.h"

#include <gtest/gtest.h>

#include <string_view>

// A test run in English that leaves the language as every other test expects it: Russian.
class InEnglish : public testing::Test
{
protected:
    void SetUp() override
    {
        AddCalcEnglish();
        SetLanguage(TLanguage::English);
    }
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};

// Whether a text holds a Russian letter: U+0400..U+04FF, D0..D3 and a continuation byte in UTF-8.
inline bool HasCyrillic(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0xD0 && static_cast<unsigned char>(text[i]) <= 0xD3)
            return true;
    return false;
}
