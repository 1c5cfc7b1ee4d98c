#include "search_replace/replacing_pass.h"

#include <cstddef>

#include "platform/file_writer.h"

namespace zeilwerk {
namespace {

/// A single line can grow so much that Esc must not wait for its end.
constexpr std::size_t BYTES_BETWEEN_CHECKS = 16 * 1024;

void WriteLine(FileWriter& copy, LinePieces pieces, Progress& progress) {
    std::size_t bytesSinceCheck = 0;
    for (const std::string_view piece : pieces) {
        copy.Write(piece);
        bytesSinceCheck += piece.size();
        if (bytesSinceCheck >= BYTES_BETWEEN_CHECKS) {
            bytesSinceCheck = 0;
            progress.Advance(0);
        }
    }
    copy.WriteLine();
}

}  // namespace

void WriteReplacedCopy(Progress& progress,
                       const std::function<LinePieces(std::string_view)>& rule) {
    ProtectInput(shared.sourceFileName);  // not every source comes from ChooseSourceFile
    LineReader source(SOURCE_CHANNEL, shared.sourceFileName);
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);
    ForEachLine(source, progress,
                [&](std::string_view line) { WriteLine(copy, rule(line), progress); });
    copy.Close();
}

}  // namespace zeilwerk
