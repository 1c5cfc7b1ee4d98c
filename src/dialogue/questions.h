// Yes/no questions and numbers. Their answers are recorded and replayed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeilwerk {

/// What a key other than "J" and "N" counts as. With abort, "X" aborts and the rest is yes.
enum AskMode { ASK_DEFAULT_NO, ASK_DEFAULT_YES, ASK_WITH_ABORT };
enum Answer { ANSWER_NO, ANSWER_YES, ANSWER_ABORT };

/// Asks "(Ja/Nein) ? " at column 65 of the cursor's row, and ends the line.
Answer AskYesNo(AskMode mode);

/// Prints a question and asks it; true for yes.
bool AskAt(int row, int column, std::string_view question, AskMode mode);
bool AskAtColumn(int column, std::string_view question, AskMode mode);

/// Prints a question on the cursor's row and asks it with abort.
Answer ConfirmAtColumn(int column, std::string_view question);

/// Runs a round of questions again for as long as it ends with no. True for yes, false for abort.
template <typename Round>
bool RepeatUntilConfirmed(Round askRound) {
    Answer answer = ANSWER_NO;
    while (answer == ANSWER_NO) {
        answer = askRound();
    }
    return answer == ANSWER_YES;
}

/// The digits of a line typed at the cursor, up to its first "." or ","; "0" if there are none.
/// A replayed line comes back as it stands.
std::string InputDigits();

/// InputDigits as a number; error 6 beyond 16 or 32 bits. A replayed one can be negative.
int InputNumber();
std::int32_t InputLongNumber();

/// InputNumber, brought into a range.
int InputClampedNumber(int lowest, int highest);

/// The character whose code is typed; nothing for a number outside 1 to 255.
std::optional<char> InputCharacterCode();

}  // namespace zeilwerk
