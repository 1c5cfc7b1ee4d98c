/*
 * Records the user's answers in a macro file or feeds them back from one, a line at a time.
 * StartMacroEngine picks the direction from the command line, and shared.macroMode then decides
 * whether ReadMacroAnswer and WriteMacroAnswer do anything. The reader and the writer live at file
 * scope, so they stay open between questions until the engine is stopped or a replay is refused. A
 * refusal ends in a mode of its own, which is neither replaying nor off.
 */
#include "macro/macro_engine.h"

#include <algorithm>
#include <optional>

#include "platform/drives.h"
#include "platform/file_writer.h"
#include "platform/keyboard.h"
#include "platform/line_reader.h"
#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/numbers.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view MACRO_VERSION_LINE = "VERSION 6.2";
constexpr std::string_view MACRO_FILE_PREFIX = "MAKRO_";
constexpr std::string_view MACRO_FILE_EXTENSION = ".DAT";
constexpr int MAX_MACRO_FILES = 9;

std::optional<LineReader> replayed;
std::optional<FileWriter> recorded;

bool FitsIntoLine(char byte) {
    return byte != CR && byte != LF && byte != EOF_MARK && byte != '\0';
}

std::string StartMacroRecording() {
    // The first unused name wins. If MAKRO_1.DAT to MAKRO_9.DAT all exist, the name stays at the
    // last one tried.
    for (int number = 1; number <= MAX_MACRO_FILES; ++number) {
        shared.macroFileName =
            Compose(MACRO_FILE_PREFIX, std::to_string(number), MACRO_FILE_EXTENSION);
        if (!FileExists(shared.macroFileName)) {
            break;
        }
    }
    recorded.emplace(MACRO_CHANNEL, shared.macroFileName);
    // The mode is set first, because WriteMacroAnswer drops whatever comes while no recording is
    // on.
    shared.macroMode = MACRO_RECORD;
    WriteMacroAnswer(MACRO_VERSION_LINE);
    return std::string("MAKRO-Datei wird KREIERT... Gewünschten Ablauf wählen !"_dos);
}

std::string Refuse(std::string_view reason) {
    replayed.reset();
    shared.macroMode = MACRO_FAILED;
    return std::string(reason);
}

std::string StartMacroReplay() {
    if (!FileExists(shared.macroFileName)) {
        return Refuse(Compose("MAKRO-DATEI <", shared.macroFileName, "> nicht gefunden !"));
    }
    replayed.emplace(MACRO_CHANNEL, shared.macroFileName);
    shared.macroMode = MACRO_REPLAY;
    // In an empty file ReadMacroAnswer switches the engine off and returns an empty answer, so the
    // comparison fails and Refuse then sets MACRO_FAILED.
    if (ToUpper(ReadMacroAnswer()) != MACRO_VERSION_LINE) {
        return Refuse("FALSCHE Version für diese MAKRO-Datei! *** ABBRUCH"_dos);
    }
    return "MAKRO-Datei wird abgearbeitet ...";
}

}  // namespace

std::string StartMacroEngine(std::string_view commandLine) {
    commandLine = Trim(commandLine);
    if (commandLine.empty()) {
        return StartMacroRecording();
    }
    if (!commandLine.starts_with('@')) {
        return Refuse("SYNTAX für MAKRO-Funktion:  ZEILWERK.EXE @MAKRO.DAT"_dos);
    }
    shared.macroFileName = ToUpper(commandLine.substr(1));
    // A lone @ starts nothing and gives no message.
    return shared.macroFileName.empty() ? "" : StartMacroReplay();
}

void StopMacroEngine() {
    shared.macroMode = MACRO_OFF;
    shared.macroFileName.clear();
    // Resetting an empty optional does nothing, so the engine can be stopped in any mode, even
    // twice.
    replayed.reset();
    recorded.reset();
}

std::string ReadMacroAnswer() {
    if (!IsReplaying()) {
        return {};
    }
    StayResponsive();  // a replay waits for no key, yet it can be watched and stopped
    if (const std::optional<std::string_view> line = replayed->ReadLine()) {
        return std::string(*line);
    }
    StopMacroEngine();
    return {};
}

void WriteMacroAnswer(std::string_view answer) {
    if (shared.macroMode != MACRO_RECORD) {
        return;
    }
    // A key such as Enter would shift all later answers. An empty line replays as any other key.
    // Part of an answer would replay as an answer of its own.
    recorded->WriteWholeLine(std::ranges::all_of(answer, FitsIntoLine) ? answer : "");
}

}  // namespace zeilwerk
