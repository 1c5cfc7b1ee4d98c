/*
 * Asks for a range of columns and its destination, then applies the answers to each line it is
 * handed. The answers collect in one ColumnCopyOptions that CutColumnRange reads for every line,
 * so the dialogue must be over before the first Convert. If the range goes into another file, that
 * file is chosen ahead of the source and read in step with it, a line for each source line.
 */
#include "line_tools/column_copy_dialogue.h"

#include <optional>
#include <string>
#include <utility>

#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "line_tools/column_copy.h"
#include "line_tools/line_columns.h"
#include "line_tools/line_tool_questions.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

using Options = ColumnCopyOptions;

// One past the highest column of a range, so that even a range ending at 9999 can be moved behind
// itself, to 10000.
constexpr int LAST_TARGET_COLUMN = LINE_TOOL_LIMIT + 1;

bool AskRange(Options& options) {
    PrintLineAtColumn(4, "HERAUSKOPIEREN eines bestimmten Bereiches aus der Datei:");
    PrintLineAtColumn(21, "[Eingabe von <0> bricht Vorgang ab!]");
    PrintLine();
    const std::optional<LineColumnSpan> span = AskLineColumnSpan(
        6, "- ab welcher Zeichen-POSITION herauskopieren ?   (1-9999 eingeben) : ",
        "- bis und mit welcher POSITION herauskopieren ? (1-9999) eingeben) : ");
    if (!span) {
        return false;
    }
    options.cutFirstColumn = span->first;
    options.cutLastColumn = span->last;
    AnnounceLineColumnSpan(7, *span, "Zeichen herauskopiert !");
    options.padToCutEnd = AskAtColumn(
        7, Compose("FEHLENDE Zeichen bis Position", span->last, "mit <SPACE> AUFFÜLLEN"_dos),
        ASK_DEFAULT_YES);
    return true;
}

std::optional<int> InputTargetColumn() {
    const int column = InputNumber();
    return column >= 1 && column <= LAST_TARGET_COLUMN ? std::optional(column) : std::nullopt;
}

// Turns a position into the count of characters before it: 5 gives 4, and the range then starts in
// column 5. An answer out of bounds counts as 1, the start of the line.
int AskOtherFileColumn() {
    PrintAtColumn(7, "WO einfügen ? Zeilen-POSITION 1-9999 eingeben : "_dos);
    const int charactersBefore = InputTargetColumn().value_or(1) - 1;
    PrintLineAtColumn(8, "Zeile wird mit <SPACE> aufgefüllt, falls kürzer als >"_dos,
                      charactersBefore, "<");
    return charactersBefore;
}

// For the range 5 to 8 this offers 1-4 or 9-10000. A range from column 1 has nothing to its left,
// so only the second part is shown.
int AskMoveToColumn(const Options& options) {
    PrintLineAtColumn(5, "Ausgeschnittener Teil wird in GLEICHE Datei kopiert.");
    PrintAtColumn(7, "Zeilen-POSITION zum Einfügen eingeben ("_dos);
    if (options.cutFirstColumn > 1) {
        Print("1-", std::to_string(options.cutFirstColumn - 1), " oder ");
    }
    Print(std::to_string(options.cutLastColumn + 1), "-10000): ");
    return InputTargetColumn().value_or(Options::RANGE_ALONE);
}

void RefuseMoveIntoRange() {
    HideCursor();
    SetForeground(Bright(RED));
    PlayFallingTones();
    PrintLineAtColumn(7, "UNGÜLTIGER Bereich (=Kopierbereich) zum EINFÜGEN"_dos);
}

bool AskMove(Options& options) {
    const int target = AskMoveToColumn(options);
    // MoveRange relies on a target outside the range, as it compares it with the last column alone
    // to pick a direction. RANGE_ALONE is 0, lies before column 1 and so passes.
    if (target >= options.cutFirstColumn && target <= options.cutLastColumn) {
        RefuseMoveIntoRange();
        return false;
    }
    options.moveToColumn = target;
    // A line that reaches into the range also reaches a target to its left, so only a move to the
    // right raises the question of filling.
    if (target > options.cutLastColumn) {
        options.padToMoveColumn = AskAtColumn(
            7, Compose("Falls Zeile < als", target, " Zeichen, mit <SPACE> auffüllen"_dos),
            ASK_DEFAULT_YES);
    }
    return true;
}

