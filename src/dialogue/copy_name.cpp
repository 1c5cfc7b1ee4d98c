/*
 * Asks for the name of the copy until it is accepted, given up or unusable, and leaves the result
 * in `shared.copyFileName`, where an empty name stands for no copy. AskCopyFileName either replays
 * a recorded answer or runs the dialogue, whose loop draws the form, reads and cleans a name,
 * refuses that of the source and asks for a verdict. The helpers above the class each draw one
 * part of the form and share the screen's current colours and cursor, so the order of their calls
 * matters. An accepted name ends on the check screen.
 */
#include "dialogue/copy_name.h"

#include <algorithm>
#include <string>

#include "dialogue/display.h"
#include "dialogue/file_name_cleaning.h"
#include "dialogue/input_point.h"
#include "dialogue/name_bars.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/keyboard.h"
#include "state/edition.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr int PROMPT_ROW = 15;
constexpr int INPUT_ROW = 17;
constexpr int RESULT_ROW = 18;
constexpr int NAME_COLUMN = 42;
// Shown from column 42, 34 characters end at column 75, and the closing "<" stands on column 76,
// inside the frame.
constexpr std::size_t LONGEST_SHOWN_INPUT = 34;

constexpr NameBar LAST_CORRECTED{20, 6, "   Letzter KORRIGIERTER Datei-Name <", ">   "};
constexpr NameBar LAST_INPUT{21, 6, "   Letzter eingegebener Datei-Name <", ">   "};
constexpr NameBar LAST_COPY{22, 6, "   Datei-Name der letzten KOPIE    <", ">   "};
constexpr NameBar ORIGINAL{23, 6, "   Datei-Name des Originals ist    <", ">   "};

enum class Verdict { Accepted, Repeat, Aborted, Unusable };

void UseNormalColours() {
    SetColours(BRIGHT_WHITE, CYAN);
}

// An empty name draws nothing and leaves the row as it is. Otherwise the background is set and not
// put back here, so callers choose their colours again before they print other text.
void ShowName(const NameBar& bar, Ink background, std::string_view name) {
    if (!name.empty()) {
        SetBackground(background);
        BlankInsideFrame(bar.row);
        PrintNameBar(bar, name);
    }
}

void DrawHeading() {
    DrawScreenFrame();
    SetColours(BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK));
    PrintAt(3, 20, " Wahl eines Datei-NAMENs für die Ausgabe "_dos);
    UseNormalColours();
    DrawDivider(5);
}

void DrawInstructions() {
    UseNormalColours();
    BlankInsideFrame(RESULT_ROW);
    PrintTexts({
        {8, 2,
         "         Bitte einen gültigen DOS-DATEI-NAMEN für die nun zu bearbeitende     "_dos},
        {9, 2, "         KOPIE eingeben, ev. mit Laufwerk und PATH, zB <C:\\VERZ\\KOPIE.TXT>    "},
        {11, 2, "             Einen NEUEN Datei-Namen wählen !"_dos},
        {12, 2, "             (bereits vorhandene Datei wird überschrieben)"_dos},
    });
    SetColours(YELLOW, BLACK);
    PrintAt(PROMPT_ROW, 5,
            "      ******  <ENTER> ohne Dateinamen bricht Vorgang ab !! ******      ");
}

std::string ReadName() {
    UseNormalColours();
    BlankInsideFrame(INPUT_ROW);
    PrintAt(INPUT_ROW, 2, "       Datei-Namen für neue Kopie      >"_dos);
    std::string typedName = ToUpper(Trim(ReadTypedLine()));
    // 37 blanks from column 42 reach column 78 and so spare the right side of the frame on column
    // 80.
    PrintAt(INPUT_ROW, NAME_COLUMN, Blanks(37));
    const int lastTypedRow = RowsOfTypedLine().last;
    // The row is tested besides the length, since blanks that Trim has removed may have wrapped
    // although the name left is short. The repair covers at least rows 17 to 19, and more if the
    // typing went further down.
    if (typedName.size() > LONGEST_SHOWN_INPUT || lastTypedRow > INPUT_ROW) {
        // the typing has run over the frame
        for (int row = INPUT_ROW; row <= std::max(INPUT_ROW + 2, lastTypedRow); ++row) {
            PrintAt(row, 1, U'║'_dos, Blanks(SCREEN_COLUMNS - 2), U'║'_dos);
        }
        PrintAt(INPUT_ROW, 2, "       Datei-Namen für neue Kopie         "_dos);
    }
    // Only the display is cut to 34 characters; the caller gets the whole name, and cleaning works
    // on that.
    PrintAt(INPUT_ROW, NAME_COLUMN - 1, ">", Slice(typedName, 0, LONGEST_SHOWN_INPUT), "<");
    return typedName;
}

