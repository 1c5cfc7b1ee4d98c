// A tool's own input points. Every key or text that a tool reads for itself comes through here, so
// that it is replayed or recorded. A replayed answer is unchecked: it can be any text, or none.
#pragma once

#include <string>

#include "macro/macro_engine.h"
#include "platform/key.h"

namespace zeilwerk {

/// The next answer of a replay. Otherwise what `askKeyboard` accepts, which is then recorded.
template <typename Ask>
std::string TakeAnswer(Ask askKeyboard) {
    if (IsReplaying()) {
        return ReadMacroAnswer();
    }
    std::string answer{askKeyboard()};  // a text or a single key
    WriteMacroAnswer(answer);
    return answer;
}

/// One key in upper case, straight from the keyboard. It is no input point by itself.
char ReadCapitalKey();

/// Any one key, as it was pressed.
std::string TakeKey();

/// Any one key, in upper case.
std::string TakeCapitalKey();

/// A typed line. A replayed one is shown where it would have been typed.
std::string TakeTypedText();

/// A key of a paged viewer. These are replayed but not recorded: a viewer that is left calls
/// RecordViewerExit instead.
Key TakeViewerKey();
void RecordViewerExit();

}  // namespace zeilwerk
