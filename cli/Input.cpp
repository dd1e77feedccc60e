#include "Input.h"

#include "FileIO.h"
#include "IntelHex.h"
#include "SystemReason.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct TFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void ReadPieces(std::FILE* file, const std::string& name, const std::string& failure,
                const std::function<void(std::string_view)>& take)
{
    char buffer[65536];
    std::uintmax_t total = 0;
    while (true) {
        errno = 0;
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        total += got;
        if (total > MaxHexFileSize)
            throw THexError("Файл больше " + std::to_string(MaxHexFileSize / (1024 * 1024)) +
                            " МиБ: " + name);
        if (got > 0)
            take(std::string_view(buffer, got));
        if (got < sizeof buffer) {
            if (std::ferror(file))
                throw THexError(failure + " (" + SystemReason(errno ? errno : EIO) + "): " + name);
            return;
        }
    }
}

} // namespace

void ReadInput(const std::string& path, const std::function<void(std::string_view)>& take)
{
    if (path == "-") {
        ReadPieces(stdin, StandardInputName, "Не удалось прочитать", take);
        return;
    }
    // A regular file within the limit is read in pieces as it is parsed, so that a large one is
    // never held whole. Anything else, and a file that will not open, goes through
    // ReadFileLimited, which guards against endless sources and words the reason.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) <= MaxHexFileSize && !ec) {
        if (const std::unique_ptr<std::FILE, TFileCloser> file{std::fopen(path.c_str(), "rb")}) {
            ReadPieces(file.get(), PathText(path), "Не удалось прочитать файл", take);
            return;
        }
    }
    take(ReadFileLimited(path, MaxHexFileSize));
}

std::string InputName(const std::string& path)
{
    return path == "-" ? StandardInputName : PathText(path);
}
