// What the line sort keeps of a line in its copy.
#pragma once

#include <array>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"
#include "text/trimming.h"

namespace zeilwerk {

/// The line without blanks at its end and, on request, without blanks and control codes at its
/// start.
constexpr std::string_view CleanForSorting(std::string_view line, bool stripLeadingCodes) {
    while (stripLeadingCodes && !line.empty() && Code(line.front()) <= Code(BLANK)) {
        line.remove_prefix(1);
    }
    return TrimRight(line);
}

/// The line rule of the copy that is sorted: a line that is left empty is left out.
class SortingCleaner final : public LineRule {
public:
    explicit SortingCleaner(bool stripLeadingCodes) : stripLeadingCodes_(stripLeadingCodes) {}

    /// The cleaned line and its line end, valid as long as the line is; nothing for an empty one.
    LinePieces Convert(std::string_view line) {
        pieces_[0] = CleanForSorting(line, stripLeadingCodes_);
        return pieces_[0].empty() ? LinePieces() : LinePieces(pieces_);
    }

private:
    bool stripLeadingCodes_;
    std::array<std::string_view, 2> pieces_{{{}, LINE_END}};
};

}  // namespace zeilwerk
