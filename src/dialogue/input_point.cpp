/*
 * Fetches keys and typed lines from the keyboard or from a running replay. TakeAnswer makes that
 * choice in the plain cases; typed text and viewer keys choose for themselves, because their
 * replay needs extra work.
 */
#include "dialogue/input_point.h"

#include "dialogue/display.h"
#include "platform/keyboard.h"
#include "text/letter_case.h"

namespace zeilwerk {

char ReadCapitalKey() {
    return ToUpper(ReadKey());
}

std::string TakeKey() {
    return TakeAnswer(ReadKey);
}

std::string TakeCapitalKey() {
    return TakeAnswer(ReadCapitalKey);
}

std::string TakeTypedText() {
    if (!IsReplaying()) {
        return TakeAnswer(ReadTypedLine);
    }
    std::string text = ReadMacroAnswer();
    ShowAsTyped(text);
    return text;
}

Key TakeViewerKey() {
    if (!IsReplaying()) {
        return PollForKey();
    }
    const std::string line = ReadMacroAnswer();
    // One character is an ordinary key. Of a longer answer the last byte becomes the scan code,
    // and an empty one gives ScanCode::None.
    if (line.size() == 1) {
        return {line.front()};
    }
    return {.scanCode = line.empty() ? ScanCode::None : ScanCode{Code(line.back())}};
}

void RecordViewerExit() {
    WriteMacroAnswer("Q");
}

}  // namespace zeilwerk
