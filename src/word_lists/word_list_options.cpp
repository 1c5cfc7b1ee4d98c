#include "word_lists/word_list_options.h"

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr int FIRST_SPECIAL_LETTER = 128;
constexpr int LAST_SPECIAL_LETTER = 168;

bool IsSmallLetter(char byte) {
    return IsPlainSmallLetter(byte) || Contains("äöüß"_dos, byte);
}

bool IsSpecialLetter(char byte) {
    return Code(byte) >= FIRST_SPECIAL_LETTER && Code(byte) <= LAST_SPECIAL_LETTER;
}

}  // namespace

bool IsCapitalOfWord(char byte) {
    return IsPlainCapital(byte) || Contains("ÄÖÜ"_dos, byte);
}

bool IsWordCharacter(char byte, const WordListOptions& options) {
    return IsCapitalOfWord(byte) || IsSmallLetter(byte) ||
           (options.allowSpecialLetters && IsSpecialLetter(byte)) ||
           (options.allowDigits && IsDigit(byte)) || HasChosenCode(byte, options.extraCharCode);
}

std::string UsableSelection(std::string_view typed, const WordListOptions& options) {
    std::string selection;
    for (const char byte : Trim(typed)) {
        if (options.capitalsOnly ? IsCapitalOfWord(byte) : IsWordCharacter(byte, options)) {
            selection += byte;
        }
    }
    return selection.substr(0, WordListOptions::LONGEST_SELECTION);
}

}  // namespace zeilwerk
