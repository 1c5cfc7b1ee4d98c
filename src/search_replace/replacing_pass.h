// The pass that both ways of replacing share: every line of the source, as a rule hands it back
// in pieces, goes to the copy.
#pragma once

#include <utility>

#include "dialogue/copy_pass.h"
#include "platform/files.h"

namespace zeilwerk {

/// Reads `sourceFileName`, writes `copyFileName` and closes it.
template <typename Rule>
void WriteReplacedCopy(Progress progress, Rule& rule) {
    ProtectInput(shared.sourceFileName);  // not every source comes from ChooseSourceFile
    CopyPass pass({.progress = std::move(progress)});
    pass.Run(rule);
    pass.Close();
}

}  // namespace zeilwerk
