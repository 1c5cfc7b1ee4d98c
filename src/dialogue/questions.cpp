/*
 * Asks questions and reads numbers through TakeAnswer, so that one path serves keyboard and
 * replay. Keys are reduced to an Answer and typed lines to digits before they are recorded; the
 * number functions build on InputDigits.
 */
#include "dialogue/questions.h"

#include <algorithm>
#include <iterator>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

constexpr int ANSWER_COLUMN = 65;
// Indexed by Answer, so the letters must keep the order of that enum.
constexpr std::string_view LETTER_OF_ANSWER = "NJX";

Answer AnswerOfKey(std::string_view key, AskMode mode) {
    if (mode == ASK_DEFAULT_NO) {
        return key == "J" ? ANSWER_YES : ANSWER_NO;
    }
    if (mode == ASK_WITH_ABORT && key == "X") {
        return ANSWER_ABORT;
    }
    return key == "N" ? ANSWER_NO : ANSWER_YES;
}

std::string ReadDigits() {
    const std::string line = ReadTypedLine();
    std::string digits;
    // Other characters are dropped rather than refused: "1a2,50" becomes "12".
    std::ranges::copy_if(line.substr(0, line.find_first_of(".,")), std::back_inserter(digits),
                         IsDigit);
    if (digits.empty()) {
        // The default is also put on the screen, so that the user sees which number counts.
        digits = "0";
        ContinueTypedLine(digits);
    }
    PrintLine();
    return digits;
}

}  // namespace

Answer AskYesNo(AskMode mode) {
    PrintAtColumn(ANSWER_COLUMN, "(Ja/Nein) ? ");
    // What is recorded is the letter of the answer, not the key: Enter under ASK_WITH_ABORT
    // becomes "J". The letter is then mapped once more below, because a replayed answer has not
    // yet been through AnswerOfKey.
    const std::string key = TakeAnswer(
        [mode] { return LETTER_OF_ANSWER[AnswerOfKey(Compose(ReadCapitalKey()), mode)]; });
    const Answer answer = AnswerOfKey(key, mode);
    PrintLine(LETTER_OF_ANSWER[answer]);
    return answer;
}

bool AskAt(int row, int column, std::string_view question, AskMode mode) {
    PrintAt(row, column, question);
    return AskYesNo(mode) == ANSWER_YES;
}

bool AskAtColumn(int column, std::string_view question, AskMode mode) {
    return AskAt(screen.Row(), column, question, mode);
}

Answer ConfirmAtColumn(int column, std::string_view question) {
    PrintAtColumn(column, question);
    return AskYesNo(ASK_WITH_ABORT);
}

std::string InputDigits() {
    if (IsReplaying()) {
        ShowAsTyped("");  // a replayed number is not shown, but it has its place at the cursor
    }
    return TakeAnswer(ReadDigits);
}

int InputNumber() {
    return ToInteger(InputDigits());
}

std::int32_t InputLongNumber() {
    return ToLongInteger(InputDigits());
}

int InputClampedNumber(int lowest, int highest) {
    return std::clamp(InputNumber(), lowest, highest);
}

std::optional<char> InputCharacterCode() {
    const int code = InputNumber();
    // An empty line reads as 0 and therefore gives no character.
    return code >= 1 && code <= MAX_CODE ? std::optional(ByteWithCode(code)) : std::nullopt;
}

}  // namespace zeilwerk
