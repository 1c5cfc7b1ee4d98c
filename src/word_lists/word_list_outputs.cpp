/*
 * Asks whether the sorted words go to a new file, to the printer, to both or to neither, and then
 * writes what was chosen in one run over the word-record file, which must be complete by then. The
 * answers travel as an OutputChoice: ListOutputs opens what it names, takes each record as a row
 * for both outputs, and needs a final Close for the end lines. The questions, the progress line
 * and the closing report share rows 22 to 24, so the order of the steps decides which message
 * stays visible.
 */
#include "word_lists/word_list_outputs.h"

#include <optional>
#include <string>
#include <vector>

#include "dialogue/copy_name.h"
#include "dialogue/progress.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/printer.h"
#include "state/edition.h"
#include "word_lists/frequency_table.h"
#include "word_lists/word_list_style.h"

namespace zeilwerk {
namespace {

constexpr int PRINTER_ROW = 22;
constexpr int FILE_ROW = 23;
constexpr int PROGRESS_ROW = 24;

// WordsOnly writes bare words, one to a line; only WithFrequencies gives the file the table's
// header, rows and end line.
enum class FileOutput { None, WithFrequencies, WordsOnly };

struct OutputChoice {
    FileOutput fileOutput;
    bool printerOutput;
};

/// The file and the printout, as far as they were chosen, written side by side.
class ListOutputs {
public:
    ListOutputs(const OutputChoice& choice, const WordListOptions& options)
        : fileOutput_(choice.fileOutput) {
        if (choice.printerOutput) {
            std::vector<std::string> files;
            if (fileOutput_ != FileOutput::None) {
                files.push_back(shared.copyFileName);
            }
            // The check comes before the file is created or the printer is opened, and it is told
            // the name of the new file if there is one.
            RequireSafePrintout(files);
        }
        if (fileOutput_ != FileOutput::None) {
            file_.emplace(COPY_CHANNEL, shared.copyFileName);
        }
        if (fileOutput_ == FileOutput::WithFrequencies) {
            WriteHeader(*file_, TableMedium::File, options);
        }
        if (choice.printerOutput) {
            WriteHeader(printer_.emplace(), TableMedium::Printer, options);
        }
    }

    void WriteRow(Count number, const WordCountRecord& record) {
        if (fileOutput_ == FileOutput::WithFrequencies) {
            file_->WriteLine(FrequencyTableRow(TableMedium::File, number, record));
        } else if (fileOutput_ == FileOutput::WordsOnly) {
            file_->WriteLine(TrimRight(record.word));
        }
        if (printer_) {
            printer_->WriteLine(FrequencyTableRow(TableMedium::Printer, number, record));
        }
    }

    // Writes the end lines, which nothing else does, so the tables stay unfinished without this
    // call. A words-only file gets none, as it had no header.
    void Close() {
        if (printer_) {
            printer_->WriteLine(FrequencyTableEnd(TableMedium::Printer));
            printer_->Close();
        }
        if (fileOutput_ == FileOutput::WithFrequencies) {
            file_->WriteLine(FrequencyTableEnd(TableMedium::File));
        }
        if (file_) {
            file_->Close();
        }
    }

private:
    template <typename Output>
    static void WriteHeader(Output& output, TableMedium medium, const WordListOptions& options) {
        for (const std::string& line :
             FrequencyTableHeader(medium, shared.sourceFileName, options)) {
            output.WriteLine(line);
        }
    }

