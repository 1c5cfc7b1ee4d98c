/*
 * Draws a menu, takes one choice and runs the dialogue that belongs to it, once. The choice comes
 * from a key or from a replayed line, and both are held against the same list of letters.
 */
#include "utilities/split_join_mix_menu.h"

#include <string>

#include "dialogue/input_point.h"
#include "utilities/entry_screen.h"
#include "utilities/join_dialogue.h"
#include "utilities/mix_dialogue.h"
#include "utilities/separation_dialogue.h"
#include "utilities/split_dialogue.h"

namespace zeilwerk {
namespace {

// A letter added here also needs a case in SplitJoinMixFiles, or it would leave the menu just as X
// does.
constexpr std::string_view CHOICES = "ZWAMX";

void DrawMenu() {
    ClearScreen(BLACK, WHITE);
    SetColours(YELLOW, BLACK);
    PrintAt(4, 21, " AUFTEILEN/MIXEN/ZERLEGEN/ZUSAMMENFÜGEN "_dos);
    DrawCenteredBox(3, 5, 42);
    UseEntryColours();
    PrintTexts({
        {7, 18, "DATEI in max. 999 kleinere Dateien ZERLEGEN  >Z<"},
        {8, 33, "DATEIEN WIEDER ZUSAMMENFÜGEN  >W<"_dos},
        {9, 19, "DATEI gemäss MARKEN in 2 Dateien AUFTEILEN  >A<"_dos},
        {10, 31, "Zwei Dateien ZEILENWEISE MIXEN  >M<"},
        {11, 54, "ABBRUCH  >X<"},
    });
}

char ReadChoice() {
    while (true) {
        PrintAt(13, 57, "WAHL : ");
        const char key = ReadCapitalKey();
        // A wrong key is echoed too; the prompt is then printed again in the same place.
        PrintLine(key);
        if (Contains(CHOICES, key)) {
            return key;
        }
    }
}

// A replayed line that names no function is passed over, like a wrong key.
char TakeChoice() {
    while (true) {
        const std::string answer = TakeAnswer(ReadChoice);
        // The length is tested first, since an empty answer has no front, and "ZW" must not pass
        // for Z.
        if (answer.size() == 1 && Contains(CHOICES, answer.front())) {
            return answer.front();
        }
    }
}

}  // namespace

void SplitJoinMixFiles() {
    DrawMenu();
    switch (TakeChoice()) {
    case 'Z':
        SplitFileIntoParts();
        break;
    case 'W':
        JoinPartFiles();
        break;
    case 'A':
        SeparateFileAtMarks();
        break;
    case 'M':
        MixTwoFiles();
        break;
    default:
        break;
    }
}

}  // namespace zeilwerk
