/*
 * Converts the case of lines by table look-up. The constructor works out, for a byte in either of
 * two word states, the one or two letters it becomes and the state that follows, so the options
 * are weighed once and not for each line. Convert trims, indents and ends a line, and takes the
 * stepwise loop where a byte's place matters or it may grow, the byte-for-byte loop otherwise.
 * ConvertPlainLines goes straight to the latter, and so may be used only while TakesPlainLines
 * holds.
 */
#include "text_correction/case_conversion.h"

#include <algorithm>
#include <string>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

using Options = TextConversionOptions;
using enum ConversionMode;

constexpr char SHARP_S = U'ß'_dos;
constexpr std::string_view WORD_SEPARATORS = " '.-\t";

/// The letters beyond a to z that the code page has in both cases.
constexpr std::string_view SPECIAL_LETTERS = "äöüéçæåñÄÖÜÉÇÆÅÑ"_dos;

/// Letters, and under each the plain capital that stands in for it.
struct PlainCapitals {
    std::string_view letters;
    std::string_view capitals;

    bool Has(char letter) const { return Contains(letters, letter); }
    // Call it only where Has is true: for any other letter find gives npos, far outside capitals.
    char Of(char letter) const { return capitals[letters.find(letter)]; }
};

// The strings pair up by position, so they must stay equally long: ê is third in the first, and
// the third capital is E.
constexpr PlainCapitals ACCENT_PLAIN_LETTERS{"âàêèëîïìôòóùúûÿ"_dos, "AAEEEIIIOOOUUUY"};
constexpr PlainCapitals UMLAUTS{"äöüÄÖÜ"_dos, "AOUAOU"};

bool CountsAsLetter(char byte) {
    return IsPlainLetter(byte) || (Code(byte) >= Code(U'Ç'_dos) && Code(byte) <= Code(U'Ñ'_dos));
}

// The wider set takes in digits and signs but no control codes. In word capitals "a3d" gives "A3D"
// with it; without it the 3 leaves the state alone, and the result is "A3d".
bool SeparatesWords(const Options& options, char byte) {
    if (options.capitalAfterSymbols || options.keepFirstLetter) {
        return (byte >= BLANK && byte < 'A') || (byte > 'Z' && byte < 'a');
    }
    return Contains(WORD_SEPARATORS, byte);
}

bool ChangesCase(const Options& options, char byte) {
    return IsPlainLetter(byte) ||
           (options.convertSpecialLetters && Contains(SPECIAL_LETTERS, byte));
}

std::string InUpperCase(const Options& options, char byte) {
    if (options.accentPlain && ACCENT_PLAIN_LETTERS.Has(byte)) {
        return {ACCENT_PLAIN_LETTERS.Of(byte)};
    }
    if (options.umlautDigraph && UMLAUTS.Has(byte)) {
        return {UMLAUTS.Of(byte), 'E'};
    }
    if (options.expandSharpS && byte == SHARP_S) {
        return "SS";
    }
    return {ToUpper(byte)};
}

// The digraph ends in a small e, since the word goes on in small letters: "über" gives "Ueber".
// Unless the mode is WORD_CAPITALS, a byte with no replacement stays as it is.
std::string AtWordStart(const Options& options, char byte) {
    if (options.initialAccentPlain && ACCENT_PLAIN_LETTERS.Has(byte)) {
        return {ACCENT_PLAIN_LETTERS.Of(byte)};
    }
    if (options.initialUmlautDigraph && UMLAUTS.Has(byte)) {
        return {UMLAUTS.Of(byte), 'e'};
    }
    return {options.mode == WORD_CAPITALS && ChangesCase(options, byte) ? ToUpper(byte) : byte};
}

std::string InsideWord(const Options& options, char byte) {
    if (options.umlautDigraph && UMLAUTS.Has(byte)) {
        return {ToLower(UMLAUTS.Of(byte)), 'e'};
    }
    if (options.expandSharpS && byte == SHARP_S) {
        return "ss";
    }
    const bool lowersEverything = options.mode == LOWER_CASE && !options.keepFirstLetter;
    return {lowersEverything || ChangesCase(options, byte) ? ToLower(byte) : byte};
}

}  // namespace

