#pragma once

// A test with every text in English; Russian, which every other test expects, is put back after.

#include "Cyrillic.h"
#include "Language.h"

#include <gtest/gtest.h>

class InEnglish : public ::testing::Test
{
protected:
    void SetUp() override { SetLanguage(TLanguage::English); }
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};
