// Windows: wide paths from end to end; a file is replaced by a new one moved over it, a console,
// device or pipe written into, a file this process may not write refused. Bytes go through
// unchanged: no text mode anywhere.

#include "FileErrors.h"
#include "Files.h"
#include "Language.h"
#include "TemporaryName.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <winioctl.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string Utf8(std::wstring_view text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring Wide(std::string_view bytes)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring text(std::size_t(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), int(bytes.size()), text.data(), size);
    return text;
}

// The common reasons in the program's language, the rest in the system's words, or by number
// where it has none.
std::string Reason(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return Tr("нет такого файла или папки");
    case ERROR_ACCESS_DENIED:
        return Tr("нет доступа");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Tr("файл занят другой программой");
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Tr("нет места на диске");
    case ERROR_WRITE_PROTECT:
        return Tr("диск защищён от записи");
    case ERROR_FILENAME_EXCED_RANGE:
        return Tr("слишком длинное имя");
    case ERROR_INVALID_HANDLE:
        return Tr("поток не открыт");
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return Tr("другая сторона закрыла канал");
    case ERROR_CANT_RESOLVE_FILENAME:
        return Tr("слишком много символьных ссылок");
    }
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", length);
    LocalFree(buffer);
    // The system ends its sentences with a full stop and a line break; the message goes on.
    while (!text.empty() && std::wstring_view(L"\r\n .").find(text.back()) != std::wstring_view::npos)
        text.pop_back();
    return text.empty() ? Fill(Tr("системная ошибка %1"), {std::to_string(error)}) : Utf8(text);
}

class THandle
{
public:
    explicit THandle(HANDLE handle) : m_handle(handle) {}
    ~THandle() { Close(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    // 0, or the error of a write the system could only report now.
    DWORD Close()
    {
        if (!*this)
            return 0;
        return CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) ? 0 : GetLastError();
    }

private:
    HANDLE m_handle;
};

// A path as the system's calls take it: always whole, and one that is MAX_PATH characters or
// longer in the long form, with backslashes, which the system passes on unparsed.
std::wstring Win32Path(const fs::path& path)
{
    const std::wstring text = path.wstring();
    if (text.rfind(LR"(\\?\)", 0) == 0 || text.rfind(LR"(\\.\)", 0) == 0)
        return text;
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec);
    if (ec)
        return text;
    const std::wstring normal = whole.lexically_normal().make_preferred().wstring();
    if (normal.size() < MAX_PATH)
        return normal;
    if (normal.rfind(LR"(\\)", 0) == 0)
        return LR"(\\?\UNC\)" + normal.substr(2);
    return LR"(\\?\)" + normal;
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// 0 or the error of the failure. A console shows text, not bytes: UTF-8 handed over as UTF-16
// shows right whatever code page the console has and however the bytes of a letter would have
// been split between writes.
DWORD WriteAll(HANDLE handle, std::string_view bytes)
{
    if (IsConsole(handle) && !bytes.empty() && bytes.size() <= (1u << 30)) {
        const std::wstring text = Wide(bytes);
        for (std::wstring_view rest = text; !rest.empty();) {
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

// One overlapped read or write (started by start), cancelled when the deadline passes first.
// Returns 0 or the error (WAIT_TIMEOUT for the deadline), and the bytes moved.
template <typename TStart>
std::pair<DWORD, DWORD> TransferBy(HANDLE handle, Clock::time_point deadline, const TStart& start)
{
    const THandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event)
        return {GetLastError(), 0};
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.Get();
    if (!start(&overlapped) && GetLastError() != ERROR_IO_PENDING)
        return {GetLastError(), 0};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const DWORD wait = static_cast<DWORD>(std::clamp<decltype(left)>(left, 0, INFINITE - 1));
    const bool late = WaitForSingleObject(event.Get(), wait) == WAIT_TIMEOUT;
    if (late)
        CancelIoEx(handle, &overlapped);
    DWORD moved = 0;
    if (!GetOverlappedResult(handle, &overlapped, &moved, TRUE))
        return {late && GetLastError() == ERROR_OPERATION_ABORTED ? DWORD(WAIT_TIMEOUT) : GetLastError(),
                moved};
    return {0, moved};
}

// A pipe or a device has the deadline to deliver its whole content; a console waits for the
// person at it. A pipe is read only as far as it holds data and a device opened for overlapped
// reading is cancelled at the deadline, so that a silent writer cannot stall the read past it.
std::string ReadBounded(HANDLE handle, bool overlapped, const TFileName& name, std::uintmax_t maxSize,
                        TStreamWait wait)
{
    const DWORD type = GetFileType(handle);
    LARGE_INTEGER size{};
    if (type == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) &&
        static_cast<std::uintmax_t>(size.QuadPart) > maxSize)
        FailTooLarge(name, maxSize);
    const Clock::time_point deadline = Clock::now() + wait;
    std::string content;
    char buffer[65536];
    while (true) {
        if (type == FILE_TYPE_PIPE && !overlapped) {
            DWORD available = 0;
            if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr)) {
                if (GetLastError() == ERROR_BROKEN_PIPE)
                    return content; // the writer has finished
                FailRead(name, Reason(GetLastError()));
            }
            if (available == 0) {
                if (Clock::now() >= deadline)
                    FailRead(name, TooSlowReason(wait));
                Sleep(10);
                continue;
            }
        }
        DWORD got = 0;
        DWORD error = 0;
        if (overlapped)
            std::tie(error, got) = TransferBy(handle, deadline, [&](OVERLAPPED* at) {
                return ReadFile(handle, buffer, sizeof buffer, nullptr, at);
            });
        else if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr))
            error = GetLastError();
        if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF || (error == 0 && got == 0))
            return content;
        if (error != 0)
            FailRead(name, error == WAIT_TIMEOUT ? TooSlowReason(wait) : Reason(error));
        content.append(buffer, got);
        if (content.size() > maxSize)
            FailTooLarge(name, maxSize);
    }
}

