#include "dialogue/copy_pass.h"

#include <cstddef>
#include <utility>

#include "platform/file_sink.h"

namespace zeilwerk {
namespace {

/// A single line can grow so much that Esc must not wait for its end.
constexpr std::size_t BYTES_BETWEEN_CHECKS = 16 * 1024;

}  // namespace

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

void CopyPass::Write(LinePieces pieces) {
    std::size_t bytesSinceCheck = 0;
    for (const std::string_view piece : pieces) {
        copy_->Write(piece);
        bytesSinceCheck += piece.size();
        if (bytesSinceCheck >= BYTES_BETWEEN_CHECKS) {
            bytesSinceCheck = 0;
            PassProgress().Advance(0);
        }
    }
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
