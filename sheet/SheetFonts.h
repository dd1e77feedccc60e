#pragma once

// Liberation Sans and Liberation Mono, built into the library (see CMakeLists.txt).

#include <cstdint>
#include <span>

std::span<const std::uint8_t> SansRegularFont();
std::span<const std::uint8_t> SansBoldFont();
std::span<const std::uint8_t> MonoRegularFont();
