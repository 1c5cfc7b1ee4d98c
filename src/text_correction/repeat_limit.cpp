#include "text_correction/repeat_limit.h"

#include <algorithm>

namespace zeilwerk {

void RepeatLimiter::Take(std::string_view block) {
    char* const start = buffer_.Start(block.size() * LINE_END.size());
    const bool onlyCuts =
        !options_.omissionMark && !options_.singleBlanks && !options_.replaceEofMarks;
    copy_(buffer_.UpTo(onlyCuts ? CutRuns(start, block) : WriteStepByStep(start, block)));
}

// Each byte is then written or not. Cuts come at random, so that is decided without a branch: a
// byte that is cut is simply overwritten. What the loop needs is kept in locals, so that nothing is
// stored or loaded again for every byte.
char* RepeatLimiter::CutRuns(char* output, std::string_view block) {
    const Count maxRepeat = options_.maxRepeat;
    const bool limitsEveryCode = !options_.limitedCode;
    const char limitedCode = options_.limitedCode.value_or(0);
    char lastByte = lastByte_;
    Count run = repeatRun_;
    for (const char byte : block) {
        run = byte == lastByte ? run + 1 : 1;
        lastByte = byte;
        const bool isCut = (run > maxRepeat) & (limitsEveryCode | (byte == limitedCode));
        *output = byte;
        output += isCut ? 0 : 1;
    }
    lastByte_ = lastByte;
    repeatRun_ = run;
    return output;
}

char* RepeatLimiter::WriteStepByStep(char* output, std::string_view block) {
    char lastByte = lastByte_;
    Count run = repeatRun_;
    for (const char byte : block) {
        run = byte == lastByte ? run + 1 : 1;
        lastByte = byte;
        if (IsOverLimit(byte, run)) {
            if (options_.omissionMark && run == options_.maxRepeat + 1) {
                *output++ = *options_.omissionMark;
            }
        } else if (byte == EOF_MARK && options_.replaceEofMarks) {
            output = std::ranges::copy(LINE_END, output).out;
        } else if (!IsSurplusBlank(byte, run)) {
            *output++ = byte;
        }
    }
    lastByte_ = lastByte;
    repeatRun_ = run;
    return output;
}

bool RepeatLimiter::IsOverLimit(char byte, Count run) const {
    return run > options_.maxRepeat && (!options_.limitedCode || options_.limitedCode == byte);
}

bool RepeatLimiter::IsSurplusBlank(char byte, Count run) const {
    return options_.singleBlanks && run > 1 && byte == BLANK;
}

}  // namespace zeilwerk
