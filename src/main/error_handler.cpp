/*
 * Turns an error number into a message, shows it on the status line with falling tones and waits
 * until a key is pressed.
 */
#include "main/error_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/display.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "platform/keyboard.h"
#include "state/edition.h"

namespace zeilwerk {
namespace {

struct CatalogueEntry {
    std::vector<int> numbers;
    std::string_view message;
};

// The first entry that lists the number supplies the text: 25 gives the same printer message as
// 24. A number found nowhere, such as 99, ends in the general message that carries the number
// itself.
std::string MessageOf(int number) {
    const CatalogueEntry catalogue[] = {
        {{24, 25}, "Drucker nicht bereit"},
        {{5},
         Wording("UNGÜLTIGE EINGABE wie Zahl/Zeile > 32000 "_dos,
                 "UNGÜLTIGE EINGABE wie ZAHL/ZEILE > 32000 "_dos)},
        {{4, 6, 9}, "Eingegebene Zahl zu hoch für Computer"_dos},
        {{7, 14, 16}, "Zu wenig Speicher (OUT of MEMORY)"},
        {{27}, "Drucker ohne Papier"},
        {{61}, "Disk voll (Ev. Diskette wechseln)"},
        {{70}, "Zugriff verweigert (Schreibschutz)"},
        {{53}, "Datei NICHT GEFUNDEN"},
        {{52, 54, 55, 64}, "Ungültiger Datei-Name"_dos},
        {{58, 75, 81}, "PATH/FILE-Fehler"},
        {{67}, "Anzahl <FILES> in CONFIG.SYS zu klein"},
        {{57, 68, 71, 72}, "Laufwerk/Disk nicht bereit"},
        {{76}, "PATH nicht gefunden"},
    };
    for (const auto& [numbers, message] : catalogue) {
        if (std::ranges::count(numbers, number) > 0) {
            return std::string(message);
        }
    }
    return Compose("Programm-Fehler Nr.", number);
}

/// Here Esc is a key like any other: it leads on to the restart, which forgets the file names.
void WaitForAnyKey() {
    // An escape let through would reach RunSessions and be answered by OnEscapeKey, which outside
    // the macro edition keeps the file names.
    try {
        WaitForKey();
    } catch (const EscapePressed&) {
    }
}

}  // namespace

void HandleRunTimeError(int number) {
    SetColours(YELLOW, BLACK);
    // Clears what the line showed before, since the new text may be shorter.
    BlankInsideFrame(STATUS_ROW);
    HideCursor();
    PlayFallingTones();
    PrintAt(STATUS_ROW, 5, MessageOf(number),
            Wording("! *** Weiter mit jeder Taste !", " ! *** Weiter mit jeder Taste !"));
    WaitForAnyKey();
}

}  // namespace zeilwerk
