/*
 * Offers an extra pair of brackets, asks for the source file, then reads it once or twice. The
 * first pass runs a BracketChecker until a closing bracket does not fit. Only if there is no such
 * misfit but brackets are still open does a second pass look for the innermost of them. Either
 * result lands in one BracketFault, which CheckSource shows before the summary.
 */
#include "text_correction/bracket_check_dialogue.h"

#include <optional>
#include <string>

#include "dialogue/edition_question.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/source_file.h"
#include "dialogue/source_pass.h"
#include "dialogue/status_line.h"
#include "state/edition.h"
#include "text_correction/bracket_check.h"
#include "text_correction/bracket_report.h"

namespace zeilwerk {
namespace {

constexpr int EXTRA_PAIR_ROW = 17;
constexpr int MACRO_VERDICT_ROW = 21;

void Explain() {
    constexpr int HALF_ROW = SCREEN_COLUMNS / 2;
    ClearScreen(WHITE, BLUE);
    SetBackground(BLACK);
    for (const std::string_view pair : {"()", "[]", "{}", "()", "{}", "[]", "()"}) {
        PrintLine(Repeat(HALF_ROW, pair.front()), Repeat(HALF_ROW, pair.back()));
    }
    SetColours(BRIGHT_WHITE, BLUE);
    DrawCenteredBox(1, 7, SCREEN_COLUMNS);
    PrintAt(4, 32, "     KLAMMERN      ");
    DrawCenteredBox(3, 5, 20);
    SetForeground(WHITE);
    // Literals with an umlaut need _dos, or the two UTF-8 bytes of each would show as two glyphs;
    // plain ASCII has the same bytes either way.
    PrintTexts({
        {9, 20, "Dieses Programm prüft eine ASCII-Text-Datei"_dos},
        {10, 23, "auf richtige Reihenfolge der Klammern"},
        {11, 20, "und auch auf fehlende Schlussklammern ([{}])."},
        {13, 20, "Dabei wird die Originaldatei nicht verändert!"_dos},
    });
}

/// Nothing for a key that shows no character.
std::optional<char> AskBracket(int row, std::string_view prompt) {
    PrintAt(row, 13, prompt);
    const std::string key = TakeKey();
    PrintLine(key);
    // Code compares unsigned; as a signed char, a code from 128 up would count as less than the
    // blank. The blank and the no-break space at MAX_CODE are refused, as they show nothing.
    const bool usable =
        key.size() == 1 && Code(key.front()) > Code(BLANK) && Code(key.front()) < MAX_CODE;
    return usable ? std::optional(key.front()) : std::nullopt;
}

/// Nothing if the two keys make no pair.
std::optional<BracketPair> AskExtraPair() {
    BlankRows(EXTRA_PAIR_ROW, 22);
    const auto extraOpener =
        AskBracket(EXTRA_PAIR_ROW, "Zusätzliches Klammeröffnungszeichen   : "_dos);
    const auto extraCloser =
        AskBracket(EXTRA_PAIR_ROW + 1, "Zusätzliches Klammerschlusszeichen    : "_dos);
    PrintLine();
    // Both keys are taken before either is judged. Equal ones are refused because BracketChecker
    // tests for the opener first: a pair of "|" and "|" would only open and never close.
    if (!extraOpener || !extraCloser || extraOpener == extraCloser) {
        return std::nullopt;
    }
    return BracketPair{*extraOpener, *extraCloser};
}

Answer ConfirmExtraPair() {
    if (IsMacroEdition()) {
        PrintAt(MACRO_VERDICT_ROW, 24, "Angaben KORREKT  [<X> ABBRUCH]");
        return AskYesNo(ASK_WITH_ABORT);
    }
    return ConfirmAtColumn(33, "RICHTIG  [<X> ABBRUCH]");
}

/// True if the user wants to try again.
bool RefuseExtraPair() {
    return AskByEdition({
        .keyPrompt =
            [] {
                PrintAtColumn(
                    6, "Gültige Zeichen eingeben ! *** Weiter mit jeder Taste [<X> ABBRUCH] "_dos);
            },
        .recorded =
            [] {
                return AskAt(MACRO_VERDICT_ROW, 5,
                             "Ungültiges Zeichen ! Eingabe wiederholen [<X> ABBRUCH]"_dos,
                             ASK_DEFAULT_NO);
            },
    });
}

/// Nothing if the user aborts.
std::optional<BracketPairs> AskPairs() {
    if (!AskAt(15, 4, "Auch auf andere Klammertypen prüfen, z.B. \"<\" + \">\""_dos,
               ASK_DEFAULT_NO)) {
        return BracketPairs();
    }
    std::optional<BracketPair> extraPair;
    // Each round overwrites the pair, and a round without one can only answer no or abort, so a
    // confirmed pair is always set.
    const bool confirmed = RepeatUntilConfirmed([&extraPair] {
        extraPair = AskExtraPair();
        if (extraPair) {
            return ConfirmExtraPair();
        }
        return RefuseExtraPair() ? ANSWER_NO : ANSWER_ABORT;
    });
    return confirmed ? std::optional(BracketPairs(extraPair)) : std::nullopt;
}

/// The history is drawn as the pass goes, but not once a misfit is found: that is shown in its
/// place.
void FindMisfit(SourcePass& source, BracketChecker& checker, std::optional<BracketFault>& misfit) {
    const Progress& progress = source.PassProgress();
    source.ForEachLineUntil(
        [&misfit] { return misfit.has_value(); },
        [&](std::string_view line) {
            if (const std::optional<std::size_t> index = checker.FindMisfit(line)) {
                // The line is copied, as it is shown only after the pass. The index counts from 0;
                // ShowBracketFault adds 1.
                misfit = {progress.Total(), *index, std::string(line)};
            }
        });
}

std::optional<BracketFault> FindInnermostOpen(SourcePass& source, OpenBracketFinder finder) {
    std::optional<BracketFault> innermost;
    source.Rewind();
    const Progress& progress = source.PassProgress();
    source.ForEachLine([&](std::string_view line) {
        if (const std::optional<std::size_t> index = finder.FindLastOpening(line)) {
            // A later line overwrites an earlier find, for only the last bracket to open the depth
            // is still open. The finder keeps its depth from line to line.
            innermost = {progress.Total(), *index, std::string(line)};
        }
    });
    return innermost;
}

void CheckSource(const BracketPairs& pairs) {
    AnnounceBracketCheck();
    std::optional<BracketFault> fault;
    BracketChecker checker(pairs);
    // The callback holds references to `fault` and `checker`, so both are declared before the pass
    // and outlive it.
    SourcePass source({.progress = Progress([&](Count) {
                           if (!fault) {
                               ShowBracketHistory(checker.History());
                           }
                       })});
    FindMisfit(source, checker, fault);
    if (!fault && checker.OpenBrackets() > 0) {
        fault = FindInnermostOpen(source, {pairs, checker.OpenBrackets()});
    }
    if (fault) {
        ShowBracketFault(*fault, checker.History());
    }
    // The count leaves out a misfit, which the checker does not add to its history.
    ShowBracketSummary(checker.History().Total());
}

}  // namespace

void CheckBracketOrder() {
    Explain();
    const std::optional<BracketPairs> pairs = AskPairs();
    // The file is asked for once the pairs are settled, and before CheckSource, whose SourcePass
    // is given no name.
    if (!pairs || !ChooseSourceFile()) {
        return;
    }
    if (IsMacroEdition()) {
        ClearScreen(BRIGHT_WHITE, BLUE);
    }
    CheckSource(*pairs);
    SetColours(BRIGHT_WHITE, BLACK);
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace zeilwerk
