/*
 * Asks for a search list, its options and the files, then runs the list over the text. The list
 * comes first: if it does not exist or is declined, the run is cancelled before any further
 * question. The answers are gathered in SearchListOptions, while the source and copy names do not
 * pass through here.
 */
#include "search_replace/list_dialogue.h"

#include <string>

#include "dialogue/file_tool.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "platform/drives.h"
#include "search_replace/list_run.h"
#include "search_replace/screen_style.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr std::string_view DEFAULT_LIST_NAME = "SEARCH.LST";
constexpr int LIST_NAME_COLUMN = 8;

/// The rest of a row whose prompt ends with ">".
std::string TakeTextInBrackets() {
    std::string text = TakeTypedText();
    PrintLine("<");
    return text;
}

// A No, an empty entry and one of nothing but blanks all lead to the default name. A typed name is
// trimmed and put into capitals.
std::string AskListName() {
    std::string name;
    if (AskAtColumn(LIST_NAME_COLUMN, "DATEINAMEN dieser Suchbegriff-Datei eingeben",
                    ASK_DEFAULT_NO)) {
        // During a replay an empty text is printed in place of the prompt.
        PrintAtColumn(LIST_NAME_COLUMN,
                      IsReplaying() ? "" : "PATH\\DATEINAMEN SUCHBEGRIFF-Datei EINGEBEN >");
        name = ToUpper(Trim(TakeTextInBrackets()));
    }
    return name.empty() ? std::string(DEFAULT_LIST_NAME) : name;
}

/// Whether the list is there, and is to be used.
bool ConfirmList(std::string_view name) {
    PrintLine();
    UseTitleColours();
    // The check comes before the question, so there is nothing to confirm for a list that does not
    // exist.
    if (!FileExists(name)) {
        PrintLine();
        PrintLineOnClearedRow(10, "DATEI nicht gefunden, deshalb Abbruch dieser Funktion !");
        return false;
    }
    PrintLineOnClearedRow(LIST_NAME_COLUMN, "Datei <", name, ">  gefunden !");
    // This sentence and the next are padded to 80 characters, so that the title colours fill the
    // whole row.
    PrintLine("    GESUCHT wird Begriff, der am Zeilenanfang (Position 1-40) steht.            ");
    Print("    Falls gefunden, durch Zeichenkette ab Position 41 ERSETZEN                  ");
    return AskYesNo(ASK_DEFAULT_YES) == ANSWER_YES;
}

// The closing lines on marking the end of a term lead straight into the question of
// AskEndMarkCode, which has to follow directly.
void ExplainList() {
    UseTextColours();
    PrintLine();
    PrintLineAtColumn(5, "Falls in Liste mehrere Übereinstimmungen mit SUCHSTRINGS gefunden"_dos);
    PrintLineAtColumn(13, "werden, wird der 1. zutreffende ERSATZ-STRING eingesetzt.");
    PrintLineAtColumn(5, "Bereits ersetzte Textstellen werden bei der weiteren Suche nicht");
    PrintLineAtColumn(13, "mehr berücksichtigt."_dos);
    PrintLineAtColumn(5, "Wenn Ersatz-String fehlt, wird der Text, der mit Such-String");
    PrintLineAtColumn(13, "übereinstimmt, gelöscht."_dos);
    PrintLineAtColumn(5, "Falls auch LEERSTELLEN am Wort-ENDE berücksichtigt werden sollen,"_dos);
    PrintLineAtColumn(6, "muss das ENDE des Suchbegriffes mit einem Zeichen MARKIERT sein!");
}

int AskEndMarkCode() {
    PrintAtColumn(7, "Gegebenenfalls jetzt ASCII-CODE der >MARKE< eingeben : ");
    // The number goes through EndMarkCodeOf, as it does for the command line, so both ways treat a
    // code alike. The result may be NO_END_MARK, and trailing blanks of a term are then ignored.
    const int code = EndMarkCodeOf(InputNumber());
    if (code == NO_END_MARK) {
        PrintLineAtColumn(6,
                          "Leerstellen am Ende des Suchbegriffes werden nicht berücksichtigt."_dos);
    } else {
        PrintLineAtColumn(9, "Der Suchbegriff endet vor der Marke mit ASCII-CODE >", code, "<");
    }
    return code;
}

bool AskBlankOption() {
    // First half of the question; AskAtColumn prints the rest on the next row, so the two texts
    // have to be changed together.
    PrintLine("  Beim Vergleich CODE 255 + TAB als <SPACE> behandeln, sowie ev.");
    return AskAtColumn(5, "am Zeilen-Anfang/Ende + bei Überlappung <SPACE> simulieren"_dos,
                       ASK_DEFAULT_YES);
}

/// Empty for none.
std::string AskLineCondition() {
    PrintLine("  SUCHEN/ERSETZEN nur ausführen, falls in betreffender Zeile"_dos);
    if (!AskAtColumn(5, "eine bestimmte Zeichenkette/MARKE gefunden wird", ASK_DEFAULT_NO)) {
        return {};
    }
    PrintAtColumn(6, "BEDINGUNG eingeben (Zeichenkette/MARKE): >");
    // Unlike the list name, the condition is neither trimmed nor put into capitals here, so blanks
    // and small letters stay part of it. An empty entry has the same effect as a No: no condition.
    std::string condition = TakeTextInBrackets();
    if (condition.empty()) {
        PrintLineAtColumn(8, "KEINE gültige Bedingung !"_dos);
    } else {
        PrintLineAtColumn(6, "Falls >", condition, "< in Zeile gefunden,");
        PrintLineAtColumn(10, "wird SUCHEN/ERSETZEN gemäss LISTE ausgeführt!"_dos);
    }
    PrintLine();  // lifts the message above the name bars of the file choice
    return condition;
}

// The order of the calls is the order of the questions on the screen. conditionIgnoresCase is not
// asked about and keeps its default, whereas the command line sets it.
SearchListOptions AskOptions() {
    SearchListOptions options;
    options.endMarkCode = AskEndMarkCode();
    // The suggested answer is No, whereas a command line without this argument does distinguish
    // capitals.
    options.caseSensitive =
        AskAtColumn(1, "  GROSS- und Klein-BUCHSTABEN UNTERSCHEIDEN", ASK_DEFAULT_NO);
    options.blankOption = AskBlankOption();
    options.lineCondition = AskLineCondition();
    return options;
}

}  // namespace

void ReplaceFromList() {
    OpenListScreen();
    DrawListTitle();
    const std::string searchListFileName = AskListName();
    if (!ConfirmList(searchListFileName)) {
        CancelListRun();
        return;
    }
    ExplainList();
    const SearchListOptions options = AskOptions();
    // If the choice is not confirmed, the function ends without a pass and without the status line
    // below. Otherwise the pass reports from the row where the file choice left off.
    if (const FileChoice files = ChooseSourceAndCopy(); files.IsConfirmed()) {
        RunListPass(searchListFileName, options, files.progressRow);
        ShowStatusLine(STATUS_CONTINUE);
    }
}

}  // namespace zeilwerk
