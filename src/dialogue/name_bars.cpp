/*
 * Shows the shared file names as bars and, on the way, prepares them for the next choice of a
 * source. Whatever empties a name must come before its bar is drawn, since Recall skips empty
 * names.
 */
#include "dialogue/name_bars.h"

#include "dialogue/display.h"
#include "state/edition.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr std::string_view SCRATCH_COPY_NAME = "KOPIE.ASC";
constexpr NameBar LAST_COPY{23, 7, "  Datei-Name zuletzt bearbeitete KOPIE  <", ">  "};
constexpr NameBar LAST_SOURCE{24, 11, "  Name der letzten Ursprungs-Datei  <", ">  "};

void Recall(const NameBar& bar, Ink background, std::string_view name) {
    if (!name.empty()) {
        StartColouredBar(bar.row, WHITE, background);
        PrintNameBar(bar, name);
    }
}

}  // namespace

void PrintNameBar(const NameBar& bar, std::string_view name) {
    SetColours(WHITE, BLUE);
    PrintAt(bar.row, bar.column, bar.label);
    SetColours(BLUE, WHITE);
    Print(ToUpper(name));
    SetColours(WHITE, BLUE);
    Print(bar.ending);
}

void RecallLastNames() {
    // Once cleared, the scratch name gets no bar.
    if (shared.copyFileName == SCRATCH_COPY_NAME) {
        shared.copyFileName.clear();
    }
    // Saved now, because ChooseSourceFile later overwrites the source name, even with an empty one
    // if the choice is cancelled.
    shared.auxFileName = shared.sourceFileName;
    Recall(LAST_COPY, OrInMonochrome(MAGENTA, BLACK), shared.copyFileName);
    Recall(LAST_SOURCE, IsMacroEdition() ? RED : OrInMonochrome(RED, BLACK), shared.sourceFileName);
}

}  // namespace zeilwerk
