#include "text_correction/bracket_report.h"

#include <algorithm>

#include "dialogue/display.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

constexpr int NAME_ROW = 6;
constexpr int COUNT_ROW = 8;
constexpr int PANEL_ROW = 10;
constexpr int LAST_PANEL_ROW = LAST_WORK_ROW;
/// The panel is cleared no lower than this, which spares the frame's bottom line below it. Only
/// the lines printed into it, and the two rows above the history, reach further.
constexpr int LAST_CLEARED_ROW = 22;
constexpr int FIRST_DROPPED_HISTORY_ROW = 15;
constexpr int PANEL_COLUMN = 5;
constexpr std::size_t PANEL_WIDTH = BracketHistory::ROW_LENGTH;

constexpr int HISTORY_HEADING_ROWS = 2;
static_assert(PANEL_ROW + HISTORY_HEADING_ROWS + BracketHistory::MOST_ROWS == LAST_PANEL_ROW + 1);

/// A faulty line may fill the panel below its heading; the history then has no room left.
constexpr std::size_t MOST_LINE_ROWS = LAST_PANEL_ROW - PANEL_ROW;

/// As far as the panel reaches.
void BlankPanelRows(int firstRow, int lastRow) {
    FillArea(firstRow, std::min(lastRow, LAST_PANEL_ROW), PANEL_COLUMN, PANEL_WIDTH);
}

/// Returns the row below the text.
int PrintInSlices(int row, std::string_view text) {
    for (std::size_t start = 0; start < text.size(); start += PANEL_WIDTH) {
        PrintAt(row++, PANEL_COLUMN, text.substr(start, PANEL_WIDTH));
    }
    return row;
}

/// Below a long faulty line the history has fewer rows, or none.
void ShowHistoryFrom(int row, const BracketHistory& history) {
    const int headingRow = row + HISTORY_HEADING_ROWS - 1;
    const int firstRow = headingRow + 1;
    SetColours(BLACK, WHITE);
    BlankPanelRows(row, headingRow);
    PrintAt(COUNT_ROW, 24, "Anzahl Klammern gefunden:", history.Total());
    if (history.Total() == 0 || headingRow > LAST_PANEL_ROW) {
        return;
    }
    PrintAt(headingRow, 23, "Keine Fehler bei folgenden Klammern:");
    if (firstRow <= LAST_PANEL_ROW) {
        SetColours(Bright(RED), BLACK);
        PrintInSlices(firstRow, history.LastRows(LAST_PANEL_ROW + 1 - firstRow));
        SetColours(BLACK, WHITE);
    }
}

/// Of a line too long for the panel, the rows up to the marked one. Returns the row below them.
int ShowMarkedLine(int row, std::string_view line, std::size_t index) {
    const std::size_t markedRow = index / PANEL_WIDTH;
    const std::size_t rowsAbove = std::min(markedRow, MOST_LINE_ROWS - 1);
    SetColours(Bright(MAGENTA), BLACK);
    const int rowBelow = PrintInSlices(
        row, line.substr((markedRow - rowsAbove) * PANEL_WIDTH, MOST_LINE_ROWS * PANEL_WIDTH));
    SetForeground(YELLOW);
    PrintAt(row + static_cast<int>(rowsAbove), PANEL_COLUMN + static_cast<int>(index % PANEL_WIDTH),
            line[index]);
    return rowBelow;
}

}  // namespace

void AnnounceBracketCheck() {
    PrintAt(NAME_ROW, CentredColumn(Length(shared.sourceFileName) + 27), "Datei <",
            shared.sourceFileName, "> wird bearbeitet ...");
}

void ShowBracketHistory(const BracketHistory& history) {
    if (history.HasDroppedRows()) {
        SetColours(BLACK, WHITE);
        BlankPanelRows(FIRST_DROPPED_HISTORY_ROW, LAST_CLEARED_ROW);
    }
    ShowHistoryFrom(PANEL_ROW, history);
}

void ShowBracketFault(const BracketFault& fault, const BracketHistory& history) {
    SetColours(BLACK, WHITE);
    BlankPanelRows(COUNT_ROW, LAST_CLEARED_ROW);
    SetColours(BRIGHT_WHITE, GREEN);
    BlankPanelRows(PANEL_ROW, PANEL_ROW);
    PrintAt(PANEL_ROW, 13, Wording("FEHLER gefunden in ZEILE", "FEHLER in ZEILE"), fault.lineNumber,
            "an POSITION", fault.index + 1, ":");
    ShowHistoryFrom(ShowMarkedLine(PANEL_ROW + 1, fault.line, fault.index), history);
}

void ShowBracketSummary(Count brackets) {
    HideCursor();
    PrintAt(COUNT_ROW, 40, "getestet:", brackets);
    SetBackground(WHITE);
    BlankInsideChoiceFrame(NAME_ROW);
    SetColours(BRIGHT_WHITE, CYAN);
    PrintAt(NAME_ROW, CentredColumn(Length(shared.sourceFileName) + 14), "<", shared.sourceFileName,
            "> bearbeitet.");
    if (brackets == 0) {
        BlankInsideChoiceFrame(COUNT_ROW);
        SetColours(YELLOW, BLACK);
        PrintAt(COUNT_ROW, 18, " In der angegebenen Datei KEINE Klammern ! ");
    }
}

}  // namespace zeilwerk