    FileOutput fileOutput_;
    // Holds a writer exactly when fileOutput_ is not None; WriteRow and Close rely on that when
    // they dereference it.
    std::optional<FileWriter> file_;
    std::optional<Printer> printer_;
};

void StartPrinterRow() {
    StartColouredBar(PRINTER_ROW, WHITE, BLUE);
}

void StartFileRow() {
    StartColouredBar(FILE_ROW, BLUE, WHITE);
}

void WipeRefusedName() {
    const Attribute plain;
    screen.SetColours(plain.foreground, plain.background);
    if (IsMacroEdition()) {
        screen.Clear();
    } else {
        BlankRows(21, STATUS_ROW);
    }
}

/// False if the name is refused or not confirmed.
bool NameOutputFile() {
    // The record file is still being read while the copy is written, so its own name is refused as
    // well. The comparison runs only if a name was accepted.
    const bool usable =
        AskCopyFileName() && !IsSameFile(shared.copyFileName, WORD_RECORD_FILE_NAME);
    // Taken before the wipe, which may move the cursor.
    const int row = screen.Row();
    if (!usable) {
        WipeRefusedName();
    }
    const bool confirmed = usable && AskYesNo(ASK_WITH_ABORT) == ANSWER_YES;
    BlankRow(row);
    if (confirmed) {
        // The 29 is the length of the fixed text, 27 characters before the name and 2 after it;
        // with a name of 12 characters, 41 are centred.
        PrintAt(row, CentredColumn(Length(shared.copyFileName) + 29), " SORTIERTE LISTE in Datei <",
                shared.copyFileName, "> ");
    }
    return confirmed;
}

FileOutput AskFileOutput() {
    StartFileRow();
    if (!AskAt(FILE_ROW, 6, "SORTIERTE LISTE ohne DOPPEL in NEUE DATEI schreiben",
               ASK_DEFAULT_NO)) {
        return FileOutput::None;
    }
    StartFileRow();
    const bool frequencies =
        AskAt(FILE_ROW, 20, "WORTHÄUFIGKEIT ebenfalls ausgeben"_dos, ASK_DEFAULT_YES);
    // Without a confirmed name no file is written, whatever was answered about the frequencies.
    if (!NameOutputFile()) {
        return FileOutput::None;
    }
    return frequencies ? FileOutput::WithFrequencies : FileOutput::WordsOnly;
}

bool AskPrinterOutput() {
    StartPrinterRow();
    const bool print = AskAt(
        PRINTER_ROW, 6, "SORTIERTE LISTE mit ANZAHL GLEICHER WORTE zum DRUCKER", ASK_DEFAULT_NO);
    StartPrinterRow();
    HideCursor();
    if (print) {
        PrintAt(PRINTER_ROW, 13, "Sortierte Liste mit Anzahl gleicher Worte zum Drucker!");
    } else {
        PrintAt(PRINTER_ROW, 23, "Sortierte Liste wird NICHT gedruckt!");
    }
    return print;
}

void AnnounceWork(bool printerOutput) {
    UseWordListNoticeColours();
    if (!IsMacroEdition()) {
        ShowStatusLine("Computer arbeitet ...");
        return;
    }
    BlankRows(FILE_ROW, PROGRESS_ROW);
    if (printerOutput) {
        PrintAt(PROGRESS_ROW, 31, "DRUCKER einschalten !");
    }
    PrintAt(FILE_ROW, 25, "...... Computer arbeitet ......");
}

void WriteRecords(const OutputChoice& choice, const WordListOptions& options) {
    AnnounceWork(choice.printerOutput);
    WordRecordReader records(SOURCE_CHANNEL);
    ListOutputs outputs(choice, options);
    StartColouredBar(PROGRESS_ROW, Bright(GREEN), BLACK);
    // The callback reads the record by its number once more, just to show the word. It refers to
    // records, which is declared first and so outlives it.
    Progress progress([&records](Count number) {
        PrintAt(PROGRESS_ROW, 15, "Bearbeite Wort Nr.", number, " > ", records.Read(number).word);
    });
    // Record numbers start at 1. An empty record file gives no rows, but the table's header and
    // end line are still written.
    for (Count number = 1; number <= records.RecordCount(); ++number) {
        progress.Step();
        outputs.WriteRow(number, records.Read(number));
    }
    outputs.Close();
}

void ReportOutputs(const OutputChoice& choice) {
    StartFileRow();
    if (choice.fileOutput != FileOutput::None) {
        PrintCentred(FILE_ROW, " AUSGABE erfolgte in Datei <", shared.copyFileName, "> ");
    } else {
        PrintAt(FILE_ROW, 19, "Wortliste wurde NICHT in Datei geschrieben.");
    }
    // Nothing is printed here without a printout, since row 22 still shows the message from
    // AskPrinterOutput.
    if (choice.printerOutput) {
        StartPrinterRow();
        PrintAt(PRINTER_ROW, 26, "Sortierte Wortliste gedruckt!");
    }
    StartColouredBar(PROGRESS_ROW, WHITE, BLUE);
    PrintAt(PROGRESS_ROW, 18, "Temporäre Datei <"_dos, WORD_RECORD_FILE_NAME,
            "> wird gelöscht."_dos);
    if (!IsMacroEdition()) {
        PlayRisingTones();
    }
    SetColours(WHITE, BLACK);
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace

void WriteWordListOutputs(const WordListOptions& options) {
    StartPrinterRow();
    PrintAt(PRINTER_ROW, CentredColumn(Length(shared.sourceFileName) + 32),
            "Wortlisten aus Datei <", shared.sourceFileName, ">");
    // Braces evaluate from left to right, so the file is asked about first. A refused file name
    // wipes the screen from row 21 down or altogether, and the printer question then draws row 22
    // anew.
    const OutputChoice choice{AskFileOutput(), AskPrinterOutput()};
    if (choice.fileOutput != FileOutput::None || choice.printerOutput) {
        WriteRecords(choice, options);
    } else {
        PlayFallingTones();
    }
    ReportOutputs(choice);
}

}  // namespace zeilwerk
