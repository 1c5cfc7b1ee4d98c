#include "text_correction/tab_compression.h"

#include <algorithm>

#include "text/bytes.h"

namespace zeilwerk {
namespace {

/// A line as it is being written. Blanks are written at once, and taken back when a TAB covers
/// them.
class CompressedLine {
public:
    explicit CompressedLine(char* start) : start_(start), textEnd_(start), end_(start) {}

    void AddText(char byte) {
        *end_++ = byte;
        textEnd_ = end_;
        ++cellColumn_;
        pendingBlanks_ = 0;
    }

    void AddBlank(bool keepSingle) {
        *end_++ = BLANK;
        ++pendingBlanks_;
        if (++cellColumn_ % TAB_STOP_WIDTH == 0) {
            MoveToStop(keepSingle && pendingBlanks_ == 1 ? BLANK : TAB);
        }
    }

    void MoveToStop(char filler) {
        end_ -= pendingBlanks_;
        *end_++ = filler;
        cellColumn_ = 0;
        pendingBlanks_ = 0;
    }

    void AddUnconverted(char whitespace) { *end_++ = whitespace; }

    bool HasText() const { return textEnd_ != start_; }
    char* End(bool trimmed) const { return trimmed ? textEnd_ : end_; }

private:
    char* start_;
    char* textEnd_;
    char* end_;
    unsigned cellColumn_ = 0;
    unsigned pendingBlanks_ = 0;
};

}  // namespace

std::string_view TabCompressor::Convert(std::string_view line) {
    CompressedLine compressed(buffer_.Start(line.size() + LINE_END.size()));
    for (const char byte : line) {
        if (byte != BLANK && byte != TAB) {
            if (!IsControlCode(byte) || !options_.dropOtherControlCodes) {
                compressed.AddText(byte);
            }
        } else if (options_.leadingOnly && compressed.HasText()) {
            compressed.AddUnconverted(byte);
        } else if (byte == BLANK) {
            compressed.AddBlank(options_.multipleBlanksOnly);
        } else {
            compressed.MoveToStop(TAB);
        }
    }
    const bool emptied = options_.blankLineEmpty && !compressed.HasText();
    char* end = compressed.End(options_.trimLineEnd || emptied);
    return buffer_.UpTo(std::ranges::copy(LINE_END, end).out);
}

}  // namespace zeilwerk
