/*
 * Prints a file that was prepared beforehand, line by line, while title and messages name the
 * user's source from `shared`. Both printouts put their questions first, then open the printer,
 * send the lines through the same helper and close the printer before they report success. They
 * differ in their frame: one has an optional title, the other tells the number of lines and asks
 * for consent.
 */
#include "file_output/file_printout.h"

#include <string>

#include "dialogue/questions.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "file_output/indexed_lines.h"
#include "platform/printer.h"

namespace zeilwerk {
namespace {

constexpr int RULE_LENGTH = 78;
constexpr int PRINTING_ROW = 20;

std::string DoubleRule() {
    return Repeat(RULE_LENGTH, U'═'_dos);
}

std::string SingleRule() {
    return Repeat(RULE_LENGTH, U'─'_dos);
}

void SendTitle(Printer& printer, const OutputFormat& format) {
    printer.WriteLine(DoubleRule());
    printer.WriteLine(Compose(Blanks(28), "Datei <", shared.sourceFileName, ">"));
    printer.WriteLine(SingleRule());
    printer.WriteLine(Compose(Blanks(28), "Zeilen-Nr.", format.firstLine, "-", format.lastLine));
    if (format.codeMode == OutputFormat::Codes::InBraces) {
        printer.WriteLine(Compose(Blanks(19), "Nicht druckbare Zeichen in Klammern {}"));
    }
    if (format.numberMode == OutputFormat::Numbers::EveryLine) {
        printer.WriteLine(
            Compose(Blanks(14), "Am Zeilenanfang werden Zeilen-Nummern eingefügt !"_dos));
    }
    printer.WriteLine(SingleRule());
}

void SendLines(Printer& printer, std::string_view fileName) {
    // The name is given explicitly, because the lines come from the prepared file and not from the
    // source named in `shared`.
    SourcePass file({.sourceName = std::string(fileName)});
    file.ForEachLine([&](std::string_view line) { printer.WriteLine(line); });
}

// A hint alone; the printing goes on with the chosen width.
void WarnOfWideLines(int lineWidth) {
    PrintAt(12, 13, "Es wurde eine maximale Zeilenlänge von"_dos, lineWidth, "gewählt."_dos);
    PrintAt(13, 7, "Bei Problemen mit dem Drucker die Zeilenlänge auf <80> setzten ! "_dos);
}

}  // namespace

void PrintFormattedFile(std::string_view fileName, const OutputFormat& format) {
    ShowCursor();
    const bool withTitle = AskAt(10, 7, "TITEL vor DOKUMENT einfügen"_dos, ASK_DEFAULT_YES);
    if (format.lineWidth > OutputFormat::NORMAL_WIDTH) {
        WarnOfWideLines(format.lineWidth);
    }
    PrintAt(PRINTING_ROW, 7, "Datei <", shared.sourceFileName, "> wird gedruckt ...");

    Printer printer;
    if (withTitle) {
        SendTitle(printer, format);
    }
    SendLines(printer, fileName);
    // The title and the end belong together: without a title neither the closing rule nor the form
    // feed is sent.
    if (withTitle) {
        printer.WriteLine(DoubleRule());
        printer.Write(Compose(LINE_END, FORM_FEED));
    }
    printer.Close();

    StartColouredBar(PRINTING_ROW, YELLOW, BLACK);
    PrintAt(PRINTING_ROW, 26, "Ausdruck erfolgreich beendet !");
}

void PrintExtractedFile(std::string_view fileName) {
    // The file is read through once for this number and a second time for the printing.
    const Count lineCount = CountFileLines(fileName);
    SetColours(BRIGHT_WHITE, BLACK);
    ShowStatusLine(
        Compose("Druckerdatei enthält OHNE Umbruch"_dos, NumberToText(lineCount), " Zeilen."));
    BlankRow(LAST_WORK_ROW);
    ShowCursor();
    // A refusal returns before a Printer exists. The caller goes on as after a printout and
    // deletes the temporary file.
    if (!AskAt(LAST_WORK_ROW, 10, "Datei zum Drucker ausgeben", ASK_DEFAULT_YES)) {
        return;
    }

    Printer printer;
    SendLines(printer, fileName);
    // Here the form feed does not depend on a title.
    printer.Write(Compose(FORM_FEED));
    printer.Close();

    BlankRow(LAST_WORK_ROW);
    PrintAt(LAST_WORK_ROW, 10, "Datei >", shared.sourceFileName, "< wurde gedruckt!");
}

}  // namespace zeilwerk
