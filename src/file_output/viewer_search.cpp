#include "file_output/viewer_search.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "file_output/display_line.h"
#include "platform/keyboard.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr ByteTable<char> AS_COMPARED =
    Tabulate([](char byte) { return ToUpper(DisplayedByte(byte)); });

/// The bytes that are compared as one character of the term, as the bits they share: any byte
/// with those bits may be one of them, whatever its other bits. A letter and its capital differ in
/// one bit, so for most characters these are just their spellings; for others a few more bytes,
/// which the comparison of the whole term then rules out. A character that no byte spells is
/// looked for as a NUL, for which a block is searched line by line anyway.
struct Spellings {
    explicit Spellings(char character) {
        std::optional<unsigned char> first;
        for (int code = 0; code <= MAX_CODE; ++code) {
            if (AS_COMPARED[ByteWithCode(code)] == character) {
                const auto byte = static_cast<unsigned char>(code);
                first = first.value_or(byte);
                free |= static_cast<unsigned char>(byte ^ *first);
            }
        }
        shared = static_cast<unsigned char>(first.value_or(0) | free);
    }

    /// All bits or none: a byte rather than a truth value, so that nothing branches where many
    /// bytes are looked at in one step.
    unsigned char MayBe(char byte) const {
        return (static_cast<unsigned char>(byte) | free) == shared ? ALL_BITS : 0;
    }

    static constexpr unsigned char ALL_BITS = 0xFF;

    unsigned char free = 0;    ///< the bits in which its spellings differ
    unsigned char shared = 0;  ///< the others, with the free bits set
};

/// Places that are tried together: a first look at all of them is one plain loop over a fixed
/// count, which the compiler turns into one that compares many bytes at once.
constexpr std::size_t GROUP = 128;

/// Three characters of the term, with their distances from its start.
struct Landmarks {
    Spellings first;
    Spellings middle;
    Spellings last;
    std::size_t toMiddle;
    std::size_t toLast;
};

/// Whether so many places, from the first on, may hold the term's first, middle and last character
/// at the right distances. A term of two characters has no middle to look at.
template <bool HAS_MIDDLE, std::size_t PLACES>
[[gnu::always_inline]] inline bool MayHoldLandmarks(const char* places, const Landmarks& term) {
    unsigned char found = 0;
    for (std::size_t place = 0; place < PLACES; ++place) {
        const unsigned char middle =
            HAS_MIDDLE ? term.middle.MayBe(places[place + term.toMiddle]) : Spellings::ALL_BITS;
        found |= static_cast<unsigned char>(term.first.MayBe(places[place]) & middle &
                                            term.last.MayBe(places[place + term.toLast]));
    }
    return found != 0;
}

/// The first group of places, from one on, that may hold the term's landmarks; `groups` if there
/// is none. Two groups are looked at in one loop, which spends half as much on telling whether
/// anything was found; only where something was is the first of them looked at again.
template <bool HAS_MIDDLE>
[[gnu::always_inline]] inline std::size_t GroupWithLandmarks(std::string_view block,
                                                             std::size_t group, std::size_t groups,
                                                             const Landmarks& term) {
    for (; group + 1 < groups; group += 2) {
        const char* const places = block.data() + group * GROUP;
        if (MayHoldLandmarks<HAS_MIDDLE, 2 * GROUP>(places, term)) {
            return MayHoldLandmarks<HAS_MIDDLE, GROUP>(places, term) ? group : group + 1;
        }
    }
    if (group < groups &&
        !MayHoldLandmarks<HAS_MIDDLE, GROUP>(block.data() + group * GROUP, term)) {
        ++group;
    }
    return group;
}

// Where the processor has wider vectors, the loop over a group is compiled for them too, and the
// wider form is taken where it can run: it compares twice as many bytes at once.
#if defined(__x86_64__)
#define FOR_WIDER_VECTORS_TOO __attribute__((target_clones("avx2", "default")))
#else
#define FOR_WIDER_VECTORS_TOO
#endif

FOR_WIDER_VECTORS_TOO std::size_t GroupWithFirstAndLast(std::string_view block, std::size_t group,
                                                        std::size_t groups, const Landmarks& term) {
    return GroupWithLandmarks<false>(block, group, groups, term);
}

FOR_WIDER_VECTORS_TOO std::size_t GroupWithAllThree(std::string_view block, std::size_t group,
                                                    std::size_t groups, const Landmarks& term) {
    return GroupWithLandmarks<true>(block, group, groups, term);
}

using LandmarkSearch = std::size_t (*)(std::string_view, std::size_t, std::size_t,
                                       const Landmarks&);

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
          groupWithLandmarks_(landmarks_.toMiddle == 0 ? GroupWithFirstAndLast
                                                       : GroupWithAllThree) {}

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
std::optional<Stretch> NextPromisingBlock(IndexedLines& lines, const TermFinder& finder,
                                          Count from) {
    while (true) {
        StayResponsive();
        const std::string_view block = lines.BytesAt(from);
        const Count end = from + std::ssize(block);
        if (finder.MayBeIn(block)) {
            return Stretch{from, end};
        }
        if (std::ssize(block) <= finder.Length()) {
            return std::nullopt;
        }
        from = end - finder.Length();  // the term may lie across the block's end
    }
}

}  // namespace

std::optional<ViewerHit> FindInDisplayedLines(IndexedLines& lines, std::string_view term,
                                              Count firstLine) {
    const TermFinder finder(term);
    DisplayRow row;
    lines.SeekLine(firstLine);
    while (const std::optional<Stretch> block = NextPromisingBlock(lines, finder, lines.Offset())) {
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
