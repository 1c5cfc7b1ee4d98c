// The first pass of a word-list run: bytes of any file in, one line for each accepted word out.
// The source may be handed over in blocks that are cut anywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/rule.h"
#include "word_lists/word_filter.h"
#include "word_lists/word_list_options.h"
#include "word_lists/word_numbering.h"

namespace zeilwerk {

/// The last class holds all words of that length or more.
inline constexpr int LENGTH_CLASS_COUNT = 21;

struct WordStatistics {
    Count wordCounter = 0;
    Count letterCount = 0;
    std::array<Count, LENGTH_CLASS_COUNT> lengthClassCounts{};

    void Add(int length);
    Count WordsInClass(int lengthClass) const { return lengthClassCounts.at(lengthClass - 1); }
};

/// A block rule: it writes the word-list lines of the words that end in a block, and at the
/// finish that of a word that the end of the source cuts off.
class WordScanner final : public BlockRule {
public:
    WordScanner(const WordListOptions& options, WordFilter filter, ByteSink write);

    /// Whether an end-of-file mark has ended the source.
    bool HasEnded() const override { return stopReading_; }

    void Finish() override;

    const WordStatistics& Statistics() const { return statistics_; }

    /// The line written last, and the source line of its word.
    std::string_view LastLine() const { return acceptedWord_; }
    Count LastLineNumber() const { return acceptedLineNumber_; }

private:
    void Take(std::string_view block) override;

    enum HyphenState { NO_HYPHEN, HYPHEN_PENDING, HYPHEN_AT_LINE_END };

    void Examine(char byte);
    void TakeWordCharacter(char byte);
    void CountLine(char byte);
    bool BridgesHyphenation(char byte);
    void EndWord();
    void AcceptWord();

    WordListOptions options_;
    WordFilter filter_;
    ByteTable<bool> isWordCharacter_;

    WordPlace place_;
    char previousByte_ = BLANK;
    bool inExclusion_ = false;
    bool stopReading_ = false;

    std::string currentWord_;
    WordPlace wordPlace_;  ///< that of its last character, not that of the line end behind it
    HyphenState hyphenState_ = NO_HYPHEN;
    int crCount_ = 0;
    int lfCount_ = 0;

    std::string acceptedWord_;
    Count acceptedLineNumber_ = 0;
    WordStatistics statistics_;
    ByteSink write_;
    std::string output_;
};

}  // namespace zeilwerk