// What a symbolic link names, as written in it; nothing for another kind of reparse point (a
// junction, a file kept in the cloud).
std::optional<fs::path> LinkText(const fs::path& link)
{
    const THandle file(CreateFileW(
        Win32Path(link).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    if (!file || !DeviceIoControl(file.Get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                  static_cast<DWORD>(data.size()), &size, nullptr))
        return std::nullopt;
    // REPARSE_DATA_BUFFER of a symbolic link, which only the driver kit's headers declare.
    struct
    {
        ULONG Tag;
        USHORT DataLength;
        USHORT Reserved;
        USHORT SubstituteOffset;
        USHORT SubstituteLength;
        USHORT PrintOffset;
        USHORT PrintLength;
        ULONG Flags;
    } head;
    if (size < sizeof head)
        return std::nullopt;
    std::memcpy(&head, data.data(), sizeof head);
    if (head.Tag != IO_REPARSE_TAG_SYMLINK ||
        sizeof head + head.SubstituteOffset + head.SubstituteLength > size)
        return std::nullopt;
    std::wstring text(head.SubstituteLength / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data() + sizeof head + head.SubstituteOffset,
                text.size() * sizeof(wchar_t));
    if (head.Flags & SYMLINK_FLAG_RELATIVE)
        return fs::path(text);
    // A whole path in the system's own form: "\??\C:\folder\file" or "\??\UNC\server\share\file".
    if (text.rfind(LR"(\??\UNC\)", 0) == 0)
        return fs::path(LR"(\\)" + text.substr(8));
    if (text.rfind(LR"(\??\)", 0) == 0)
        return fs::path(text.substr(4));
    return fs::path(text);
}

// Links are followed one at a time, as Linux does, so that a dangling one leads to the file it
// names and stays a link.
fs::path FindTarget(const fs::path& path, const TFileName& name)
{
    fs::path at = path;
    for (int hop = 0; hop < 63; ++hop) { // the system's own limit
        const DWORD attributes = GetFileAttributesW(Win32Path(at).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return at;
        const std::optional<fs::path> next = LinkText(at);
        if (!next)
            return at;
        at = next->is_absolute() ? *next : at.parent_path() / *next;
    }
    FailWrite(name, Reason(ERROR_CANT_RESOLVE_FILENAME));
}

// A console is given text; any other device or a pipe has the deadline to take the whole.
void WriteInPlace(THandle& device, std::string_view bytes, const TFileName& name, TStreamWait wait)
{
    DWORD error = 0;
    if (IsConsole(device.Get())) {
        error = WriteAll(device.Get(), bytes);
    } else {
        const Clock::time_point deadline = Clock::now() + wait;
        while (!bytes.empty() && error == 0) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            const auto [failure, put] = TransferBy(device.Get(), deadline, [&](OVERLAPPED* at) {
                return WriteFile(device.Get(), bytes.data(), chunk, nullptr, at);
            });
            error = failure != 0 ? failure : put == 0 ? DWORD(ERROR_WRITE_FAULT) : 0;
            bytes.remove_prefix(put);
        }
    }
    if (const DWORD closing = device.Close(); error == 0)
        error = closing;
    if (error != 0)
        FailWrite(name, error == WAIT_TIMEOUT ? TooSlowReason(wait) : Reason(error));
}

// The file's access list, or nothing where it has none.
std::vector<char> AccessList(const fs::path& path)
{
    DWORD size = 0;
    GetFileSecurityW(Win32Path(path).c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size);
    if (size == 0 ||
        !GetFileSecurityW(Win32Path(path).c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        descriptor.clear();
    return descriptor;
}

// The attributes a replaced file keeps; the rest are the system's to set.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Written beside the target as a hidden temporary, flushed to disk, given the old file's
// attributes and access list, and moved over it; the temporary is removed on every failure.
// oldAttributes are nothing for a new file.
void ReplaceFile(const fs::path& target, std::optional<DWORD> oldAttributes, std::string_view bytes,
                 const TFileName& name)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    const std::wstring temporary = Win32Path(folder / Wide(TemporaryName(Utf8(target.filename().wstring()))));
    THandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN,
                             nullptr));
    if (!file)
        FailWrite(name, Reason(GetLastError()));
    DWORD error = WriteAll(file.Get(), bytes);
    if (error == 0) {
        // Shown once complete (times of 0 stay as they are).
        FILE_BASIC_INFO info{};
        const DWORD attributes = oldAttributes.value_or(0) & KeptAttributes;
        info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(file.Get(), FileBasicInfo, &info, sizeof info))
            error = GetLastError();
    }
    if (error == 0 && !FlushFileBuffers(file.Get()))
        error = GetLastError();
    if (const DWORD closing = file.Close(); error == 0)
        error = closing;
    if (error == 0 && oldAttributes) {
        std::vector<char> accessList = AccessList(target);
        if (!accessList.empty())
            SetFileSecurityW(temporary.c_str(), DACL_SECURITY_INFORMATION, accessList.data());
    }
    if (error == 0 && !MoveFileExW(temporary.c_str(), Win32Path(target).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0) {
        DeleteFileW(temporary.c_str());
        FailWrite(name, Reason(error));
    }
}

} // namespace

