/*
 * Lets the user page through the word-record file on the screen, after a header screen that shows
 * the count and the criteria and offers a way out. ListWindow keeps only the position in the list;
 * DrawPage reads the records from the file by number on each round. A key moves the window through
 * MoveWindow, and the next round of PageThroughList draws the result. Both ways through
 * ViewWordList end with the same tones and RecordViewerExit.
 */
#include "word_lists/word_list_viewer.h"

#include <algorithm>

#include "dialogue/edition_question.h"
#include "dialogue/input_point.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "word_lists/word_list_style.h"
#include "word_lists/word_records.h"

namespace zeilwerk {
namespace {

// A full screen shows 18 records, one more than the step, in rows 3 to 20. Paging down from
// records 1 to 18 thus leads to 18 to 35, with record 18 on both.
constexpr Count LIST_SCREEN_STEP = 17;
constexpr int FIRST_LIST_ROW = 3;
constexpr int KEYS_ROW = 22;
constexpr int MESSAGE_ROW = 23;
constexpr std::string_view LEAVING_KEYS = " Qq\x1B";

// These differ in their blanks and asterisks, by the key that reached an end of the list.
constexpr std::string_view END_BY_DOWN =
    " ********************************* Listen-Ende ******************************** ";
constexpr std::string_view END_BY_END_KEY =
    " ********************************  Listen-Ende  ******************************* ";
constexpr std::string_view START_BY_PAGE_UP =
    " *******************************  Listen-Anfang ******************************* ";
constexpr std::string_view START_BY_HOME =
    " ******************************** Listen-Anfang ******************************* ";
constexpr std::string_view START_BY_UP =
    " ********************************  Listen-Anfang  ***************************** ";

/// The records that are on the screen. It never reaches past either end of the list.
class ListWindow {
public:
    explicit ListWindow(Count recordCount) : recordCount_(recordCount) {}

    Count FirstShown() const { return firstShown_; }
    Count LastShown() const { return std::min(firstShown_ + LIST_SCREEN_STEP, recordCount_); }
    Count RecordCount() const { return recordCount_; }

