#include "line_tools/viewer_search.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "line_tools/display_line.h"
#include "platform/keyboard.h"
#include "state/shared_state.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr ByteTable<char> AS_COMPARED =
    Tabulate([](char byte) { return ToUpper(DisplayedByte(byte)); });

/// The bytes that are compared as this character.
std::string SpellingsOf(char character) {
    std::string spellings;
    for (int code = 0; code <= MAX_CODE; ++code) {
        if (AS_COMPARED[ByteWithCode(code)] == character) {
            spellings += ByteWithCode(code);
        }
    }
    return spellings;
}

/// Finds a term by Horspool's method: the byte under its end tells how far it can move on.
class TermFinder {
public:
    explicit TermFinder(std::string_view term)
        : term_(ToUpper(term)), shifts_(Tabulate([this](char byte) { return ShiftFor(byte); })) {
        std::ranges::transform(term_, std::back_inserter(spellings_), SpellingsOf);
    }

    std::optional<std::size_t> FindIn(std::string_view text) const {
        if (term_.empty()) {
            return text.empty() ? std::nullopt : std::optional<std::size_t>(0);
        }
        const std::size_t last = term_.size() - 1;
        for (std::size_t end = last; end < text.size(); end += shifts_[text[end]]) {
            if (AS_COMPARED[text[end]] == term_.back() && Begins(text.substr(end - last))) {
                return end - last;
            }
        }
        return std::nullopt;
    }

    /// Whether raw bytes can have a share in a hit. Line input drops a NUL, which may join the
    /// term's halves, and a TAB is displayed as blanks.
    bool MayBeIn(std::string_view block) const {
        return Contains(block, '\0') || (Contains(term_, BLANK) && Contains(block, TAB)) ||
               (HasEveryCharacter(block) && FindIn(block));
    }

    Count Length() const { return std::ssize(term_); }

private:
    std::size_t ShiftFor(char byte) const {
        const std::size_t found = term_.substr(0, term_.size() - 1).rfind(AS_COMPARED[byte]);
        return found == std::string::npos ? term_.size() : term_.size() - 1 - found;
    }

    // A missing character is noticed far sooner than a missing term, above all a short one.
    bool HasEveryCharacter(std::string_view block) const {
        return std::ranges::all_of(spellings_, [block](std::string_view spellings) {
            return std::ranges::any_of(spellings,
                                       [block](char byte) { return Contains(block, byte); });
        });
    }

    bool Begins(std::string_view text) const {
        return std::equal(term_.begin(), term_.end(), text.begin(),
                          [](char wanted, char byte) { return wanted == AS_COMPARED[byte]; });
    }

    std::string term_;
    ByteTable<std::size_t> shifts_;
    std::vector<std::string> spellings_;  ///< for each character of the term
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
