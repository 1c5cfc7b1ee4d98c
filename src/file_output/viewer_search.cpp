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
        for (int code = 0; code <= MAX_CODE; ++code) {
            if (AS_COMPARED[ByteWithCode(code)] == character) {
                bytes[count++ % MOST] = ByteWithCode(code);
            }
        }
        anyByte = count > MOST;
        for (std::size_t place = count; place < MOST; ++place) {
            bytes[place] = bytes[0];
        }
    }

    std::array<char, MOST> bytes{};
    std::size_t count = 0;
    bool anyByte = false;
};

/// Places that are tried together: a first look at all of them is one plain loop over a fixed
/// count, which the compiler turns into one that compares many bytes at once.
constexpr std::size_t GROUP = 64;

/// Three characters of the term, with their distances from its start.
struct Landmarks {
    Spellings first;
    Spellings middle;
    Spellings last;
    std::size_t toMiddle;
    std::size_t toLast;
};

/// The first group of places, from one on, that holds the term's first, middle and last character
/// at the right distances; `groups` if there is none. Each is compared with the first so many of
/// its spellings. A term of two characters has no middle to look at.
template <std::size_t COMPARED, bool HAS_MIDDLE>
std::size_t GroupWithLandmarks(std::string_view block, std::size_t group, std::size_t groups,
                               const Landmarks& term) {
    // Bytes rather than truth values, so that nothing in the loop branches.
    const auto isSpelling = [](char byte, const Spellings& character) {
        bool is = character.anyByte;
        for (std::size_t spelling = 0; spelling < COMPARED; ++spelling) {
            is |= byte == character.bytes[spelling];
        }
        return static_cast<unsigned char>(is);
    };
    const auto isMiddle = [&](char byte) {
        return HAS_MIDDLE ? isSpelling(byte, term.middle) : static_cast<unsigned char>(1);
    };
    for (; group < groups; ++group) {
        const char* const places = block.data() + group * GROUP;
        unsigned char found = 0;
        for (std::size_t place = 0; place < GROUP; ++place) {
            found |= static_cast<unsigned char>(isSpelling(places[place], term.first) &
                                                isMiddle(places[place + term.toMiddle]) &
                                                isSpelling(places[place + term.toLast], term.last));
        }
        if (found != 0) {
            break;
        }
    }
    return group;
}

using LandmarkSearch = std::size_t (*)(std::string_view, std::size_t, std::size_t,
                                       const Landmarks&);

/// The search that compares no more spellings than the landmarks need.
LandmarkSearch LandmarkSearchFor(const Landmarks& term) {
    const std::size_t most = std::max({term.first.count, term.middle.count, term.last.count});
    if (term.toMiddle == 0) {
        return most <= 1   ? GroupWithLandmarks<1, false>
               : most <= 2 ? GroupWithLandmarks<2, false>
                           : GroupWithLandmarks<Spellings::MOST, false>;
    }
    return most <= 1   ? GroupWithLandmarks<1, true>
           : most <= 2 ? GroupWithLandmarks<2, true>
                       : GroupWithLandmarks<Spellings::MOST, true>;
}

/// An empty term has none, and is found anywhere.
Landmarks LandmarksOf(std::string_view term) {
    const std::size_t toLast = term.empty() ? 0 : term.size() - 1;
    const auto at = [term](std::size_t place) { return term.empty() ? '\0' : term[place]; };
    return {Spellings(at(0)), Spellings(at(toLast / 2)), Spellings(at(toLast)), toLast / 2, toLast};
}

bool IsAlike(char byte, char wanted) {
    return AS_COMPARED[byte] == wanted;
}

class TermFinder {
public:
    explicit TermFinder(std::string_view term)
        : term_(ToUpper(term)),
          landmarks_(LandmarksOf(term_)),
          groupWithLandmarks_(LandmarkSearchFor(landmarks_)) {}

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
    // Most groups of places are ruled out by three characters of the term; the places of the
    // others are tried one after the other.
    bool OccursIn(std::string_view block) const {
        if (term_.empty()) {
            return true;
        }
        const std::size_t distance = term_.size() - 1;
        const std::size_t places = block.size() - distance;
        const std::size_t groups = places / GROUP;
        for (std::size_t group = 0;; ++group) {
            group = groupWithLandmarks_(block, group, groups, landmarks_);
            if (group == groups) {
                break;
            }
            if (HoldsTermAtOneOf(block, group * GROUP, (group + 1) * GROUP)) {
                return true;
            }
        }
        const std::size_t place = groups * GROUP;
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
    Landmarks landmarks_;
    LandmarkSearch groupWithLandmarks_;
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
    bytes.EndAt(lines.Size());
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
