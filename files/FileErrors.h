#pragma once

// The messages of both systems' implementations; each supplies its own reasons in words, already
// in the current language.

#include "Files.h"

#include <cstdint>
#include <filesystem>
#include <string>

// Whom a message names: a file by its path, or a standard stream by its name.
struct TFileName
{
    std::string Text;
    bool Stream = false;
};

TFileName FileNameOf(const std::filesystem::path& path);
TFileName StreamNameOf(const char* name);

[[noreturn]] void FailRead(const TFileName& name, const std::string& reason);
[[noreturn]] void FailWrite(const TFileName& name, const std::string& reason);
[[noreturn]] void FailTooLarge(const TFileName& name, std::uintmax_t maxSize);

// Reasons that are the program's own rather than the system's; passed through Tr where used.
inline constexpr const char* IsFolderReason = "это папка";
inline constexpr const char* WriteProtectedReason = "файл защищён от записи";
// A stream's other end did not do its part within the wait.
std::string TooSlowReason(TStreamWait wait);     // reading: the stream did not end
std::string NothingCameReason(TStreamWait wait); // reading: not a byte came (no one wrote)
std::string NoReaderReason(TStreamWait wait);    // writing: no one opened a FIFO to read it
std::string NotTakenReason(TStreamWait wait);    // writing: the reader did not take it all
// A link another user left in a folder everyone may write to, such as /tmp.
inline constexpr const char* ForeignLinkReason = "чужая символьная ссылка в общей папке";
