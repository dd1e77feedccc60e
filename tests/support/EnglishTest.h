#pragma once

// A test with every text in English: the tested library's English is handed to the language layer
// first, as its program does at start. Russian, which every other test expects, is put back after.

#include "Language.h"

#include <gtest/gtest.h>

template <void (*AddLibraryEnglish)()> class TInEnglish : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddLibraryEnglish();
        SetLanguage(TLanguage::English);
    }
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};
