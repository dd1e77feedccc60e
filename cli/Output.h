#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
}

// -o/--output FILE; without it, or with "-", the result goes to standard output. An empty name is
// a usage error.
void AddOutputOption(CLI::App& command, std::string& path);

// A file is replaced in one step, so a failure leaves no file behind and an existing one
// unchanged. Throws TFileError naming the file or standard output and the reason.
void WriteOutput(const std::string& path, std::string_view bytes);
