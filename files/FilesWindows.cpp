// Windows: wide paths from end to end; a file is replaced with MoveFileExW, a console, device or
// pipe written into, a file with the read-only attribute refused. Bytes go through unchanged:
// no text mode anywhere.

#include "FileErrors.h"
#include "Files.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The common reasons in the program's language, the rest by number.
std::string Reason(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return "нет такого файла или папки";
    case ERROR_ACCESS_DENIED:
        return "нет доступа";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "файл занят другой программой";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "нет места на диске";
    case ERROR_WRITE_PROTECT:
        return "диск защищён от записи";
    case ERROR_FILENAME_EXCED_RANGE:
        return "слишком длинное имя";
    case ERROR_INVALID_HANDLE:
        return "поток не открыт";
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return "другая сторона закрыла канал";
    default:
        return "системная ошибка " + std::to_string(error);
    }
}

class THandle
{
public:
    explicit THandle(HANDLE handle) : m_handle(handle) {}
    ~THandle()
    {
        if (*this)
            CloseHandle(m_handle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    // Returns 0 or the error of a write the system could only report now.
    DWORD Close() { return CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) ? 0 : GetLastError(); }

private:
    HANDLE m_handle;
};

// Returns 0 or the error of the failure.
DWORD WriteAll(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD put = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &put, nullptr))
            return GetLastError();
        if (put == 0)
            return ERROR_WRITE_FAULT;
        bytes.remove_prefix(put);
    }
    return 0;
}

// A path as the system's calls take it: one that is MAX_PATH characters or longer once whole only
// in the long form, whole and with backslashes, which the system passes on unparsed.
std::wstring Win32Path(const fs::path& path)
{
    const std::wstring text = path.wstring();
    if (text.rfind(LR"(\\?\)", 0) == 0)
        return text;
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec);
    if (ec || whole.native().size() < MAX_PATH)
        return text;
    const std::wstring normal = whole.lexically_normal().make_preferred().wstring();
    if (normal.rfind(LR"(\\)", 0) == 0)
        return LR"(\\?\UNC\)" + normal.substr(2);
    return LR"(\\?\)" + normal;
}

// A console shows text, not bytes: UTF-8 handed over as UTF-16 shows right whatever code page the
// console has and however the bytes of a letter would have been split between writes.
DWORD WriteToConsoleOr(HANDLE handle, std::string_view bytes)
{
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode) || bytes.empty() || bytes.size() > (1u << 30))
        return WriteAll(handle, bytes);
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (size <= 0)
        return WriteAll(handle, bytes);
    std::wstring text(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), size);
    std::wstring_view rest = text;
    while (!rest.empty()) {
        DWORD put = 0;
        if (!WriteConsoleW(handle, rest.data(), DWORD(std::min<std::size_t>(rest.size(), 16384)), &put,
                           nullptr))
            return GetLastError();
        if (put == 0)
            return ERROR_WRITE_FAULT;
        rest.remove_prefix(put);
    }
    return 0;
}

// A pipe is read only as far as it holds data, so that a silent writer cannot stall the read
// past the deadline; a console waits for the person at it.
void ReadBounded(HANDLE handle, const TFileName& name, std::uintmax_t maxSize, const TTakePiece& take)
{
    const DWORD type = GetFileType(handle);
    LARGE_INTEGER size{};
    if (type == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) &&
        static_cast<std::uintmax_t>(size.QuadPart) > maxSize)
        FailTooLarge(name, maxSize);
    const Clock::time_point deadline = Clock::now() + MaxStreamWait;
    std::uintmax_t total = 0;
    char buffer[65536];
    while (true) {
        if (type == FILE_TYPE_PIPE) {
            DWORD available = 0;
            if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr)) {
                if (GetLastError() == ERROR_BROKEN_PIPE)
                    return; // the writer has finished
                FailRead(name, Reason(GetLastError()));
            }
            if (available == 0) {
                if (Clock::now() >= deadline)
                    FailRead(name, TooSlowReason());
                Sleep(10);
                continue;
            }
        }
        DWORD got = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
            if (GetLastError() == ERROR_BROKEN_PIPE)
                return;
            FailRead(name, Reason(GetLastError()));
        }
        if (got == 0)
            return;
        total += got;
        if (total > maxSize)
            FailTooLarge(name, maxSize);
        take(std::string_view(buffer, got));
    }
}

