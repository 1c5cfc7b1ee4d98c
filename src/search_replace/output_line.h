// A line with its replacements made. Long replacements can blow a line up to a gigabyte, so it is
// never put together: it is a row of pieces that point into the line and into the replacements.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "text/bytes.h"

namespace zeilwerk {

using LinePieces = std::span<const std::string_view>;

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

    /// Takes the rest of the line as it is.
    LinePieces Finish() {
        Append(line_.substr(nextFree_));
        return pieces_;
    }

    /// The same, and drops one blank at either end of the result.
    LinePieces FinishWithoutOuterBlanks() {
        Finish();
        if (!pieces_.empty() && pieces_.front().starts_with(BLANK)) {
            pieces_.front().remove_prefix(1);
        }
        if (!pieces_.empty() && pieces_.back().ends_with(BLANK)) {
            pieces_.back().remove_suffix(1);
        }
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
