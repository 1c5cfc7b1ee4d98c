/*
 * Collects the options of a run by asking in a fixed order, with each helper filling its part of
 * one WordListOptions. The order carries meaning: the kind of source sets the lowest minimum
 * length, the choice of characters decides what a selection may hold, and page numbers come up
 * only after line numbers. Unusable input is mostly corrected or dropped on the spot. Only the
 * page-end code and the exclusion-mark code can end the dialogue early by returning an empty
 * result.
 */
#include "word_lists/word_list_questions.h"

#include <algorithm>
#include <cstdint>

#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "state/edition.h"
#include "text/letter_case.h"
#include "word_lists/word_list_style.h"

namespace zeilwerk {
namespace {

using Options = WordListOptions;

constexpr int QUESTION_COLUMN = 3;
constexpr int SELECTION_COLUMN = 11;
constexpr char USUAL_MIN_LENGTH = '3';
constexpr std::int32_t SHORTEST_PAGE = 10;
constexpr std::int32_t LONGEST_PAGE = 9999;

/// A typed text that is recorded in its corrected form. A replayed one is corrected as well.
template <typename Correction>
std::string TakeCorrectedText(Correction correct) {
    std::string text = IsReplaying() ? correct(TakeTypedText())
                                     : TakeAnswer([&] { return correct(ReadTypedLine()); });
    // Closes the bracket: the prompts of both callers end with >, so the typed text stands between
    // > and <.
    ContinueTypedLine("<");
    return text;
}

void DrawScreen() {
    SetBackground(BLACK);
    BlankRows(1, 2);
    SetBackground(OrInMonochrome(MAGENTA, BLACK));
    DrawCenteredBox(1, 3, 60);
    PrintAt(2, 12, "    WORTLISTEN aus jeder Datei ERSTELLEN und SORTIEREN    ");
    UseWordListColours();
    ShowCursor();
    PrintTexts({
        {5, 7, "Im aktuellen Laufwerk/Verzeichnis werden temporäre Dateien angelegt."_dos},
        {6, 8, "Die ausgewählte Wörter werden sortiert, am Bildschirm aufgelistet"_dos},
        {7, 11, "und auf Wunsch in eine neue Datei ausgegeben oder gedruckt."},
        {9, 11, "Sind die aufzulistenden Worte in einer reinen ASCII-Datei:  A"},
        {10, 12, "oder in einer PROGRAMM-Datei, bzw. BINÄR-Datei enthalten:  B"_dos},
    });
}

bool AskRejoinHyphenation() {
    UseWordListNoticeColours();
    BlankPanel(13, 18, 2);
    PrintTexts({
        {14, 6, "Falls sich im zu bearbeitenden Dokument am Zeilenende GETRENNTE Worte"},
        {15, 5, "finden, die gelistet werden sollen, müssen diese Trennungen zur korrekten"_dos},
        {16, 5, "Auflistung aufgehoben werden.  Dieses Programm ist dazu in der Lage !"},
    });
    const bool rejoin = AskAt(17, 13, "TRENNUNGEN am Zeilen-Ende wieder aufheben", ASK_DEFAULT_NO);
    UseWordListColours();
    BlankRows(13, 18);
    return rejoin;
}

void AskSourceKind(Options& options) {
    PrintAt(11, 47, "Eingabe <A> oder <B> :  ");
    const std::string kind = TakeAnswer([] { return ReadCapitalKey() == 'B' ? 'B' : 'A'; });
    PrintLine(kind);
    options.binarySource = kind != "A";
    if (options.binarySource) {
        // A byte with code 26 can occur anywhere in a binary file and would otherwise end the
        // source there, so the removal is set without a question. Rejoining stays off for such a
        // source.
        options.removeEofMarks = true;
        return;
    }
    options.rejoinHyphenation = AskRejoinHyphenation();
    screen.Locate(12, 1);
    options.removeEofMarks = AskAtColumn(
        QUESTION_COLUMN, "Alle DATEI-ENDE-ZEICHEN [ASCII-CODE 26 <EOF>] entfernen", ASK_DEFAULT_NO);
}

void AskExtraCharacter(Options& options) {
    PrintAtColumn(5, "ASCII-CODE für Zusatzzeichen : "_dos);
    // An unusable entry becomes NO_CODE here and is refused further down, together with the
    // end-of-file mark and the line-end characters.
    const char extra = InputCharacterCode().value_or(Options::NO_CODE);
    // A hyphen, blank or tab that may belong to a word conflicts with rejoining divided words, so
    // the earlier yes is taken back. The character itself is still accepted.
    if (options.rejoinHyphenation && (extra == HYPHEN || extra == BLANK || extra == TAB)) {
        options.rejoinHyphenation = false;
        PrintLineAtColumn(26, "KEINE Trennungsaufhebung!");
    }
    if (extra == Options::NO_CODE || extra == EOF_MARK || extra == CR || extra == LF) {
        PrintLineAtColumn(31, "UNGÜLTIGES Zeichen!"_dos);
        return;
    }
    // Stored through Code, because HasChosenCode compares the code of a byte, not the char.
    options.extraCharCode = Code(extra);
    PrintLineAtColumn(31, "Zusatz-CODE", options.extraCharCode);
}

void AskWordCharacters(Options& options) {
    options.caseSensitive = AskAtColumn(
        QUESTION_COLUMN, "Zwischen GROSS-/klein-BUCHSTABEN UNTERSCHEIDEN", ASK_DEFAULT_NO);
    // Asked only if case counts; otherwise all words are listed in capitals anyway.
    options.capitalsOnly =
        options.caseSensitive &&
        AskAtColumn(QUESTION_COLUMN, "Nur GROSSBUCHSTABEN A-Z + Ä,Ö,Ü zulassen"_dos,
                    ASK_DEFAULT_NO);
    // Special letters, digits, the extra character and the WordStar conversion then keep their
    // defaults, which are off.
    if (options.capitalsOnly) {
        return;
    }
    options.allowSpecialLetters =
        AskAtColumn(QUESTION_COLUMN, "SONDERZEICHEN [CODE 128-168 (z.B. Ñ,é,ï,â,ù,ó)] erlaubt"_dos,
                    ASK_DEFAULT_NO);
    options.allowDigits =
        AskAtColumn(QUESTION_COLUMN, "ZAHLEN 0-9 in Wortliste ZULASSEN", ASK_DEFAULT_NO);
    if (AskAtColumn(QUESTION_COLUMN, "Ein ZUSÄTZLICHES Zeichen zulassen"_dos, ASK_DEFAULT_NO)) {
        AskExtraCharacter(options);
    }
    // WordStar sets the top bit on some letters, so in its texts a code from 128 up need not be a
    // special letter. That is why the conversion is offered only when those are not allowed.
    options.convertWordStar =
        !options.allowSpecialLetters &&
        AskAtColumn(QUESTION_COLUMN, "Altes WORDSTAR- in ASCII-Format WANDELN", ASK_DEFAULT_NO);
}

char ReadMinLengthKey(char lowest) {
    const char key = ReadKey();
    // The blank, letters and codes from 128 up give the usual 3; a key below the lowest digit is
    // raised to it. For a binary source 1 becomes 3, for a text 0 becomes 1. The result is always
    // a single digit from 1 to 9.
    return key == BLANK || Code(key) > '9' ? USUAL_MIN_LENGTH : std::max(key, lowest);
}

void AskMinLength(Options& options) {
    PrintAtColumn(QUESTION_COLUMN, "MINIMAL erforderliche WORTLÄNGE"_dos);
    PrintAtColumn(69, options.binarySource ? "(3-9) : " : "(1-9) : ");
    options.minWordLengthText =
        TakeAnswer([&] { return ReadMinLengthKey(options.binarySource ? '3' : '1'); });
    PrintLine(options.minWordLengthText);
    options.minWordLength = ToInteger(options.minWordLengthText);
}

int AskMaxLength(int minLength) {
    PrintAtColumn(QUESTION_COLUMN, "MAXIMAL zugelassene WORTLÄNGE (1-9999) :"_dos);
    MoveToColumn(44);
    int length = InputNumber();
    // An entry out of range gives the upper limit, not the nearest bound: with a minimum of 5, an
    // entry of 4 becomes 9999.
    if (length < minLength || length > Options::LONGEST_WORD) {
        length = Options::LONGEST_WORD;
    }
    BlankTypedLine(43);
    PrintLineAtColumn(43, NumberToText(length));
    // Longer words are accepted, but in a numbered line or a record only their first 30 characters
    // count.
    if (length > WORD_FIELD_WIDTH) {
        PrintLineAtColumn(7, "Bei Zeilennummern/Sortierung Länge max. 30"_dos);
    }
    return length;
}

void AskSelection(Options& options) {
    PrintAtColumn(SELECTION_COLUMN, "SELEKTIONS-KRITERIEN eingeben (1-9 Zeichen) :  >");
    const std::string usable =
        TakeCorrectedText([&](std::string_view typed) { return UsableSelection(typed, options); });
    BlankTypedLine(1);
    MoveToColumn(SELECTION_COLUMN);
    if (usable.empty()) {
        PrintLine("KEINE GÜLTIGEN ZEICHEN eingegeben [Selektion gelöscht]"_dos);
        return;
    }
    // Without case the listed words are in capitals, so the selection has to be as well to match
    // them.
    options.selectionString = options.caseSensitive ? usable : ToUpper(usable);
    const std::string& selection = options.selectionString;
    PrintLine("KORRIGIERTE SELEKTIONS-ZEICHENKETTE ist <", selection, ">");
    options.selectionAnywhere = AskAtColumn(
        SELECTION_COLUMN, Compose("Nach >", selection, "< auch INNERHALB eines Wortes suchen"),
        ASK_DEFAULT_NO);
    // Both stems share the ending in the next part: "enthalt" and "beginn" become "enthalten" and
    // "beginnen".
    PrintLineAtColumn(7, "Alle Worte, die ",
                      options.selectionAnywhere ? Compose("<", selection, "> enthalt")
                                                : Compose("mit <", selection, "> beginn"),
                      "en, werden gelistet.");
    PrintLineAtColumn(19, options.caseSensitive ? "MIT" : "OHNE",
                      " Unterscheidung von GROSS/klein-Buchstaben.");
}

// The wording of one question for a character code. The fallback is taken when the user declines
// to try again: the form feed for the page end, NO_CODE for the exclusion mark.
struct CodeQuestion {
    int promptColumn;
    std::string_view prompt;
    int refusalColumn;
    std::string_view refusal;
    int fallback;
};

/// Asks until the code is usable, or the user settles for the fallback. Nothing on abort.
std::optional<int> AskCode(const CodeQuestion& question) {
    while (true) {
        PrintAtColumn(question.promptColumn, question.prompt);
        if (const std::optional<char> character = InputCharacterCode()) {
            return Code(*character);
        }
        PrintLineAtColumn(question.refusalColumn, question.refusal);
        const Answer answer = ConfirmAtColumn(8, "Eingabe WIEDERHOLEN    [<X> für ABBRUCH]"_dos);
        if (answer != ANSWER_YES) {
            return answer == ANSWER_NO ? std::optional(question.fallback) : std::nullopt;
        }
    }
}

void AskNumbering(Options& options) {
    const std::string& list = shared.wordListFileName;
    options.addLineNumbers = AskAtColumn(
        QUESTION_COLUMN, Compose("Der Wortliste <", list, "> ZEILEN-/SEITEN-NUMMERN beifügen"_dos),
        ASK_DEFAULT_NO);
    // The early return leaves addPageNumbers false, so AskWordListOptions does not ask for a page
    // length either.
    if (!options.addLineNumbers) {
        return;
    }
    options.numberEmptyLines =
        AskAtColumn(1, "  Zeilen-Nummern auch für LEERZEILEN"_dos, ASK_DEFAULT_YES);
    options.addPageNumbers =
        AskAtColumn(1, Compose("  Der Wortliste in Datei <", list, "> SEITEN-NUMMERN beifügen"_dos),
                    ASK_DEFAULT_NO);
}

/// False on abort.
bool AskPageLength(Options& options) {
    options.fixedLinesPerPage =
        AskAtColumn(1, "  Anzahl ZEILEN pro SEITE vorgegeben + konstant", ASK_DEFAULT_YES);
    if (options.fixedLinesPerPage) {
        Print("  ZEILEN pro SEITE für Berechnung SEITENZAHL eingeben (10-9999) : "_dos);
        // Moved to the nearest bound, unlike the maximum word length: 5 becomes 10 and 20000
        // becomes 9999.
        options.linesPerPage = std::clamp(InputLongNumber(), SHORTEST_PAGE, LONGEST_PAGE);
        return true;
    }
    // Pages that end with a character have no fixed length, so linesPerPage stays 0 and only
    // pageEndCode is set.
    const std::optional<int> code =
        AskCode({1, "  ASCII-CODE für <ENDE-SEITE>-ZEICHEN eingeben (1-255) : "_dos, 16,
                 "CODE für <ENDE-SEITE> UNGÜLTIG!"_dos, FORM_FEED});
    if (!code) {
        return false;
    }
    options.pageEndCode = *code;
    PrintLineAtColumn(8, "CODE für <ENDE-SEITE> ist"_dos, *code);
    return true;
}

/// False on abort.
bool AskExclusionMark(Options& options) {
    const std::optional<int> code =
        AskCode({13, "ASCII-CODE für <AUSSCHLUSS>-Marke  (1-255) : "_dos, 29, "CODE UNGÜLTIG!"_dos,
                 Options::NO_CODE});
    if (!code) {
        return false;
    }
    options.exclusionMarkCode = *code;
    // Having no mark is not an abort: the run goes on, and HasChosenCode matches no byte with
    // NO_CODE.
    if (*code == Options::NO_CODE) {
        PrintLineAtColumn(8, "KEINE gültige AUSSCHLUSS-MARKE!"_dos);
    } else {
        PrintLineAtColumn(8, "Alle Worte ZWISCHEN zwei CODE-Zeichen", *code);
        PrintLineAtColumn(19, "werden NICHT in die Wort-Liste aufgenommen!");
    }
    return true;
}

std::string CorrectedListName(std::string_view typed) {
    // Blanks around the name are cut only in the macro edition, so there a name of nothing but
    // blanks also falls back to the default.
    const std::string_view name = IsMacroEdition() ? Trim(typed) : typed;
    return ToUpper(name.empty() ? Options::DEFAULT_NEGATIVE_LIST : name);
}

bool OfferNegativeList(std::string_view name) {
    // A missing list is reported and turns the exclusion off, so the scan does not try to open it.
    if (!FileExists(name)) {
        PrintLineOnClearedRow(7, "Keine AUSSCHLUSS-DATEI gefunden --> KEIN Ausschluss!");
        return false;
    }
    PrintLineOnClearedRow(9, "NEGATIV-LISTE <", name, "> vorhanden!");
    PrintLineOnClearedRow(9, "Alle in dieser Liste enthaltenen Worte (je 1 Wort/Zeile)");
    BlankRow(screen.Row());
    return AskAtColumn(14, "von Aufnahme in WORT-LISTE AUSSCHLIESSEN", ASK_DEFAULT_NO);
}

// A list with the default name is offered even to a user who has not asked for one.
void AskNegativeList(Options& options) {
    if (AskAtColumn(1, "  NEGATIV-LISTE zum AUSSCHLUSS von Worten verwenden", ASK_DEFAULT_NO)) {
        PrintAtColumn(8, "DATEI-NAME [±PATH] Negativ-Liste EINGEBEN >"_dos);
        options.negativeListFileName = TakeCorrectedText(CorrectedListName);
        PrintLine();
    }
    UseWordListNoticeColours();
    // This answer alone decides about the exclusion. The question before only sets the file name,
    // and after a no there the default name remains.
    options.useNegativeList = OfferNegativeList(options.negativeListFileName);
    UseWordListColours();
}

}  // namespace

std::optional<WordListOptions> AskWordListOptions() {
    Options options;
    DrawScreen();
    AskSourceKind(options);
    AskWordCharacters(options);
    AskMinLength(options);
    options.maxWordLength = AskMaxLength(options.minWordLength);
    if (AskAtColumn(QUESTION_COLUMN, "Nur Worte mit bestimmten BUCHSTABEN", ASK_DEFAULT_NO)) {
        AskSelection(options);
    }
    AskNumbering(options);
    // Here and below, && puts the follow-up question only after a yes. A false from it is an
    // abort, and all answers so far are dropped.
    if (options.addPageNumbers && !AskPageLength(options)) {
        return std::nullopt;
    }
    if (AskAtColumn(1, "  TEXT zwischen zwei AUSSCHLUSS-MARKEN AUSSCHLIESSEN", ASK_DEFAULT_NO) &&
        !AskExclusionMark(options)) {
        return std::nullopt;
    }
    AskNegativeList(options);
    return options;
}

}  // namespace zeilwerk
