/*
 * Shows a file page by page and acts on keys until the user leaves. Run draws the frame once, then
 * repeats a cycle: draw the page, take a key, clear the foot, act on the key. Moving and searching
 * do not draw the new page themselves; they change the position and the stored hit, which the next
 * turn of the cycle uses. The messages share one row, so each has to clear or overwrite what stood
 * there.
 */
#include "file_output/text_viewer.h"

#include <optional>
#include <string>
#include <utility>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "file_output/text_viewer_screen.h"
#include "platform/keyboard.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr int MESSAGE_ROW = LAST_WORK_ROW;
constexpr int TERM_COLUMN = 33;
constexpr int MAX_TERM_LENGTH = 12;

bool LeavesViewer(Key key) {
    return ToUpper(key.character) == 'Q' || key.character == KEY_ESCAPE ||
           key.scanCode == ScanCode::F1;
}

void WaitAndClearMessage() {
    ShowStatusLine(STATUS_CONTINUE);
    BlankRow(MESSAGE_ROW);
}

// The term is no answer of a macro: it always comes from the keyboard.
std::string AskTerm() {
    PlayFallingTones();
    SetColours(YELLOW, CYAN);
    PrintAt(MESSAGE_ROW, TERM_COLUMN, Blanks(MAX_TERM_LENGTH));
    SetBackground(BLACK);
    PrintAt(MESSAGE_ROW, 1, "SUCHBEGRIFF (max. 12 Zeichen): ");
    SetColours(BRIGHT_WHITE, BLUE);
    MoveToColumn(TERM_COLUMN);
    const std::string typed = ReadTypedLine();
    if (screen.Row() != MESSAGE_ROW) {
        DrawTextViewerFrame();  // so long a line may have scrolled it away
    }
    // The input may be longer than the field, so the cut is made here: of 15 characters the first
    // 12 count.
    return typed.substr(0, MAX_TERM_LENGTH);
}

void AnnounceSearch(std::string_view term) {
    SetBackground(BLACK);
    BlankRow(MESSAGE_ROW);
    PrintAt(MESSAGE_ROW, 20, "Suche >");
    SetBackground(CYAN);
    Print(term);
    SetBackground(BLACK);
    Print("<", Blanks(10), "WARTEN ... ");
}

void ReportHit(std::string_view term) {
    SetColours(YELLOW, BLACK);
    PrintAt(MESSAGE_ROW, 1, "GEFUNDEN: >");
    SetColours(BRIGHT_WHITE, BLUE);
    Print(term);
    SetColours(YELLOW, BLACK);
    Print("<");
    SetForeground(WHITE);
    // A term of 12 characters fills columns 12 to 23 and the "<" stands in 24, so the hint at 26
    // stays clear of it. A term of 14 would collide.
    PrintAtColumn(26, "╠ Weiter SUCHEN (F3) ╣ ╠ NEU SUCHEN oder ABBRUCH (F4) ╣"_dos);
}

void ReportNoHit(std::string_view term) {
    SetColours(BRIGHT_WHITE, BLACK);
    PrintAt(MESSAGE_ROW, 1, ">");
    SetForeground(YELLOW);
    Print(term);
    SetForeground(BRIGHT_WHITE);
    Print("< NICHT gefunden ...");
    WaitAndClearMessage();
}

void ReportEmptyFile() {
    SetColours(Bright(RED), BLACK);
    BlankInsideFrame(MESSAGE_ROW);
    HideCursor();
    PrintAt(MESSAGE_ROW, 21, "Keine entsprechende Zeilen in Datei gefunden.");
    ShowStatusLine(STATUS_CONTINUE);
}

void TakeLeave() {
    RecordViewerExit();
    PlayFallingTones();
    StartColouredBar(MESSAGE_ROW, Bright(MAGENTA), BLUE);
    PrintAt(MESSAGE_ROW, 30, " Auflisten BEENDET ! ");
    SetColours(BRIGHT_WHITE, BLACK);
    ShowStatusLine(STATUS_CONTINUE);
}

class TextViewer {
public:
    // position_ gets a function that asks lines for its count, not the count itself. That function
    // and lines_ both refer to the caller's object, which has to outlive the viewer.
    TextViewer(IndexedLines& lines, DisplayMode mode)
        : lines_(lines), mode_(mode), position_([&lines] { return lines.LineCount(); }) {}

    void Run() {
        DrawTextViewerFrame();
        for (Key key = ShowPageUntilKey(); !LeavesViewer(key); key = ShowPageUntilKey()) {
            Serve(key.scanCode);
        }
        TakeLeave();
    }

private:
    Key ShowPageUntilKey() {
        DrawTextViewerPage(lines_, position_.TopLine(), mode_);
        // The mark is drawn over the finished page and only once, so after the next key the page
        // appears without it. The flag is set only when a hit is stored, and it is taken back
        // before a key can reset that hit, so *hit_ has a value here.
        if (std::exchange(hitIsNew_, false)) {
            MarkViewerHit(*hit_);
        }
        const Key key = TakeViewerKey();
        // This has to come before the key is served, or it would wipe out the notice of a limit
        // that Move shows in the foot.
        ClearTextViewerFoot();
        return key;
    }

    void Serve(ScanCode key) {
        if (key == ScanCode::F3) {
            Search();
        } else if (key == ScanCode::F4) {
            EndSearch();
        } else if (key == ScanCode::F5) {
            DrawColumnRuler();
            ShowStatusLine(STATUS_CONTINUE);
        } else {
            Move(key);
        }
    }

    void Move(ScanCode key) {
        const BrowsePosition::Limit limit = position_.Move(key);
        ShowBrowseLimit(limit);
        // At a limit the single-line keys show the notice without tones; a larger jump sounds them
        // too.
        const bool byOneLine = key == ScanCode::Up || key == ScanCode::Down;
        if (limit != BrowsePosition::Limit::None && !byOneLine) {
            PlayRisingTones();
        }
    }

    void Search() {
        // hit_ also tells which kind of search this is: with a hit its term is reused, without one
        // a term is asked for. The copy is needed because hit_ is replaced below, perhaps with
        // nothing, while ReportNoHit still prints the term.
        const std::string term = hit_ ? hit_->term : AskTerm();
        AnnounceSearch(term);
        hit_ = FindInDisplayedLines(lines_, term, hit_ ? hit_->lineNumber + 1 : 1);
        BlankRows(MESSAGE_ROW, STATUS_ROW);
        if (!hit_) {
            ReportNoHit(term);
            return;
        }
        ReportHit(hit_->term);
        position_.StartAt(hit_->lineNumber);
        hitIsNew_ = true;
    }

    void EndSearch() {
        // This makes the next F3 ask for a new term. With no search under way it changes nothing,
        // but the message still appears.
        hit_.reset();
        StartColouredBar(MESSAGE_ROW, BRIGHT_WHITE, BLACK);
        PrintAt(MESSAGE_ROW, 31, "Suche abgebrochen !");
        PlayRisingTones();
        WaitAndClearMessage();
    }

    IndexedLines& lines_;
    DisplayMode mode_;
    BrowsePosition position_;
    std::optional<ViewerHit> hit_;  ///< of the search that is under way
    bool hitIsNew_ = false;
};

}  // namespace

void BrowseTextFile(std::string_view fileName, DisplayMode mode) {
    IndexedLines lines(fileName);
    // A file without lines gets only a message; neither the frame nor a page is drawn for it.
    if (lines.IsEmpty()) {
        ReportEmptyFile();
    } else {
        TextViewer(lines, mode).Run();
    }
}

}  // namespace zeilwerk
