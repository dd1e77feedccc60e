#include "Output.h"

#include "FileIO.h"
#include "IntelHex.h"
#include "SystemReason.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>

namespace {

[[noreturn]] void FailStandardOutput(int error)
{
    throw THexError("Не удалось записать (" + SystemReason(error ? error : EIO) + "): стандартный вывод");
}

} // namespace

void AddOutputOption(CLI::App& command, std::string& path)
{
    command.add_option("-o,--output", path, "записать в FILE вместо стандартного вывода")
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return text.empty() ? std::string("пустое имя файла; стандартный вывод - это «-»")
                                    : std::string();
            },
            ""));
}

void WriteOutput(const std::string& path, std::string_view bytes)
{
    if (path != "-" && !path.empty()) {
        WriteFileAtomically(path, bytes);
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        FailStandardOutput(errno);
}
