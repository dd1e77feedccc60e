/*
 * Builds the text of file errors and throws it as TFileError. The platform code turns a path or a
 * stream name into a TFileName, words a reason and passes both to a Fail function. Reasons about a
 * missed wait share WithinWait, which writes milliseconds as seconds.
 */
#include "FileErrors.h"

#include "Files.h"
#include "Language.h"

namespace {

// "what within 10 s": the programs' wait is whole seconds, so no decimal mark; a test's shorter
// one is shown as "0,2".
std::string WithinWait(const char* what, TStreamWait wait)
{
    const auto milliseconds = wait.count();
    std::string seconds = std::to_string(milliseconds / 1000);
    if (const auto part = milliseconds % 1000) {
        // Adding 1000 keeps leading zeros: for 1050 ms, part is 50, "1050" is cut to "050" and
        // trimmed to "05", giving "1,05".
        std::string fraction = std::to_string(1000 + part).substr(1);
        // part is not 0 here, so a non-zero digit stops the loop before the string is empty.
        while (fraction.back() == '0')
            fraction.pop_back();
        seconds += DecimalMark() + fraction;
    }
    return Fill(Tr(what), {seconds});
}

} // namespace

std::string PathText(const std::filesystem::path& path)
{
    // make_preferred changes the path it is called on, hence the copy.
    const std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return {text.begin(), text.end()};
}

TFileName FileNameOf(const std::filesystem::path& path)
{
    return {PathText(path), false};
}

TFileName StreamNameOf(const char* name)
{
    return {Tr(name), true};
}

void FailRead(const TFileName& name, const std::string& reason)
{
    throw TFileError(
        Fill(Tr(name.Stream ? "Не удалось прочитать (%1): %2" : "Не удалось прочитать файл (%1): %2"),
             {reason, name.Text}),
        reason);
}

void FailWrite(const TFileName& name, const std::string& reason)
{
    throw TFileError(
        Fill(Tr(name.Stream ? "Не удалось записать (%1): %2" : "Не удалось записать файл (%1): %2"),
             {reason, name.Text}),
        reason);
}

void FailTooLarge(const TFileName& name, std::uintmax_t maxSize)
{
    constexpr std::uintmax_t MiB = 1024 * 1024;
    // 2097152 is shown as 2 MiB, while 1500, not a whole number of MiB, stays in bytes.
    const std::string limit = maxSize % MiB == 0 ? Fill(Tr("%1 МиБ"), {std::to_string(maxSize / MiB)})
                                                 : Fill(Tr("%1 байт"), {std::to_string(maxSize)});
    throw TFileError(Fill(Tr("Файл больше %1: %2"), {limit, name.Text}), Fill(Tr("файл больше %1"), {limit}));
}

std::string TooSlowReason(TStreamWait wait)
{
    return WithinWait("не кончился за %1 с", wait);
}

std::string NothingCameReason(TStreamWait wait)
{
    return WithinWait("ничего не пришло за %1 с", wait);
}

std::string NoReaderReason(TStreamWait wait)
{
    return WithinWait("никто не открыл его для чтения за %1 с", wait);
}

std::string NotTakenReason(TStreamWait wait)
{
    return WithinWait("читающая сторона не приняла всё за %1 с", wait);
}
