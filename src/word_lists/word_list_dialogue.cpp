/*
 * Leads the user from the options and the source file through the scan to the results and the
 * offer to delete the list. The word count of the scan decides between a notice that nothing was
 * found and the statistics, which a sorted listing follows unless the context says unsorted. The
 * steps share the name of the list through shared.wordListFileName, so it has to be settled before
 * ScanWords runs.
 */
#include "word_lists/word_list_dialogue.h"

#include <array>

#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/status_line.h"
#include "platform/drives.h"
#include "word_lists/word_list_outputs.h"
#include "word_lists/word_list_passes.h"
#include "word_lists/word_list_questions.h"
#include "word_lists/word_list_style.h"
#include "word_lists/word_list_viewer.h"
#include "word_lists/word_records.h"
#include "word_lists/word_statistics_screen.h"

namespace zeilwerk {
namespace {

constexpr std::array<std::string_view, 5> WORD_LIST_NAMES = {
    "WORTLIST.ASC", "WORTLIST.AS1", "WORTLIST.AS2", "WORTLIST.AS3", "WORTLIST.AS4",
};
constexpr std::string_view SPARE_WORD_LIST_NAME = "WORTLIST.AS~";

/// The bar of a list with more words than this stays on the screen above the summary.
constexpr Count WORDS_WORTH_A_BAR = 120;

// Takes the first name that has no file yet. If all five are in use, the file under the first is
// deleted and its name used again.
std::string_view FreeWordListName() {
    for (const std::string_view name : WORD_LIST_NAMES) {
        if (!FileExists(name)) {
            return name;
        }
    }
    DeleteFile(WORD_LIST_NAMES.front());
    return WORD_LIST_NAMES.front();
}

// The shared name is cleared with the file, so that it does not go on naming a list that is gone.
void DeleteWordList() {
    DeleteFile(shared.wordListFileName);
    shared.wordListFileName.clear();
}

void EndWithoutWords() {
    UseWordListNoticeColours();
    BlankPanel(10, 15, 5);
    PrintAt(12, 14, "KEINE WORTE mit entsprechenden Suchkriterien gefunden!");
    DeleteWordList();
    ShowStatusLine(STATUS_CONTINUE);
}

void ShowSummary(Count totalWordCount, Count distinctWordCount) {
    if (totalWordCount > WORDS_WORTH_A_BAR) {
        PrintEmptyLines(3);
    }
    UseWordListNoticeColours();
    BlankInsideFrame(screen.Row());
    PrintLineAtColumn(9, "Von total", totalWordCount, "Worten fanden sich", distinctWordCount,
                      "verschiedene Worte !");
    UseWordListColours();
    PrintLine();
}

// The sort comes before CountEqualWords, whose result the summary shows as the number of different
// words; the viewer and the outputs follow once both are done.
void ListSortedWords(const WordListOptions& options, Count totalWordCount) {
    SortWordList();
    ShowSummary(totalWordCount, CountEqualWords(options, totalWordCount));
    if (AskAtColumn(6, "SORTIERTE gefundene Worte am BILDSCHIRM auflisten", ASK_DEFAULT_YES)) {
        ViewWordList(options);
    }
    WriteWordListOutputs(options);
}

void EndUnsorted() {
    StartColouredBar(23, BLUE, WHITE);
    PrintAt(23, 20, "***  WORTLISTE wurde NICHT SORTIERT !  ***");
    // PresentWords has already chosen its branch by this context; the reset keeps the unsorted
    // mark from outlasting this list.
    shared.callContext = CONTEXT_NONE;
}

bool AskToDeleteWordList(bool numbered) {
    StartColouredBar(LAST_WORK_ROW, WHITE, BLUE);
    MoveToColumn(3);
    ShowCursor();
    if (numbered) {
        Print("Datei <", shared.wordListFileName,
              "> mit GEFUNDENEN WORTEN + ZEILENNUMMERN löschen (J/N) ? "_dos);
    } else {
        Print("ASCII-DATEI <", shared.wordListFileName,
              "> mit allen gefundenen Worten LÖSCHEN (Ja/Nein) ? "_dos);
    }
    // Any key other than J counts as N, so a stray key keeps the list.
    const std::string answer = TakeAnswer([] { return ReadCapitalKey() == 'J' ? 'J' : 'N'; });
    Print(answer);
    return answer == "J";
}

void PresentWords(const WordStatistics& statistics, const WordListOptions& options) {
    ShowWordStatistics(statistics, options);
    if (shared.callContext == CONTEXT_WORD_LIST_UNSORTED) {
        EndUnsorted();
    } else {
        ListSortedWords(options, statistics.wordCounter);
    }
    if (AskToDeleteWordList(options.addLineNumbers)) {
        DeleteWordList();
    }
    // The records go whatever the answer was; only the list itself may stay.
    DeleteFile(WORD_RECORD_FILE_NAME);
}

}  // namespace

void BuildWordLists() {
    ClearScreen(BRIGHT_WHITE, CYAN);
    shared.wordListFileName = FreeWordListName();
    DeleteFile(WORD_RECORD_FILE_NAME);  // a run that failed leaves it behind
    const std::optional<WordListOptions> options = AskWordListOptions();
    // Without options the source file is not asked for, and nothing has been scanned yet.
    if (!options || !ChooseSourceFile()) {
        return;
    }
    // This can be tested only once the source is chosen, and must come before the scan, to keep
    // the list and its source apart.
    if (IsSameFile(shared.wordListFileName, shared.sourceFileName)) {
        shared.wordListFileName = SPARE_WORD_LIST_NAME;
    }
    const WordStatistics statistics = ScanWords(*options);
    if (statistics.wordCounter == 0) {
        EndWithoutWords();
    } else {
        PresentWords(statistics, *options);
    }
}

}  // namespace zeilwerk
