/*
 * Opens one reader for the source, by lines or by blocks, and drives a block rule over it. The
 * rule is fed first and the progress counted afterwards; Finish follows however the loop ended.
 */
#include "dialogue/source_pass.h"

#include <utility>

namespace zeilwerk {

SourcePass::SourcePass(SourcePassPlan plan) : progress_(std::move(plan.progress)) {
    if (plan.announceRow > 0) {
        AnnouncePass(plan.announceRow);
    }
    if (plan.input == PassInput::Lines) {
        lines_.emplace(plan.channel, plan.sourceName);
    } else {
        blocks_.emplace(plan.channel, plan.sourceName, plan.blockSize);
    }
}

void SourcePass::RunBlocks(BlockRule& rule, const StepsOfBlock& stepsOf) {
    const auto hasEnded = [&rule] { return rule.HasEnded(); };
    ForEachBlockUntil(hasEnded, [&](std::string_view block) {
        rule.Feed(block);
        return stepsOf(block);
    });
    rule.Finish();
}

void SourcePass::RunBlocks(BlockRule& rule, const StepsSoFar& stepsSoFar) {
    // The rule reports a total, but a block needs its share: with 50 met and 42 already counted,
    // it adds 8.
    RunBlocks(rule, [&](std::string_view /*block*/) { return stepsSoFar() - progress_.Total(); });
}

void SourcePass::Rewind(Progress progress) {
    // The constructor opened just one of the two readers.
    if (lines_) {
        lines_->Seek(0);
    } else {
        blocks_->Seek(0);
    }
    progress_ = std::move(progress);
}

}  // namespace zeilwerk
