/*
 * Flips the colour mode or the sound mode in the shared state and confirms it on the menu, which
 * stays visible until the key is pressed. Only the colour switch clears the screen afterwards.
 */
#include "utilities/switches.h"

#include "dialogue/display.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"

namespace zeilwerk {
namespace {

// Each message covers its item's line of the service menu.
constexpr int COLOUR_ITEM_ROW = 13;
constexpr int SOUND_ITEM_ROW = 15;
constexpr int MENU_PROMPT_ROW = 22;

void CoverMenuLine(int row, std::string_view message) {
    // The padding wipes the menu text under a shorter message, and the whole stretch if the
    // message is empty.
    PrintAt(row, 5, PadRight(message, 68));
}

void CoverMenuPrompt() {
    HideCursor();
    CoverMenuLine(MENU_PROMPT_ROW, "");
}

}  // namespace

void ToggleColourMode() {
    if (shared.colourMode == COLOUR_SCREEN) {
        shared.colourMode = MONOCHROME_SCREEN;
        shared.screenColours = MONOCHROME_COLOURS;
        SetColours(WHITE, BLACK);
        CoverMenuLine(COLOUR_ITEM_ROW, "Von Farbe auf SCHWARZ/WEISS umgestellt");
    } else {
        shared.colourMode = COLOUR_SCREEN;
        // The empty braces bring back the default colours of the type, undoing the monochrome set.
        shared.screenColours = {};
        SetColours(YELLOW, BLACK);
        CoverMenuLine(COLOUR_ITEM_ROW, "Von Schwarz/Weiss auf FARBE umgestellt !");
    }
    CoverMenuPrompt();
    PlayFallingTones();
    ShowStatusLine(STATUS_CONTINUE);
    // Whatever is drawn next starts on a screen without remains of the old colours.
    screen.Clear();
}

void ToggleSound() {
    SetColours(OrInMonochrome(Bright(CYAN), BLACK), OrInMonochrome(RED, WHITE));
    if (shared.soundMode == SOUND_ON) {
        shared.soundMode = SOUND_OFF;
        CoverMenuLine(SOUND_ITEM_ROW, "TON wurde ausgeschaltet !");
    } else {
        shared.soundMode = SOUND_ON;
        CoverMenuLine(SOUND_ITEM_ROW, "TON wurde wieder eingeschaltet !");
        PlayRisingTones();
        PlayRisingTones();
        PlayFallingTones();
    }
    CoverMenuPrompt();
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
