// The line rule of punctuation correction: blanks round marks and brackets, doubled marks and
// blanks, capitals behind a full stop and inside words. Each character is judged by its neighbours
// in the line as it was read, so the rule knows nothing of numbers or abbreviations: "3.50" gives
// "3. 50".
#pragma once

#include <string>
#include <string_view>

#include "text/rule.h"
#include "text_correction/text_conversion_options.h"

namespace zeilwerk {

class PunctuationCorrector final : public LineRule {
public:
    explicit PunctuationCorrector(const TextConversionOptions& options) : options_(options) {}

    /// The corrected line, trimmed and indented as the options say, and its line end; valid until
    /// the next call. Like every line read, the given one holds no NUL.
    std::string_view Convert(std::string_view line);

private:
    TextConversionOptions options_;
    std::string corrected_;
};

}  // namespace zeilwerk
