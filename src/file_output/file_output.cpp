#include "file_output/file_output.h"

#include <array>
#include <functional>
#include <string>

#include "dialogue/copy_name.h"
#include "dialogue/display.h"
#include "dialogue/edition_question.h"
#include "dialogue/file_tool.h"
#include "dialogue/status_line.h"
#include "file_output/extraction_dialogue.h"
#include "file_output/file_printout.h"
#include "file_output/formatting_pass.h"
#include "file_output/output_format_dialogue.h"
#include "file_output/text_viewer.h"
#include "platform/drives.h"
#include "platform/printer.h"

namespace zeilwerk {
namespace {

constexpr std::string_view FORMATTED_TEXT_FILE = "TEMPFILE.~A~";
constexpr std::string_view EXTRACTED_TEXT_FILE = "TEMPLIST.~A~";
constexpr std::string_view EXTRACTED_SCREEN_FILE = "TEMPLIST.~AT";

/// Leaves in `copyFileName` the user's new file, or else a temporary one. False if cancelled.
bool NameTarget(OutputDevice device, std::string_view temporaryName) {
    if (device == OutputDevice::NewFile) {
        return NameAndConfirmCopy().IsConfirmed();
    }
    shared.copyFileName = temporaryName;
    return true;
}

// What a run writes beside the target of its pass must be neither its source nor the target.
void RequirePrintoutBesideCopy() {
    RequireSafePrintout(std::array{shared.copyFileName});
}

void RequireScreenFileBesideCopy() {
    RequireSafeOutputs(std::array{shared.copyFileName, std::string(EXTRACTED_SCREEN_FILE)});
}

// The check comes before the pass shows anything, as a refusal should. A source that is not there
// is left to the pass to report as not found, for the check would refuse its name as the file
// that it names once created. The pass checks again once it has opened the source, before any
// output is created.
void RequireBeforePass(const std::function<void()>& requireOutputs) {
    if (requireOutputs && FileExists(shared.sourceFileName)) {
        requireOutputs();
    }
}

void DeleteAndForget(std::string& fileName) {
    DeleteFile(fileName);
    fileName.clear();
}

void EndOutput(OutputDevice device) {
    shared.callContext = CONTEXT_NONE;
    HideCursor();
    if (device != OutputDevice::Screen) {
        ShowStatusLine(STATUS_CONTINUE);  // the viewer has had its own last key
    }
    if (device != OutputDevice::NewFile) {
        DeleteAndForget(shared.copyFileName);
    }
}

CallContext ViewContextOf(const OutputFormat& format) {
    const bool numbered = format.numberMode != OutputFormat::Numbers::None;
    if (format.codeMode == OutputFormat::Codes::InBraces) {
        return numbered ? CONTEXT_VIEW_NUMBERED_CODES : CONTEXT_VIEW_CODES;
    }
    return numbered ? CONTEXT_VIEW_NUMBERED : CONTEXT_NONE;
}

DisplayMode DisplayModeOf(CallContext context) {
    return {
        .lineNumbers = context == CONTEXT_VIEW_NUMBERED || context == CONTEXT_VIEW_NUMBERED_CODES,
        .codesInBraces = context == CONTEXT_VIEW_CODES || context == CONTEXT_VIEW_NUMBERED_CODES,
    };
}

/// False if the user leaves, which the macro edition does not offer.
bool PauseBeforeFormatting() {
    SetColours(YELLOW, BLACK);
    HideCursor();
    BlankRow(LAST_WORK_ROW);
    PrintCentred(LAST_WORK_ROW, "Datei <", shared.sourceFileName, "> bereit zur Bearbeitung !");
    SetColours(Bright(RED), BLACK);
    return AskByEdition({
        .keyPrompt =
            [] {
                ShowStatusLine("Weiter mit jeder Taste *** ABBRUCH mit <X> ");
                SetColours(BLACK, WHITE);
            },
        .recorded = ContinueOnStatusLine,
    });
}

void BrowseExtractedFile() {
    BlankRow(LAST_WORK_ROW);
    PrintAt(LAST_WORK_ROW, 24, "Datei wird nun für Bildschirm umgeformt"_dos);
    shared.auxFileName = EXTRACTED_SCREEN_FILE;
    FormatFileForOutput(shared.copyFileName, shared.auxFileName, OutputFormat{});
    BrowseTextFile(shared.auxFileName, AS_IT_STANDS);
    DeleteAndForget(shared.auxFileName);
}

}  // namespace

void OutputTextFile(OutputDevice device) {
    if (!NameTarget(device, FORMATTED_TEXT_FILE)) {
        return;
    }
    if (device != OutputDevice::NewFile) {
        OpenCheckScreen();
    }
    OutputFormat format = AskOutputFormat(device == OutputDevice::Screen);
    if (device == OutputDevice::Screen) {
        shared.callContext = ViewContextOf(format);
    }
    // The context is read here alone; the formatter and the viewer are handed what it means.
    const DisplayMode display = DisplayModeOf(shared.callContext);
    format.bracesToBrackets = display.codesInBraces;
    if (!PauseBeforeFormatting()) {
        return;
    }
    const std::function<void()> requireOutputs =
        device == OutputDevice::Printer ? RequirePrintoutBesideCopy : nullptr;
    RequireBeforePass(requireOutputs);
    format.lastLine =
        FormatFileForOutput(shared.sourceFileName, shared.copyFileName, format, requireOutputs);

    SetColours(BRIGHT_WHITE, CYAN);
    BlankRows(6, LAST_WORK_ROW);
    switch (device) {
    case OutputDevice::Screen:
        BrowseTextFile(shared.copyFileName, display);
        break;
    case OutputDevice::Printer:
        PrintFormattedFile(shared.copyFileName, format);
        break;
    case OutputDevice::NewFile:
        PrintAt(12, 8, "Datei >", shared.copyFileName, "< wurde kreiert.");
        break;
    }
    EndOutput(device);
}

void OutputBinaryFile(OutputDevice device) {
    if (!NameTarget(device, EXTRACTED_TEXT_FILE)) {
        return;
    }
    const std::function<void()> requireOutputs =
        device == OutputDevice::Screen    ? RequireScreenFileBesideCopy
        : device == OutputDevice::Printer ? RequirePrintoutBesideCopy
                                          : nullptr;
    RequireBeforePass(requireOutputs);
    shared.callContext = CONTEXT_BINARY_TO_ASCII;
    ExtractReadableText(requireOutputs);

    switch (device) {
    case OutputDevice::Screen:
        BrowseExtractedFile();
        break;
    case OutputDevice::Printer:
        PrintExtractedFile(shared.copyFileName);
        break;
    case OutputDevice::NewFile:
        BlankRow(LAST_WORK_ROW);
        PrintAt(LAST_WORK_ROW, 10, "Datei >", shared.copyFileName, "< wurde kreiert!");
        break;
    }
    EndOutput(device);
}

}  // namespace zeilwerk
