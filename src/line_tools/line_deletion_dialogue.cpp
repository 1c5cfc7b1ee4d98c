#include "line_tools/line_deletion_dialogue.h"

#include <array>
#include <optional>
#include <string>

#include "dialogue/input_point.h"
#include "dialogue/progress.h"
#include "dialogue/questions.h"
#include "line_tools/line_columns.h"
#include "line_tools/line_deletion.h"
#include "line_tools/line_tool_questions.h"
#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

using Options = LineDeletionOptions;

constexpr std::string_view DELETED_PARTS_FILE = "DELETE.ASC";

void DrawModeMenu() {
    SetForeground(Bright(MAGENTA));
    PrintAt(6, 17, "GELÖSCHTER TEIL wird in >DELETE.ASC< kopiert !"_dos);
    SetForeground(BRIGHT_WHITE);
    PrintTexts({
        {9, 7, "LÖSCHEN ab ZEILENBEGINN bis zum 1. Auftreten der MARKE ... 1"_dos},
        {10, 13, "MARKE nicht vorhanden  -> NICHTS löschen"_dos},
        {12, 7, "LÖSCHEN in jeder Zeile von Auftreten MARKE bis zu MARKE .. 2"_dos},
        {13, 13, "MARKE nicht vorhanden  -> NICHTS löschen"_dos},
        {14, 13, "MARKE nur 1x vorhanden -> Zeile ab MARKE löschen"_dos},
        {16, 7, "LÖSCHEN ab Zeilen-POSITION (x) bis Zeilen-POSITION (y) ... 3"_dos},
        {18, 7, "LÖSCHEN einer bestimmten Anzahl Zeichen am Zeilen-ENDE ... 4"_dos},
        {20, 7, "GANZE ZEILE LÖSCHEN falls gewisser TEXT/MARKE in Zeile ... 5"_dos},
        {23, 39, "WAHL 1-5  [ABBRUCH >0<]  : "},
    });
}

void DrawHeading() {
    BlankRows(8, LAST_WORK_ROW);
    PrintLineAt(9, 17, "Einen bestimmten BEREICH in jeder Zeile LÖSCHEN"_dos);
    PrintLine();
}

LineTool::DialogueEnd AskMark(Options& options) {
    const bool fromLineStart = options.deleteMode == DELETE_TO_MARK;
    if (fromLineStart) {
        PrintLine("    Zur Entfernung von Zeilennummern ASCII-CODE von TRENNMARKE eingeben!");
    }
    PrintLineAtColumn(9, "MARKE in Zeile NICHT VORHANDEN -> KEINE Veränderung der Zeile!"_dos);
    PrintEmptyLines(2);
    PrintAtColumn(13, "ASCII-CODE der MARKE  [<0> ABBRUCH]  (1-255) : ");
    const std::optional<char> mark = InputCharacterCode();
    if (!mark) {
        return LineTool::Abandoned;
    }
    options.deleteMarkCode = *mark;
    PrintLine();
    SetForeground(Bright(RED));
    PrintLineAtColumn(17, "LÖSCHEN von "_dos,
                      fromLineStart ? "ZEILENGEGINN bis >MARKE<" : ">MARKE< bis >MARKE<",
                      " mit CODE >", Code(*mark), "<");
    return LineTool::Answered;
}

LineTool::DialogueEnd AskColumns(Options& options) {
    const std::optional<LineColumnSpan> span =
        AskLineColumnSpan(8, "Ab welcher Zeichen-POSITION ausschneiden ?  (1-9999 eingeben) : ",
                          "Bis und mit welcher POSITION ausschneiden ? (1-9999 eingeben) : ");
    if (!span) {
        return LineTool::Refused;
    }
    options.deleteFirstColumn = span->first;
    options.deleteLastColumn = span->last;
    PrintLine();
    AnnounceLineColumnSpan(8, *span, "Zeichen ausgeschnitten !");
    return LineTool::Answered;
}

LineTool::DialogueEnd AskCount(Options& options) {
    const int count =
        AskNumberUpTo(LINE_TOOL_LIMIT, 8, "WIEVIELE STELLEN am Zeilen-ENDE abschneiden (0-9999): ");
    if (count == 0) {
        return LineTool::Refused;
    }
    options.deleteCount = count;
    PrintLineAtColumn(12, "Es werden am Zeilen-Ende", count, "Stelle(n) entfernt.");
    PrintLineAtColumn(12, "Ist Zeile kürzer als"_dos, count, "Zeichen, wird Zeile LEER !");
    return LineTool::Answered;
}

LineTool::DialogueEnd AskSearchText(Options& options) {
    PrintAt(9, 10, "Gewünschten SUCH-TEXT/MARKE eingeben (GROSS-klein beachten!) :      "_dos);
    screen.Locate(11, 10);
    SetColours(BLACK, WHITE);
    options.deleteSearchText = TakeAnswer(ReadTypedLine);  // a replay shows it only below
    SetColours(BRIGHT_WHITE, BLACK);
    if (options.deleteSearchText.empty()) {
        return LineTool::Abandoned;
    }
    PrintEmptyLines(2);
    PrintAtColumn(10, "Falls ");
    SetColours(BLACK, WHITE);
    Print(options.deleteSearchText);
    SetColours(BRIGHT_WHITE, BLACK);
    PrintLine();
    PrintLineAtColumn(10, "in Zeile vorhanden, wird Zeile in Datei DELETE.ASC verschoben!");
    return LineTool::Answered;
}

class LineDeletionTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        DrawModeMenu();
        const int mode = ToInteger(TakeKey());
        if (mode < DELETE_TO_MARK || mode > DELETE_LINES_WITH_TEXT) {
            return Refused;
        }
        options_.deleteMode = static_cast<DeleteMode>(mode);
        DrawHeading();
        switch (options_.deleteMode) {
        case DELETE_COLUMNS:
            return AskColumns(options_);
        case DELETE_LAST_CHARS:
            return AskCount(options_);
        case DELETE_LINES_WITH_TEXT:
            return AskSearchText(options_);
        default:
            return AskMark(options_);
        }
    }

    void OpenExtraFile() override {
        RequireSafeOutputs(std::array{shared.copyFileName, std::string(DELETED_PARTS_FILE)});
        deletedParts_.emplace(EXTRA_CHANNEL, DELETED_PARTS_FILE, FileWriter::Mode::Append);
    }

    // The two files run line for line, except where whole lines are deleted: there each line goes
    // to one of them, and an empty line to neither.
    void Convert(std::string_view line, FileWriter& copy) override {
        const auto [before, deletedPart, after] = DeleteLinePart(line, options_);
        const bool writeEmptyLines = options_.deleteMode != DELETE_LINES_WITH_TEXT;
        if (writeEmptyLines || deletedPart.size() < line.size()) {
            copy.Write(before);
            copy.WriteLine(after);
        }
        if (writeEmptyLines || !deletedPart.empty()) {
            deletedParts_->WriteLine(deletedPart);
        }
    }

    void FinishExtraFile(FileWriter& /*copy*/) override { deletedParts_->Close(); }

    void Conclude(FileWriter& /*copy*/) override {
        PrintLine();
        PrintLineAtColumn(PROGRESS_COLUMN, "Gelöschter Teil in >DELETE.ASC<"_dos);
    }

private:
    Options options_;
    std::optional<FileWriter> deletedParts_;
};

}  // namespace

std::unique_ptr<LineTool> MakeLineDeletionTool() {
    return std::make_unique<LineDeletionTool>();
}

}  // namespace zeilwerk
