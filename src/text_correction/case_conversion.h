// The line rule of the three case conversions: lower case, upper case, and capitals at word
// starts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"
#include "text_correction/rule_output_buffer.h"
#include "text_correction/text_conversion_options.h"

namespace zeilwerk {

/// Works out beforehand what each byte becomes at the start of a word and inside it, so that a
/// line costs one look-up per byte.
class CaseConverter final : public LineRule {
public:
    explicit CaseConverter(const TextConversionOptions& options);

    /// The converted line, trimmed and indented as the options say, and its line end. It is valid
    /// until the next call.
    std::string_view Convert(std::string_view line);

    /// Whether lines are neither trimmed nor indented and each byte becomes one byte, wherever it
    /// stands. Then many lines may be converted at once, line ends and all, for a line end stays as
    /// it is.
    bool TakesPlainLines() const override {
        return !needsSteps_ && !options_.trimLineBlanks && options_.indentWidth == 0;
    }

    /// Lines as they stand in the source, each with its line end, converted; valid until the next
    /// call.
    std::string_view ConvertPlainLines(std::string_view lines) override;

private:
    enum WordState : std::uint8_t { WORD_START, IN_WORD };

    struct Step {
        std::array<char, 2> letters;
        std::uint8_t length;
        WordState next;
    };

    Step StepFor(WordState state, char byte) const;
    char* WriteByteForByte(char* output, std::string_view line) const;
    char* WriteStepByStep(char* output, std::string_view line) const;

    TextConversionOptions options_;
    bool tracksWords_;
    bool needsSteps_;
    std::array<ByteTable<Step>, 2> steps_;
    RuleOutputBuffer buffer_;
};

}  // namespace zeilwerk
