#pragma once

// A test with every text in English; Russian, which every other test expects, is put back after.

#include "FirmwareEnglish.h"
#include "Language.h"

#include <gtest/gtest.h>

class InEnglish : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddFirmwareEnglish();
        SetLanguage(TLanguage::English);
    }
    void TearDown() override { SetLanguage(TLanguage::Russian); }
};
