/*
 * Passes console calls on to the host, but first notes the contents of a newly chosen source file,
 * and compares them once a menu is back.
 */
#include "input_watch.h"

#include <utility>

#include "platform/drives.h"
#include "state/shared_state.h"
#include "support/tool_runs.h"

namespace zeilwerk::fuzz {
namespace {

// Recognises a menu by the cursor's row and two bits of its prompt, so rewording that prompt would
// stop the comparisons.
bool MenuAwaitsChoice() {
    constexpr int PROMPT_ROW = 22;
    return screen.Row() == PROMPT_ROW &&
           screen.RowText(PROMPT_ROW).find("Zahl") != std::string::npos &&
           screen.RowText(PROMPT_ROW).find("1 - 9 )") != std::string::npos;
}

}  // namespace

bool InputWatch::AllIntact() {
    // Emptying the map means each copy is compared once. A mismatch stays recorded in intact_ for
    // good.
    for (const auto& [path, bytes] : std::exchange(watched_, {})) {
        intact_ = intact_ && std::filesystem::exists(path) && ContentsOf(path) == bytes;
    }
    return intact_;
}

// A replay asks this before every answer, and a pass now and then.
bool InputWatch::RefreshDue() {
    Look();
    return host_.RefreshDue();
}

Key InputWatch::NextKey(const Screen& contents) {
    Look();
    return host_.NextKey(contents);
}

void InputWatch::Look() {
    const std::string& name = shared.sourceFileName;
    if (std::exchange(lastSourceName_, name) != name && !HasWildcards(name) &&
        !SplitAtDirectory(name).file.empty() && FileExists(name)) {
        watched_.emplace(HostPathOf(name), ContentsOf(HostPathOf(name)));
    }
    if (MenuAwaitsChoice()) {
        AllIntact();
    }
}

}  // namespace zeilwerk::fuzz
