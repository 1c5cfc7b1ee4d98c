/*
 * Paints one hit at the foot of the screen and reads the verdict on it. ShowHit clears the rows
 * and draws the line, the term and the replacement; AskAboutHit then puts its question to the
 * right of the replacement, so it has to come second.
 */
#include "search_replace/hit_display.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "dialogue/input_point.h"
#include "search_replace/screen_style.h"

namespace zeilwerk {
namespace {

constexpr int TERM_ROW = FIRST_HIT_ROW;
constexpr int LINE_ROW = 22;
constexpr int REPLACEMENT_ROW = 23;
constexpr int LABEL_COLUMN = 2;
constexpr int QUESTION_COLUMN = 65;

constexpr std::size_t ROW_WIDTH = SCREEN_COLUMNS;
// Behind "ERSETZEN durch: ", which starts in column 2, 45 characters end in column 62, just before
// the question in column 65.
constexpr std::size_t LONGEST_BEHIND_LABEL = 45;
constexpr std::size_t LONGEST_SHOWN_TERM = 78;

// Each code is replaced by exactly one blank, so offsets into the line still fit the shown text.
std::string WithoutControlCodes(std::string_view text) {
    std::string shown(text);
    std::ranges::replace_if(shown, IsControlCode, BLANK);
    return shown;
}

/// A long line is moved left just far enough for the hit to fit the row.
void ShowLine(const TermHit& hit) {
    const std::size_t hitWidth = std::min(hit.pair->term.size(), ROW_WIDTH);
    // A hit of 10 characters at offset 100 gets indent 70: the row shows the line from offset 30,
    // with the hit in columns 71 to 80. A hit at offset 20 keeps indent 20, and the line is not
    // moved. The indent never exceeds hit.start, so the subtraction below cannot wrap.
    const std::size_t indent = std::min(hit.start, ROW_WIDTH - hitWidth);
    const std::string displayLine =
        WithoutControlCodes(hit.line.substr(hit.start - indent, ROW_WIDTH));
    SetColours(BRIGHT_WHITE, CYAN);
    PrintAt(LINE_ROW, 1, displayLine);
    SetColours(Bright(GREEN), BLACK);
    PrintAt(LINE_ROW, static_cast<int>(indent) + 1, Slice(displayLine, indent, hitWidth));
}

void ShowTerm(std::string_view term) {
    SetColours(WHITE, BLUE);
    PrintAt(TERM_ROW, LABEL_COLUMN, "SUCH-TEXT ");
    if (term.size() <= LONGEST_BEHIND_LABEL) {
        Print(">");
        UseTitleColours();
        Print(term);
        SetColours(WHITE, BLUE);
        Print("< wurde gefunden in:");
        return;
    }
    Print("wurde gefunden !");
    // Terms of 46 to 78 characters get the free row above the line; longer ones are only
    // announced.
    if (term.size() <= LONGEST_SHOWN_TERM) {
        UseTitleColours();
        PrintAt(TERM_ROW + 1, 1, term);
    }
}

std::string_view ReplacementLabel(Verification verification) {
    if (verification == Verification::Off) {
        return "Wird ersetzt durch: ";
    }
    return verification == Verification::Ask ? "ERSETZEN durch: " : "NICHT ersetzen durch: ";
}

void ShowReplacement(std::string_view replacement, Verification verification) {
    UseTextColours();
    PrintAt(REPLACEMENT_ROW, LABEL_COLUMN, ReplacementLabel(verification));
    if (replacement.size() > LONGEST_BEHIND_LABEL) {
        screen.Locate(REPLACEMENT_ROW + 1, 1);
    }
    SetColours(Bright(RED), BLACK);
    Print(replacement.substr(0, ROW_WIDTH));
}

// Anything but exactly J or X counts as No, also an empty answer.
char LetterThatCounts(std::string_view answer) {
    return answer == "J" || answer == "X" ? answer.front() : 'N';
}

}  // namespace

void ShowHit(const TermHit& hit, Verification verification) {
    UseTextColours();
    // Long terms and replacements use extra rows, which would otherwise keep the text of the
    // previous hit.
    BlankRows(FIRST_HIT_ROW, STATUS_ROW);
    ShowLine(hit);
    ShowTerm(hit.pair->term);
    ShowReplacement(hit.pair->replacement, verification);
}

HitVerdict AskAboutHit() {
    UseTextColours();
    ShowCursor();
    PrintAt(REPLACEMENT_ROW, QUESTION_COLUMN, "(Ja/Nein/X) ? ");
    // The mapping is applied to the key and again to what TakeAnswer returns, so the letter is J,
    // X or N in either case.
    const char letter =
        LetterThatCounts(TakeAnswer([] { return LetterThatCounts(Compose(ReadCapitalKey())); }));
    Print(letter);
    if (letter == 'X') {
        return HitVerdict::Stop;
    }
    return letter == 'J' ? HitVerdict::Replace : HitVerdict::Keep;
}

}  // namespace zeilwerk
