#include "utilities/code_replacement.h"

#include <algorithm>
#include <utility>

namespace zeilwerk {

SingleCodeReplacer::SingleCodeReplacer(std::span<const CodePair> pairs, ByteSink copy)
    : copy_(std::move(copy)) {
    treatments_ = Tabulate([pairs](char byte) -> Treatment {
        const auto pair = std::ranges::find(pairs, byte, &CodePair::oldCode);
        if (pair == pairs.end()) {
            return {.newCode = byte, .isHit = false, .isWritten = true};
        }
        return {.newCode = pair->newCode, .isHit = true, .isWritten = pair->newCode != 0};
    });
}

void SingleCodeReplacer::Feed(std::string_view block) {
    // Hits come at random, so the loop has no branch: a removed code is simply overwritten.
    replaced_.resize(block.size());
    char* end = replaced_.data();
    Count hits = 0;
    for (const char byte : block) {
        const Treatment treatment = treatments_[byte];
        *end = treatment.newCode;
        end += treatment.isWritten ? 1 : 0;
        hits += treatment.isHit ? 1 : 0;
    }
    hitCount_ += hits;
    copy_({replaced_.data(), end});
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
