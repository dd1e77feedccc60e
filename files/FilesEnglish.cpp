/*
 * Pairs the Russian texts of the file code with their English and hands them over for translation.
 * One table serves both the POSIX and the Windows implementation, so some reasons, such as a
 * read-only file system, arise from one of them only. Registration and the read-only view use the
 * same array, so the two cannot differ.
 */
#include "FilesEnglish.h"

#include "Language.h"

namespace {

// Each left text repeats a literal of the file code, so a change to one needs the same change in
// the other. The numbers of the placeholders must match as well: in the read and write failures %1
// is the reason and %2 the name.
const TTranslation Texts[] = {
    {"Не удалось прочитать файл (%1): %2", "Could not read the file (%1): %2"},
    {"Не удалось записать файл (%1): %2", "Could not write the file (%1): %2"},
    {"Не удалось прочитать (%1): %2", "Could not read (%1): %2"},
    {"Не удалось записать (%1): %2", "Could not write (%1): %2"},
    {"стандартный ввод", "standard input"},
    {"стандартный вывод", "standard output"},
    {"Файл больше %1: %2", "The file is larger than %1: %2"},
    {"файл больше %1", "the file is larger than %1"},
    {"%1 МиБ", "%1 MiB"},
    {"%1 байт", "%1 bytes"},

    // Reasons of the program's own
    {"это папка", "it is a folder"},
    {"файл защищён от записи", "the file is write-protected"},
    {"чужая символьная ссылка в общей папке", "another user's symbolic link in a shared folder"},
    {"не кончился за %1 с", "did not end within %1 s"},
    {"ничего не пришло за %1 с", "nothing came within %1 s"},
    {"никто не открыл его для чтения за %1 с", "no one opened it for reading within %1 s"},
    {"читающая сторона не приняла всё за %1 с", "the reader did not take it all within %1 s"},

    // The system's reasons, on either system
    {"нет такого файла или папки", "no such file or folder"},
    {"нет доступа", "access denied"},
    {"часть пути - не папка", "a part of the path is not a folder"},
    {"нет места на диске", "no space left on the disk"},
    {"превышена квота на диске", "disk quota exceeded"},
    {"файл слишком велик", "the file is too large"},
    {"файловая система только для чтения", "read-only file system"},
    {"слишком длинное имя", "the name is too long"},
    {"слишком много символьных ссылок", "too many symbolic links"},
    {"файл занят", "the file is busy"},
    {"нет такого устройства", "no such device"},
    {"недопустимая операция для этого файла", "an operation this file does not allow"},
    {"поток не открыт", "the stream is not open"},
    {"читающая сторона закрыла канал", "the reader closed the pipe"},
    {"ошибка ввода-вывода", "input/output error"},
    {"системная ошибка %1", "system error %1"},
    {"файл занят другой программой", "the file is in use by another program"},
    {"диск защищён от записи", "the disk is write-protected"},
    {"другая сторона закрыла канал", "the other end closed the pipe"},
};

} // namespace

std::span<const TTranslation> FilesEnglishTexts()
{
    // The span points into a static array: nothing is copied, and it stays valid while the program
    // runs.
    return Texts;
}

void AddFilesEnglish()
{
    AddEnglish(Texts);
}
