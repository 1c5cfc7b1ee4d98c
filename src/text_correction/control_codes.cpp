#include "text_correction/control_codes.h"

#include <algorithm>
#include <limits>

namespace zeilwerk {
namespace {

using Options = ControlCodeOptions;

constexpr unsigned char ALL_BITS = 0xFF;
constexpr unsigned char ASCII_BITS = 0x7F;

Count LongestLineEndRun(const Options& options) {
    if (options.noBlankLines) {
        return 1;
    }
    return options.oneBlankLine ? 2 : std::numeric_limits<Count>::max();
}

char* WriteUnless(bool dropped, char* output, char byte) {
    return std::fill_n(output, dropped ? 0 : 1, byte);
}

}  // namespace

ControlCodeFilter::ControlCodeFilter(const Options& options)
    : options_(options), longestRun_(LongestLineEndRun(options)) {}

ControlCodeFilter::Result ControlCodeFilter::Filter(std::string_view block) {
    const std::size_t growth = std::max<std::size_t>(options_.tabSpaces, LINE_END.size());
    const unsigned char keptBits = options_.wordStarToAscii ? ASCII_BITS : ALL_BITS;
    char* output = buffer_.Start(block.size() * growth);
    LineEndRuns runs = runs_;  // a local one can stay in registers
    Count carriageReturns = 0;
    for (const char original : block) {
        const char byte = static_cast<char>(Code(original) & keptBits);
        if (IsControlCode(byte)) [[unlikely]] {
            carriageReturns += byte == CR ? 1 : 0;
            output = WriteControlCode(output, byte, runs);
        } else {
            runs = {};
            *output++ = byte;
        }
    }
    runs_ = runs;
    return {buffer_.UpTo(output), carriageReturns};
}

inline char* ControlCodeFilter::WriteControlCode(char* output, char code, LineEndRuns& runs) const {
    switch (code) {
    case CR:
        return WriteUnless(++runs.crRun > longestRun_ || options_.dropCarriageReturns, output, CR);
    case LF:
        return WriteUnless(++runs.lfRun > longestRun_ || options_.dropLineFeeds, output, LF);
    case TAB:
        return options_.replaceTab ? std::fill_n(output, options_.tabSpaces, BLANK)
                                   : std::fill_n(output, 1, TAB);
    case FORM_FEED:
        return WriteUnless(options_.dropFormFeeds, output, FORM_FEED);
    case EOF_MARK:
        return options_.eofToLineBreak && !options_.dropEofMarks
                   ? WriteLineBreak(output, runs)
                   : WriteUnless(options_.dropEofMarks, output, EOF_MARK);
    default:
        return WriteOtherCode(output, code, runs);
    }
}

inline char* ControlCodeFilter::WriteOtherCode(char* output, char code, LineEndRuns& runs) const {
    switch (options_.replacementCode) {
    case Options::DELETE_CODE:
        return output;
    case Options::LINE_END_CODE:
        return WriteLineBreak(output, runs);
    case Options::KEEP_CODE:
        return std::fill_n(output, 1, code);
    default:
        return std::fill_n(output, 1, ByteWithCode(options_.replacementCode));
    }
}

inline char* ControlCodeFilter::WriteLineBreak(char* output, LineEndRuns& runs) const {
    ++runs.lfRun;
    return ++runs.crRun > longestRun_ ? output : std::ranges::copy(LINE_END, output).out;
}

}  // namespace zeilwerk
