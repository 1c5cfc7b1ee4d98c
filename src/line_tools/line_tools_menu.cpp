/*
 * Shows the menu, turns a key into a new tool object and takes that tool through its questions, a
 * confirmation and the pass over the files. RunLineTools owns the tool and decides what follows
 * each outcome. Only the answer No leads back to the menu; leaving, abandoning, aborting and a
 * finished run all return to the caller.
 */
#include "line_tools/line_tools_menu.h"

#include <array>
#include <memory>
#include <string>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/tones.h"
#include "line_tools/column_copy_dialogue.h"
#include "line_tools/field_marks_dialogue.h"
#include "line_tools/line_deletion_dialogue.h"
#include "line_tools/line_insertion_dialogue.h"
#include "line_tools/line_layout_dialogue.h"
#include "line_tools/line_tool_frame.h"
#include "line_tools/line_trimming_dialogue.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

struct MenuItem {
    std::string_view toolKey;
    std::unique_ptr<LineTool> (*makeTool)();
};

// The digits that DrawMenu prints at the ends of its lines must match these keys and LEAVE_KEY,
// because nothing else ties the picture to the tools.
constexpr std::array<MenuItem, 6> ITEMS{{
    {"1", MakeLineTrimmingTool},
    {"2", MakeColumnCopyTool},
    {"3", MakeLineDeletionTool},
    {"4", MakeLineInsertionTool},
    {"5", MakeLineLayoutTool},
    {"6", MakeFieldMarksTool},
}};
constexpr std::string_view LEAVE_KEY = "7";

constexpr int LAST_TITLE_ROW = 7;

void DrawMenu() {
    ClearScreen(YELLOW, BLACK);
    PrintAt(4, 29, " ZEILEN-MANIPULATIONEN ");
    DrawCenteredBox(3, 5, 76);
    SetForeground(BRIGHT_WHITE);
    PrintTexts({
        {8, 7, "Alle LEERSTELLEN (+/- CODE < 32) am ZEILEN-ANFANG+ENDE entfernen  1"},
        {10, 7, "TEIL Zeile HERAUSKOPIEREN ± wieder in ZEILE/neue DATEI einfügen   2"_dos},
        {12, 7, "TEIL Zeile LÖSCHEN + gelöschter Bereich in \"DELETE.ASC\" kopieren  3"_dos},
        {14, 7, "TEXT oder MARKE an bestimmter Stelle in Zeile EINFÜGEN .........  4"_dos},
        {16, 7, "KOMPLEXE ZEILEN-MANIPULATIONEN: <TAB><SPACE><MARKER><LÄNGE>,etc.  5"_dos},
        {18, 7, "TABELLEN-FUNKTIONEN: Fehlende MARKEN ergänzen/TABELLE bilden ...  6"_dos},
        {20, 7, "Unterprogramm ABBRECHEN und zurück zum MENU ....................  7"_dos},
    });
    SetForeground(Bright(MAGENTA));
    PrintAt(22, 57, "WAHL (1 - 7) :  ");
    DrawScreenFrame();
}

std::string AskToolKey() {
    SetForeground(BRIGHT_WHITE);
    // The prompt is 16 characters long and starts in column 57, so the answer belongs in column
    // 73.
    screen.Locate(22, 73);
    ShowCursor();
    std::string key = TakeCapitalKey();
    Print(key);
    return key;
}

/// A fresh tool; none if the user leaves the menu.
std::unique_ptr<LineTool> ChooseTool() {
    while (true) {
        DrawMenu();
        const std::string key = AskToolKey();
        if (key == LEAVE_KEY) {
            return nullptr;
        }
        for (const auto& [toolKey, makeTool] : ITEMS) {
            if (key == toolKey) {
                return makeTool();
            }
        }
        PlayFallingTones();
    }
}

void DrawDialogueScreen() {
    // Rows 1 to 7 keep the menu's title; blanking starts at row 8, where its first item stood.
    BlankRows(LAST_TITLE_ROW + 1, LAST_WORK_ROW);
    DrawCenteredBox(1, LAST_TITLE_ROW, SCREEN_COLUMNS);
    screen.Locate(LAST_TITLE_ROW + 2, 1);
}

Answer Confirm(LineTool::DialogueEnd dialogueEnd) {
    SetForeground(YELLOW);
    PrintLine();
    // An ending other than Answered gets no question and counts as an abort.
    Answer answer = ANSWER_ABORT;
    if (dialogueEnd == LineTool::Answered) {
        answer = ConfirmAtColumn(
            16, Wording("Angaben richtig [ABBRUCH >X<]", "Angaben richtig [<X> für ABBRUCH]"_dos));
    }
    SetForeground(BRIGHT_WHITE);
    return answer;
}

}  // namespace

void RunLineTools() {
    // The tool of the previous round is destroyed before the menu appears again, so a dialogue
    // repeated after a No starts from fresh defaults.
    while (const std::unique_ptr<LineTool> tool = ChooseTool()) {
        DrawDialogueScreen();
        const LineTool::DialogueEnd dialogueEnd = tool->RunDialogue();
        if (dialogueEnd == LineTool::Abandoned) {
            return;
        }
        switch (Confirm(dialogueEnd)) {
        case ANSWER_YES:
            RunLineToolOnFiles(*tool);
            return;
        case ANSWER_ABORT:
            CancelLineTool();
            return;
        case ANSWER_NO:
            // This leaves just the switch, so the loop goes round again.
            break;
        }
    }
}

}  // namespace zeilwerk
