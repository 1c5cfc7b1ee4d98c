/*
 * Turns the lines of a text, one Convert call each, into pieces that the caller appends to one
 * another. Clean trims and filters a line, then Convert decides on the hyphen, blank or line end
 * at its edges. A removed hyphen is remembered until the next call, so lines must come in order,
 * with one LineJoiner per text.
 */
#include "search_replace/continuous_text.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr char PARAGRAPH_MARK = 20;

/// A line no longer than this ends its paragraph and keeps its control codes.
constexpr std::size_t SHORT_LINE = 2;

// "Nord-" and "Amerika" are a compound, not a divided word.
bool ContinuesCompound(std::string_view line) {
    return line.size() >= 2 && IsGermanCapital(line.front());
}

bool NeedsBlankAfter(char last) {
    // A blank after a hyphen would split the divided word again, and after LF it would indent the
    // next line.
    return last != HYPHEN && last != BLANK && last != LF && last != PARAGRAPH_MARK;
}

std::string_view ReplacementOfParagraphMark(ParagraphMarkMode mode) {
    if (mode == ParagraphMarkMode::Keep) {
        return {&PARAGRAPH_MARK, 1};
    }
    return mode == ParagraphMarkMode::ReplaceByLineEnd ? LINE_END : "";
}

}  // namespace

std::string_view LineJoiner::Convert(std::string_view line) {
    line = Clean(line);
    joined_.clear();
    // The exchange clears the flag whatever the next line is. "Nord-" returns "Nord", and
    // "Amerika" then returns "-Amerika "; before "see" the hyphen stays away.
    if (std::exchange(hyphenPending_, false) && ContinuesCompound(line)) {
        joined_ += HYPHEN;
    }
    joined_ += line;
    if (options_.addLineEndBlank && !line.empty() && NeedsBlankAfter(line.back())) {
        joined_ += BLANK;
    }
    if (options_.removeLineEndHyphens && line.ends_with(HYPHEN)) {
        // No blank was added after a hyphen, so the last character of joined_ is the hyphen
        // itself.
        joined_.pop_back();
        hyphenPending_ = true;
    }
    // The length includes a blank added above: "A" has become "A " and gets a line end. The LF
    // test spares a line whose paragraph mark has already turned into one.
    if (joined_.size() <= SHORT_LINE && !joined_.ends_with(LF)) {
        joined_ += LINE_END;
    }
    return joined_;
}

// The result views either the caller's line or filtered_. Leading blanks are limited after
// filtering, so blanks made from TABs count towards the limit.
std::string_view LineJoiner::Clean(std::string_view line) {
    line = options_.trimTrailingBlanks ? TrimRight(line) : line;
    line = options_.removeAllLeadingBlanks ? TrimLeft(line) : line;
    line = FilterControlCodes(line);
    // TABs that have become blanks go the way of the other blanks.
    line = options_.trimTrailingBlanks ? TrimRight(line) : line;
    return options_.maxLeadingBlanks == ContinuousTextOptions::ALL_BLANKS
               ? TrimLeft(line)
               : TrimLeftAtMost(line, static_cast<std::size_t>(options_.maxLeadingBlanks));
}

std::string_view LineJoiner::FilterControlCodes(std::string_view line) {
    if (std::ranges::none_of(line, IsControlCode)) {
        return line;
    }
    // Measured before filtering, but after the first trimming.
    const bool keepOtherCodes = !options_.dropControlCodes || line.size() <= SHORT_LINE;
    filtered_.clear();
    for (const char byte : line) {
        if (byte == PARAGRAPH_MARK) {
            filtered_ += ReplacementOfParagraphMark(options_.paragraphMarkMode);
        } else if (byte == TAB && options_.tabWidth != ContinuousTextOptions::KEEP_TABS) {
            // A width of 0 deletes the TAB. KEEP_TABS skips this branch, which is why the next one
            // lets TAB through.
            filtered_.append(static_cast<std::size_t>(options_.tabWidth), BLANK);
        } else if (!IsControlCode(byte) || byte == TAB ||
                   (keepOtherCodes && byte != CR && byte != LF)) {
            filtered_ += byte;
        }
    }
    return filtered_;
}

}  // namespace zeilwerk