void ReportUnusableName() {
    HideCursor();
    SetColours(YELLOW, BLACK);
    PrintAt(RESULT_ROW, 14, " Es wurde kein gültiger Datei-Name eingegeben !! "_dos);
    UseNormalColours();
    BlankInsideFrame(PROMPT_ROW);
    SetColours(YELLOW, OrInMonochrome(RED, BLACK));
    PrintAt(PROMPT_ROW, 16, "  ******  Weiter mit jeder Taste !  ******  ");
    PlayFallingTones();
    PlayFallingTones();
    WaitForKey();
}

void ShowCorrectedName() {
    PrintAt(RESULT_ROW, 2, "       Der korrigierte Kopie-Name ist  <");
    SetColours(BRIGHT_WHITE, BLACK);
    Print(shared.copyFileName);
    UseNormalColours();
    Print(">");
    BlankInsideFrame(PROMPT_ROW);
}

// Clears the refused name, so that it does not stay in the shared state while the dialogue goes
// round again. The caller returns Repeat for it, without asking for a verdict.
void RefuseNameOfSource() {
    SetColours(Blinking(Bright(RED)), BLACK);
    HideCursor();
    PrintAt(PROMPT_ROW, 10,
            Wording("   Name der ORIGINAL-Datei muss sich von KOPIE UNTERSCHEIDEN  ",
                    " Name der ORIGINAL-Datei muss sich von KOPIE UNTERSCHEIDEN "));
    shared.copyFileName.clear();
    PlayFallingTones();
    WaitForKey();
}

// W repeats and X aborts; any other key accepts, not just the space bar that the prompt names.
// Only W is echoed.
Verdict AskVerdict() {
    SetColours(YELLOW, BLACK);
    ShowCursor();
    PrintAt(PROMPT_ROW, 10,
            Wording(" <SPACE> akzeptiert Wahl ** <W> Wiederholung ** <X> Abbruch  ",
                    " <SPACE> akzeptiert Wahl ** <W> Wiederholung ** <X> Abbruch "));
    const char key = ReadCapitalKey();
    if (key == 'W') {
        Print(key);
        return Verdict::Repeat;
    }
    return key == 'X' ? Verdict::Aborted : Verdict::Accepted;
}

void ReportAbort() {
    // With foreground and background alike, drawing the frame once more makes it vanish from the
    // screen.
    SetColours(CYAN, CYAN);
    DrawScreenFrame();
    SetColours(BRIGHT_WHITE, BLACK);
    HideCursor();
    PrintAt(
        PROMPT_ROW, ByEdition(2, 11),
        Wording(" ****** Unterprogramm abgebrochen  ********  Weiter mit jeder Taste ! ******  ",
                " Unterprogramm abgebrochen  ****  Weiter mit jeder Taste ! "));
    PlayRisingTones();
    PlayFallingTones();
    WaitForKey();
    UseNormalColours();
    // The empty name is what makes AskCopyFileName return false after an abort.
    shared.copyFileName.clear();
}

void ListName(std::string_view label, std::string_view name) {
    if (!name.empty()) {
        PrintLine(label, name, "<");
    }
}

