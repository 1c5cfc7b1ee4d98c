/*
 * Filters a byte stream down to readable text in two ways. The word extractor cuts blocks at bytes
 * that are no word characters and holds back the start of a word until it has the minimum length;
 * from then on it writes the pieces as they come. The printable extractor decides byte by byte and
 * puts a short mark where it dropped something. Both carry state from block to block, so Finish
 * must follow the last one.
 */
#include "file_output/readable_text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view PUNCTUATION = R"(!"#$%&'*+,./:;<=>?@[\]^_`{})";
constexpr Count BLANKS_AT_A_TIME = 64 * 1024;

constexpr ByteTable<char> WITHOUT_HIGH_BIT = Tabulate(WithoutHighBit);

const ByteTable<bool> IS_PRINTABLE = Tabulate([](char byte) {
    return (Code(byte) >= Code(BLANK) && Code(byte) <= Code('{')) ||
           Contains("}üäÄöÖÜ«»ß\r\n"_dos, byte);
});

bool IsWordCharacter(char byte, const ExtractionOptions& options) {
    if (byte == EOF_MARK) {
        // Take turns code 26 into a line end only if it counts as a word character, so
        // eofCodeToLineEnd has no effect while removeEofCodes is set.
        return !options.removeEofCodes;
    }
    if (byte == CR || byte == LF) {
        return options.keepLineEnds;
    }
    return IsPlainCapital(byte) || IsGermanSmallLetter(byte) || IsDigit(byte) ||
           Contains("()-", byte) || (options.allowPunctuation && Contains(PUNCTUATION, byte)) ||
           (options.allowSpecialCharacters && IsSpecialLetter(byte));
}

std::string_view GapMark(Count droppedBytes) {
    // The index is the number of dropped bytes: one or two leave a blank, three leave "___", and
    // four or more fall through to " _ ".
    constexpr std::string_view SHORT_GAPS[] = {"", " ", " ", "___"};
    return droppedBytes < std::ssize(SHORT_GAPS) ? SHORT_GAPS[droppedBytes] : " _ ";
}

}  // namespace

ReadableWordExtractor::ReadableWordExtractor(const ExtractionOptions& options, ByteSink sink)
    : options_(options),
      sink_(std::move(sink)),
      isWordCharacter_(Tabulate([&](char byte) { return IsWordCharacter(byte, options); })) {}

void ReadableWordExtractor::Take(std::string_view block) {
    block = Decode(block);
    std::size_t start = 0;
    for (std::size_t position = 0; position < block.size(); ++position) {
        const char byte = block[position];
        if (!isWordCharacter_[byte]) {
            EndWord(block.substr(start, position - start), byte);
            start = position + 1;
        } else if (byte == EOF_MARK && options_.eofCodeToLineEnd) {
            ContinueWord(block.substr(start, position - start));
            // The line end becomes part of the word, so it counts towards the minimum length, and
            // the word goes on behind it.
            ContinueWord(LINE_END);
            start = position + 1;
        }
    }
    // The tail may go on in the next block, so it is continued, not ended.
    ContinueWord(block.substr(start));
    Flush();
    lineEnds_ += CountByte(block, LF);
}

void ReadableWordExtractor::Finish() {
    // A word still being written gets a line end here; a held start that is too short is dropped.
    if (IsLongEnough({})) {
        WriteWord(LINE_END);
    }
    Flush();
}

std::string_view ReadableWordExtractor::Decode(std::string_view block) {
    if (!options_.clearHighBit) {
        return block;
    }
    decoded_.clear();
    AppendTranslated(decoded_, block, WITHOUT_HIGH_BIT);
    return decoded_;
}

bool ReadableWordExtractor::IsLongEnough(std::string_view lastPiece) const {
    return wordIsBeingWritten_ ||
           Length(heldWord_) + Length(lastPiece) >= options_.minReadableWordLength;
}

void ReadableWordExtractor::ContinueWord(std::string_view piece) {
    if (IsLongEnough(piece)) {
        WriteWord(piece);
    } else {
        heldWord_ += piece;
    }
}

void ReadableWordExtractor::EndWord(std::string_view lastPiece, char delimiter) {
    if (IsLongEnough(lastPiece)) {
        // The word is written before the count is reset, because its separator still needs the
        // blanks that were counted ahead of it.
        WriteWord(lastPiece);
    }
    if (wordIsBeingWritten_ || !heldWord_.empty() || !lastPiece.empty()) {
        separatorLength_ = 0;  // a word that is dropped takes its blanks along
    }
    // With a minimum of 3, "abc x  def" counts 1 blank after "abc", starts again after "x" and
    // reaches 2. So two blanks precede "def", unless singleBlankSeparator is set.
    separatorLength_ += delimiter == BLANK ? 1 : 0;
    heldWord_.clear();
    wordIsBeingWritten_ = false;
}

void ReadableWordExtractor::WriteWord(std::string_view piece) {
    if (!std::exchange(wordIsBeingWritten_, true)) {
        WriteSeparator();
        output_ += heldWord_;
    }
    output_ += piece;
}

void ReadableWordExtractor::WriteSeparator() {
    output_ += BLANK;
    if (options_.singleBlankSeparator) {
        return;
    }
    // A run of 200000 blanks leaves 199999 here, written as three chunks of 65536 and one of 3391.
    // Flushing after each full chunk keeps the buffer small. If no blank was counted, the loop
    // does not run.
    for (Count rest = separatorLength_ - 1; rest > 0; rest -= BLANKS_AT_A_TIME) {
        output_.append(static_cast<std::size_t>(std::min(rest, BLANKS_AT_A_TIME)), BLANK);
        if (rest > BLANKS_AT_A_TIME) {
            Flush();
        }
    }
}

void ReadableWordExtractor::Flush() {
    sink_(output_);
    output_.clear();
}

void PrintableTextExtractor::Take(std::string_view block) {
    output_.clear();
    for (const char byte : block) {
        if (!IS_PRINTABLE[byte] && byte != EOF_MARK) {
            ++droppedBytes_;
            continue;
        }
        if (droppedBytes_ > 0) {
            // The count outlives a block: 2 bytes dropped at the end of one and 2 at the start of
            // the next make a single " _ ".
            output_ += GapMark(std::exchange(droppedBytes_, 0));
        }
        if (byte == EOF_MARK) {
            output_ += LINE_END;
        } else {
            output_ += byte;
        }
    }
    sink_(output_);
}

void PrintableTextExtractor::Finish() {
    sink_(GapMark(droppedBytes_));
    sink_(LINE_END);
}

}  // namespace zeilwerk
