#pragma once

// The English tables, one per library, so that each is kept beside the others' without
// touching them. Keys are the Russian texts exactly as the code writes them.

#include <span>

struct TTranslation
{
    const char* Russian;
    const char* English;
};

std::span<const TTranslation> EnglishCalcTexts();
std::span<const TTranslation> EnglishFirmwareTexts();
std::span<const TTranslation> EnglishFilesTexts();
std::span<const TTranslation> EnglishCliTexts();
