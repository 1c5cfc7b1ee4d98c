/*
 * Sends a question down the path of the running edition: `recorded` alone, or `keyPrompt` first
 * and then `judgeKey` with the key.
 */
#include "dialogue/edition_question.h"

#include "dialogue/input_point.h"
#include "dialogue/status_line.h"
#include "state/edition.h"

namespace zeilwerk {

bool AskByEdition(const EditionQuestion& question) {
    if (IsMacroEdition()) {
        return question.recorded();
    }
    question.keyPrompt();
    return question.judgeKey(ReadCapitalKey());
}

bool ContinueOnStatusLine() {
    ShowStatusLine(STATUS_CONTINUE);
    return true;
}

}  // namespace zeilwerk
