#include "FileErrors.h"

#include "Files.h"

namespace {

std::string Message(const char* action, const TFileName& name, const std::string& reason)
{
    return std::string("Не удалось ") + action + (name.Stream ? " (" : " файл (") + reason +
           "): " + name.Text;
}

// "what within 10 s"
std::string WithinWait(const char* what)
{
    return what + (" за " + std::to_string(MaxStreamWait.count()) + " с");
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
    return {name, true};
}

void FailRead(const TFileName& name, const std::string& reason)
{
    throw TFileError(Message("прочитать", name, reason), reason);
}

void FailWrite(const TFileName& name, const std::string& reason)
{
    throw TFileError(Message("записать", name, reason), reason);
}

void FailTooLarge(const TFileName& name, std::uintmax_t maxSize)
{
    constexpr std::uintmax_t MiB = 1024 * 1024;
    const std::string limit =
        maxSize % MiB == 0 ? std::to_string(maxSize / MiB) + " МиБ" : std::to_string(maxSize) + " байт";
    throw TFileError("Файл больше " + limit + ": " + name.Text, "файл больше " + limit);
}

std::string TooSlowReason()
{
    return WithinWait("не кончился");
}

std::string NothingCameReason()
{
    return WithinWait("ничего не пришло");
}

std::string NoReaderReason()
{
    return WithinWait("никто не открыл его для чтения");
}

std::string NotTakenReason()
{
    return WithinWait("читающая сторона не приняла всё");
}
