#include "text_correction/control_codes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace zeilwerk {
namespace {

using Options = ControlCodeOptions;

/// The byte that becomes a CR when bit 7 is cleared.
constexpr char CR_WITH_HIGH_BIT = '\x8D';

constexpr Count UNLIMITED = std::numeric_limits<Count>::max();

/// The most bytes that one byte can become: blanks for a TAB, or CR LF.
constexpr std::size_t MAX_GROWTH = std::max<std::size_t>(Options::MAX_TAB_SPACES, LINE_END.size());

Count LongestLineEndRun(const Options& options) {
    if (options.noBlankLines) {
        return 1;
    }
    return options.oneBlankLine ? 2 : UNLIMITED;
}

char* Write(char* output, char byte) {
    *output = byte;
    return output + 1;
}

char* WriteUnless(bool dropped, char* output, char byte) {
    return dropped ? output : Write(output, byte);
}

/// Text is looked at so many bytes at a time for a control code.
constexpr std::size_t STRETCH = 16;

/// A plain loop over a fixed count, which the compiler turns into one that looks at all at once.
bool HoldsControlCode(const char* stretch) {
    unsigned char found = 0;
    for (std::size_t index = 0; index < STRETCH; ++index) {
        found |= static_cast<unsigned char>(IsControlCode(stretch[index]));
    }
    return found != 0;
}

}  // namespace

ControlCodeFilter::ControlCodeFilter(const Options& options, ByteSink copy)
    : options_(options), copy_(std::move(copy)), longestRun_(LongestLineEndRun(options)) {
    // Without a limit on line ends a byte becomes the same wherever it stands. So the rule tells
    // once what each becomes, and if that is never more than one byte, a table serves.
    goesByTable_ = longestRun_ == UNLIMITED;
    for (int code = 0; code <= MAX_CODE && goesByTable_; ++code) {
        std::array<char, MAX_GROWTH> becomes{};
        const char byte = ByteWithCode(code);
        const std::ptrdiff_t length = WriteByte(becomes.data(), byte) - becomes.data();
        goesByTable_ = length <= 1;
        newBytes_[byte] = becomes.front();
        written_[byte] = length == 1 ? 1 : 0;
    }
    crRun_ = 0;
    lfRun_ = 0;
    textStays_ = goesByTable_;
    for (int code = Code(BLANK); code <= MAX_CODE && textStays_; ++code) {
        const char byte = ByteWithCode(code);
        textStays_ = newBytes_[byte] == byte && written_[byte] == 1;
    }
}

void ControlCodeFilter::Take(std::string_view block) {
    carriageReturns_ +=
        CountByte(block, CR) + (options_.wordStarToAscii ? CountByte(block, CR_WITH_HIGH_BIT) : 0);
    if (goesByTable_) {
        copy_(buffer_.UpTo(WriteByTable(buffer_.Start(block.size()), block)));
        return;
    }
    const std::size_t growth = std::max<std::size_t>(options_.tabSpaces, LINE_END.size());
    char* output = buffer_.Start(block.size() * growth);
    for (const char original : block) {
        output = WriteByte(output, original);
    }
    copy_(buffer_.UpTo(output));
}

// Where text stays as it is, most stretches of it hold no control code and are copied whole; only
// a stretch that holds one goes through the tables byte by byte.
char* ControlCodeFilter::WriteByTable(char* output, std::string_view block) const {
    std::size_t start = 0;
    for (; textStays_ && start + STRETCH <= block.size(); start += STRETCH) {
        const std::string_view stretch = block.substr(start, STRETCH);
        if (HoldsControlCode(stretch.data())) {
            output = WriteEachByTable(output, stretch);
        } else {
            std::memcpy(output, stretch.data(), STRETCH);
            output += STRETCH;
        }
    }
    return WriteEachByTable(output, block.substr(start));
}

// Removed bytes come at random, so the loop has no branch: a removed byte is simply overwritten.
char* ControlCodeFilter::WriteEachByTable(char* output, std::string_view block) const {
    for (const char byte : block) {
        *output = newBytes_[byte];
        output += written_[byte];
    }
    return output;
}

char* ControlCodeFilter::WriteByte(char* output, char original) {
    const char byte = options_.wordStarToAscii ? WithoutHighBit(original) : original;
    if (IsControlCode(byte)) {
        return WriteControlCode(output, byte);
    }
    crRun_ = 0;
    lfRun_ = 0;
    return Write(output, byte);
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
