/*
 * Supplies a span without entries, which AddEnglish skips at once.
 */
#include "Tables.h"

std::span<const TTranslation> EnglishCliTexts()
{
    return {};
}
