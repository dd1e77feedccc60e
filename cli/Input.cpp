#include "Input.h"

#include "Console.h"
#include "FileIO.h"
#include "IntelHex.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string ReadStandardInput()
{
    std::string content;
    char buffer[65536];
    std::size_t got = 0;
    errno = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        content.append(buffer, got);
        if (content.size() > MaxHexFileSize)
            throw THexError("Файл больше " + std::to_string(MaxHexFileSize / (1024 * 1024)) +
                            " МиБ: " + StandardInputName);
    }
    if (std::ferror(stdin))
        throw THexError(std::string("Не удалось прочитать (") + std::strerror(errno) +
                        "): " + StandardInputName);
    return content;
}

} // namespace

std::string ReadInput(const std::string& path)
{
    return path == "-" ? ReadStandardInput() : ReadFileLimited(ArgumentPath(path), MaxHexFileSize);
}

std::string InputName(const std::string& path)
{
    return path == "-" ? StandardInputName : PathText(ArgumentPath(path));
}
