/*
 * Runs the four libraries' own registration functions in a fixed order.
 */
#include "English.h"

#include "CalcEnglish.h"
#include "FilesEnglish.h"
#include "FirmwareEnglish.h"
#include "SheetEnglish.h"

void AddEnglish()
{
    AddCalcEnglish();
    AddFirmwareEnglish();
    AddFilesEnglish();
    AddSheetEnglish();
}
