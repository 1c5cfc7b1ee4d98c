/*
 * Asks for two line counts, then for two sources and a copy, and has MixLines draw on both readers
 * in turn. A count below one, or a choice that is not confirmed, ends the dialogue before the copy
 * is opened.
 */
#include "utilities/mix_dialogue.h"

#include <optional>
#include <string>

#include "dialogue/file_tool.h"
#include "dialogue/progress.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/status_line.h"
#include "platform/file_sink.h"
#include "platform/line_reader.h"
#include "state/edition.h"
#include "utilities/line_mixer.h"
#include "utilities/split_join_mix_screen.h"

namespace zeilwerk {
namespace {

int AskLineCount(std::string_view question) {
    PrintAtColumn(22, question);
    return InputNumber();
}

void ExplainEnd() {
    PrintAt(22, 19, "ABBRUCH sobald alle Zeilen 1.Datei kopiert!");
}

std::optional<LineMixOptions> AskOptions() {
    PrintLineAt(15, 10, "Aus 1.Datei werden x Zeilen, dann aus 2.Datei y Zeilen, etc.");
    PrintLineAtColumn(10, "in eine neue Datei kopiert (je 1 wählen für DATEI-VERGLEICH)"_dos);
    LineMixOptions options;
    options.linesFromFirst = AskLineCount(">x< (1-32000) ");
    options.linesFromSecond = AskLineCount(">y< (1-32000) ");
    // Counts below one must not reach MixLines: with 0 lines from the first file, each round would
    // meet its target without reading anything, and the loop would never end.
    if (options.linesFromFirst < 1 || options.linesFromSecond < 1) {
        return std::nullopt;
    }
    if (IsMacroEdition()) {
        ExplainEnd();
    }
    options.fillMissingLines =
        AskAt(20, 10, "Falls Zeilen in 2.Datei fehlen, LEERZEILEN einfügen"_dos, ASK_DEFAULT_YES);
    if (!IsMacroEdition()) {
        ExplainEnd();
    }
    return options;
}

bool ChooseSecondFileAndCopy() {
    PrintOnWorkRow(10, 29, Wording("NAME 2.Datei eingeben!", "Jetzt NAME der 2.Datei eingeben!"));
    if (IsMacroEdition()) {
        ShowStatusLine(STATUS_CONTINUE);
    }
    return ChooseSourceAndCopy().IsConfirmed();
}

void WriteCopy(const LineMixOptions& options, std::string_view firstName,
               std::string_view secondName) {
    // Two sources, whose lines the rule takes in turns, so no single source pass reads them.
    LineReader first(SOURCE_CHANNEL, firstName);
    // The second reader takes the extra channel, as the source and the copy hold the other two.
    LineReader second(EXTRA_CHANNEL, secondName);
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);
    // Both lambdas refer to the local readers, which works because MixLines has finished with them
    // before this function returns.
    const MixSource nextOfFirst = [&first] { return first.ReadLine(); };
    const MixSource nextOfSecond = [&second] { return second.ReadLine(); };
    MixLines(options, nextOfFirst, nextOfSecond, SinkInto(copy));
    copy.Close();
}

}  // namespace

void MixTwoFiles() {
    const std::optional<LineMixOptions> options = AskOptions();
    if (!options) {
        ReportProcessCancelled();
        return;
    }
    if (!ChooseSourceFile()) {
        return;
    }
    // Saved by value, because the next choice puts the second file's name into the same shared
    // field.
    const std::string firstName = shared.sourceFileName;
    if (!ChooseSecondFileAndCopy()) {
        return;
    }
    PrintLine();
    PrintAtColumn(PROGRESS_COLUMN, "2 Dateien werden ZEILENWEISE kopiert ...");
    WriteCopy(*options, firstName, shared.sourceFileName);
    // The padding wipes the end of the earlier message, which is two characters longer than this
    // one.
    PrintAtColumn(PROGRESS_COLUMN, PadRight("2 Dateien wurden ZEILENWEISE kopiert!", 50));
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
