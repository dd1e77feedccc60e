#pragma once

#include <string>

// The name standard input goes by in messages.
inline constexpr const char* StandardInputName = "стандартный ввод";

// A whole file, or standard input for "-", refused above MaxHexFileSize before it is used.
// Throws TCalcError naming the file and the reason.
std::string ReadInput(const std::string& path);
