// The rule of the bracket check: every closing bracket must close the innermost one still open,
// and none may be open at the end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/bytes.h"

namespace zeilwerk {

struct BracketPair {
    char opener;
    char closer;
};

/// The three usual pairs, and perhaps one of the user's. A character that is in two pairs acts once
/// for each.
class BracketPairs {
public:
    explicit BracketPairs(std::optional<BracketPair> extraPair = {});

    /// Hands each bracket of a line, as its index and its pair, to `accept`. Returns the index of
    /// the first that is not accepted.
    template <typename Accept>
    std::optional<std::size_t> FindRefused(std::string_view line, Accept accept) const;

private:
    std::vector<BracketPair> pairs_;
    ByteTable<bool> isBracket_;
};

/// The latest brackets met. They are shown in rows, so the history loses only whole rows.
class BracketHistory {
public:
    static constexpr std::size_t ROW_LENGTH = 70;
    static constexpr std::size_t MOST_ROWS = 13;

    void Add(char bracket);

    /// A history that has grown too long loses two rows at the end of each line.
    void EndLine();

    /// The history, or its last rows if it has more than so many, at most MOST_ROWS.
    std::string_view LastRows(std::size_t rows) const;

    Count Total() const { return total_; }
    bool HasDroppedRows() const { return droppedBrackets_ > 0; }

private:
    std::string latest_;  ///< begins with a whole row
    Count total_ = 0;
    Count droppedBrackets_ = 0;
};

class BracketChecker {
public:
    /// Keeps memory bounded. A bracket more is error 7.
    static constexpr std::size_t MAX_OPEN_BRACKETS = 8'000'000;

    explicit BracketChecker(BracketPairs pairs);

    /// The index of the first closing bracket in the next line that does not fit.
    std::optional<std::size_t> FindMisfit(std::string_view line);

    std::size_t OpenBrackets() const { return openBrackets_.size(); }
    const BracketHistory& History() const { return history_; }

private:
    bool Accept(char bracket, BracketPair pair);

    BracketPairs pairs_;
    std::string openBrackets_;
    BracketHistory history_;
};

/// For a second reading of a text that has left brackets open: the innermost of them is the last
/// one that opened their depth. So the checker need not remember where each bracket stood.
class OpenBracketFinder {
public:
    OpenBracketFinder(BracketPairs pairs, std::size_t depth);

    /// The index of the last bracket in the next line that opens the depth.
    std::optional<std::size_t> FindLastOpening(std::string_view line);

private:
    BracketPairs pairs_;
    std::size_t wantedDepth_;
    std::size_t depth_ = 0;
};

template <typename Accept>
std::optional<std::size_t> BracketPairs::FindRefused(std::string_view line, Accept accept) const {
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char byte = line[index];
        if (!isBracket_[byte]) {
            continue;
        }
        for (const BracketPair pair : pairs_) {
            if ((byte == pair.opener || byte == pair.closer) && !accept(index, pair)) {
                return index;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zeilwerk
