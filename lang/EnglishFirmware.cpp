/*
 * Gives an empty span, leaving the English lookup map unchanged.
 */
#include "Tables.h"

std::span<const TTranslation> EnglishFirmwareTexts()
{
    return {};
}