// The file a symbolic link leads to, so that the file is replaced and the link stays; the path
// itself for anything else.
fs::path FollowLink(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(Win32Path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const THandle file(CreateFileW(Win32Path(path).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return path;
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file.Get(), target.data(), static_cast<DWORD>(target.size()), 0);
    if (length >= target.size()) {
        target.resize(length);
        length = GetFinalPathNameByHandleW(file.Get(), target.data(), static_cast<DWORD>(target.size()), 0);
    }
    if (length == 0 || length >= target.size())
        return path;
    target.resize(length);
    return target;
}

// A console, NUL, a serial port or a pipe is written into; only a file on disk is replaced.
bool WriteIntoDevice(const fs::path& path, std::string_view bytes, const TFileName& name)
{
    THandle device(CreateFileW(Win32Path(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!device || GetFileType(device.Get()) == FILE_TYPE_DISK)
        return false;
    DWORD error = WriteAll(device.Get(), bytes);
    if (const DWORD closing = device.Close(); error == 0)
        error = closing;
    if (error != 0)
        FailWrite(name, Reason(error));
    return true;
}

std::wstring RandomSuffix()
{
    thread_local std::mt19937 engine{std::random_device{}()};
    static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring suffix(8, L' ');
    for (wchar_t& c : suffix)
        c = Letters[engine() % (std::size(Letters) - 1)];
    return suffix;
}

// ".name.xxxxxxxx.tmp", the name cut short (never inside a surrogate pair) where the whole would
// pass the 255 characters a name may have, or 255 bytes of UTF-8, which is what a share or Wine
// keeps on a Linux file system.
std::wstring TemporaryName(const fs::path& target)
{
    constexpr std::size_t Room = 255 - std::char_traits<wchar_t>::length(L"..xxxxxxxx.tmp");
    const std::wstring name = target.filename().wstring();
    std::size_t cut = 0, bytes = 0;
    while (cut < name.size()) {
        const wchar_t c = name[cut];
        const bool pair = c >= 0xD800 && c <= 0xDBFF && cut + 1 < name.size();
        const std::size_t units = pair ? 2 : 1;
        const std::size_t more = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (cut + units > Room || bytes + more > Room)
            break;
        cut += units;
        bytes += more;
    }
    return L"." + name.substr(0, cut) + L"." + RandomSuffix() + L".tmp";
}

// Written beside the target, flushed to disk and moved over it; the temporary goes on every
// failure.
void ReplaceFile(const fs::path& target, std::string_view bytes, const TFileName& name)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    fs::path temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder / TemporaryName(target);
        created = CreateFileW(Win32Path(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            FailWrite(name, Reason(GetLastError()));
    }
    THandle file(created);
    if (!file)
        FailWrite(name, Reason(ERROR_FILE_EXISTS));
    DWORD error = WriteAll(file.Get(), bytes);
    if (error == 0 && !FlushFileBuffers(file.Get()))
        error = GetLastError();
    if (const DWORD closing = file.Close(); error == 0)
        error = closing;
    if (error == 0 && !MoveFileExW(Win32Path(temporary).c_str(), Win32Path(target).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(Win32Path(temporary).c_str());
        FailWrite(name, Reason(error));
    }
}

} // namespace

void ReadFileInPieces(const fs::path& path, std::uintmax_t maxSize, const TTakePiece& take)
{
    const TFileName name = FileNameOf(path);
    const DWORD attributes = GetFileAttributesW(Win32Path(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        FailRead(name, IsFolderReason);
    const THandle file(CreateFileW(Win32Path(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        FailRead(name, Reason(GetLastError()));
    ReadBounded(file.Get(), name, maxSize, take);
}

void ReadStandardInputInPieces(std::uintmax_t maxSize, const TTakePiece& take)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr)
        FailRead(StreamNameOf(StandardInputName), Reason(ERROR_INVALID_HANDLE));
    ReadBounded(input, StreamNameOf(StandardInputName), maxSize, take);
}

void WriteFileSafely(const fs::path& path, std::string_view bytes)
{
    const TFileName name = FileNameOf(path);
    const fs::path target = FollowLink(path);
    const DWORD attributes = GetFileAttributesW(Win32Path(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            FailWrite(name, IsFolderReason);
        if (attributes & FILE_ATTRIBUTE_READONLY)
            FailWrite(name, WriteProtectedReason);
    }
    if (!WriteIntoDevice(target, bytes, name))
        ReplaceFile(target, bytes, name);
}

void WriteStandardOutput(std::string_view bytes)
{
    std::fflush(stdout); // anything the C library holds goes first
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD error = output == INVALID_HANDLE_VALUE || output == nullptr ? ERROR_INVALID_HANDLE
                                                                            : WriteToConsoleOr(output, bytes);
    if (error != 0)
        FailWrite(StreamNameOf(StandardOutputName), Reason(error));
}

void WriteStandardError(std::string_view bytes)
{
    std::fflush(stderr);
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    if (output != INVALID_HANDLE_VALUE && output != nullptr)
        WriteToConsoleOr(output, bytes);
}
