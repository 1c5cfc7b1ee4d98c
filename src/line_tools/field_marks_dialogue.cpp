/*
 * Asks for a field mark and a minimum number of them, completes each line accordingly, and can
 * then turn the finished copy into a table. One FieldMarkTable serves both passes: Convert lets it
 * measure the fields while the copy is written, and BuildTableFile reads that copy again to pad
 * the fields to the measured widths. The table can therefore only be built after the whole copy
 * has been written.
 */
#include "line_tools/field_marks_dialogue.h"

#include <optional>
#include <string>

#include "dialogue/copy_pass.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "line_tools/field_marks.h"
#include "line_tools/line_columns.h"
#include "line_tools/line_tool_questions.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

using Options = FieldMarkOptions;

constexpr int QUESTION_COLUMN = 12;
constexpr int CLOSING_MESSAGE_ROWS = 4;

std::optional<char> AskMark() {
    PrintTexts({
        {9, 11, "Dieser Programmteil setzt fehlende FELD-MARKEN an Zeilen-ENDE"},
        {10, 9, "und kreiert auf Wunsch AUTOMATISCH eine TABELLE unter BERECHNUNG"},
        {11, 9, "der jeweils notwendigen FELD-LÄNGE/-ZAHL (aufgefüllt mit <SPACE>)"_dos},
        {13, 20, "ASCII-CODE der MARKE [ABBRUCH <0>]  (1-255) : "},
    });
    const int code = InputNumber();
    if (code < 1) {
        return std::nullopt;
    }
    // A code too high for a byte is taken as a TAB; only a code below 1 cancels.
    const char mark = code > MAX_CODE ? TAB : ByteWithCode(code);
    // Control characters and the blank are not shown themselves; for a TAB the markers stay empty
    // and only the code tells.
    const std::string shown = Code(mark) > Code(BLANK) ? std::string{mark} : "";
    PrintLineAtColumn(32, "MARKER = >", shown, "< [CODE", NumberToText(Code(mark)), "]");
    return mark;
}

/// Nothing if an answer is refused.
std::optional<Options> AskOptions() {
    const std::optional<char> mark = AskMark();
    if (!mark) {
        return std::nullopt;
    }
    Options options{.fieldMarkCode = *mark};
    // FindMark treats each quotation mark as opening or closing a quotation before it looks for
    // the mark, so as a field mark it would never be found with skipQuotedMarks set.
    if (*mark != QUOTATION_MARK) {
        options.skipQuotedMarks = AskAtColumn(
            QUESTION_COLUMN, "MARKEN zwischen Anführungszeichen AUSSCHLIESSEN"_dos, ASK_DEFAULT_NO);
    }
    options.minimumMarks = AskNumberUpTo(LINE_TOOL_LIMIT, QUESTION_COLUMN,
                                         "Minimale ANZAHL FELD-ENDE-MARKEN pro ZEILE (1-9999): ");
    // FieldMarkTable takes its initial number of columns from this minimum, so a negative one must
    // not get through.
    return options.minimumMarks > 0 ? std::optional(options) : std::nullopt;
}

// LISTE.TXT gives LISTE.TBL, or LISTE.TAB if the former exists. The directory is split off first,
// so that a dot in its name is not mistaken for the start of an extension.
std::string TableFileNameFor(std::string_view copyFileName) {
    const auto [directory, file] = SplitAtDirectory(copyFileName);
    const std::string stem = Compose(directory, file.substr(0, file.rfind('.')), '.');
    return stem + (FileExists(stem + "TBL") ? "TAB" : "TBL");
}

/// The copy is read once more, as the source of the table.
void BuildTableFile(FieldMarkTable& table, const std::string& tableFileName, int progressRow) {
    ProtectInput(shared.copyFileName);
    CopyPass pass({
        .progress =
            ProgressLine(progressRow, Compose("Datei <", shared.copyFileName, "> : Zeilen-Nr."),
                         "   ", PassCursor::Kept),
        .sourceName = shared.copyFileName,
        .copyName = tableFileName,
    });
    FieldMarkTableRows rows(table, pass.CopySink());
    pass.Run(rows);
    pass.Close();
}

class FieldMarksTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        const std::optional<Options> options = AskOptions();
        if (!options) {
            return Refused;
        }
        options_ = *options;
        // Replaces the table made from the default options, so that it uses the chosen mark and
        // starts with no measured widths.
        table_ = FieldMarkTable(options_);
        return Answered;
    }

    void Convert(std::string_view line, FileWriter& copy) override {
        if (const std::optional<std::string_view> completed = table_.CompleteFieldMarks(line)) {
            copy.WriteLine(*completed);
        } else {
            // The line is not written. The flag makes HasEnded report the end.
            tooManyMarks_ = true;
        }
    }

    bool HasEnded() const override { return tooManyMarks_; }

    void ExplainGivingUp() const override {
        // With a minimum of 3, up to 100 marks are accepted; the 101st makes CompleteFieldMarks
        // give up, so 101 is the number shown.
        PrintLineAtColumn(12, "Bisher", options_.MostMarks() + 1, "FELDER gefunden!");
        PrintLineAtColumn(20, "Min.", options_.minimumMarks, "angegeben! - ABBRUCH");
        if (IsMacroEdition()) {
            WaitForKey();
        } else {
            ReadKey();
        }
    }

    void FollowUp(int progressRow) override {
        ShowCursor();
        const std::string offer = Compose("TABELLE aus Datei <", shared.copyFileName, "> bilden");
        if (!AskAtColumn(PROGRESS_COLUMN, offer, ASK_DEFAULT_YES)) {
            return;
        }
        const std::string tableFileName = TableFileNameFor(shared.copyFileName);
        BlankRows(progressRow, progressRow + CLOSING_MESSAGE_ROWS - 1);
        BuildTableFile(table_, tableFileName, progressRow);
        PrintOnProgressRow(progressRow, "TABELLE in Datei <", tableFileName, ">");
        PrintLine();
    }

private:
    Options options_;
    // Declared after options_, which its initializer reads.
    FieldMarkTable table_{options_};
    bool tooManyMarks_ = false;
};

}  // namespace

std::unique_ptr<LineTool> MakeFieldMarksTool() {
    return std::make_unique<FieldMarksTool>();
}

}  // namespace zeilwerk
