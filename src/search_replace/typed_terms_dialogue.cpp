/*
 * Runs the tool in cycles: offer a conversion, choose the files, enter the terms, confirm,
 * replace. The steps hand the file names on through `shared`, while their results decide whether
 * the cycle goes on, ends the tool or starts again from the offer. A converted text becomes the
 * source, so only the copy is asked for then.
 */
#include "search_replace/typed_terms_dialogue.h"

#include <utility>
#include <vector>

#include "dialogue/edition_question.h"
#include "dialogue/file_tool.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/status_line.h"
#include "dialogue/tones.h"
#include "search_replace/conversion_dialogue.h"
#include "search_replace/screen_style.h"
#include "search_replace/term_entry.h"
#include "search_replace/typed_terms_pass.h"

namespace zeilwerk {
namespace {

// StartOver leads back to the conversion offer, and the terms must be entered again; Done leaves
// the tool, whether after a pass or a cancellation.
enum class CycleEnd { Done, StartOver };

bool OfferConversion() {
    ClearScreen(BLACK, WHITE);
    DrawSearchTitleInTwoFrames(31);
    PrintTexts({
        {8, 6, "<SUCHEN und ERSETZEN> erlaubt, gleichzeitig bis zu 12 verschiedene sich"},
        {9, 7, "nicht überschneidende Textstellen in einer ASCII-Datei-Zeile zu suchen"_dos},
        {10, 15, "und durch einen beliebigen andern Text zu ersetzen !"},
        {12, 6, "Da das Programm zeilenweise arbeitet, wird ein Suchstring nicht gefunden,"},
        {13, 6, "falls er sich nicht ganz auf einer Zeile findet. Wollen Sie deshalb"},
    });
    ShowCursor();
    const bool wanted =
        AskAt(14, 6, "die Ursprungs-Datei vorher in FLIESSTEXT umarbeiten", ASK_DEFAULT_NO);
    PrintLine();
    return wanted;
}

void ReportConversion() {
    UseTextColours();
    PrintEmptyLines(3);  // the conversion has left the cursor on the status line
    screen.Locate(21, 1);
    PrintLineOnClearedRow(6, "Ihre Ursprungs-Datei >", shared.sourceFileName, "<");
    PrintLineOnClearedRow(13, "wurde erfogreich in FLIESSTEXT umgewandelt, nämlich"_dos);
    PrintLineOnClearedRow(13, "in die Kopie  >", shared.copyFileName, "<");
    PrintLine();
    PrintLineOnClearedRow(7, "Diese Kopie >", shared.copyFileName, "< wird nun");
    PrintLineOnClearedRow(7,
                          "als Ausgangspunkt für das Programm SUCHEN und ERSETZEN verwendet."_dos);
    PrintLineOnClearedRow(7,
                          "Jetzt muss noch Datei-Namen für Ausgabe-Datei eingegeben werden !"_dos);
}

void ReportFailedConversion() {
    ClearScreen(BLACK, WHITE);
    DrawWideSearchTitle();
    SetForeground(OrInMonochrome(RED, BLACK));
    PrintLineAt(8, 13, "Die Funktion <FLIESSTEXT> war leider nicht erfolgreich !");
    PrintLineAtColumn(10, "<SUCHEN und ERSETZEN> wird nun ohne <FLIESSTEXT> durchgeführt."_dos);
}

/// If it succeeds, the continuous text is the source from here on. The original stays an input of
/// this tool, so the final copy cannot take its place.
bool ConvertFirst() {
    shared.callContext = CONTEXT_CONVERT_FOR_REPLACE;
    PrintLineAtColumn(
        4, "Das Programm <FLIESSTEXT> wird zur Umwandlung Ihrer Text-Datei aufgerufen !");
    ShowStatusLine(STATUS_CONTINUE);
    // An empty copy name after the call is the sign of failure, so a name left from before must
    // not survive to pass for success.
    shared.sourceFileName.clear();
    shared.copyFileName.clear();
    ConvertToContinuousText();
    if (shared.copyFileName.empty()) {
        ReportFailedConversion();
        shared.auxFileName.clear();
        return false;
    }
    ReportConversion();
    // The order matters: the original's name is saved before the source name is overwritten. From
    // source A and copy B come aux A, source B and an empty copy name, which is free for the
    // user's choice.
    shared.auxFileName = shared.sourceFileName;
    shared.sourceFileName = std::exchange(shared.copyFileName, {});
    return true;
}

/// False if the user leaves the tool here, which the macro edition does not offer.
bool PauseAfterConversion() {
    HideCursor();
    UseTextColours();
    PrintLine();
    return AskByEdition({
        .keyPrompt =
            [] {
                Print(
                    "  ***********  Weiter mit jeder Taste  *******  Abbruch mit <X>  ***********   ");
            },
        .judgeKey =
            [](char key) {
                Print(key);
                BlankRow(screen.Row());
                // X gives false, which ends the tool even after a successful conversion.
                return IsNotX(key);
            },
        .recorded = ContinueOnStatusLine,
    });
}

// Only reports; the caller must still end the cycle itself.
void Cancel() {
    UseTextColours();
    BlankRow(LAST_WORK_ROW);
    PrintAtColumn(21, "SUCHEN und ERSETZEN wurde abgebrochen !");
    PlayFallingTones();
    ShowStatusLine(STATUS_CONTINUE);
}

bool ChooseSource() {
    if (!ChooseSourceFile()) {
        Cancel();
        return false;
    }
    HideCursor();
    BlankInsideChoiceFrame(screen.Row());
    PrintAtColumn(10, "Nun muss noch Datei-Name für Ausgabe-Datei eingegeben werden !"_dos);
    ShowStatusLine(STATUS_CONTINUE);
    return true;
}

bool ChooseCopy() {
    const FileChoice choice = NameAndConfirmCopy();
    // The tones are for a choice that has a name but was not confirmed; a missing name passes here
    // without them.
    if (!choice.IsConfirmed() && !choice.LacksName()) {
        PlayFallingTones();
    }
    return choice.IsConfirmed();
}

CycleEnd EnterTermsAndReplace(bool converted) {
    std::vector<SearchPair> pairs = EnterSearchPairs(converted);
    if (pairs.empty()) {
        Cancel();
        return CycleEnd::Done;
    }
    const TypedTermAnswers answers = AskTypedTermOptions(std::move(pairs));
    // Three ways lead on from here: yes runs the pass and ends, no starts over without a pass, and
    // any other answer ends without one.
    if (answers.confirmation == ANSWER_YES) {
        RunTypedTermsPass(answers.options, answers.verifyReplacements);
    }
    return answers.confirmation == ANSWER_NO ? CycleEnd::StartOver : CycleEnd::Done;
}

CycleEnd RunCycle() {
    // A cycle that starts over may have left the original of an earlier conversion here.
    shared.auxFileName.clear();
    bool converted = false;
    if (OfferConversion()) {
        converted = ConvertFirst();
        if (!PauseAfterConversion()) {
            return CycleEnd::Done;
        }
    }
    // After a successful conversion the source is already set, and asking would overwrite it.
    // After a failed one the user chooses a source as if none had been offered. Without a source,
    // no copy is asked for.
    const bool hasFiles = (converted || ChooseSource()) && ChooseCopy();
    return hasFiles ? EnterTermsAndReplace(converted) : CycleEnd::Done;
}

}  // namespace

void ReplaceTypedTerms() {
    CycleEnd end = CycleEnd::StartOver;
    while (end == CycleEnd::StartOver) {
        end = RunCycle();
    }
}

}  // namespace zeilwerk
