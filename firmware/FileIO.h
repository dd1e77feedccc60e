#pragma once

// Files without a window toolkit: reading with a size limit checked first, and writing the way
// QSaveFile does (a temporary beside the target, renamed over it), so that a failure leaves no
// file behind and an existing one unchanged.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A path as messages show it: UTF-8, the system's own separators.
std::string PathText(const std::filesystem::path& path);

// Throws THexError "<reason>: <file>" in Russian when the file cannot be read or is larger
// than maxSize.
std::string ReadFileLimited(const std::filesystem::path& path, std::uintmax_t maxSize);

// Throws THexError naming the file and the system's reason.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
