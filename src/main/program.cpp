/*
 * Runs the program as a chain of sessions: the start-up is the first, and an escape or an error
 * ends the current one and chooses the next. Sessions lead into the menus, except for a batch run
 * that finishes the work by itself. RunSessions returns once a session ends normally or the keys
 * run out. RunOnHost sets up the console around all this and takes it down again.
 */
#include "main/program.h"

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "dialogue/display.h"
#include "macro/macro_engine.h"
#include "main/error_handler.h"
#include "main/menus.h"
#include "platform/drives.h"
#include "platform/host_console.h"
#include "platform/keyboard.h"
#include "search_replace/batch_run.h"
#include "utilities/switches.h"

namespace zeilwerk {
namespace {

void EndProgram() {
    screen.SetColours(7, 0);
    HideCursor();
    screen.Clear();
}

void ResetMenuState() {
    shared.callContext = CONTEXT_NONE;
}

/// The menus from a fresh start, until the user ends the program.
void RunMenusUntilEnd(std::string_view statusMessage = {}) {
    ResetMenuState();
    RunMainMenu(statusMessage);
    EndProgram();
}

void RestartAfterError(std::string_view statusMessage = {}) {
    shared.sourceFileName.clear();
    shared.copyFileName.clear();
    shared.wordListFileName.clear();
    shared.auxFileName.clear();
    // In the macro edition an engine that is off takes precedence over the message passed in. A
    // refused replay is in MACRO_FAILED instead, so its reason is still shown.
    const bool engineIsOff = IsMacroEdition() && shared.macroMode == MACRO_OFF;
    RunMenusUntilEnd(engineIsOff ? "MAKRO-Funktion abgeschaltet!" : statusMessage);
}

void OnEscapeKey() {
    if (IsMacroEdition()) {
        // Stopped first, so that the restart finds the engine off and says so.
        StopMacroEngine();
        RestartAfterError();
    } else {
        RunMenusUntilEnd();
    }
}

void ServeSwitchRequest() {
    if (shared.colourMode == SWITCH_OFF_REQUEST) {
        // The request is first turned into the ordinary colour state, from which the toggle can
        // switch.
        shared.colourMode = COLOUR_SCREEN;
        ToggleColourMode();
    } else if (shared.soundMode == SWITCH_OFF_REQUEST) {
        shared.soundMode = SOUND_ON;
        ToggleSound();
    }
}

void StartUp(std::string_view commandLine) {
    shared = {};
    if (IsMacroEdition()) {
        RestartAfterError(StartMacroEngine(commandLine));
    } else if (commandLine.empty() || RunCommandLine(commandLine) == BatchResult::GoOnToMenu) {
        ServeSwitchRequest();
        RestartAfterError();
    }
}

using Session = std::function<void()>;

Session AfterError(int number) {
    return [number] {
        StopMacroEngine();
        HandleRunTimeError(number);
        RestartAfterError();
    };
}

/// Esc and errors abandon whatever runs, its open files with it, and name the place to go on from.
int RunSessions(Session session) {
    while (true) {
        try {
            session();
            return EXIT_SUCCESS;
        } catch (const EscapePressed&) {
            // The next session is only chosen here and runs in the next round, after the old one
            // has been unwound, so repeated escapes do not deepen the stack.
            session = OnEscapeKey;
        } catch (const RunTimeError& error) {
            session = AfterError(error.Number());
        } catch (const std::bad_alloc&) {
            session = AfterError(ERROR_OUT_OF_MEMORY);
        } catch (const NoMoreKeys&) {
            return EXIT_FAILURE;
        }
    }
}

}  // namespace

int RunProgram(Edition edition, std::string_view commandLine) {
    runningEdition = edition;
    const int exitCode = RunSessions([commandLine] { StartUp(commandLine); });
    // The macro file is held at file scope and would otherwise stay open after the run.
    StopMacroEngine();
    return exitCode;
}

int RunOnHost(Edition edition, int argumentCount, const char* const* arguments) {
    const std::string commandLine = CommandTail({arguments + 1, arguments + argumentCount});
    HostConsole host;
    console = &host;
    const int exitCode = RunProgram(edition, commandLine);
    host.Close(screen);
    // The pointer must not outlive the local host.
    console = nullptr;
    return exitCode;
}

}  // namespace zeilwerk
