#pragma once

#include <string>

// The reason a system call gives for a failure (an errno value), in Russian words; a value without
// words of its own is named by its number, so no English text reaches the user.
std::string SystemReason(int error);
