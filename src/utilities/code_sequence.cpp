/*
 * Builds a byte string from decimal codes that are typed one at a time. Each round asks for the
 * count, then for the codes, and then shows the result for a yes or no. A code above 255 or a
 * refusal clears the screen and starts again from the count, and a count of 0 leaves with an empty
 * string.
 */
#include "utilities/code_sequence.h"

#include <algorithm>
#include <optional>

#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "state/edition.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr int MAX_SEQUENCE_CODES = 99;
constexpr int COUNT_COLUMN = 71;
constexpr int CODE_COLUMN = 50;

int AskCount() {
    PrintLine();
    PrintAtColumn(5, "Wieviele konsekutive ASCII-CODE-ZEICHEN");
    PrintAtColumn(62, "(0-99) :");
    // A higher count is cut to 99, and the value in force is what gets printed: an entry of 150
    // shows as >99<.
    const int count = std::min(InputNumberInRow(COUNT_COLUMN), MAX_SEQUENCE_CODES);
    PrintLineAtColumn(COUNT_COLUMN, ">", count, "<");
    return count;
}

/// Nothing after a code that is too high.
std::optional<std::string> AskCodes(int count) {
    if (IsMacroEdition()) {
        PrintLine();
    }
    std::string sequence;
    for (int number = 1; number <= count; ++number) {
        PrintAtColumn(20, number, ". CODE (0-255) :");
        PrintAtColumn(CODE_COLUMN, ">");
        const int code = InputNumberInRow(CODE_COLUMN + 1);
        // The code is printed before it is tested, so a number that is too high is still on the
        // screen when the error text appears.
        PrintLineAtColumn(CODE_COLUMN, ">", std::to_string(code), "<");
        if (code > MAX_CODE) {
            return std::nullopt;
        }
        sequence += ByteWithCode(code);
    }
    return sequence;
}

// The sequence is taken by value, so the dots for control codes appear on the screen only and the
// caller keeps the real bytes.
bool Confirm(std::string sequence) {
    std::ranges::replace_if(sequence, IsControlCode, '.');
    PrintLineAtColumn(6, "Eingegebene druckbare Zeichen >", sequence, "<");
    return AskAtColumn(29, "Eingabe RICHTIG", ASK_DEFAULT_YES);
}

}  // namespace

std::string EnterCodeSequence() {
    for (int count = AskCount(); count > 0; count = AskCount()) {
        const std::optional<std::string> sequence = AskCodes(count);
        PrintLine();
        if (!sequence) {
            PrintLineAtColumn(10, "Wiederholung wegen Eingabe-Fehler!");
            WaitForKey();
        } else if (Confirm(*sequence)) {
            return *sequence;
        }
        screen.Clear();
    }
    return {};
}

std::string EnterTitledSequence(Ink bar, int column, std::string_view title) {
    BeginEntryScreen(bar, column, title);
    return EnterCodeSequence();
}

}  // namespace zeilwerk
