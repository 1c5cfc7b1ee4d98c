/*
 * Shows the menu, takes one key and starts the output it stands for. Choices 1 to 3 differ in the
 * device alone and share the question whether the file is ASCII or binary, which decides the road.
 * The chosen file is handed on through `shared.sourceFileName`, so it is set before an output or a
 * viewer starts. The views of a file as it stands also mark themselves in the call context while
 * they run.
 */
#include "file_output/file_output_menu.h"

#include <string>

#include "dialogue/display.h"
#include "dialogue/edition_question.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/status_line.h"
#include "file_output/extraction_dialogue.h"
#include "file_output/file_output.h"
#include "file_output/hex_viewer.h"
#include "file_output/text_viewer.h"
#include "platform/drives.h"
#include "platform/frame.h"

namespace zeilwerk {
namespace {

constexpr std::string_view HELP_FILE = "HILFE.TXT";
constexpr std::string_view DOCUMENTATION_FILE = "ZEILWERK.DOC";
constexpr std::string_view LEAVE_KEY = "0";

constexpr int MENU_WIDTH = 70;
constexpr int PANEL_TOP = 15;
constexpr int PANEL_BOTTOM = 20;
constexpr int PANEL_WIDTH = 60;

void DrawItems() {
    SetColours(WHITE, BLACK);
    FillArea(1, 12, 5, MENU_WIDTH, SHADE);
    SetForeground(BRIGHT_WHITE);
    PrintAt(2, 33, "Datei-AUSGABE");
    SetForeground(OrInMonochrome(Bright(GREEN), BRIGHT_WHITE));
    PrintTexts({
        {4, 10, "AUSGABE einer beliebigen DATEI in druckbarer Form"},
        {5, 32, "- auf dem BILDSCHIRM mit Optionen ... 1"},
        {6, 32, "- auf dem DRUCKER mit Optionen ...... 2"},
        {7, 32, "- in eine NEUE DATEI mit Optionen ... 3"},
        {8, 10, "AUSGABE von HILFE aus Datei >HILFE.TXT< auf Bildschirm .... 4"},
        {9, 10, "AUSGABE der DOKUMENTATION >ZEILWERK.DOC< auf Bildschirm ... 5"},
        {10, 10, "AUSGABE beliebige Datei als HEX-DUMP auf dem Bildschirm ... 6"},
        {12, 31, "WAHL eingeben   [>0< für ABBRUCH]  ... "_dos},
    });
    DrawCenteredBox(1, 13, MENU_WIDTH);
    DrawLineAcross(3, 6, 5 + MENU_WIDTH, DOUBLE_LINES);
}

/// The framed panel below the items. It leaves the colours for the text in it.
void DrawPanel(Ink frame) {
    SetColours(frame, BLACK);
    FillArea(PANEL_TOP, PANEL_BOTTOM, 10, PANEL_WIDTH);
    DrawCenteredBox(PANEL_TOP, PANEL_BOTTOM, PANEL_WIDTH);
    SetForeground(YELLOW);
}

void DrawMenu() {
    ClearScreen(BLACK, WHITE);
    DrawItems();
    DrawPanel(Bright(RED));
    PrintTexts({
        {16, 33, "EXPRESS-METHODE:"},
        {17, 21, "In einer beliebigen ASCII-DATEI blättern"_dos},
        {18, 22, "ohne Zeilennummern oder andere Optionen"},
        {19, 21, "und OHNE ZEILEN-FORMATIERUNG der Ausgabe"},
        {23, 14, " <SPACE> für EXPRESS-METHODE *** Sonst Zahl eingeben ! "_dos},
    });
}

// Enter is not echoed, since it has no character to show and would move the cursor. The panel is
// blanked before the key is returned, because the next questions and messages use the same rows.
std::string AskMenuKey() {
    SetColours(YELLOW, OrInMonochrome(RED, BLACK));
    screen.Locate(12, 70);
    std::string key = TakeCapitalKey();
    if (!key.starts_with(KEY_ENTER)) {
        Print(key);
    }
    SetColours(BLACK, WHITE);
    BlankPanel(PANEL_TOP, LAST_WORK_ROW, 2);
    return key;
}

// A key other than B counts as A, so Enter chooses ASCII.
bool AskWhetherBinary() {
    DrawPanel(YELLOW);
    PrintTexts({
        {16, 28, " Datei behandeln als "},
        {17, 32, " - ASCII-DATEI ..... A "},
        {18, 32, " - BINÄR-Datei ..... B "_dos},
        {19, 28, " Wahl >A< oder >B< ... :   "},
    });
    SetColours(BLACK, WHITE);
    // MoveToColumn changes no row, so the question must stay the last of the texts. It has 27
    // characters from column 28 on and ends in three blanks, columns 52 to 54; the answer goes
    // into the middle one.
    MoveToColumn(53);
    const std::string letter = TakeAnswer([] { return ReadCapitalKey() == 'B' ? 'B' : 'A'; });
    Print(letter);
    return letter == "B";
}

// With a key, J means yes and another key no. The recorded form puts the same question with no as
// its default.
bool AskForOwnOptions() {
    return AskByEdition({
        .keyPrompt =
            [] {
                PrintAt(23, 20, " Eigene Optionen wählen (Ja/Nein) "_dos);
                SetColours(BLACK, WHITE);
                Print(BLANK);
            },
        .judgeKey =
            [](char key) {
                const bool wanted = key == 'J';
                Print(wanted ? 'J' : 'N');
                return wanted;
            },
        .recorded = [] { return AskAt(23, 20, "Eigene Optionen wählen"_dos, ASK_DEFAULT_NO); },
    });
}

// Relies on the call context not being CONTEXT_BINARY_TO_ASCII, for then ExtractReadableText would
// go by the fixed rule and ask for no options. The source and the copy are chosen in there too.
void ExtractWithOwnOptions() {
    ClearScreen(WHITE, BLUE);
    SetForeground(BRIGHT_WHITE);
    PrintAt(5, 19, " Optionen zum UMFORMATIEREN einer Binärdatei: "_dos);
    ExtractReadableText();
}

void OutputWithOptions(OutputDevice device) {
    const bool binary = AskWhetherBinary();
    SetColours(YELLOW, BLACK);
    if (!binary) {
        PrintAt(2, 29, "AUSGABE als ASCII-DATEI");
        if (ChooseSourceFile()) {
            OutputTextFile(device);
        }
        return;
    }
    PrintAt(2, 21, "Ausgabe einer BINÄR-Datei in ASCII-Form"_dos);
    // The question about own options comes for a new file alone. On yes the extraction dialogue
    // asks for its files itself, so no source is chosen here; on no the second branch goes on with
    // the fixed rule, as for the other devices.
    if (device == OutputDevice::NewFile && AskForOwnOptions()) {
        ExtractWithOwnOptions();
    } else if (ChooseSourceFile()) {
        OutputBinaryFile(device);
    }
}

// The express context lasts as long as the viewer runs and is taken back afterwards, so that a
// later output does not find it.
void BrowseSourceAsItIs() {
    shared.callContext = CONTEXT_EXPRESS_VIEW;
    BrowseTextFile(shared.sourceFileName, AS_IT_STANDS);
    shared.callContext = CONTEXT_NONE;
}

void ShowDocument(std::string_view fileName) {
    if (!FileExists(fileName)) {
        // A missing document leaves no source name behind, neither its own nor that of an earlier
        // file.
        shared.sourceFileName.clear();
        PrintAt(16, 11, " Gewünschte Datei im aktiven Verzeichnis nicht gefunden ! "_dos);
        ShowStatusLine(STATUS_CONTINUE);
        return;
    }
    shared.sourceFileName = fileName;
    ProtectInput(fileName);
    BrowseSourceAsItIs();
}

// If no source is chosen, the context stays as it was.
void RunExpressView() {
    PrintAt(18, 28, " EXPRESS-METHODE gewählt! "_dos);
    if (ChooseSourceFile()) {
        BrowseSourceAsItIs();
    }
}

}  // namespace

void RunFileOutputMenu() {
    DrawMenu();
    const std::string key = AskMenuKey();
    // Zero must be caught before the switch: as a number it is none of the cases and would fall to
    // the express view.
    if (key == LEAVE_KEY) {
        return;
    }
    switch (ToInteger(key)) {
    case 1:
        return OutputWithOptions(OutputDevice::Screen);
    case 2:
        return OutputWithOptions(OutputDevice::Printer);
    case 3:
        return OutputWithOptions(OutputDevice::NewFile);
    case 4:
        return ShowDocument(HELP_FILE);
    case 5:
        return ShowDocument(DOCUMENTATION_FILE);
    case 6:
        return ShowHexDump();
    // What is not a number from 1 to 6 comes here: the space bar that the menu names, but also 7,
    // 8 and 9.
    default:
        return RunExpressView();
    }
}

}  // namespace zeilwerk
