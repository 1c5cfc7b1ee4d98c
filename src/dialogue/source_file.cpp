/*
 * Gets the name of the source from the dialog or from typing, and leaves it in the shared state.
 * Every failure or cancellation ends as an empty name, which ChooseSourceFile turns into false.
 */
#include "dialogue/source_file.h"

#include <optional>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/name_bars.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "dialogue/typed_file_choice.h"
#include "platform/file_dialog.h"
#include "state/edition.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

void AnnounceDialog() {
    PrintLine();
    RecallLastNames();
    HideCursor();
    SetColours(YELLOW, BLACK);
    PrintAt(STATUS_ROW, 1,
            "        Die zu bearbeitende DATEI AUSWÄHLEN !   Weiter mit jeder Taste !        "_dos);
    WaitForKey();
    StartColouredBar(STATUS_ROW, BLACK, WHITE);
}

std::string FullName(const ChosenFile& file) {
    // The separator is added only where the path lacks it: "C:\" and "A.TXT" give "C:\A.TXT",
    // while "C:\TEXT" gives "C:\TEXT\A.TXT".
    return ToUpper(Compose(file.path, file.path.ends_with('\\') ? "" : "\\", file.name));
}

void ShowChoice(std::string_view name) {
    SetColours(BLACK, WHITE);
    BlankPanel(2, 23, 2);
    SetColours(YELLOW, BLUE);
    DrawCenteredBox(2, 23, 78);
    SetColours(BLACK, WHITE);
    HideCursor();
    PrintCentred(4, "Datei zur Bearbeitung: <", name, ">");
    PrintLine();
    if (name.empty()) {
        PlayFallingTones();
    }
}

std::string ChooseInDialog() {
    AnnounceDialog();
    if (!LoadFileDialog()) {
        PrintLine();
        PrintLineAtColumn(5, "Ein schwerwiegender Fehler ist aufgetreten ! PROZESS AGBEBROCHEN !");
        WaitForKey();
        return {};
    }
    const std::optional<ChosenFile> file = FileOpen();
    std::string name = file ? FullName(*file) : "";
    // Called for a cancelled dialog as well; the empty name then brings the falling tones.
    ShowChoice(name);
    return name;
}

}  // namespace

bool ChooseSourceFile() {
    // A replay takes the name straight from the macro, so neither chooser runs and none of their
    // screens appears. Otherwise the finished name is recorded as a single answer.
    shared.sourceFileName = TakeAnswer(IsMacroEdition() ? ChooseByTypedName : ChooseInDialog);
    ProtectInput(shared.sourceFileName);
    return !shared.sourceFileName.empty();
}

}  // namespace zeilwerk
