/*
 * Declares the output option and sends a command's result to the file it names or to standard
 * output.
 */
#include "Output.h"

#include "Console.h"
#include "Files.h"
#include "Language.h"
#include "UsageText.h"

#include <CLI/CLI.hpp>

void AddOutputOption(CLI::App& command, std::string& path)
{
    command.add_option("-o,--output", path, Tr("записать в FILE вместо стандартного вывода"))
        ->type_name("FILE")
        ->check(FileNameNotEmpty(TStream::Output));
}

void WriteOutput(const std::string& path, std::string_view bytes)
{
    // An empty path can only mean that the option was not given, since its validator refuses an
    // empty name.
    if (path.empty() || path == "-")
        WriteStandardOutput(bytes);
    else
        WriteFileSafely(ArgumentPath(path), bytes);
}
