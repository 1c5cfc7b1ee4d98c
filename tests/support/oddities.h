// The bytes that a fast road must take just as the plain road takes them, each in a line of its
// own, and sources that put them at a chosen place: at and around the edges of the pieces and
// blocks that a road works through.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/bytes.h"

namespace zeilwerk {

struct Oddity {
    std::string what;
    std::string line;                ///< with CR LF at its end
    std::vector<std::size_t> marks;  ///< which of its bytes is put at each place tried
};

/// LF CR, also before an LF, a lone LF, a lone CR, NUL and 26 amid a line, and the longest line and
/// one byte more, each by its first byte and by its line end.
inline const std::vector<Oddity>& Oddities() {
    constexpr std::size_t BEFORE = 20;
    const std::string before(BEFORE, 'x');
    const auto amid = [&](std::string what, std::string_view bytes) {
        return Oddity{std::move(what), before + std::string(bytes) + before + "\r\n", {BEFORE}};
    };
    const auto lineOf = [](std::string what, std::size_t length) {
        return Oddity{std::move(what), std::string(length, 'y') + "\r\n", {0, length}};
    };
    static const std::vector<Oddity> oddities = {
        amid("LF CR", "\n\r"),
        amid("LF CR LF", "\n\r\n"),
        amid("lone LF", "\n"),
        amid("lone CR", "\r"),
        amid("NUL", std::string_view("", 1)),
        amid("26", "\x1A"),
        lineOf("longest line", MAX_TEXT_LENGTH),
        lineOf("line too long", MAX_TEXT_LENGTH + 1),
    };
    return oddities;
}

/// Plain lines of 64 bytes, the last one longer, that fill exactly so many bytes (0, or 64 on).
inline std::string PlainLinesOf(std::size_t size) {
    constexpr std::size_t LENGTH = 64;
    static const std::string lines = [] {
        std::string line(LENGTH - LINE_END.size(), 'p');
        line += LINE_END;
        std::string all;
        for (std::size_t length = 0; length < 4 * MAX_TEXT_LENGTH; length += LENGTH) {  // 128 KiB
            all += line;
        }
        return all;
    }();
    if (size == 0) {
        return {};
    }
    const std::size_t whole = size / LENGTH - 1;
    std::string filled = lines.substr(0, whole * LENGTH);
    filled.append(size - filled.size() - LINE_END.size(), 'q');
    filled += LINE_END;
    return filled;
}

/// A source that begins with `start` and plain lines behind it, then the line of the oddity so
/// that the byte of a mark stands at `offset`, then short lines; nothing if it cannot begin there.
inline std::string SourceWithOddityAt(std::string_view start, const Oddity& oddity,
                                      std::size_t mark, std::size_t offset) {
    constexpr std::size_t SHORTEST_FILLING = 64;
    if (offset < start.size() + SHORTEST_FILLING + mark) {
        return {};
    }
    const std::size_t lineStart = offset - mark;
    constexpr std::string_view SHORT_LINE = "abc\r\n";
    constexpr std::size_t SHORT_LINES = 100;
    std::string source;
    source.reserve(lineStart + oddity.line.size() + SHORT_LINES * SHORT_LINE.size());
    source += start;
    source += PlainLinesOf(lineStart - start.size());
    source += oddity.line;
    for (std::size_t line = 0; line < SHORT_LINES; ++line) {
        source += SHORT_LINE;
    }
    return source;
}

/// Calls `check` with a source and the offset of its oddity, for every oddity and each of its marks
/// at every place from two bytes before an edge to two behind it.
template <typename Check>
void ForEachOddSource(std::string_view start, std::span<const std::size_t> edges, Check check) {
    for (const Oddity& oddity : Oddities()) {
        for (const std::size_t mark : oddity.marks) {
            for (const std::size_t edge : edges) {
                for (std::size_t offset = edge - 2; offset <= edge + 2; ++offset) {
                    const std::string source = SourceWithOddityAt(start, oddity, mark, offset);
                    if (!source.empty()) {
                        SCOPED_TRACE(oddity.what + ", byte " + std::to_string(mark) + " at " +
                                     std::to_string(offset));
                        check(source, offset);
                    }
                }
            }
        }
    }
}

}  // namespace zeilwerk
