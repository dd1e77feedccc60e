/*
 * Holds the English wording of the firmware part's Russian messages and hands it to the
 * translation layer. The code that reports a problem keeps its Russian text in place and passes it
 * through Tr; the table here pairs such texts with their English. AddFirmwareEnglish registers the
 * pairs together with those of CalcEnglish, while FirmwareEnglishTexts gives a view of this table
 * alone. Both work on the same array, so a pair added to it reaches both without further changes.
 */
#include "FirmwareEnglish.h"

#include "CalcEnglish.h"
#include "Language.h"

namespace {

// Russian first, English second. The Russian side repeats the literal given to Tr, dashes and
// quotes included, so a message reworded in BlockFromLines must be reworded here too. Tr runs
// before Fill, which is why the keys hold %1 and not a number: for cell 7, ParseCell's hex message
// becomes "cell 7 is not two hex digits". The numbers in the placeholders let English move them,
// as in "%1 cells instead of 16", but each must keep its meaning. Literals split over several
// lines join into one string, so the space at a break has to be written inside the quotes.
const TTranslation Texts[] = {

    // Intel HEX
    {"запись должна начинаться с двоеточия", "a record must start with a colon"},
    {"недопустимый символ в позиции %1", "invalid character at position %1"},
    {"нечётное число шестнадцатеричных цифр", "odd number of hex digits"},
    {"запись слишком короткая", "the record is too short"},
    {"число байтов данных %1 не совпадает с длиной записи (%2)",
     "the data byte count %1 does not match the record's length (%2)"},
    {"неверная контрольная сумма %1, должна быть %2", "wrong checksum %1, should be %2"},
    {"Нет ни одной записи Intel HEX", "There is no Intel HEX record"},
    {"за последней записью нет записи конца файла (:00000001FF)",
     "the last record is not followed by an end-of-file record (:00000001FF)"},
    {"запись после записи конца файла", "a record after the end-of-file record"},
    {"запись типа %1 должна нести %2 байта данных, а не %3",
     "a record of type %1 must carry %2 data bytes, not %3"},
    {"запись конца файла не должна нести данных", "the end-of-file record must carry no data"},
    {"неизвестный тип записи %1", "unknown record type %1"},
    {"по адресу %1 уже записан байт %2, а здесь %3",
     "address %1 already holds byte %2, this record gives %3"},

    // The saved text and the block's fields
    {"ячейка %1 — не две шестнадцатеричные цифры", "cell %1 is not two hex digits"},
    {"ячейка %1 — не десятичное число от 0 до 255", "cell %1 is not a decimal number from 0 to 255"},
    {"лишняя строка: в тексте блока две строки", "an extra line: a block's text has two lines"},
    {"число ячеек %1 вместо 16", "%1 cells instead of 16"},
    {"число ячеек %1 вместо 8", "%1 cells instead of 8"},
    {"нет второй строки с ячейками 16–23", "no second line with cells 16–23"},
    {"ячейки 12–15 должны быть все «0» (десятичный вид) или все «00» (шестнадцатеричный)",
     "cells 12–15 must be all “0” (decimal) or all “00” (hex)"},
    {"Файл пуст", "The file is empty"},
    {"Это не файл Intel HEX и не сохранённый блок", "This is neither an Intel HEX file nor a saved block"},

    // The block inside a PIC16 image
    {"Данные файла лежат по адресу %1, вне памяти PIC16 (до 0x43FF): это файл не для PIC16",
     "The file's data lie at address %1, outside a PIC16's memory (up to 0x43FF): this file is not for a "
     "PIC16"},
    {"Данные файла лежат по адресам %1–%2, вне памяти PIC16 (до 0x43FF): это файл не для PIC16",
     "The file's data lie at addresses %1–%2, outside a PIC16's memory (up to 0x43FF): this file is not for "
     "a "
     "PIC16"},
    {"В файле нет ни одного байта данных: это не прошивка",
     "The file holds no data at all: this is not firmware"},
    {"В файле есть данные по адресу %1, выше области EEPROM (до 0x43FF): это не прошивка PIC16",
     "The file has data at address %1, above the EEPROM area (up to 0x43FF): this is not PIC16 firmware"},
    {"В файле нет памяти программ: это не прошивка, а, видимо, только данные EEPROM",
     "The file has no program memory: this is not firmware, apparently EEPROM data alone"},
    {"В файле нет памяти программ: это не прошивка", "The file has no program memory: this is not firmware"},
    {"В области EEPROM по адресу %1 старший байт %2 не равен 00: это не прошивка PIC16",
     "In the EEPROM area the high byte at address %1 is %2, not 00: this is not PIC16 firmware"},
    {"В файле есть слова программы до адреса %1, за памятью PIC16F688 (4K слов, до 0x0FFF): это прошивка "
     "для другого, большего PIC",
     "The file has program words up to address %1, beyond the PIC16F688's memory (4K words, up to 0x0FFF): "
     "this is firmware for another, larger PIC"},
    {"Все ячейки 0–23 равны FF — в файле нет блока: EEPROM не записана",
     "Cells 0–23 are all FF — the file holds no block: the EEPROM is not written"},
    {"В файле нет ячейки %1 (адрес %2)", "The file has no cell %1 (address %2)"},
    {"Ячейка %1: старший байт по адресу %2 равен %3, а не 00: это не EEPROM PIC16",
     "Cell %1: the high byte at address %2 is %3, not 00: this is not a PIC16 EEPROM"},

    // Which chip a firmware is for
    {"слова программы до %1, за 4K слов PIC16F688", "program words up to %1, beyond the PIC16F688's 4K"},
    {"слова программы до %1, за 1K слов PIC16F676", "program words up to %1, beyond the PIC16F676's 1K"},
    {"слово %1 — retlw калибровки OSCCAL", "word %1 is the OSCCAL calibration's retlw"},
    {"ячейки 16–23 стёрты, как их оставляет прошивка 4", "cells 16–23 erased, as firmware 4 leaves them"},
    {"в ячейках 16–23 округление прошивки 5", "cells 16–23 hold firmware 5's smoothing"},
    {"PIC16F676, прошивка 4 (%1)", "PIC16F676, firmware 4 (%1)"},
    {"PIC16F688, прошивка 5 (%1)", "PIC16F688, firmware 5 (%1)"},
    {"не PIC16F676 и не PIC16F688 (%1)", "neither PIC16F676 nor PIC16F688 (%1)"},
    {"PIC16F676 или PIC16F688: по файлу не понять", "PIC16F676 or PIC16F688: the file does not tell"},
    {"В файле %1. В блоке то, чем пользуется только прошивка 5:",
     "The file is for %1. The block holds what only firmware 5 uses:"},
    {"обновление %1 циклов, рекомендованное для прошивки 5 (для прошивки 4 — %2)",
     "an update of %1 cycles, recommended for firmware 5 (for firmware 4: %2)"},
    {"округление в ячейках 16–23, которого прошивка 4 не делает (в файле там %1)",
     "smoothing in cells 16–23, which firmware 4 does not do (the file holds %1 there)"},

    // A patch's cells side by side
    {"не используется", "not used"},
    {"Ни одна ячейка не изменится", "No cell changes"},
    {"Изменятся ячеек: %1 из %2", "Cells to change: %1 of %2"},
    {"Ячейка", "Cell"},
    {"В файле", "In file"},
    {"Будет", "New"},
    {"Поле", "Field"},
};

} // namespace

// The span points into the table itself and copies nothing. The array lives as long as the
// program, so a caller may keep the span. The pairs that AddCalcEnglish registers are not in it.
std::span<const TTranslation> FirmwareEnglishTexts()
{
    return Texts;
}

// Makes the English texts known to the translation layer, this table's and the calculation part's
// in one call. A caller that needs the firmware messages in English therefore has no need to call
// AddCalcEnglish itself.
void AddFirmwareEnglish()
{
    AddCalcEnglish();
    // The whole array is passed, so its length is taken from the type and no count has to be kept
    // in step when pairs are added or removed.
    AddEnglish(Texts);
}
