#include "text_correction/control_codes.h"

#include <algorithm>
#include <limits>

namespace zeilwerk {
namespace {

using Options = ControlCodeOptions;

Count LongestLineEndRun(const Options& options) {
    if (options.noBlankLines) {
        return 1;
    }
    return options.oneBlankLine ? 2 : std::numeric_limits<Count>::max();
}

char* Write(char* output, char byte) {
    *output = byte;
    return output + 1;
}

char* WriteUnless(bool dropped, char* output, char byte) {
    return dropped ? output : Write(output, byte);
}

}  // namespace

ControlCodeFilter::ControlCodeFilter(const Options& options)
    : options_(options), longestRun_(LongestLineEndRun(options)) {}

ControlCodeFilter::Result ControlCodeFilter::Filter(std::string_view block) {
    const std::size_t growth = std::max<std::size_t>(options_.tabSpaces, LINE_END.size());
    const bool clearsHighBit = options_.wordStarToAscii;
    char* output = buffer_.Start(block.size() * growth);
    Count carriageReturns = 0;
    for (const char original : block) {
        const char byte = clearsHighBit ? WithoutHighBit(original) : original;
        if (IsControlCode(byte)) {
            carriageReturns += byte == CR ? 1 : 0;
            output = WriteControlCode(output, byte);
        } else {
            crRun_ = 0;
            lfRun_ = 0;
            *output++ = byte;
        }
    }
    return {buffer_.UpTo(output), carriageReturns};
}

char* ControlCodeFilter::WriteControlCode(char* output, char code) {
    switch (code) {
    case CR:
        return WriteUnless(++crRun_ > longestRun_ || options_.dropCarriageReturns, output, CR);
    case LF:
        return WriteUnless(++lfRun_ > longestRun_ || options_.dropLineFeeds, output, LF);
    case TAB:
        return options_.replaceTab ? std::fill_n(output, options_.tabSpaces, BLANK)
                                   : Write(output, TAB);
    case FORM_FEED:
        return WriteUnless(options_.dropFormFeeds, output, FORM_FEED);
    case EOF_MARK:
        return options_.eofToLineBreak && !options_.dropEofMarks
                   ? WriteLineBreak(output)
                   : WriteUnless(options_.dropEofMarks, output, EOF_MARK);
    default:
        return WriteOtherCode(output, code);
    }
}

char* ControlCodeFilter::WriteOtherCode(char* output, char code) {
    switch (options_.replacementCode) {
    case Options::DELETE_CODE:
        return output;
    case Options::LINE_END_CODE:
        return WriteLineBreak(output);
    case Options::KEEP_CODE:
        return Write(output, code);
    default:
        return Write(output, ByteWithCode(options_.replacementCode));
    }
}

char* ControlCodeFilter::WriteLineBreak(char* output) {
    ++lfRun_;
    return ++crRun_ > longestRun_ ? output : std::ranges::copy(LINE_END, output).out;
}

}  // namespace zeilwerk
