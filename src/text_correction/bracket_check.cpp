/*
 * Keeps the open brackets as a stack of openers: a closer is accepted only if its opener is on
 * top, and each accepted bracket goes to the history. The history has a bounded buffer and counts
 * separately what is no longer shown. Where brackets stay open, OpenBracketFinder reads the text
 * again for the depth at which the checker ended.
 */
#include "text_correction/bracket_check.h"

#include <algorithm>
#include <utility>

namespace zeilwerk {
namespace {

constexpr Count BRACKET_HISTORY_MAX = 490;
constexpr Count BRACKET_HISTORY_CUT = 2 * BracketHistory::ROW_LENGTH;

}  // namespace

BracketPairs::BracketPairs(std::optional<BracketPair> extraPair)
    : pairs_{{'(', ')'}, {'[', ']'}, {'{', '}'}} {
    if (extraPair) {
        // Must come before the loop below, or FindRefused would skip the extra characters as no
        // brackets.
        pairs_.push_back(*extraPair);
    }
    for (const auto [opener, closer] : pairs_) {
        isBracket_[opener] = true;
        isBracket_[closer] = true;
    }
}

void BracketHistory::Add(char bracket) {
    // Lines full of brackets add more than is dropped, but no more than this is ever shown.
    constexpr std::size_t SHOWN_AT_MOST = MOST_ROWS * ROW_LENGTH;
    if (latest_.size() == 2 * SHOWN_AT_MOST) {
        latest_.erase(0, SHOWN_AT_MOST);
    }
    latest_ += bracket;
    ++total_;
}

void BracketHistory::EndLine() {
    if (total_ - droppedBrackets_ > BRACKET_HISTORY_MAX) {
        // Only the counter moves here: at 491 brackets it hides 140 and leaves 351 to show.
        droppedBrackets_ += BRACKET_HISTORY_CUT;
    }
}

std::string_view BracketHistory::LastRows(std::size_t rows) const {
    // The last row may be partly filled: of 491 brackets it holds 1, so 3 rows are 210 - 69 = 141
    // brackets. `rows` must be at least 1, or the subtraction below can wrap around.
    const std::size_t gapInLastRow = (ROW_LENGTH - latest_.size() % ROW_LENGTH) % ROW_LENGTH;
    const std::size_t length = std::min(static_cast<std::size_t>(total_ - droppedBrackets_),
                                        rows * ROW_LENGTH - gapInLastRow);
    return std::string_view(latest_).substr(latest_.size() - length);
}

BracketChecker::BracketChecker(BracketPairs pairs) : pairs_(std::move(pairs)) {
    openBrackets_.reserve(MAX_OPEN_BRACKETS);  // growing would need twice the memory for a moment
}

std::optional<std::size_t> BracketChecker::FindMisfit(std::string_view line) {
    const std::optional<std::size_t> misfit = pairs_.FindRefused(
        line, [&](std::size_t index, BracketPair pair) { return Accept(line[index], pair); });
    history_.EndLine();
    return misfit;
}

bool BracketChecker::Accept(char bracket, BracketPair pair) {
    if (bracket == pair.opener) {
        if (openBrackets_.size() == MAX_OPEN_BRACKETS) {
            throw RunTimeError(ERROR_OUT_OF_MEMORY);
        }
        openBrackets_ += bracket;
    } else if (openBrackets_.ends_with(pair.opener)) {
        openBrackets_.pop_back();
    } else {
        return false;
    }
    history_.Add(bracket);
    return true;
}

OpenBracketFinder::OpenBracketFinder(BracketPairs pairs, std::size_t depth)
    : pairs_(std::move(pairs)), wantedDepth_(depth) {}

std::optional<std::size_t> OpenBracketFinder::FindLastOpening(std::string_view line) {
    std::optional<std::size_t> last;
    pairs_.FindRefused(line, [&](std::size_t index, BracketPair pair) {
        if (line[index] != pair.opener) {
            // The text must have passed the checker, or this unsigned depth could fall below 0. In
            // "(()(" with depth 2 wanted, indexes 1 and 3 reach it, and 3 is returned.
            --depth_;
        } else if (++depth_ == wantedDepth_) {
            last = index;
        }
        return true;
    });
    return last;
}

}  // namespace zeilwerk
