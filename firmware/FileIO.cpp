#include "FileIO.h"

#include "IntelHex.h"

#include <cerrno>
#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif
#include <memory>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The common reasons in the program's language; the rest as the system words them.
std::string Reason(int error)
{
    switch (error) {
    case ENOENT:
        return "нет такого файла или папки";
    case EACCES:
    case EPERM:
        return "нет доступа";
    case EISDIR:
        return "это папка";
    case ENOSPC:
        return "нет места на диске";
    case EROFS:
        return "файловая система только для чтения";
    default:
        return std::generic_category().message(error);
    }
}

[[noreturn]] void FailRead(const fs::path& path, int error)
{
    throw THexError("Не удалось прочитать файл (" + Reason(error) + "): " + PathText(path));
}

[[noreturn]] void FailWrite(const fs::path& path, int error)
{
    throw THexError("Не удалось записать файл (" + Reason(error) + "): " + PathText(path));
}

struct TFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes all bytes and closes; returns 0 or the errno of the first failure.
int WriteAndClose(std::FILE* file, std::string_view bytes)
{
    errno = 0;
    int error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    return error;
}

// The path reaches the system whole (UTF-16 on Windows). "x": create only, never take over a file.
std::FILE* OpenFile(const fs::path& path, const char* mode)
{
#ifdef _WIN32
    const std::string_view m = mode;
    if (m == "wbx") {
        const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        return fd < 0 ? nullptr : _fdopen(fd, "wb");
    }
    return _wfopen(path.c_str(), std::wstring(m.begin(), m.end()).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::string RandomSuffix()
{
    static std::mt19937 engine{std::random_device{}()};
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, ' ');
    for (char& c : suffix)
        c = Letters[engine() % (sizeof Letters - 1)];
    return suffix;
}

} // namespace

std::string PathText(const fs::path& path)
{
    const std::u8string text = fs::path(path).make_preferred().u8string();
    return {text.begin(), text.end()};
}

std::string ReadFileLimited(const fs::path& path, std::uintmax_t maxSize)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        FailRead(path, ec.value());
    if (fs::is_directory(status))
        FailRead(path, EISDIR);
    const auto tooLarge = [&] {
        constexpr std::uintmax_t MiB = 1024 * 1024;
        const std::string limit =
            maxSize % MiB == 0 ? std::to_string(maxSize / MiB) + " МиБ" : std::to_string(maxSize) + " байт";
        throw THexError("Файл больше " + limit + ": " + PathText(path));
    };
    if (fs::is_regular_file(status) && fs::file_size(path, ec) > maxSize && !ec)
        tooLarge();

    errno = 0;
    std::unique_ptr<std::FILE, TFileCloser> file(OpenFile(path, "rb"));
    if (!file)
        FailRead(path, errno ? errno : EIO);
    // Read in pieces up to one byte past the limit: a pipe or a growing file has no size to check first.
    std::string content;
    char buffer[65536];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        content.append(buffer, got);
        if (content.size() > maxSize)
            tooLarge();
        if (got < sizeof buffer) {
            if (std::ferror(file.get()))
                FailRead(path, errno ? errno : EIO);
            break;
        }
    }
    return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    std::error_code ec;
    // A link is followed, so the file it names is replaced and the link stays.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status))
        FailWrite(path, EISDIR);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device or pipe is written straight into: renaming over it would replace the node itself.
        errno = 0;
        std::FILE* device = OpenFile(target, "wb");
        if (!device)
            FailWrite(path, errno ? errno : EIO);
        if (const int error = WriteAndClose(device, bytes))
            FailWrite(path, error);
        return;
    }

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    std::FILE* file = nullptr;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && !file && error == EEXIST; ++attempt) {
        temporary = folder / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp");
        errno = 0;
        file = OpenFile(temporary, "wbx"); // never takes over a file that is already there
        error = file ? 0 : (errno ? errno : EIO);
    }
    if (!file)
        FailWrite(path, error);
    if (const int failed = WriteAndClose(file, bytes)) {
        fs::remove(temporary, ec);
        FailWrite(path, failed);
    }
    if (fs::exists(status))
        fs::permissions(temporary, status.permissions(), ec); // a failure here only loses the old mode
    fs::rename(temporary, target, ec);
    if (ec) {
        const int failed = ec.value();
        fs::remove(temporary, ec);
        FailWrite(path, failed);
    }
}
