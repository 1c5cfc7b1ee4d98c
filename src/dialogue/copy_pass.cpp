#include "dialogue/copy_pass.h"

#include <utility>

#include "platform/file_sink.h"

namespace zeilwerk {

void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf) {
    const auto hasEnded = [&rule] { return rule.HasEnded(); };
    ForEachBlockUntil(hasEnded, source, progress, [&](std::string_view block) {
        rule.Feed(block);
        return stepsOf(block);
    });
    rule.Finish();
}

CopyPass::CopyPass(CopyPassPlan plan) : plan_(std::move(plan)) {
    if (plan_.announceRow > 0) {
        AnnouncePass(plan_.announceRow);
    }
    if (plan_.input == PassInput::Lines) {
        lines_.emplace(SOURCE_CHANNEL, plan_.sourceName);
    } else {
        blocks_.emplace(SOURCE_CHANNEL, plan_.sourceName);
    }
    if (plan_.beforeCopy) {
        plan_.beforeCopy();
    }
    copy_.emplace(COPY_CHANNEL, plan_.copyName);
}

void CopyPass::RunBlocks(BlockRule& rule, const StepsOfBlock& stepsOf) {
    RunBlockRule(rule, *blocks_, plan_.progress, stepsOf);
}

void CopyPass::RunBlocks(BlockRule& rule, const StepsSoFar& stepsSoFar) {
    RunBlocks(rule,
              [&](std::string_view /*block*/) { return stepsSoFar() - plan_.progress.Total(); });
}

ByteSink CopyPass::CopySink() {
    return SinkInto(*copy_);
}

void ReportSourceDone(int row, std::string_view ending) {
    PrintOnProgressRow(row, "Datei <", shared.sourceFileName, ending);
}

void ReportCopyMade(std::string_view ending) {
    PrintLineAtColumn(PROGRESS_COLUMN, "Kopie <", shared.copyFileName, ending);
}

void ReportCopyMade(int row, std::string_view ending) {
    PrintOnProgressRow(row, "Kopie <", shared.copyFileName, ending);
}

}  // namespace zeilwerk
