// The two rules that take the readable text out of any file: one picks out words by the user's
// options, the other keeps all that is printable and marks the gaps. Both are fed block by block.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "text/bytes.h"
#include "text/rule.h"

namespace zeilwerk {

/// As they stand, these are the default options.
struct ExtractionOptions {
    bool allowPunctuation = false;
    bool allowSpecialCharacters = false;
    int minReadableWordLength = 3;
    bool singleBlankSeparator = true;
    bool keepLineEnds = false;
    bool removeEofCodes = true;
    bool eofCodeToLineEnd = false;
    bool clearHighBit = false;
};

/// Writes the words that are long enough, each behind at least one blank. Neither a word nor a run
/// of blanks has to fit into memory.
class ReadableWordExtractor final : public BlockRule {
public:
    ReadableWordExtractor(const ExtractionOptions& options, ByteSink sink);

    void Finish() override;

    /// How many lines have ended so far: the LFs met, once the high bit is cleared.
    Count LineEnds() const { return lineEnds_; }

private:
    void Take(std::string_view block) override;

    std::string_view Decode(std::string_view block);
    bool IsLongEnough(std::string_view lastPiece) const;
    void ContinueWord(std::string_view piece);
    void EndWord(std::string_view lastPiece, char delimiter);
    void WriteWord(std::string_view piece);
    void WriteSeparator();
    void Flush();

    ExtractionOptions options_;
    ByteSink sink_;
    ByteTable<bool> isWordCharacter_;
    std::string decoded_;
    std::string output_;
    std::string heldWord_;  ///< the start of a word, while it is too short to be written
    bool wordIsBeingWritten_ = false;
    Count separatorLength_ = 0;
    Count lineEnds_ = 0;
};

/// Writes the printable characters and the line ends, with a mark for each run of other bytes.
class PrintableTextExtractor final : public BlockRule {
public:
    explicit PrintableTextExtractor(ByteSink sink) : sink_(std::move(sink)) {}

    void Finish() override;

private:
    void Take(std::string_view block) override;

    ByteSink sink_;
    std::string output_;
    Count droppedBytes_ = 0;
};

}  // namespace zeilwerk
