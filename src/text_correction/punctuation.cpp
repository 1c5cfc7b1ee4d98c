/*
 * Corrects blanks, punctuation marks and letter case in one walk along a line. Convert shows each
 * character with two neighbours on either side to Correct, which picks the rule by its kind, and
 * Append writes the outcome. The neighbours come from the source and not from the output, so a
 * dropped character still counts for the next; only a lowered plain capital is carried on in its
 * new form.
 */
#include "text_correction/punctuation.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

using Options = TextConversionOptions;

/// A deleted character, or the neighbour that a character at the end of its line lacks.
constexpr char NOTHING = '\0';

constexpr ByteTable<bool> OneOf(std::string_view members) {
    ByteTable<bool> table;
    for (const char member : members) {
        table[member] = true;
    }
    return table;
}

constexpr ByteTable<bool> STOP_MARKS = OneOf(".,:;");
constexpr ByteTable<bool> EXCLAMATION_MARKS = OneOf("!?");
constexpr ByteTable<bool> OPENING_BRACKETS = OneOf("[{(");
constexpr ByteTable<bool> CLOSING_BRACKETS = OneOf("]})");
constexpr ByteTable<bool> SPECIAL_CAPITALS = OneOf("ÄÜÖÆÉÇ"_dos);

/// A character of the line with two neighbours on either side.
struct Place {
    char beforePrevious;
    char previous;
    char current;
    char next;
    char afterNext;
};

/// What is written for a character.
struct Correction {
    char character;
    bool blankBefore = false;
};

bool IsText(char byte) {
    // Compared by code, so that letters above 127 count as text even where char is signed.
    return Code(byte) > Code(BLANK);
}

/// A capital behind one of these stands inside a word: a to z, and the six signs before them.
bool ContinuesWord(char previous) {
    return previous > 'Z' && previous <= 'z';
}

// Capitals inside a word are lowered only behind a small letter or one of the six signs, so "TEXT"
// stays as it is. A small letter is raised right behind a dot or one blank after it: ". so" gives
// ". So".
char InRightCase(const Options& options, const Place& place) {
    if (ContinuesWord(place.previous)) {
        const bool lowered = IsPlainCapital(place.current) ||
                             (options.convertSpecialLetters && SPECIAL_CAPITALS[place.current]);
        return lowered ? ToLower(place.current) : place.current;
    }
    const bool startsSentence =
        place.previous == '.' || (place.previous == BLANK && place.beforePrevious == '.');
    return startsSentence && IsPlainSmallLetter(place.current) ? ToUpper(place.current)
                                                               : place.current;
}

bool ForbidsBlank(const Options& options, const Place& place) {
    // With several dots allowed, the blank before at least two dots stays, as in "and ...".
    const bool dotsFollow = options.allowSeveralDots && place.next == '.' && place.afterNext == '.';
    return (STOP_MARKS[place.next] && !dotsFollow) || EXCLAMATION_MARKS[place.next] ||
           CLOSING_BRACKETS[place.next] || OPENING_BRACKETS[place.previous];
}

char CorrectBlank(const Options& options, const Place& place, bool seenText) {
    // Blanks ahead of the first text do not count as doubled, which keeps an indentation. Behind
    // it a run keeps its first blank: "a  b" gives "a b".
    const bool doubled = (seenText && place.previous == BLANK) ||
                         (EXCLAMATION_MARKS[place.previous] && place.next == BLANK);
    return doubled || ForbidsBlank(options, place) ? NOTHING : BLANK;
}

char CorrectStopMark(const Options& options, const Place& place) {
    if (EXCLAMATION_MARKS[place.previous]) {
        // A stop mark behind ! or ? is never kept: "Hi!, you" gives "Hi! you", the blank that
        // follows doing the separating.
        return place.next == BLANK || CLOSING_BRACKETS[place.next] ? NOTHING : BLANK;
    }
    const bool mayFollowDot =
        place.current == ':' || (place.current == '.' && options.allowSeveralDots);
    // Only the first of several marks stays, so "a,, b" gives "a, b". A colon may follow a dot, as
    // in "etc.:", and so may another dot if the options allow it.
    const bool doubled = STOP_MARKS[place.previous] && !(place.previous == '.' && mayFollowDot);
    return doubled || EXCLAMATION_MARKS[place.next] ? NOTHING : place.current;
}

/// A single character between a mark and a blank, such as a closing quote, stays where it is.
bool LacksBlankBefore(const Place& place) {
    // The exception for closing brackets keeps "(Hi!)" together.
    const bool followsMark = STOP_MARKS[place.previous] || (EXCLAMATION_MARKS[place.previous] &&
                                                            !CLOSING_BRACKETS[place.current]);
    return followsMark && place.next != BLANK && IsText(place.current);
}

// Only characters that are neither blanks nor marks can get a blank put before them: "end.next"
// gives "end. Next", the n being raised and set apart in one step.
Correction Correct(const Options& options, const Place& place, bool seenText) {
    if (place.current == BLANK) {
        return {CorrectBlank(options, place, seenText)};
    }
    if (STOP_MARKS[place.current]) {
        return {CorrectStopMark(options, place)};
    }
    if (EXCLAMATION_MARKS[place.current]) {
        return {STOP_MARKS[place.previous] ? NOTHING : place.current};
    }
    return {InRightCase(options, place), LacksBlankBefore(place)};
}

void Append(const Options& options, std::string& output, Correction correction) {
    if (correction.blankBefore) {
        output += BLANK;
    }
    // The output must not be empty here, or back() is undefined; Convert sees to that by writing
    // the first character beforehand. The blank is added first, so a sharp s set apart from a mark
    // counts as standing after a blank and is kept.
    if (options.expandSharpS && correction.character == U'ß'_dos && output.back() != BLANK) {
        output += "ss";
    } else if (correction.character != NOTHING) {
        output += correction.character;
    }
}

}  // namespace

std::string_view PunctuationCorrector::Convert(std::string_view line) {
    if (options_.trimLineBlanks) {
        line = Trim(line);
    }
    // Past the end there is NOTHING, which is neither blank nor mark, so the rules need no check
    // of their own for the line's end.
    const auto at = [line](std::size_t index) {
        return index < line.size() ? line[index] : NOTHING;
    };
    // For a line of blanks alone this is the line's length, which no index exceeds, so none of
    // them counts as doubled.
    const auto firstText =
        static_cast<std::size_t>(std::ranges::find_if(line, IsText) - line.begin());

    corrected_.assign(static_cast<std::size_t>(options_.indentWidth), BLANK);
    // An empty line gives an empty piece here and skips the loop, leaving the indent and the line
    // end.
    corrected_ += line.substr(0, 1);  // the first character is never changed
    char beforePrevious = NOTHING;
    char previous = at(0);
    for (std::size_t index = 1; index < line.size(); ++index) {
        const Place place{beforePrevious, previous, line[index], at(index + 1), at(index + 2)};
        Append(options_, corrected_, Correct(options_, place, index > firstText));
        // A capital that was lowered counts as small for the next one: "TeXT" gives "Text".
        const bool lowered = IsPlainCapital(place.current) && ContinuesWord(previous);
        beforePrevious = previous;
        // Keeps the character even if it was dropped: in "a,,,b" each later comma sees a comma
        // before it and goes too.
        previous = lowered ? ToLower(place.current) : place.current;
    }
    return corrected_ += LINE_END;
}

}  // namespace zeilwerk
