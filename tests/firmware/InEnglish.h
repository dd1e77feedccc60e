#pragma once

#include "EnglishTest.h"
#include "FirmwareEnglish.h"

using InEnglish = TInEnglish<AddFirmwareEnglish>;
