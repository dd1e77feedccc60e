/*
 * Yields no translations, so its table adds no English texts.
 */
#include "Tables.h"

std::span<const TTranslation> EnglishFilesTexts()
{
    return {};
}
