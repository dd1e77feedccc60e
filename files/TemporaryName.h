#pragma once

// The name of the temporary a file is written under before it replaces its target, the same on
// every system.

#include <string>
#include <string_view>

// ".name.xxxxxxxx.tmp" beside the file called name (UTF-8), with eight random letters and digits.
// The name is cut short, at a whole character, where the whole would pass 255 bytes: the limit
// of a name on Linux, and what a share or Wine keeps of a Windows name on a Linux file system.
std::string TemporaryName(std::string_view name);
