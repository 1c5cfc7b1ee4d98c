// A line with its replacements made, and its line end. Long replacements can blow a line up to a
// gigabyte, so it is never put together: it is a row of pieces that point into the line and into
// the replacements.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

class OutputLine {
public:
    void Begin(std::string_view line) {
        line_ = line;
        nextFree_ = 0;
        pieces_.clear();
    }

    /// Replaces a stretch of the line that lies behind all those replaced so far.
    void Replace(std::size_t start, std::size_t length, std::string_view replacement) {
        Append(line_.substr(nextFree_, start - nextFree_));
        Append(replacement);
        nextFree_ = start + length;
    }

    /// Takes the rest of the line as it is, and the line end.
    LinePieces Finish() {
        Append(line_.substr(nextFree_));
        pieces_.push_back(LINE_END);
        return pieces_;
    }

    /// The same, and drops one blank at either end of the line.
    LinePieces FinishWithoutOuterBlanks() {
        Append(line_.substr(nextFree_));
        if (!pieces_.empty() && pieces_.front().starts_with(BLANK)) {
            pieces_.front().remove_prefix(1);
        }
        if (!pieces_.empty() && pieces_.back().ends_with(BLANK)) {
            pieces_.back().remove_suffix(1);
        }
        pieces_.push_back(LINE_END);
        return pieces_;
    }

private:
    // With no empty piece, the ends of the result are in the first piece and the last.
    void Append(std::string_view piece) {
        if (!piece.empty()) {
            pieces_.push_back(piece);
        }
    }

    std::string_view line_;
    std::size_t nextFree_ = 0;
    std::vector<std::string_view> pieces_;
};

}  // namespace zeilwerk
