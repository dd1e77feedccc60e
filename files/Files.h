#pragma once

// Whole files read and written without a window toolkit, the same on every system: a read is
// bounded in size (and, for a pipe or a device, in time), a write replaces a file in one step.
// Messages are UTF-8, in the current language (Language.h), and end with the file's name.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// A file or a standard stream that could not be read or written: the whole message, and its
// reason alone for a caller that words the rest itself.
class TFileError : public std::runtime_error
{
public:
    TFileError(const std::string& message, std::string reason)
        : std::runtime_error(message), m_reason(std::move(reason))
    {
    }
    std::string Message() const { return what(); }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_reason;
};

// The names the standard streams go by in messages, translated where shown.
inline constexpr const char* StandardInputName = "стандартный ввод";
inline constexpr const char* StandardOutputName = "стандартный вывод";

// A pipe, FIFO or device has a wait to deliver its whole content, and a FIFO written to as long
// to be opened and emptied by its reader; a terminal waits for the person at it. The programs
// give every stream this long; a test that waits for nothing on purpose gives less.
using TStreamWait = std::chrono::milliseconds;
inline constexpr TStreamWait DefaultStreamWait = std::chrono::seconds(10);

// A path as messages show it: UTF-8, the system's own separators.
std::string PathText(const std::filesystem::path& path);

// The whole file; a larger one than maxSize is refused, a regular file before a byte is read.
std::string ReadFileLimited(const std::filesystem::path& path, std::uintmax_t maxSize,
                            TStreamWait wait = DefaultStreamWait);
std::string ReadStandardInput(std::uintmax_t maxSize, TStreamWait wait = DefaultStreamWait);

// A file is replaced the way QSaveFile does it: written beside the target, flushed to disk and
// renamed over it, so that a failure leaves no file behind and an existing one unchanged. A
// symbolic link is followed and stays, unless the system would not follow it (another user's link
// in a shared folder such as /tmp). A device, pipe or standard stream (/dev/stdout) is written
// into where it stands, never replaced. A file this process may not change is refused.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes,
                     TStreamWait wait = DefaultStreamWait);
void WriteStandardOutput(std::string_view bytes);
// Messages: a console is given them as text, so that it shows them whatever its code page; a
// failure to write them has no one left to tell.
void WriteStandardError(std::string_view bytes);
