// Trimming, cutting and padding. A blank is code 32 and nothing else, and no cut fails on a text
// that is too short.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

constexpr std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && text.front() == BLANK) {
        text.remove_prefix(1);
    }
    return text;
}

constexpr std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == BLANK) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

constexpr std::string_view TrimRightWithTabs(std::string_view text) {
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

/// Removes leading blanks, but no more than `most`.
constexpr std::string_view TrimLeftAtMost(std::string_view text, std::size_t most) {
    return text.substr(std::min(text.size() - TrimLeft(text).size(), most));
}

/// Like substr, but empty where the text ends before `start`.
constexpr std::string_view Slice(std::string_view text, std::size_t start,
                                 std::size_t length = std::string_view::npos) {
    return text.substr(std::min(start, text.size()), length);
}

/// A length as the screen counts it.
constexpr int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

/// So many times one character; nothing for a count below 1.
inline std::string Repeat(int count, char character) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

inline std::string Blanks(int count) {
    return Repeat(count, BLANK);
}

/// The text at the left of a field; a longer text stays whole.
inline std::string PadRight(std::string_view text, int width) {
    return std::string(text) + Blanks(width - Length(text));
}

/// The text at the right of a field; a longer text stays whole.
inline std::string PadLeft(std::string_view text, int width) {
    return Blanks(width - Length(text)).append(text);
}

/// The text cut, or filled with blanks, to exactly this width.
inline std::string CutOrPad(std::string_view text, int width) {
    return PadRight(text.substr(0, static_cast<std::size_t>(width)), width);
}

}  // namespace zeilwerk
