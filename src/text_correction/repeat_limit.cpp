#include "text_correction/repeat_limit.h"

#include <algorithm>

namespace zeilwerk {

RepeatLimiter::RepeatLimiter(const RepeatLimitOptions& options) : options_(options) {}

std::string_view RepeatLimiter::Limit(std::string_view block) {
    char* output = buffer_.Start(block.size() * LINE_END.size());
    char last = lastByte_;  // local ones can stay in registers
    Count run = repeatRun_;
    for (const char byte : block) {
        if (byte == last) [[unlikely]] {
            output = WriteRepeat(output, byte, ++run);
        } else {
            output = WriteKept(output, byte);
            run = 1;
        }
        last = byte;
    }
    lastByte_ = last;
    repeatRun_ = run;
    return buffer_.UpTo(output);
}

char* RepeatLimiter::WriteRepeat(char* output, char byte, Count run) const {
    const bool limited = options_.limitedCode.value_or(byte) == byte;
    if (limited && run > options_.maxRepeat) {
        const bool marked = options_.omissionMark && run == options_.maxRepeat + 1;
        return marked ? std::fill_n(output, 1, *options_.omissionMark) : output;
    }
    return options_.singleBlanks && byte == BLANK ? output : WriteKept(output, byte);
}

char* RepeatLimiter::WriteKept(char* output, char byte) const {
    if (byte == EOF_MARK && options_.replaceEofMarks) [[unlikely]] {
        return std::ranges::copy(LINE_END, output).out;
    }
    return std::fill_n(output, 1, byte);
}

}  // namespace zeilwerk