// Serves for one call of Run: the names it remembers last over the repeats of the question and are
// gone with the object.
class CopyNameDialogue {
public:
    void Run() {
        ClearScreen(BRIGHT_WHITE, BLACK);
        UseNormalColours();
        BlankRows(1, LAST_WORK_ROW);
        ShowName(LAST_COPY, GREEN, lastCopyName_);
        Verdict verdict = Verdict::Repeat;
        while (verdict == Verdict::Repeat) {
            verdict = AskOnce();
        }
        // An unusable name has already been reported by ReportUnusableName, so only the macro
        // edition adds the abort screen to it. In either case the shared name ends up empty:
        // cleaning left nothing of it, or ReportAbort clears it.
        if (verdict == Verdict::Accepted) {
            DrawCheckScreen();
        } else if (verdict == Verdict::Aborted || IsMacroEdition()) {
            ReportAbort();
        }
    }

private:
    // One round of the question. The order counts: the typed name is remembered before cleaning,
    // the cleaned name is stored in the shared state, and only then is it tested for being empty
    // and for being the source.
    Verdict AskOnce() {
        UseNormalColours();
        DrawHeading();
        ShowName(ORIGINAL, RED, shared.sourceFileName);
        ShowName(LAST_CORRECTED, MAGENTA, lastCorrectedName_);
        DrawInstructions();

        const std::string typedName = ReadName();
        if (RowsOfTypedLine().last >= LAST_CORRECTED.row) {  // the typing ran over it
            ShowName(LAST_CORRECTED, MAGENTA, lastCorrectedName_);
            UseNormalColours();
        }
        lastInputName_ = typedName.substr(0, LONGEST_SHOWN_INPUT);
        shared.copyFileName = SanitizeFileName(typedName);
        BlankInsideFrame(RESULT_ROW);
        if (shared.copyFileName.empty()) {
            ReportUnusableName();
            return Verdict::Unusable;
        }
        // The source name is trimmed and put in capitals in the shared state itself, so the
        // comparison below and the check screen both use this form.
        shared.sourceFileName = ToUpper(Trim(shared.sourceFileName));
        ShowCorrectedName();
        ShowName(LAST_INPUT, BROWN, lastInputName_);
        if (IsSameFile(shared.sourceFileName, shared.copyFileName)) {
            RefuseNameOfSource();
            return Verdict::Repeat;
        }
        // Set only after the test against the source, so a refused name never appears as the last
        // corrected one in the next round.
        lastCorrectedName_ = shared.copyFileName;
        return AskVerdict();
    }

    // The question and its hint are printed without ending the line, which keeps the cursor on
    // their row for the answer. Names that are empty get no row, except that of the source, which
    // is printed in any case.
    void DrawCheckScreen() const {
        OpenCheckScreen();
        PrintLine("        Name URSPRUNGS-Datei ist        >", shared.sourceFileName, "<");
        ListName("        Name der WORTLISTEN-Datei ist   >", shared.wordListFileName);
        ListName("        Name der letzten KOPIE war      >", lastCopyName_);
        ListName("        Name der letzten EINGABE war    >", lastInputName_);
        ListName("        DATEINAME für BEARBEITUNG ist   >"_dos, shared.copyFileName);
        PrintLine();

        SetColours(Bright(RED), BLACK);
        PrintAtColumn(4, "  Sind diese Angaben alle richtig ? ");
        UseNormalColours();
        Print("    [<X> für ABBRUCH]"_dos);
        if (!IsMacroEdition()) {
            PlayRisingTones();
        }
    }

    // Taken when the dialogue is created, before AskOnce overwrites the shared name; this is how
    // the name of the previous copy survives every repeat.
    std::string lastCopyName_ = shared.copyFileName;
    std::string lastInputName_;
    std::string lastCorrectedName_;
};

}  // namespace

void OpenCheckScreen() {
    ClearScreen(BRIGHT_WHITE, CYAN);
    SetColours(Bright(CYAN), BLACK);
    // The shading comes before the box and the title, as it fills whole rows and would cover them.
    FillRows(1, 5, SHADE);
    SetForeground(Bright(RED));
    DrawCenteredBox(1, 5, SCREEN_COLUMNS);
    SetForeground(YELLOW);
    PrintAt(3, 27, " KONTROLLE Datei-OPERATIONEN ");

    UseNormalColours();
    ShowCursor();
    screen.Locate(7, 1);
}

// A replay takes the recorded name as it stands, with neither dialogue nor check screen, and just
// clears the screen. An abort also goes to WriteMacroAnswer, as an empty name, and an empty answer
// read in a replay gives false in the same way.
bool AskCopyFileName() {
    if (IsReplaying()) {
        shared.copyFileName = ReadMacroAnswer();
        ClearScreen(BRIGHT_WHITE, CYAN);
    } else {
        CopyNameDialogue().Run();
        WriteMacroAnswer(shared.copyFileName);
    }
    return !shared.copyFileName.empty();
}

}  // namespace zeilwerk
