/*
 * Splits a stream of bytes into words and hands the accepted ones on as lines. Each byte passes
 * the exclusion and page codes, then either extends the open word or may end it; a word that ends
 * goes through the filter, is counted and is formatted. The open word, the hyphen state and the
 * place outlive a block, so a word may span two, and the finish must follow the last block to end
 * one still open.
 */
#include "word_lists/word_scanner.h"

#include <algorithm>
#include <utility>

#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

bool IsLineBreak(char byte) {
    return byte == CR || byte == LF;
}

bool IsSpacing(char byte) {
    return byte == BLANK || byte == TAB;
}

}  // namespace

void WordStatistics::Add(int length) {
    ++wordCounter;
    letterCount += length;
    // Lengths from 21 up share the last class. A length of 0 would make `at` throw.
    ++lengthClassCounts.at(std::min(length, LENGTH_CLASS_COUNT) - 1);
}

WordScanner::WordScanner(const WordListOptions& options, WordFilter filter, ByteSink write)
    : options_(options),
      filter_(std::move(filter)),
      isWordCharacter_(Tabulate([&](char byte) { return IsWordCharacter(byte, options); })),
      write_(std::move(write)) {}

void WordScanner::Take(std::string_view block) {
    output_.clear();
    for (const char byte : block) {
        if (stopReading_) {
            break;
        }
        // The opening mark is skipped with what follows it, but the closing mark goes on to be
        // examined. Line ends in between are not counted.
        if (HasChosenCode(byte, options_.exclusionMarkCode)) {
            inExclusion_ = !inExclusion_;
        }
        if (inExclusion_) {
            continue;
        }
        if (HasChosenCode(byte, options_.pageEndCode)) {
            ++place_.pageNumber;
            place_.lineOnPage = 1;
        }
        // The codes above are compared with the byte as read, before its high bit is dropped.
        Examine(options_.convertWordStar ? WithoutHighBit(byte) : byte);
    }
    write_(output_);
}

void WordScanner::Finish() {
    output_.clear();
    EndWord();
    write_(output_);
}

void WordScanner::Examine(char byte) {
    if (isWordCharacter_[byte]) {
        TakeWordCharacter(byte);
    } else {
        CountLine(byte);
        if (!options_.rejoinHyphenation || !BridgesHyphenation(byte)) {
            EndWord();
        }
        stopReading_ = byte == EOF_MARK && !options_.removeEofMarks;
    }
    previousByte_ = byte;
}

void WordScanner::TakeWordCharacter(char byte) {
    if (hyphenState_ != NO_HYPHEN) {
        // A hyphen within a line, or one before a capital, stands between two words.
        if (hyphenState_ == HYPHEN_PENDING ||
            (IsGermanCapital(byte) && !HasChosenCode(byte, options_.extraCharCode))) {
            EndWord();
        }
        hyphenState_ = NO_HYPHEN;
    }
    // One character too many is enough for the filter, however long the word goes on.
    if (Length(currentWord_) <= options_.maxWordLength) {
        currentWord_ += options_.caseSensitive ? byte : ToUpper(byte);
    }
    wordPlace_ = place_;
}

void WordScanner::CountLine(char byte) {
    if (byte == CR && (options_.numberEmptyLines || !IsLineBreak(previousByte_))) {
        ++place_.lineNumber;
        ++place_.lineOnPage;
    }
}

// A word stays open across one hyphen, one line end right behind it, and the indentation of the
// next line.
bool WordScanner::BridgesHyphenation(char byte) {
    if (byte == HYPHEN && hyphenState_ == NO_HYPHEN) {
        hyphenState_ = HYPHEN_PENDING;
        crCount_ = 0;
        lfCount_ = 0;
        return true;
    }
    if (IsLineBreak(byte) && hyphenState_ != NO_HYPHEN && !IsSpacing(previousByte_)) {
        hyphenState_ = HYPHEN_AT_LINE_END;
        int& seen = byte == CR ? crCount_ : lfCount_;
        // One CR and one LF are bridged in either order; a second of the same kind means an empty
        // line, which ends the word.
        return ++seen == 1;
    }
    return IsSpacing(byte) && hyphenState_ == HYPHEN_AT_LINE_END;
}

void WordScanner::EndWord() {
    if (!currentWord_.empty() && filter_.Accepts(currentWord_)) {
        AcceptWord();
    }
    currentWord_.clear();
    hyphenState_ = NO_HYPHEN;
}

void WordScanner::AcceptWord() {
    // Counts the bare word, before the numbers below lengthen the line.
    statistics_.Add(Length(currentWord_));
    acceptedWord_ = currentWord_;
    acceptedLineNumber_ = wordPlace_.lineNumber;
    if (options_.addLineNumbers) {
        FormatWordListLine(acceptedWord_, wordPlace_, options_);
    }
    output_ += acceptedWord_;
    output_ += LINE_END;
}

}  // namespace zeilwerk