std::string ReadFileLimited(const fs::path& path, std::uintmax_t maxSize, TStreamWait wait)
{
    const TFileName name = FileNameOf(path);
    const DWORD attributes = GetFileAttributesW(Win32Path(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        FailRead(name, Tr(IsFolderReason));
    const auto open = [&](DWORD flags) {
        return CreateFileW(Win32Path(path).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           flags, nullptr);
    };
    THandle file(open(FILE_ATTRIBUTE_NORMAL));
    if (!file)
        FailRead(name, Reason(GetLastError()));
    if (GetFileType(file.Get()) != FILE_TYPE_CHAR || IsConsole(file.Get()))
        return ReadBounded(file.Get(), false, name, maxSize, wait);
    // A device is opened again for reading that the deadline can cancel; a serial port may be
    // open only once at a time.
    file.Close();
    const THandle device(open(FILE_FLAG_OVERLAPPED));
    if (!device)
        FailRead(name, Reason(GetLastError()));
    return ReadBounded(device.Get(), true, name, maxSize, wait);
}

std::string ReadStandardInput(std::uintmax_t maxSize, TStreamWait wait)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr)
        FailRead(StreamNameOf(StandardInputName), Reason(ERROR_INVALID_HANDLE));
    return ReadBounded(input, false, StreamNameOf(StandardInputName), maxSize, wait);
}

void WriteFileSafely(const fs::path& path, std::string_view bytes, TStreamWait wait)
{
    const TFileName name = FileNameOf(path);
    const fs::path target = FindTarget(path, name);
    const DWORD attributes = GetFileAttributesW(Win32Path(target).c_str());
    const bool known = attributes != INVALID_FILE_ATTRIBUTES;
    if (known && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        FailWrite(name, Tr(IsFolderReason));
    if (known && (attributes & FILE_ATTRIBUTE_READONLY))
        FailWrite(name, Tr(WriteProtectedReason));
    // Opened for writing and not truncated: the system checks here the file's access list and
    // whether another program holds it, before anything is written. A device or a pipe is
    // written through this handle.
    THandle file(CreateFileW(Win32Path(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return ReplaceFile(target, std::nullopt, bytes, name);
        FailWrite(name, known && error == ERROR_ACCESS_DENIED ? Tr(WriteProtectedReason) : Reason(error));
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        return WriteInPlace(file, bytes, name, wait);
    file.Close();
    // Replacing removes the old file: a program that holds it and forbids that refuses it now.
    if (THandle removable(CreateFileW(Win32Path(target).c_str(), DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
        !removable)
        FailWrite(name, Reason(GetLastError()));
    ReplaceFile(target, known ? attributes : 0, bytes, name);
}

void WriteStandardOutput(std::string_view bytes)
{
    std::fflush(stdout); // anything the C library holds goes first
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD error =
        output == INVALID_HANDLE_VALUE || output == nullptr ? ERROR_INVALID_HANDLE : WriteAll(output, bytes);
    if (error != 0)
        FailWrite(StreamNameOf(StandardOutputName), Reason(error));
}

void WriteStandardError(std::string_view bytes)
{
    std::fflush(stderr);
    const HANDLE output = GetStdHandle(STD_ERROR_HANDLE);
    if (output != INVALID_HANDLE_VALUE && output != nullptr)
        WriteAll(output, bytes);
}
