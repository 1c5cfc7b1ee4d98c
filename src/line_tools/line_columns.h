// Lines by their columns, which count from 1. No cut fails on a line that is too short.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/trimming.h"

namespace zeilwerk {

/// The highest column, and the highest count, that the line tools ask for.
inline constexpr int LINE_TOOL_LIMIT = 9999;

constexpr std::string_view BeforeColumn(std::string_view line, int column) {
    return line.substr(0, static_cast<std::size_t>(column - 1));
}

constexpr std::string_view FromColumn(std::string_view line, int column) {
    return Slice(line, static_cast<std::size_t>(column - 1));
}

/// Both columns included.
constexpr std::string_view BetweenColumns(std::string_view line, int first, int last) {
    return FromColumn(BeforeColumn(line, last + 1), first);
}

constexpr std::string_view WithoutLastColumns(std::string_view line, int count) {
    return line.substr(0, static_cast<std::size_t>(std::max(Length(line) - count, 0)));
}

/// Appends blanks to a line that is shorter than this.
inline void FillLineTo(std::string& line, int length) {
    if (Length(line) < length) {
        line.resize(static_cast<std::size_t>(length), BLANK);
    }
}

}  // namespace zeilwerk