    /// True if the window then touches the end of the list towards which it moved.
    bool MoveBy(Count records) {
        // The last page begins 17 records before the end, at 83 for 100 records. With fewer than
        // 19 it begins at 1, so the window cannot move; the lower limit also keeps the bounds of
        // the clamp in order.
        const Count lastPage = std::max<Count>(recordCount_ - LIST_SCREEN_STEP, 1);
        firstShown_ = std::clamp<Count>(firstShown_ + records, 1, lastPage);
        // The direction picks the end to test. A window that stood there already counts as well,
        // so the message comes back with each further key.
        return firstShown_ == (records < 0 ? 1 : lastPage);
    }

private:
    Count recordCount_;
    Count firstShown_ = 1;
};

int ColumnInsideFrame(int length) {
    // A text too long to be centred starts in column 2, not on the left edge of the frame.
    return std::max(CentredColumn(length), 2);
}

void DrawHeaderScreen(Count recordCount, const WordListOptions& options) {
    UseWordListPanelColours();
    screen.Clear();
    const std::string count = NumberToText(recordCount);
    PrintAt(3, ColumnInsideFrame(Length(count) + 58), "In der Datei <", WORD_RECORD_FILE_NAME,
            "> sind insgesamt", count, " Worte enthalten.");
    std::string criteria = Compose("Gewählte Minimal-Länge der Worte"_dos);
    if (!options.selectionString.empty()) {
        criteria += Compose(", die <", options.selectionString, "> enthalten,");
    }
    criteria += Compose(" ist ", options.minWordLengthText);
    PrintAt(4, ColumnInsideFrame(Length(criteria)), criteria);
    PrintAt(5, 20,
            options.caseSensitive ? " UNTERSCHEIDUNG von GROSS/Klein-Schreibung"
                                  : " KEINE Unterscheidung GROSS/Kleinschreibung");
    PrintAt(14, 7, "Worte sind numeriert ***** Anzahl GLEICHE WORTE in KLAMMERN angegeben ");
    DrawScreenFrame();
    DrawDivider(7);
    DrawDivider(20);
    HideCursor();
}

/// Waits at the header screen; false if the user does not want the list after all.
bool WaitAtHeader() {
    return AskByEdition({
        .keyPrompt =
            [] {
                PrintAt(KEYS_ROW, 33, "Abbruch mit >X<");
                UseWordListNoticeColours();
                ShowStatusLine("Weiter mit Taste");
            },
        .recorded =
            [] {
                PrintAt(11, 14, "SORTIERTE WORTLISTE wird am Bildschirm gezeigt !");
                UseWordListNoticeColours();
                return ContinueOnStatusLine();
            },
    });
}

void ShowAbandoned() {
    PrintAt(KEYS_ROW, 2,
            "  **************************** Programm ABGEBROCHEN ************************ ");
    // The tones play before the wipe, because the wipe takes in row 22 and with it the message
    // just shown.
    PlayFallingTones();
    BlankRows(19, STATUS_ROW);
    DrawCenteredBox(1, 19, SCREEN_COLUMNS);
    screen.Locate(20, 1);
}

void UseBackdropColours(Ink foreground) {
    SetColours(OrInMonochrome(foreground, BRIGHT_WHITE), OrInMonochrome(RED, BLACK));
}

void DrawListScreen() {
    UseBackdropColours(YELLOW);
    screen.Clear();
    PrintCentred(1, "Sortierte WORTLISTEN aus <", shared.sourceFileName, ">");
    DrawCenteredBox(2, 21, 64);
}

/// A number in the millions pushes its label to the left rather than lose digits to the count.
std::string NumberField(Count number) {
    return PadLeft(PadRight("Nr." + NumberToText(number), 10), 14);
}

void DrawRecord(int row, Count number, const WordCountRecord& record) {
    UseBackdropColours(YELLOW);
    // Painted before the count, so that a long count can overwrite the gap; the other way round
    // its end would be lost. The blanks also clear what an earlier long count left in this row.
    PrintAt(row, 35, Blanks(4));  // a count in the millions reaches into this gap
    SetColours(Bright(GREEN), BLACK);
    PrintAt(row, 39, BLANK, record.word);
    // A field of 14 columns from column 11 ends right before the count in column 25.
    PrintAt(row, 11, NumberField(number));
    PrintAt(row, 25, PadRight(Compose("(", record.count, ")"), 10));
}

void DrawPage(WordRecordReader& records, const ListWindow& window) {
    int row = FIRST_LIST_ROW;
    // Rows need no clearing between pages: with 18 records or more the window always has 18, and
    // with fewer it stays at record 1. An empty file draws no row, as LastShown is then 0.
    for (Count number = window.FirstShown(); number <= window.LastShown(); ++number) {
        DrawRecord(row++, number, records.Read(number));
    }
    SetColours(BLACK, WHITE);
    PrintAt(KEYS_ROW, 1,
            " **** PGUP *** PGDOWN *** HOME *** END *** UP/DOWN *** <SPACE> für ABBRUCH **** "_dos);
}

void MoveWindow(ListWindow& window, ScanCode key) {
    const auto move = [&window](Count records, std::string_view message, void (*tones)()) {
        if (window.MoveBy(records)) {
            SetColours(OrInMonochrome(RED, BLACK), WHITE);
            PrintAt(MESSAGE_ROW, 1, message);
            tones();
        }
    };
    const auto silence = [] {};
    // Wipes the message of the previous key first, so it does not outlive a move away from the
    // end.
    StartColouredBar(MESSAGE_ROW, BLACK, RED);
    switch (key) {
    case ScanCode::PageDown:
        return move(LIST_SCREEN_STEP, END_BY_DOWN, PlayRisingTones);
    case ScanCode::PageUp:
        return move(-LIST_SCREEN_STEP, START_BY_PAGE_UP, PlayRisingTones);
    case ScanCode::Home:
        // A move by the whole count overshoots from any position, and MoveBy cuts it back to the
        // first page, or for the End key to the last.
        return move(-window.RecordCount(), START_BY_HOME, PlayFallingTones);
    case ScanCode::End:
        return move(window.RecordCount(), END_BY_END_KEY, PlayFallingTones);
    case ScanCode::Up:
        // A single step shows the message at an end but makes no sound.
        return move(-1, START_BY_UP, silence);
    case ScanCode::Down:
        return move(1, END_BY_DOWN, silence);
    default:
        return PlayFallingTones();
    }
}

void PageThroughList(WordRecordReader& records) {
    DrawListScreen();
    ListWindow window(records.RecordCount());
    while (true) {
        DrawPage(records, window);
        const Key key = TakeViewerKey();
        // Arrow and paging keys come with a two-byte code and are handled first. Of the others
        // only the leaving keys act; the rest just have the page drawn again.
        if (key.HasTwoByteCode()) {
            MoveWindow(window, key.scanCode);
        } else if (Contains(LEAVING_KEYS, key.character)) {
            PlayFallingTones();
            return;
        }
    }
}

void ShowListEnded() {
    StartColouredBar(KEYS_ROW, BLUE, WHITE);
    PrintAt(KEYS_ROW, 31, " Auflisten BEENDET ! ");
    StartColouredBar(MESSAGE_ROW, WHITE, BLUE);
    UseBackdropColours(WHITE);
    BlankRow(LAST_WORK_ROW);
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace

void ViewWordList(const WordListOptions& options) {
    WordRecordReader records(SOURCE_CHANNEL);
    DrawHeaderScreen(records.RecordCount(), options);
    if (WaitAtHeader()) {
        PageThroughList(records);
        ShowListEnded();
    } else {
        ShowAbandoned();
    }
    PlayRisingTones();
    RecordViewerExit();
}

}  // namespace zeilwerk
