// The rule of the fifth line tool: a line is trimmed, cut, padded and filtered by its length, and
// every so many lines a mark line may follow.
#pragma once

#include <string>
#include <string_view>

namespace zeilwerk {

enum TrailingTrim { TRIM_NONE, TRIM_BLANKS, TRIM_BLANKS_AND_TABS };

/// The steps in the order in which they are taken. As they stand, they change nothing.
struct LineLayoutOptions {
    bool trimAllLeading = false;
    TrailingTrim trimTrailing = TRIM_NONE;
    int leadingBlanksToRemove = 0;
    bool replaceTabs = false;
    int blanksPerTab = 0;
    bool trimConvertedLeading = false;
    bool trimConvertedTrailing = false;
    int cutHeadCount = 0;
    int cutTailCount = 0;
    int padHeadCount = 0;
    int padTailCount = 0;
    int minimumLength = 0;
    int lengthFilterMin = 0;  ///< 0 turns the filter off
    int lengthFilterMax = 0;
    bool writeEmptyLines = true;
};

/// The reshaped line, empty if the filter rejects it. It lies in `buffer`.
std::string_view ReshapeLines(std::string_view line, const LineLayoutOptions& options,
                              std::string& buffer);

/// What the line before a mark line must be like.
enum class MarkLineCondition { Always, Empty, NotEmpty, BeginsWithDigit };

struct MarkLineOptions {
    int markLineInterval = 0;  ///< 0 for no mark lines
    char markLineCode = 0;
    MarkLineCondition markLineCondition = MarkLineCondition::Always;
};

class MarkLineCounter {
public:
    /// Counts a line that was written, and tells whether a mark line is to follow it.
    bool IsMarkDueAfter(std::string_view line, const MarkLineOptions& options);

private:
    int linesSinceCheck_ = 0;
};

}  // namespace zeilwerk