// tracksWords_ must be set before needsSteps_ and both before the tables, for StepFor reads it.
// Plain accents need no steps: one byte replaces one.
CaseConverter::CaseConverter(const Options& options)
    : options_(options),
      tracksWords_(options.mode == WORD_CAPITALS || options.keepFirstLetter),
      needsSteps_(tracksWords_ || options.umlautDigraph || options.expandSharpS) {
    for (const WordState state : {WORD_START, IN_WORD}) {
        steps_[state] = Tabulate([this, state](char byte) { return StepFor(state, byte); });
    }
}

// While words are tracked, a byte that is neither letter nor separator keeps the state it met, so
// a leading quote still lets the next letter be a capital where quotes do not separate.
CaseConverter::Step CaseConverter::StepFor(WordState state, char byte) const {
    std::string letters;
    WordState next = state;
    if (tracksWords_) {
        letters = state == WORD_START ? AtWordStart(options_, byte) : InsideWord(options_, byte);
        if (CountsAsLetter(byte)) {
            next = IN_WORD;
        } else if (SeparatesWords(options_, byte)) {
            next = WORD_START;
        }
    } else {
        // Only the sharp s cares where it stands: it is kept at the line's start and after a blank.
        letters =
            options_.mode == UPPER_CASE ? InUpperCase(options_, byte) : InsideWord(options_, byte);
        if (state == WORD_START && byte == SHARP_S) {
            letters = SHARP_S;
        }
        next = byte == BLANK ? WORD_START : IN_WORD;
    }
    // There is at least one letter here. A single one fills both places, and the length tells how
    // many count.
    return {{letters.front(), letters.back()}, static_cast<std::uint8_t>(letters.size()), next};
}

std::string_view CaseConverter::Convert(std::string_view line) {
    if (options_.trimLineBlanks) {
        line = Trim(line);
    }
    const auto indent = static_cast<std::size_t>(options_.indentWidth);
    // A byte becomes two at most, hence the factor of 2. The indent must not be negative, or the
    // cast makes it huge.
    char* output =
        std::fill_n(buffer_.Start(indent + 2 * line.size() + LINE_END.size()), indent, BLANK);
    output = needsSteps_ ? WriteStepByStep(output, line) : WriteByteForByte(output, line);
    return buffer_.UpTo(std::ranges::copy(LINE_END, output).out);
}

std::string_view CaseConverter::ConvertPlainLines(std::string_view lines) {
    return buffer_.UpTo(WriteByteForByte(buffer_.Start(lines.size()), lines));
}

// Four bytes at a time, all looked up before any is stored: the compiler may then store them
// together, and the loop costs less for each byte.
char* CaseConverter::WriteByteForByte(char* output, std::string_view line) const {
    // Without needsSteps_ both tables come from the same rule, the sharp s aside, and each entry
    // holds one letter, so one table does for the whole line.
    const ByteTable<Step>& steps = steps_[IN_WORD];
    std::size_t index = 0;
    for (; index + 4 <= line.size(); index += 4) {
        const char first = steps[line[index]].letters.front();
        const char second = steps[line[index + 1]].letters.front();
        const char third = steps[line[index + 2]].letters.front();
        const char fourth = steps[line[index + 3]].letters.front();
        output[index] = first;
        output[index + 1] = second;
        output[index + 2] = third;
        output[index + 3] = fourth;
    }
    for (; index < line.size(); ++index) {
        output[index] = steps[line[index]].letters.front();
    }
    return output + line.size();
}

char* CaseConverter::WriteStepByStep(char* output, std::string_view line) const {
    // Each line starts afresh, as if a blank stood before it.
    WordState state = WORD_START;
    for (const char byte : line) {
        const Step& step = steps_[state][byte];
        std::ranges::copy(step.letters, output);  // a second letter too many is written over
        output += step.length;
        state = step.next;
    }
    return output;
}

}  // namespace zeilwerk
