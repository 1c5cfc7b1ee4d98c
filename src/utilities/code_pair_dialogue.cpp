/*
 * Fills a table of old and new codes on one screen, pair by pair, until the user confirms it. Both
 * codes of a pair go through InputCode, where a number above 255 ends the entry, and AskPairs
 * decides from the place where that happened what becomes of the pairs so far. A table that is not
 * confirmed is entered again from the start, and giving up returns an empty one.
 */
#include "utilities/code_pair_dialogue.h"

#include <optional>

#include "dialogue/questions.h"
#include "dialogue/tones.h"
#include "state/edition.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr int MAX_CODE_PAIRS = 256;
constexpr int FIRST_PAIR_ROW = 10;
constexpr int LAST_PAIR_ROW = 22;

void DrawScreen() {
    ClearScreen(BLACK, WHITE);
    SetColours(Bright(RED), BLACK);
    BlankRows(1, 7);
    PrintTexts({
        {2, 23, "SUCHEN/ERSETZEN von ASCII-CODE-Zeichen"},
        {4, 19, "Bis zu 256 verschiedene ASCII-Code-Zeichen"},
        {5, 14, "durch beliebig wählbare andere ASCII-CODES ersetzen."_dos},
        {6, 18,
         Wording("Ersetzen durch ASCII-CODE >0< löscht Zeichen."_dos,
                 "Ersetzen durch ASCII-CODE >0< löscht Zeichen!"_dos)},
        {7, 20, "CODE grösser als >255< bricht Eingabe ab!"_dos},
    });
    DrawCenteredBox(1, 8, 78);
    screen.Locate(FIRST_PAIR_ROW, 1);
}

// A pair takes two rows, so pairs start on rows 10, 12 and so on. The seventh starts on row 22 and
// leaves the cursor on row 24, which is past the limit, so room has to be made before the eighth.
void MakeRoomForPair() {
    if (screen.Row() <= LAST_PAIR_ROW) {
        return;
    }
    UseEntryColours();
    BlankRow(STATUS_ROW);
    PrintEmptyLines(2);
    PrintAt(STATUS_ROW, 28, "[Eingabe > 255 = ABBRUCH]");
    BlankRow(LAST_PAIR_ROW);
}

void UseBarColours(Ink bar) {
    SetColours(BRIGHT_WHITE, OrInMonochrome(bar, BLACK));
}

/// Nothing for a number above 255; the cursor then stays on its row.
std::optional<char> InputCode(int column, Ink bar) {
    const int code = InputNumberInRow(column);
    UseEntryColours();
    if (code > MAX_CODE) {
        return std::nullopt;
    }
    BlankTypedLine(column);
    UseBarColours(bar);
    PrintLineAtColumn(column, code);
    return ByteWithCode(code);
}

std::optional<char> AskOldCode(int number) {
    MakeRoomForPair();
    UseBarColours(MAGENTA);
    PrintAtColumn(5, number, ". ");
    PrintAtColumn(10, " Zu ersetzender CODE (0-255) : ");
    const std::optional<char> code = InputCode(42, MAGENTA);
    if (!code) {
        BlankTypedLine(1);
        PrintLine();
    }
    return code;
}

std::optional<char> AskNewCode() {
    UseBarColours(RED);
    PrintAtColumn(19, " Neuer CODE (0-255) : ");
    const std::optional<char> code = InputCode(48, RED);
    if (!code) {
        // The cursor is still on the row of the new code, so the row above holds the old code of
        // the same pair. Both are blanked because the pair is dropped.
        BlankRow(screen.Row() - 1);
        BlankTypedLine(1);
    }
    return code;
}

/// False if the very first code ends the entry.
bool AskPairs(std::vector<CodePair>& pairs) {
    for (int number = 1; number <= MAX_CODE_PAIRS; ++number) {
        const std::optional<char> oldCode = AskOldCode(number);
        if (!oldCode) {
            // From the second pair on, a number above 255 is the normal way to finish a table of
            // fewer than 256 pairs.
            return number > 1;
        }
        const std::optional<char> newCode = AskNewCode();
        if (!newCode) {
            // Half a pair is not kept. If it was the first, an empty table goes to the
            // confirmation, and ReplaceSingleCodes later takes it for a cancellation.
            break;
        }
        pairs.push_back({*oldCode, *newCode});
    }
    return true;
}

Answer ConfirmPairs() {
    UseEntryColours();
    BlankRow(STATUS_ROW);
    PrintAtColumn(40, "[<X> für Abbruch] "_dos);
    SetColours(YELLOW, BLACK);
    return ConfirmAtColumn(8, " Angaben alle richtig ? ");
}

}  // namespace

std::vector<CodePair> EnterCodePairs() {
    std::vector<CodePair> pairs;
    const bool confirmed = RepeatUntilConfirmed([&pairs] {
        DrawScreen();
        // Without this, pairs from a refused table would stay in front and win over the corrected
        // ones, since the first pair for an old code holds.
        pairs.clear();
        if (!AskPairs(pairs)) {
            PlayFallingTones();
            return ANSWER_ABORT;
        }
        return ConfirmPairs();
    });
    return confirmed ? pairs : std::vector<CodePair>();
}

}  // namespace zeilwerk
