#pragma once

#include "IntelHex.h"

#include <string>

// A whole file, or standard input for "-", refused above MaxHexFileSize before it is used.
// Throws TFileError naming the file and the reason.
std::string ReadInputFile(const std::string& path);

// The file's name as messages show it.
std::string InputName(const std::string& path);

// A refusal of the input's content, naming the file as well.
TReadError InInput(const TReadError& refusal, const std::string& path);
