#include "utilities/code_replacement.h"

#include <algorithm>
#include <utility>

namespace zeilwerk {

SingleCodeReplacer::SingleCodeReplacer(std::span<const CodePair> pairs, ByteSink copy)
    : copy_(std::move(copy)) {
    for (int code = 0; code <= MAX_CODE; ++code) {
        const char byte = ByteWithCode(code);
        const auto pair = std::ranges::find(pairs, byte, &CodePair::oldCode);
        const bool isHit = pair != pairs.end();
        newCodes_[byte] = isHit ? pair->newCode : byte;
        hits_[byte] = isHit ? 1 : 0;
        written_[byte] = isHit && pair->newCode == 0 ? 0 : 1;
        removesCodes_ = removesCodes_ || written_[byte] == 0;
    }
}

void SingleCodeReplacer::Take(std::string_view block) {
    replaced_.resize(block.size());
    char* const end = removesCodes_ ? TranslateAndRemove(block, replaced_.data())
                                    : Translate(block, replaced_.data());
    copy_({replaced_.data(), end});
}

// Every byte makes one byte, so each is written to its own place and nothing waits for the byte
// before it.
char* SingleCodeReplacer::Translate(std::string_view block, char* output) {
    Count hits = 0;
    for (std::size_t index = 0; index < block.size(); ++index) {
        const char byte = block[index];
        output[index] = newCodes_[byte];
        hits += hits_[byte];
    }
    hitCount_ += hits;
    return output + block.size();
}

// Hits come at random, so the loop has no branch: a removed code is simply overwritten.
char* SingleCodeReplacer::TranslateAndRemove(std::string_view block, char* output) {
    Count hits = 0;
    for (const char byte : block) {
        *output = newCodes_[byte];
        output += written_[byte];
        hits += hits_[byte];
    }
    hitCount_ += hits;
    return output;
}

CodeSequenceReplacer::CodeSequenceReplacer(CodeSequenceOptions options, ByteSink copy)
    : options_(std::move(options)), copy_(std::move(copy)) {}

void CodeSequenceReplacer::OnMark(std::string_view /*mark*/) {
    copy_(options_.replacementSequence);
    if (options_.numbering) {
        // The running number wraps at 32 bits.
        const auto runningNumber = static_cast<std::int32_t>(options_.startNumber + hitCount_);
        copy_(std::to_string(runningNumber));
        copy_(options_.textAfterNumber);
    }
    ++hitCount_;
}

}  // namespace zeilwerk
