#include "text_correction/repeat_limit.h"

#include <algorithm>

namespace zeilwerk {

std::string_view RepeatLimiter::Limit(std::string_view block) {
    char* output = buffer_.Start(block.size() * LINE_END.size());
    for (const char byte : block) {
        repeatRun_ = byte == lastByte_ ? repeatRun_ + 1 : 1;
        lastByte_ = byte;
        if (IsOverLimit(byte)) {
            if (options_.omissionMark && repeatRun_ == options_.maxRepeat + 1) {
                *output++ = *options_.omissionMark;
            }
        } else if (byte == EOF_MARK && options_.replaceEofMarks) {
            output = std::ranges::copy(LINE_END, output).out;
        } else if (!IsSurplusBlank(byte)) {
            *output++ = byte;
        }
    }
    return buffer_.UpTo(output);
}

bool RepeatLimiter::IsOverLimit(char byte) const {
    return repeatRun_ > options_.maxRepeat &&
           (!options_.limitedCode || options_.limitedCode == byte);
}

bool RepeatLimiter::IsSurplusBlank(char byte) const {
    return options_.singleBlanks && repeatRun_ > 1 && byte == BLANK;
}

}  // namespace zeilwerk
