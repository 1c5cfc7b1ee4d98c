/*
 * Writes messages on the status row and waits for keys that carry no answer. The two shorthand
 * messages are replaced by their full text and hold the program until a key comes.
 */
#include "dialogue/status_line.h"

#include "dialogue/display.h"
#include "macro/macro_engine.h"
#include "platform/keyboard.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

void ShowCentred(std::string_view message) {
    // Cut first, so that the start column cannot fall below 1; a full row gives exactly 1.
    message = message.substr(0, SCREEN_COLUMNS);
    BlankRow(STATUS_ROW);
    PrintAt(STATUS_ROW, (SCREEN_COLUMNS + 2 - Length(message)) / 2, message);
}

void ShowUntilKey(std::string_view message) {
    ShowCentred(message);
    WaitForKey();
    BlankRow(STATUS_ROW);
}

}  // namespace

void ShowStatusLine(std::string_view message) {
    if (message == STATUS_CONTINUE) {
        ShowUntilKey("Weiter mit jeder Taste! ");
    } else if (message == STATUS_CANCELLED) {
        ShowUntilKey("Vorgang abgebrochen *** Weiter mit jeder Taste! ");
    } else {
        ShowCentred(message);
    }
}

void WaitForKey() {
    if (!IsMacroEdition()) {
        // Keys typed ahead would otherwise end the wait at once.
        DiscardWaitingKeys();
        PollForKey();
    } else if (!IsReplaying()) {
        ReadKey();
    }
}

}  // namespace zeilwerk
