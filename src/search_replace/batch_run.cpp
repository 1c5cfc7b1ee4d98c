/*
 * Runs a search and replace from a command line without asking anything, or notes a request to
 * switch a mode off. The line is cut into seven views, the names are checked, the settings are
 * shown, and only then does RunListPass start. The source and copy names travel through shared,
 * because RunListPass is handed just the list name, the options and a row.
 */
#include "search_replace/batch_run.h"

#include <string>

#include "platform/drives.h"
#include "platform/speaker.h"
#include "search_replace/list_run.h"
#include "search_replace/screen_style.h"

namespace zeilwerk {
namespace {

// The slash separates too, so "/T=0" and "T=0" are the same argument, and a name cannot contain a
// slash.
constexpr std::string_view ARGUMENT_SEPARATORS = " \t/";
constexpr int CHECK_COLUMN = 8;
constexpr int SETTING_COLUMN = 12;

/// In the order of the command line. A missing one is empty, and any further ones are ignored.
struct CommandArguments {
    std::string_view listOrSwitch;
    std::string_view text;
    std::string_view newFile;
    std::string_view endMark;
    std::string_view caseSwitch;
    std::string_view blankSwitch;
    std::string_view condition;
};

// The results are views into the command line and are valid only as long as its text. A run of
// separators counts as one, so an argument cannot be left out in the middle: "A.LST B.TXT 35"
// makes 35 the new file.
CommandArguments SplitArguments(std::string_view line) {
    const auto next = [&line] {
        // Once only separators are left, the search gives npos, for which string_view::substr
        // would throw.
        line = Slice(line, line.find_first_not_of(ARGUMENT_SEPARATORS));
        const std::string_view argument = line.substr(0, line.find_first_of(ARGUMENT_SEPARATORS));
        line.remove_prefix(argument.size());
        return argument;
    };
    // Braces guarantee evaluation from left to right, which the seven calls need, as each one
    // shortens the line for the next.
    return {next(), next(), next(), next(), next(), next(), next()};
}

/// False if the argument is no switch.
bool RequestSwitch(std::string_view argument) {
    if (argument == "T=0") {
        shared.soundMode = SWITCH_OFF_REQUEST;
        return true;
    }
    if (argument == "F=0") {
        shared.colourMode = SWITCH_OFF_REQUEST;
        return true;
    }
    return false;
}

bool ReportInput(std::string_view name) {
    const bool found = FileExists(name);
    PrintLineOnClearedRow(CHECK_COLUMN, "Datei <", name, ">", found ? "" : " NICHT", " gefunden !");
    return found;
}

// Checks only that a name was given, not whether such a file exists.
bool ReportNewFile(std::string_view name) {
    PrintOnClearedRow(CHECK_COLUMN, "Name AUSGABE-DATEI ");
    if (name.empty()) {
        PrintLine("FEHLT !");
        Beep();
        return false;
    }
    PrintLine("<", name, ">");
    return true;
}

/// Reports on all three names, whichever of them fail.
bool ReportNames(const CommandArguments& arguments) {
    PrintLine();
    UseTitleColours();
    // The three results are stored first because a direct && would stop at the first failure and
    // skip the remaining reports.
    const bool hasList = ReportInput(arguments.listOrSwitch);
    const bool hasText = ReportInput(arguments.text);
    const bool hasNewFile = ReportNewFile(arguments.newFile);
    UseTextColours();
    PrintLine();
    return hasList && hasText && hasNewFile;
}

// An argument starting with N turns its option off; anything else, also a missing one, leaves it
// on. The condition is copied into a string of its own.
SearchListOptions OptionsOf(const CommandArguments& arguments) {
    return {.endMarkCode = EndMarkCodeOf(ToInteger(arguments.endMark)),
            .caseSensitive = !arguments.caseSwitch.starts_with('N'),
            .blankOption = !arguments.blankSwitch.starts_with('N'),
            .lineCondition = std::string(arguments.condition),
            .conditionIgnoresCase = true};  // the command line arrives in capitals
}

void ShowSettings(const SearchListOptions& options) {
    PrintLineAtColumn(SETTING_COLUMN, "Marke = >", NumberToText(options.endMarkCode), " <");
    PrintLineAtColumn(SETTING_COLUMN, "Zwischen GROSS + klein wird",
                      options.caseSensitive ? "" : " NICHT", " unterschieden!");
    PrintLineAtColumn(SETTING_COLUMN, "<SPACE>-Option: ", options.blankOption ? "Ja" : "Nein");
    PrintLineAtColumn(SETTING_COLUMN, "Zusatz-Bedingung >", options.lineCondition, "<");
}

}  // namespace

BatchResult RunCommandLine(std::string_view commandLine) {
    OpenListScreen();
    const CommandArguments commandArguments = SplitArguments(commandLine);
    if (RequestSwitch(commandArguments.listOrSwitch)) {
        return BatchResult::GoOnToMenu;
    }
    const bool namesAreGood = ReportNames(commandArguments);
    // Stored before the verdict on the names is acted on, so CancelListRun also runs with these
    // names in place.
    shared.sourceFileName = commandArguments.text;
    shared.copyFileName = commandArguments.newFile;
    const SearchListOptions options = OptionsOf(commandArguments);
    ShowSettings(options);
    DrawListTitle();
    if (!namesAreGood) {
        CancelListRun();
        return BatchResult::GoOnToMenu;
    }
    RunListPass(commandArguments.listOrSwitch, options, screen.Row());
    return BatchResult::Finished;
}

}  // namespace zeilwerk
