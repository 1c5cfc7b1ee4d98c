/*
 * Leads the user from the questions to a cleaned copy and, if wanted, on to its sorting. The
 * answers and the file choice come first, then the source is copied through SortingCleaner, and
 * only the copy is handed to the merge sort. The file names are read from the shared state at each
 * step, while the progress row of the file choice is passed along so that the report replaces the
 * progress message.
 */
#include "word_lists/line_sort_dialogue.h"

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "word_lists/line_cleaning.h"
#include "word_lists/merge_sort.h"

namespace zeilwerk {
namespace {

// The shade goes down before the texts, which it would otherwise cover. The last colours set are
// those the questions then appear in.
void DrawScreen() {
    ClearScreen(Bright(GREEN), MAGENTA);
    SetForeground(Bright(RED));
    FillArea(2, 6, 11, 59, SHADE);
    SetColours(BRIGHT_WHITE, OrInMonochrome(MAGENTA, BLACK));
    PrintAt(4, 17, " SORTIEREN einer beliebigen ASCII-Text-Datei ");
    SetBackground(MAGENTA);
    SetForeground(Bright(GREEN));
    DrawCenteredBox(2, 6, 60);
    PrintAt(8, 13, "Dieser Programm-Teil SORTIERT jede Text-Datei ZEILENWEISE");
    PrintAt(9, 24, "nach den Werten der ASCII-Zeichen.");
    SetColours(Bright(RED), BLACK);
    PrintAt(11, 19, " Bearbeitet wird eine KOPIE des ORIGINALS ! ");
    SetColours(Bright(GREEN), MAGENTA);
}

// Clears what an earlier message left on the row, so a shorter text shows no remains of a longer
// one.
void StartMessageOnRow(int row) {
    BlankInsideChoiceFrame(row);
    MoveToColumn(PROGRESS_COLUMN);
    ShowCursor();
}

/// Returns how many lines the source has.
Count WriteCleanedCopy(bool stripLeadingCodes, int progressRow) {
    StartMessageOnRow(progressRow);
    Print("Datei >", shared.sourceFileName, "< wird bearbeitet ... ");
    // The check covers the copy and also the eight work files of the sort, although the user has
    // not yet been asked whether to sort.
    CopyPass pass({
        .progress = ProgressLine(
            progressRow, Compose("Bearbeite <", shared.sourceFileName, ">  :  Zeilen-Nr."), "    "),
        .beforeCopy = [] { RequireSafeOutputs(FilesWrittenBySort(shared.copyFileName)); },
    });
    // With stripping on, a tab followed by "Haus  " becomes "Haus". A line of blanks alone is
    // dropped even with stripping off, as trimming its end empties it.
    SortingCleaner cleaner(stripLeadingCodes);
    pass.Run(cleaner);
    pass.Close();
    return pass.PassProgress().Total();
}

void ReportCopy(Count lineCount, int progressRow) {
    StartMessageOnRow(progressRow);
    PrintLine("Datei <", shared.sourceFileName, "> enthält insgesamt"_dos, lineCount, "Zeilen!");
    PrintLineAtColumn(PROGRESS_COLUMN, "KOPIE <", shared.copyFileName, "> kreiert.");
    PrintEmptyLines(2);
}

void SortCopy() {
    // The answer sets the order: "B" comes before "a" when case counts, since 66 is below 97, and
    // behind it when capitals are compared.
    const bool caseSensitive =
        AskAtColumn(1, "  GROSS/Klein-Schreibweise beim Sortieren UNTERSCHEIDEN", ASK_DEFAULT_NO);
    PrintLine();
    PrintAtColumn(PROGRESS_COLUMN, "Datei <", shared.copyFileName, "> wird SORTIERT ... ");
    // Sorts in place: the copy is read and then written anew under the same name.
    MergeSortFile(shared.copyFileName, caseSensitive);
    PrintOnProgressRow(screen.Row(), "Datei <", shared.copyFileName, "> sortiert!");
    SignalEndOfTool();
}

}  // namespace

void SortLinesOfFile() {
    DrawScreen();
    const bool stripLeadingCodes = AskAt(
        13, 4, "In Kopie am Zeilen-ANFANG alle LEER/STEUERZEICHEN entfernten", ASK_DEFAULT_YES);
    screen.Locate(15, 1);
    const FileChoice files = ChooseSourceAndCopy();
    if (!files.IsConfirmed()) {
        return;
    }
    const Count lineCount = WriteCleanedCopy(stripLeadingCodes, files.progressRow);
    ReportCopy(lineCount, files.progressRow);
    // A no leaves the copy cleaned but in the order of the source.
    if (AskAtColumn(1, "  Die neue geschaffene KOPIE zeilenweise SORTIEREN", ASK_DEFAULT_YES)) {
        SortCopy();
    }
}

}  // namespace zeilwerk
