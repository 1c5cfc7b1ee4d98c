// The rules of code replacement: single codes through a table, and one sequence by another, with
// or without a running number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "text/bytes.h"
#include "utilities/mark_search.h"

namespace zeilwerk {

/// The new code 0 removes the old one.
struct CodePair {
    char oldCode;
    char newCode;
};

class SingleCodeReplacer final : public BlockRule {
public:
    /// Of two pairs with the same old code, the first holds.
    SingleCodeReplacer(std::span<const CodePair> pairs, ByteSink copy);

    Count HitCount() const { return hitCount_; }

private:
    void Take(std::string_view block) override;

    char* Translate(std::string_view block, char* output);
    char* TranslateAndRemove(std::string_view block, char* output);

    // Three tables of single bytes: the inner loops look up each byte and do not copy a struct.
    ByteTable<char> newCodes_;
    ByteTable<std::uint8_t> hits_;     ///< 1 for a byte that a pair takes
    ByteTable<std::uint8_t> written_;  ///< 0 for a byte that is removed
    bool removesCodes_ = false;
    ByteSink copy_;
    std::string replaced_;
    Count hitCount_ = 0;
};

struct CodeSequenceOptions {
    std::string searchSequence;
    std::string replacementSequence;
    bool numbering = false;  ///< the replacement is followed by a number and `textAfterNumber`
    std::int32_t startNumber = 0;
    std::string textAfterNumber;
};

class CodeSequenceReplacer final : public MarkSearch {
public:
    CodeSequenceReplacer(CodeSequenceOptions options, ByteSink copy);

    Count HitCount() const { return hitCount_; }

private:
    std::string_view WantedMark() const override { return options_.searchSequence; }
    void OnData(std::string_view bytes) override { copy_(bytes); }
    void OnMark(std::string_view mark) override;

    CodeSequenceOptions options_;
    ByteSink copy_;
    Count hitCount_ = 0;
};

}  // namespace zeilwerk
