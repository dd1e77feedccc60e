#include "FileErrors.h"

#include "Files.h"
#include "Language.h"

namespace {

// "what within 10 s"; the wait is whole seconds, so no decimal mark.
std::string WithinWait(const char* what)
{
    return Fill(Tr(what), {std::to_string(MaxStreamWait.count())});
}

} // namespace

std::string PathText(const std::filesystem::path& path)
{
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
    const std::string limit = maxSize % MiB == 0 ? Fill(Tr("%1 МиБ"), {std::to_string(maxSize / MiB)})
                                                 : Fill(Tr("%1 байт"), {std::to_string(maxSize)});
    throw TFileError(Fill(Tr("Файл больше %1: %2"), {limit, name.Text}), Fill(Tr("файл больше %1"), {limit}));
}

std::string TooSlowReason()
{
    return WithinWait("не кончился за %1 с");
}

std::string NothingCameReason()
{
    return WithinWait("ничего не пришло за %1 с");
}

std::string NoReaderReason()
{
    return WithinWait("никто не открыл его для чтения за %1 с");
}

std::string NotTakenReason()
{
    return WithinWait("читающая сторона не приняла всё за %1 с");
}
