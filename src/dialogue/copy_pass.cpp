/*
 * Builds the copying pass on top of SourcePass. The base is constructed first and the writer of
 * the copy last, so an exception from either the base or `beforeCopy` leaves `copy_` empty.
 */
#include "dialogue/copy_pass.h"

#include <utility>

#include "platform/file_sink.h"

namespace zeilwerk {

// Only `progress` is moved out of the plan; the body still reads `beforeCopy` and `copyName` from
// it.
CopyPass::CopyPass(CopyPassPlan plan)
    : SourcePass({
          .input = plan.input,
          .progress = std::move(plan.progress),
          .announceRow = plan.announceRow,
          .sourceName = plan.sourceName,
      }) {
    if (plan.beforeCopy) {
        plan.beforeCopy();
    }
    copy_.emplace(COPY_CHANNEL, plan.copyName);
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
