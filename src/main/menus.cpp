/*
 * Serves the three menus in one loop: a menu is drawn, one choice is read, and the function
 * returns the menu to show next. Tools run inside that call and come back to the menu from which
 * they were chosen. Menu::None ends the loop and with it RunMainMenu. Escape and run-time errors
 * take another way out: they are exceptions that RunSessions catches.
 */
#include "main/menus.h"

#include <initializer_list>
#include <utility>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/tones.h"
#include "file_output/extraction_dialogue.h"
#include "file_output/file_output_menu.h"
#include "line_tools/line_tools_menu.h"
#include "main/menu_screens.h"
#include "platform/keyboard.h"
#include "search_replace/conversion_dialogue.h"
#include "search_replace/search_mode.h"
#include "state/edition.h"
#include "text_correction/control_codes_dialogue.h"
#include "text_correction/tab_compression_dialogue.h"
#include "text_correction/text_manipulation_menu.h"
#include "utilities/ascii_codes_dialogue.h"
#include "utilities/code_replacement_dialogue.h"
#include "utilities/database_dialogue.h"
#include "utilities/split_join_mix_menu.h"
#include "utilities/switches.h"
#include "word_lists/line_sort_dialogue.h"
#include "word_lists/word_list_dialogue.h"

namespace zeilwerk {
namespace {

enum class Menu { Main, Second, Service, None };

constexpr int LEAVE_MENU = 9;

struct Item {
    int number;
    void (*tool)();
};

int ReadChoice(int tonesPerRefusal = 1) {
    ShowCursor();
    return ToInteger(TakeAnswer([tonesPerRefusal] {
        char key = ReadKey();
        // A key outside 1 to 9 is refused on the spot with tones, and the next key is awaited.
        for (; key < '1' || key > '9'; key = ReadKey()) {
            for (int signal = 0; signal < tonesPerRefusal; ++signal) {
                PlayFallingTones();
            }
        }
        return key;
    }));
}

void RunChosenTool(int choice, std::initializer_list<Item> items) {
    for (const auto& [number, tool] : items) {
        // A number without an entry, such as 5 in the main menu, runs nothing, and the caller then
        // shows its menu again.
        if (number == choice) {
            tool();
        }
    }
}

void ManipulateText() {
    RunTextManipulationMenu();
    // The text menu has returned by now and may have left a request for the extraction in
    // callContext. It is cleared before the extraction runs, so that it is not taken for a new
    // request later.
    if (shared.callContext == CONTEXT_EXTRACT_TEXT) {
        shared.callContext = CONTEXT_NONE;
        ExtractReadableText();
    }
}

// Each menu serves one choice and names the menu that comes next, so that switching between them
// never deepens the stack.

Menu ServeMainMenu(std::string_view statusMessage) {
    shared.callContext = CONTEXT_NONE;
    DrawMainMenu(statusMessage);
    switch (const int choice = ReadChoice()) {
    case 7:
        return Menu::Second;
    case 8:
        return Menu::Service;
    case LEAVE_MENU:
        PlayRisingTones();
        return Menu::None;
    default:
        RunChosenTool(choice, {{1, ChooseSearchMode},
                               {2, BuildWordLists},
                               {3, ConvertToContinuousText},
                               {4, RunFileOutputMenu}});
        return Menu::Main;
    }
}

Menu RunSecondMenu() {
    DrawSecondMenu();
    switch (const int choice = ReadChoice()) {
    case 8:
        return Menu::Service;
    // Here 9 leads only as far as the main menu, where a second 9 ends the program.
    case LEAVE_MENU:
        return Menu::Main;
    default:
        RunChosenTool(choice, {{1, ManipulateText},
                               {2, RunLineTools},
                               {3, ReplaceCodes},
                               {4, RemoveControlCodes},
                               {5, SplitJoinMixFiles}});
        return Menu::Second;
    }
}

Menu RunServiceMenu() {
    DrawServiceMenu();
    // One edition answers a wrong key here with two rounds of tones, the other with one.
    switch (const int choice = ReadChoice(ByEdition(2, 1))) {
    case 7:
        return Menu::Second;
    case LEAVE_MENU:
        PlayRisingTones();
        return Menu::Main;
    default:
        RunChosenTool(choice, {{1, CompressSpacesToTabs},
                               {2, SortLinesOfFile},
                               {3, RunDatabaseFieldTools},
                               {4, ShowAsciiCodes},
                               {5, ToggleColourMode},
                               {6, ToggleSound}});
        // After 5 or 6 the menu is drawn anew, which brings the switch labels up to date.
        return Menu::Service;
    }
}

}  // namespace

void RunMainMenu(std::string_view statusMessage) {
    Menu menu = Menu::Main;
    while (menu != Menu::None) {
        ReleaseInputs();
        if (menu == Menu::Main) {
            // The message is emptied as it is handed over, so later visits to the main menu show
            // none.
            menu = ServeMainMenu(std::exchange(statusMessage, {}));
        } else {
            menu = menu == Menu::Second ? RunSecondMenu() : RunServiceMenu();
        }
    }
}

}  // namespace zeilwerk
