/*
 * Turns a stream of bytes into wrapped, optionally numbered rows and passes them to a sink. Take
 * gives the bytes of the wanted source lines to Place, which adds them to the current row and then
 * wraps or ends it, or in plain runs to ContinueRow. Source lines and output rows are counted
 * apart, since one line can fill several rows. The unfinished row, its last break and the number
 * due outlive a block, so Finish has to come last to write what is left.
 */
#include "file_output/output_formatter.h"

#include <algorithm>
#include <utility>

#include "text/trimming.h"

namespace zeilwerk {
namespace {

using Codes = OutputFormat::Codes;
using Lead = OutputFormat::Lead;
using Numbers = OutputFormat::Numbers;

/// A break character further left would leave too short a row.
constexpr std::size_t FIRST_BREAK_COLUMN = 10;

constexpr ByteTable<bool> BREAK_CHARACTERS = Tabulate([](char byte) {
    return IsControlCode(byte) ? byte != CR && byte != LF : Contains("),.-:;_ }", byte);
});

/// The bytes that continue a row as they are, whatever the options.
constexpr ByteTable<bool> PLAIN_BYTES =
    Tabulate([](char byte) { return !IsControlCode(byte) && byte != '{' && byte != '}'; });

bool EndsSourceLine(char byte) {
    return byte == LF || byte == FORM_FEED || byte == EOF_MARK;
}

char SymbolOf(char code) {
    switch (code) {
    case EOF_MARK:
        return U'▌'_dos;
    case TAB:
        return U'▀'_dos;
    case FORM_FEED:
        return U'▄'_dos;
    default:
        return U'°'_dos;
    }
}

char WithBracketForBrace(char byte) {
    if (byte == '{') {
        return '[';
    }
    return byte == '}' ? ']' : byte;
}

// With a width of 80, the prefix "100º" leaves 76. The floor of MIN_WIDTH keeps the difference
// from falling to zero or below before it is cast to an unsigned type.
std::size_t RowWidth(int lineWidth, std::string_view prefix) {
    return static_cast<std::size_t>(std::max(lineWidth - Length(prefix), OutputFormat::MIN_WIDTH));
}

}  // namespace

OutputFormatter::OutputFormatter(const OutputFormat& format, ByteSink sink)
    : format_(format), sink_(std::move(sink)), rowWidth_(RowWidth(format.lineWidth, {})) {
    if (format_.numberMode != Numbers::None) {
        AnnounceNumber(1);
    }
}

void OutputFormatter::Take(std::string_view block) {
    output_.clear();
    while (!block.empty() && !HasEnded()) {
        const char byte = block.front();
        block.remove_prefix(1);
        if (lineNumber_ >= format_.firstLine) {
            Place(byte);
        }
        // The byte that ends a line is still placed as part of it, so the count moves on only
        // afterwards. A code 26 that stops the output leaves the count on its line.
        if (EndsSourceLine(byte) && !eofReached_) {
            EndSourceLine();
        } else if (!row_.empty() && !rowIsEnded_) {
            // A row that is neither empty nor ended shows that the line is wanted, the prefix is
            // set and leading blanks are over. ContinueRow checks none of this itself.
            block.remove_prefix(ContinueRow(block));
        }
    }
    sink_(output_);
}

void OutputFormatter::Finish() {
    output_.clear();
    // An empty last row gets no margin, so a source that ends with LF shows no number for a line
    // that never came.
    if (!row_.empty()) {
        WriteMargin();
    }
    sink_(output_.append(row_).append(LINE_END));
}

void OutputFormatter::Place(char byte) {
    if (prefixIsOutdated_) {
        UpdatePrefix();
    }
    Append(byte);
    if (byte == EOF_MARK && format_.stopAtEof) {
        eofReached_ = true;
    } else if (row_.size() > rowWidth_) {
        Wrap();
    } else if (rowIsEnded_) {
        EndRow();
    } else if (BREAK_CHARACTERS[byte]) {
        breakColumn_ = row_.size();
    }
}

// Most bytes only lengthen the row. This takes as many of them as fit at once, and says how many.
std::size_t OutputFormatter::ContinueRow(std::string_view bytes) {
    // std::min keeps the unsigned difference from wrapping round. A full row takes nothing here,
    // and the next byte goes through Place, which wraps.
    bytes = bytes.substr(0, rowWidth_ - std::min(row_.size(), rowWidth_));
    const std::string_view run(
        bytes.begin(), std::ranges::find_if(bytes, [](char byte) { return !PLAIN_BYTES[byte]; }));
    const auto lastBreak =
        std::find_if(run.rbegin(), run.rend(), [](char byte) { return BREAK_CHARACTERS[byte]; });
    if (lastBreak != run.rend()) {
        // A row of 5 bytes and the run "ab cd" give 5 + 3 = 8, just behind the blank. The sum
        // needs the row's length from before the run is added.
        breakColumn_ = row_.size() + static_cast<std::size_t>(run.rend() - lastBreak);
    }
    row_ += run;
    return run.size();
}

void OutputFormatter::Append(char byte) {
    if (IsControlCode(byte)) {
        AppendControlCode(byte);
    } else if (!DropsBlanks() || byte != BLANK) {
        // Only braces from the source are changed; those that AppendControlCode puts round a code
        // stay.
        row_ += format_.bracesToBrackets ? WithBracketForBrace(byte) : byte;
    }
}

void OutputFormatter::AppendControlCode(char code) {
    rowIsEnded_ = rowIsEnded_ || EndsSourceLine(code);
    // Neither leaves a trace in the row, but LF has already marked it as ended. So CR LF ends one
    // row, and a lone CR none.
    if (code == CR || code == LF) {
        return;
    }
    if (format_.codeMode == Codes::AsSymbols) {
        row_ += SymbolOf(code);
    } else if (format_.codeMode == Codes::InBraces) {
        row_ += '{' + std::to_string(Code(code)) + '}';
    } else if (code == TAB) {
        ExpandTab();
    }
}

void OutputFormatter::ExpandTab() {
    if (row_.size() + TAB_STOP_WIDTH >= rowWidth_) {
        rowIsEnded_ = true;
    } else if (!DropsBlanks()) {
        row_.append(TAB_STOP_WIDTH - row_.size() % TAB_STOP_WIDTH, BLANK);
    }
}

bool OutputFormatter::DropsBlanks() const {
    return format_.leadMode == Lead::BlanksDropped && row_.empty();
}

void OutputFormatter::Wrap() {
    const bool atBreak = breakColumn_ >= FIRST_BREAK_COLUMN && format_.leadMode != Lead::CutAtWidth;
    // The blank that made the previous row overflow begins this one.
    const std::size_t start =
        format_.leadMode == Lead::BlanksDropped && row_.starts_with(BLANK) ? 1 : 0;
    // With 80 columns and a break at 75, a row of 81 bytes is cut to 75 and the other 6 begin the
    // next one. Without a usable break, 80 are written and 1 stays.
    const std::size_t cut = atBreak ? breakColumn_ : start + rowWidth_;
    WriteMargin();
    output_.append(row_, start, cut - start).append(LINE_END);
    row_.erase(0, cut);
    breakColumn_ = 0;
}

void OutputFormatter::EndRow() {
    const bool skipsEmptyLines = format_.numberMode == Numbers::NonEmptyLines;
    if (!skipsEmptyLines || !row_.empty()) {
        WriteMargin();
    }
    // The number moves on only if a row has used it: the lines "a", "" and "b" get 1, none and 2.
    // A wrapped line used its number in Wrap, so it too takes just one.
    if (skipsEmptyLines && !numberIsDue_) {
        AnnounceNumber(number_ + 1);
    }
    output_.append(row_).append(LINE_END);
    row_.clear();
    breakColumn_ = 0;
    rowIsEnded_ = false;
}

void OutputFormatter::EndSourceLine() {
    ++lineNumber_;
    if (format_.numberMode == Numbers::EveryLine) {
        AnnounceNumber(lineNumber_);
    }
}

// The prefix follows only once there is a byte to put behind it.
void OutputFormatter::AnnounceNumber(Count number) {
    number_ = number;
    numberIsDue_ = true;
    prefixIsOutdated_ = true;
}

void OutputFormatter::UpdatePrefix() {
    prefix_ = std::to_string(number_) + LINE_NUMBER_MARK;
    rowWidth_ = RowWidth(format_.lineWidth, prefix_);
    prefixIsOutdated_ = false;
}

void OutputFormatter::WriteMargin() {
    if (std::exchange(numberIsDue_, false)) {
        output_ += prefix_;
    } else {
        output_.append(prefix_.size(), BLANK);
    }
}

}  // namespace zeilwerk
