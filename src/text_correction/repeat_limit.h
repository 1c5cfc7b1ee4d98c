// The rule of the repeated-character limit: a run of one byte is cut to a chosen length.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "text/bytes.h"
#include "text/rule.h"
#include "text_correction/rule_output_buffer.h"

namespace zeilwerk {

struct RepeatLimitOptions {
    static constexpr int MAX_REPEAT = 99;

    int maxRepeat = 1;
    std::optional<char> limitedCode;   ///< without one, all characters are limited
    std::optional<char> omissionMark;  ///< stands for what is cut from a run of the limited code
    bool singleBlanks = false;
    bool replaceEofMarks = false;
};

class RepeatLimiter final : public BlockRule {
public:
    RepeatLimiter(const RepeatLimitOptions& options, ByteSink copy)
        : options_(options), copy_(std::move(copy)) {}

private:
    void Take(std::string_view block) override;

    char* CutRuns(char* output, std::string_view block);
    char* WriteStepByStep(char* output, std::string_view block);
    bool IsOverLimit(char byte, Count run) const;
    bool IsSurplusBlank(char byte, Count run) const;

    RepeatLimitOptions options_;
    ByteSink copy_;
    char lastByte_ = 0;
    Count repeatRun_ = 0;
    RuleOutputBuffer buffer_;
};

}  // namespace zeilwerk
