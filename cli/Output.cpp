#include "Output.h"

#include "Console.h"
#include "FileIO.h"
#include "IntelHex.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

void AddOutputOption(CLI::App& command, std::string& path)
{
    command.add_option("-o,--output", path, "записать в FILE вместо стандартного вывода")->type_name("FILE");
}

void WriteOutput(const std::string& path, std::string_view bytes)
{
    if (!path.empty() && path != "-") {
        WriteFileAtomically(ArgumentPath(path), bytes);
        return;
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        throw THexError(std::string("Не удалось записать (") + std::strerror(errno) + "): стандартный вывод");
}
