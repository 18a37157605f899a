// The old program's number conventions: Long and Integer conversions round to nearest, halves to even.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

namespace snake {

// A real converted to a Long: nearest integer, exact halves to the even neighbour.
inline int32_t ToLong(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// A double result stored in a Single.
inline float ToSingle(double value) { return static_cast<float>(value); }

// Plain decimal text: digits and a leading minus sign, nothing else.
inline std::string DecimalText(int64_t value) { return std::to_string(value); }

// Colours are red + 256 x green + 65536 x blue.
constexpr int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

}  // namespace snake
