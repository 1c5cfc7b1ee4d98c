#include "file_output/viewer_search.h"

#include <algorithm>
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

/// Adds 1 to the score of each place where the text has this byte. The compiler turns so plain a
/// loop into one that compares many bytes at once.
void ScoreMatches(std::string_view text, char byte, std::string& scores) {
    std::transform(text.begin(), text.end(), scores.begin(), scores.begin(),
                   [byte](char found, char score) { return found == byte ? score + 1 : score; });
}

class TermFinder {
public:
    explicit TermFinder(std::string_view term) : term_(ToUpper(term)) {
        std::ranges::transform(term_, std::back_inserter(spellings_), SpellingsOf);
    }

    std::optional<std::size_t> FindIn(std::string_view line) const {
        const auto hit =
            std::search(line.begin(), line.end(), term_.begin(), term_.end(),
                        [](char byte, char wanted) { return AS_COMPARED[byte] == wanted; });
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
    // Tries all places together, one character after the other from the term's end. After a few
    // of them there is seldom a place left that has matched each.
    bool OccursIn(std::string_view block) const {
        std::string scores(block.size(), '\0');
        for (std::size_t tried = 1; tried <= term_.size(); ++tried) {
            const std::size_t index = term_.size() - tried;
            for (const char spelling : spellings_[index]) {
                ScoreMatches(block.substr(index), spelling, scores);
            }
            if (!Contains(scores, static_cast<char>(tried))) {
                return false;
            }
        }
        return true;
    }

    std::string term_;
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
