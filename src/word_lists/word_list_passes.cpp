/*
 * Turns the source into counted words in three passes that hand over through files: ScanWords
 * fills the word-list file, SortWordList sorts it under the same name, and CountEqualWords reads
 * it into the word-record file. They must run in this order, because the count needs equal words
 * side by side, and its progress bar needs the word total from the scan. Scan and count feed their
 * progress displays from callbacks.
 */
#include "word_lists/word_list_passes.h"

#include <algorithm>

#include "dialogue/copy_pass.h"
#include "dialogue/status_line.h"
#include "state/edition.h"
#include "word_lists/merge_sort.h"
#include "word_lists/word_list_style.h"
#include "word_lists/word_records.h"

namespace zeilwerk {
namespace {

constexpr char BAR_BLOCK = U'█'_dos;
constexpr int BAR_LENGTH = 50;
// The bar line starts in column 12 with the four characters of "0 % ", so the first block stands
// in column 16.
constexpr int BAR_COLUMN = 16;
constexpr Count WORDS_BEFORE_FIRST_BLOCK = 2;

void DrawScanScreen() {
    UseWordListColours();
    BlankInsideChoiceFrame(6);
    PrintCentred(6, "WORTLISTEN aus Datei <", shared.sourceFileName, ">");
    UseWordListPanelColours();
    BlankPanel(9, 16, 5);
    PrintAt(10, 26, "Programm berechnet Anzahl Worte");
    constexpr std::string_view PLEASE_WAIT = "Bitte warten !";
    if (IsMacroEdition()) {
        PrintAt(STATUS_ROW, 34, PLEASE_WAIT);
    } else {
        ShowStatusLine(PLEASE_WAIT);
    }
}

void DrawScanProgress(const WordScanner& scanner, Count words) {
    const int countRow = ByEdition(11, 23);
    if (IsMacroEdition()) {
        BlankRow(countRow);
    }
    PrintAt(countRow, 29, "bisher", words, "Worte gefunden ");
    const int wordRow = ByEdition(15, 21);
    BlankPanel(wordRow, wordRow, ByEdition(5, 3));
    PrintAt(wordRow, 8, "Wort Nr.", words, ":");
    // Cut to 30 characters, the word and its brackets end in column 56 and stay clear of the label
    // in column 59.
    PrintAt(wordRow, 25, "<", scanner.LastLine().substr(0, WORD_FIELD_WIDTH), ">");
    PrintAt(wordRow, 59, "Zeilen-Nr.", scanner.LastLineNumber());
}

WordFilter LoadFilter(const WordListOptions& options) {
    WordFilter filter(options);
    if (options.useNegativeList) {
        ProtectInput(options.negativeListFileName);
        SourcePass list({.sourceName = options.negativeListFileName, .channel = EXTRA_CHANNEL});
        list.ForEachLine([&](std::string_view line) { filter.Exclude(line); });
    }
    return filter;
}

void DrawSortScreen() {
    ClearScreen(BRIGHT_WHITE, CYAN);
    SetColours(Bright(MAGENTA), BLACK);
    BlankRows(1, 2);
    PrintAt(2, 30, "BILDUNG von WORTLISTEN");
    DrawCenteredBox(1, 3, 40);
    UseWordListColours();
}

void AnnounceCounting() {
    PrintLine();
    PrintLineAtColumn(PROGRESS_COLUMN, "Die in der Datei <", shared.wordListFileName,
                      "> enthaltene sortierte Wortliste");
    PrintLineAtColumn(PROGRESS_COLUMN, "mit selektionierten Worten aus Datei <",
                      shared.sourceFileName, ">");
    PrintLineAtColumn(PROGRESS_COLUMN, "wird nun in die temporäre Datei <"_dos,
                      WORD_RECORD_FILE_NAME, "> geschrieben:");
    PrintLine();
}

/// Draws the bar on the cursor's row. Its blocks then change colour from left to right.
Progress StartProgressBar(Count totalWordCount) {
    PrintAtColumn(12, "0 % ", Repeat(BAR_LENGTH, BAR_BLOCK), " 100 %");
    MoveToColumn(BAR_COLUMN);
    SetColours(BROWN, BLACK);
    // The step is at least 1, so a list of fewer than 50 words does not lead to a division by
    // zero.
    return Progress([step = std::max<Count>(totalWordCount / BAR_LENGTH, 1)](Count words) {
        // Rounds up: with 1000 words a step is 20, so word 3 gives (1 + 19) / 20 = 1 block and
        // word 23 gives 40 / 20 = 2. With 120 words the step is 2 and the last word would give 59
        // blocks, hence the limit below.
        const Count blocks = (words - WORDS_BEFORE_FIRST_BLOCK + step - 1) / step;
        PrintAtColumn(BAR_COLUMN,
                      Repeat(static_cast<int>(std::min<Count>(blocks, BAR_LENGTH)), BAR_BLOCK));
    });
}

}  // namespace

WordStatistics ScanWords(const WordListOptions& options) {
    DrawScanScreen();
    WordFilter filter = LoadFilter(options);
    CopyPass pass({
        .input = PassInput::Blocks,
        .beforeCopy = [] { RequireSafeOutputs(FilesWrittenBySort(shared.wordListFileName)); },
        .copyName = shared.wordListFileName,
    });
    // The scanner writes into the copy of the pass, so the pass must exist first and be closed
    // only after the last block. The filter is moved in and must not be used afterwards.
    WordScanner scanner(options, std::move(filter), pass.CopySink());
    pass.ShowProgress(Progress([&scanner](Count words) { DrawScanProgress(scanner, words); }));
    pass.RunBlocks(scanner, [&scanner] { return scanner.Statistics().wordCounter; });
    pass.Close();
    return scanner.Statistics();
}

void SortWordList() {
    constexpr int MESSAGE_ROW = 5;
    DrawSortScreen();
    PrintAt(MESSAGE_ROW, PROGRESS_COLUMN, "Die Wortlisten-Datei <", shared.wordListFileName,
            "> wird SORTIERT ... ");
    // Case counts here whatever the user chose: if it does not matter, the list is already in
    // capitals and equal words still meet.
    MergeSortFile(shared.wordListFileName, /*caseSensitive=*/true);
    PrintOnProgressRow(MESSAGE_ROW, "Datei <", shared.wordListFileName,
                       "> wurde erfolgreich SORTIERT !    ");
}

Count CountEqualWords(const WordListOptions& options, Count totalWordCount) {
    AnnounceCounting();
    SourcePass wordList({.sourceName = shared.wordListFileName});
    WordRecordWriter records(COPY_CHANNEL);
    wordList.ShowProgress(StartProgressBar(totalWordCount));
    wordList.ForEachLine([&](std::string_view line) {
        records.Add(options.addLineNumbers ? line.substr(0, WORD_FIELD_WIDTH) : line);
    });
    return records.Close();
}

}  // namespace zeilwerk
