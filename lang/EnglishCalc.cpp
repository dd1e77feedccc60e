/*
 * Hands back an empty table, from which AddEnglish records nothing.
 */
#include "Tables.h"

std::span<const TTranslation> EnglishCalcTexts()
{
    return {};
}
