#pragma once

// Liberation Sans, built into the library (see CMakeLists.txt).

#include <cstdint>
#include <span>

std::span<const std::uint8_t> SansRegularFont();
std::span<const std::uint8_t> SansBoldFont();
