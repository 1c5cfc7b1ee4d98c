// The rule of space-to-tab compression: blanks that reach a tab stop become a TAB.
#pragma once

#include <string_view>

#include "text/rule.h"
#include "text_correction/rule_output_buffer.h"

namespace zeilwerk {

/// As they stand, these are the options of the automatic compression.
struct TabCompressionOptions {
    bool leadingOnly = false;
    bool multipleBlanksOnly = true;  ///< a single blank that reaches a stop stays a blank
    bool dropOtherControlCodes = true;
    bool trimLineEnd = true;
    bool blankLineEmpty = true;
};

class TabCompressor final : public LineRule {
public:
    explicit TabCompressor(const TabCompressionOptions& options) : options_(options) {}

    /// The compressed line and its line end. It is valid until the next call.
    std::string_view Convert(std::string_view line);

private:
    TabCompressionOptions options_;
    RuleOutputBuffer buffer_;
};

}  // namespace zeilwerk
