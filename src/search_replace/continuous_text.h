// The rule of continuous text: the lines of a paragraph run together and divided words are joined,
// while a very short line, such as the empty one between paragraphs, keeps its line break.
#pragma once

#include <string>
#include <string_view>

#include "text/rule.h"

namespace zeilwerk {

/// What happens to code 20, with which some word processors end a paragraph.
enum class ParagraphMarkMode { Remove, ReplaceByLineEnd, Keep };

/// As they stand, these are the default options.
struct ContinuousTextOptions {
    static constexpr int ALL_BLANKS = 10000;
    static constexpr int KEEP_TABS = 1000;

    ParagraphMarkMode paragraphMarkMode = ParagraphMarkMode::Remove;
    bool removeAllLeadingBlanks = true;  ///< even before control codes are filtered
    int maxLeadingBlanks = ALL_BLANKS;
    bool trimTrailingBlanks = true;
    bool removeLineEndHyphens = true;
    bool addLineEndBlank = true;
    int tabWidth = 1;
    bool dropControlCodes = true;
};

class LineJoiner final : public LineRule {
public:
    explicit LineJoiner(const ContinuousTextOptions& options) : options_(options) {}

    /// What the next line adds to the text. It is valid until the next call.
    std::string_view Convert(std::string_view line);

    /// What closes the text after its last line.
    std::string_view Finish() override { return "\r\n\x1A"; }

private:
    std::string_view Clean(std::string_view line);
    std::string_view FilterControlCodes(std::string_view line);

    ContinuousTextOptions options_;
    bool hyphenPending_ = false;
    std::string filtered_;
    std::string joined_;
};

}  // namespace zeilwerk
