#include "text_correction/tab_compression_dialogue.h"

#include "dialogue/copy_pass.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "text_correction/tab_compression.h"

namespace zeilwerk {
namespace {

using Options = TabCompressionOptions;

void DrawScreen() {
    ClearScreen(WHITE, BLUE);
    SetForeground(YELLOW);
    PrintAt(3, 28, "LEERSTELLEN in <TAB> umwandeln");
    DrawCenteredBox(2, 4, 50);
    PrintAt(6, 13, "Konsekutive LEERSTELLEN in ASCII-Datei in <TAB> wandeln");
    PrintAt(7, 20, "und AUTOMATISCHE ASCII-DATEI-KOMPRESSION");
    PrintAt(8, 3, Repeat(76, U'═'_dos));
    PrintLineAt(10, 11, "Je nach Zeilenposition werden 1-8 <SPACE> in <TAB> gewandelt.");
    PrintLine();
}

Options AskOptions() {
    if (AskAtColumn(4, "Automatische Kompression einer ASCII-Datei", ASK_DEFAULT_YES)) {
        return {};
    }
    return {
        .leadingOnly = AskAtColumn(4, "UMWANDLUNG in <TAB> NUR am ZEILENANFANG", ASK_DEFAULT_NO),
        .multipleBlanksOnly =
            AskAtColumn(6, "NUR mehr als 1 <SPACE> in <TAB> wandeln", ASK_DEFAULT_YES),
        .dropOtherControlCodes =
            AskAtColumn(4, "Andere CODE < 32 in Zeile ELIMINIEREN", ASK_DEFAULT_YES),
        .trimLineEnd =
            AskAtColumn(6, "<TAB> und <SPACE> am Zeilen-ENDE eliminieren", ASK_DEFAULT_YES),
        .blankLineEmpty = AskAtColumn(6, "Zeile LEER ausgeben, falls NUR <SPACE> + <TAB> vorhanden",
                                      ASK_DEFAULT_YES),
    };
}

Answer AskRound(Options& options) {
    DrawScreen();
    options = AskOptions();
    PrintLine();
    return ConfirmAtColumn(4, "Sind diese Angaben richtig [<X> für Abbruch]"_dos);
}

void WriteCopy(const Options& options, int progressRow) {
    CopyPass pass({
        .progress = ProgressLine(
            progressRow, Compose("Datei <", shared.sourceFileName, ">  :  Zeilen-Nr."), "   "),
        .announceRow = progressRow,
    });
    TabCompressor compressor(options);
    pass.Run(compressor);
    pass.Close();
}

}  // namespace

void CompressSpacesToTabs() {
    Options options;
    const bool hasOptions = RepeatUntilConfirmed([&] { return AskRound(options); });
    const FileChoice files = hasOptions ? ChooseSourceAndCopy() : FileChoice{};
    if (files.LacksName()) {
        return;
    }
    if (files.IsConfirmed()) {
        WriteCopy(options, files.progressRow);
        ReportSourceDone(files.progressRow, "> bearbeitet !");
        ReportCopyMade("> erstellt!");
    } else {
        PrintLine();
        PrintLineAtColumn(29, "Funktion ABGEBROCHEN !");
    }
    HideCursor();
    PrintLine();
    SignalEndOfTool();
}

}  // namespace zeilwerk