void AnnounceSecondFile() {
    PrintLine();
    if (IsMacroEdition()) {
        PrintLineAtColumn(24, "DATEINAME (wo EINGEFÜGT werden soll) eingeben !"_dos);
        ShowStatusLine(STATUS_CONTINUE);
    } else {
        PrintLineAtColumn(16, "Datei, in die HINEINKOPIERT werden soll, eingeben !");
        PrintLine();
    }
}

void AnnounceSource() {
    if (IsMacroEdition()) {
        screen.Clear();
        PrintLineAt(15, 7, " DATEINAME aus der HERAUSKOPIERT wird, eingeben ! ");
        ShowStatusLine(STATUS_CONTINUE);
    } else {
        PrintLineAt(15, 14, "Datei, aus der HERAUSKOPIERT werden soll, eingeben !");
    }
}

class ColumnCopyTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        if (!AskRange(options_)) {
            return Refused;
        }
        PrintLine();
        if (!AskAtColumn(4, "An anderer Stelle EINFÜGEN"_dos, ASK_DEFAULT_NO)) {
            return Answered;
        }
        options_.insertIntoOtherFile =
            AskAtColumn(5, "In vorbestehende ANDERE Datei einfügen"_dos, ASK_DEFAULT_NO);
        if (options_.insertIntoOtherFile) {
            options_.otherFileColumn = AskOtherFileColumn();
            return Answered;
        }
        return AskMove(options_) ? Answered : Refused;
    }

    bool ChooseExtraFile() override {
        if (!options_.insertIntoOtherFile) {
            return true;
        }
        AnnounceSecondFile();
        if (!ChooseSourceFile()) {
            return false;
        }
        // The chosen name arrives in the source's field. Taking it out leaves that field empty for
        // the source, which is asked for next.
        SecondFileName() = std::exchange(shared.sourceFileName, {});
        AnnounceSource();
        return true;
    }

    void OpenExtraFile() override {
        if (options_.insertIntoOtherFile) {
            secondFile_.emplace(
                SourcePassPlan{.sourceName = SecondFileName(), .channel = EXTRA_CHANNEL});
        }
    }

    void Convert(std::string_view line, FileWriter& copy) override {
        // Once the second file has ended, its lines count as empty, so the remaining source lines
        // still reach the copy.
        const std::string_view otherLine =
            secondFile_ ? secondFile_->Lines().ReadLine().value_or("") : "";
        copy.WriteLine(CutColumnRange(line, otherLine, options_, buffer_));
    }

    void FinishExtraFile(FileWriter& copy) override {
        if (secondFile_) {
            // With 3 source lines and 5 in the second file, Convert has merged three, and the last
            // two are copied here unchanged.
            secondFile_->ForEachLine(
                [&](std::string_view surplusLine) { copy.WriteLine(surplusLine); });
            secondFile_.reset();
        }
    }

    void Conclude(FileWriter& /*copy*/) override {
        // The options decide here, because FinishExtraFile empties secondFile_.
        if (options_.insertIntoOtherFile) {
            PrintLineAtColumn(PROGRESS_COLUMN, "Datei <", SecondFileName(), "> mitbearbeitet!");
            SecondFileName().clear();
        }
    }

private:
    /// The second file's name stands in the word list's field, because that is the name the copy
    /// name's check screen shows beside the source's.
    static std::string& SecondFileName() { return shared.wordListFileName; }

    Options options_;
    std::optional<SourcePass> secondFile_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<LineTool> MakeColumnCopyTool() {
    return std::make_unique<ColumnCopyTool>();
}

}  // namespace zeilwerk
