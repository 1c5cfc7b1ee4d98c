#include "search_replace/replacing_pass.h"

#include <cstddef>
#include <utility>

#include "dialogue/copy_pass.h"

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

void WriteReplacedCopy(Progress progress, const std::function<LinePieces(std::string_view)>& rule) {
    ProtectInput(shared.sourceFileName);  // not every source comes from ChooseSourceFile
    CopyPass pass({.progress = std::move(progress)});
    pass.RunLines([&](std::string_view line, FileWriter& copy) {
        WriteLine(copy, rule(line), pass.PassProgress());
    });
    pass.Close();
}

}  // namespace zeilwerk
