#include "file_output/viewer_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "file_output/display_line.h"
#include "platform/keyboard.h"
#include "state/shared_state.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr ByteTable<char> AS_COMPARED =
    Tabulate([](char byte) { return ToUpper(DisplayedByte(byte)); });

/// The bytes that are compared as one character of the term: up to four, repeated to fill the
/// places, or any byte at all for a character with more.
struct Spellings {
    static constexpr std::size_t MOST = 4;

    explicit Spellings(char character) {
        std::size_t found = 0;
        for (int code = 0; code <= MAX_CODE; ++code) {
            if (AS_COMPARED[ByteWithCode(code)] == character) {
                bytes[found++ % MOST] = ByteWithCode(code);
            }
        }
        anyByte = found > MOST;
        for (std::size_t place = found; place < MOST; ++place) {
            bytes[place] = bytes[0];
        }
    }

    std::array<char, MOST> bytes{};
    bool anyByte = false;
};

/// Places that are tried together: a first look at all of them is one plain loop over a fixed
/// count, which the compiler turns into one that compares many bytes at once.
constexpr std::size_t GROUP = 64;

/// Whether a group of places holds the term's first character with its last one at the right
/// distance.
bool HasEndsIn(const char* group, std::size_t distance, const Spellings& first,
               const Spellings& last) {
    const auto [f0, f1, f2, f3] = first.bytes;
    const auto [l0, l1, l2, l3] = last.bytes;
    const bool anyFirst = first.anyByte;
    const bool anyLast = last.anyByte;
    unsigned char found = 0;
    for (std::size_t place = 0; place < GROUP; ++place) {
        const char atStart = group[place];
        const char atEnd = group[place + distance];
        found |= static_cast<unsigned char>(
            (anyFirst | (atStart == f0) | (atStart == f1) | (atStart == f2) | (atStart == f3)) &
            (anyLast | (atEnd == l0) | (atEnd == l1) | (atEnd == l2) | (atEnd == l3)));
    }
    return found != 0;
}

bool IsAlike(char byte, char wanted) {
    return AS_COMPARED[byte] == wanted;
}

class TermFinder {
public:
    explicit TermFinder(std::string_view term)
        : term_(ToUpper(term)),
          first_(term_.empty() ? '\0' : term_.front()),
          last_(term_.empty() ? '\0' : term_.back()) {}

    std::optional<std::size_t> FindIn(std::string_view line) const {
        const auto hit = std::search(line.begin(), line.end(), term_.begin(), term_.end(), IsAlike);
        return hit == line.end() ? std::nullopt : std::optional<std::size_t>(hit - line.begin());
    }

    /// Whether raw bytes can have a share in a hit. Line input drops a NUL, which may join the
    /// term's halves, and a TAB is displayed as blanks.
    bool MayBeIn(std::string_view block) const {
        return Contains(block, '\0') || (Contains(term_, BLANK) && Contains(block, TAB)) ||
               (!block.empty() && block.size() >= term_.size() && OccursIn(block));
    }

    Count Length() const { return std::ssize(term_); }

private:
    // Most groups of places are ruled out by the term's ends; the places of the others are tried
    // one after the other.
    bool OccursIn(std::string_view block) const {
        if (term_.empty()) {
            return true;
        }
        const std::size_t distance = term_.size() - 1;
        const std::size_t places = block.size() - distance;
        std::size_t place = 0;
        for (; place + GROUP <= places; place += GROUP) {
            if (HasEndsIn(block.data() + place, distance, first_, last_) &&
                HoldsTermAtOneOf(block, place, place + GROUP)) {
                return true;
            }
        }
        return HoldsTermAtOneOf(block, place, places);
    }

    bool HoldsTermAtOneOf(std::string_view block, std::size_t from, std::size_t to) const {
        for (std::size_t place = from; place < to; ++place) {
            if (std::equal(term_.begin(), term_.end(), block.begin() + place,
                           [](char wanted, char byte) { return IsAlike(byte, wanted); })) {
                return true;
            }
        }
        return false;
    }

    std::string term_;
    Spellings first_;
    Spellings last_;
};

struct Stretch {
    Count begin;
    Count end;
};

// Most of a large file can be ruled out much faster than it can be split into lines.
std::optional<Stretch> NextPromisingBlock(ByteReader& bytes, const TermFinder& finder, Count from) {
    while (true) {
        StayResponsive();
        bytes.Seek(from);
        const std::string_view block = bytes.ReadBlock();
        if (finder.MayBeIn(block)) {
            return Stretch{from, bytes.Offset()};
        }
        if (std::ssize(block) <= finder.Length()) {
            return std::nullopt;
        }
        from = bytes.Offset() - finder.Length();  // the term may lie across the block's end
    }
}

}  // namespace

std::optional<ViewerHit> FindInDisplayedLines(IndexedLines& lines, std::string_view term,
                                              Count firstLine) {
    const TermFinder finder(term);
    ByteReader bytes(EXTRA_CHANNEL, lines.FileName());
    DisplayRow row;
    lines.SeekLine(firstLine);
    while (const std::optional<Stretch> block = NextPromisingBlock(bytes, finder, lines.Offset())) {
        lines.SkipTowards(block->begin);
        while (lines.Offset() < block->end) {
            const std::optional<std::string_view> line = lines.ReadLine();
            if (!line) {
                return std::nullopt;
            }
            const std::string_view shown = SanitizeDisplayLine(*line, row);
            if (const std::optional<std::size_t> start = finder.FindIn(shown)) {
                return ViewerHit{lines.LineNumber(), std::string(shown),
                                 static_cast<int>(*start) + 1,
                                 std::string(shown.substr(*start, term.size()))};
            }
        }
    }
    return std::nullopt;
}

}  // namespace zeilwerk
