/*
 * Decides which bytes belong to a word under the options, and reduces a typed selection to bytes
 * that are allowed there.
 */
#include "word_lists/word_list_options.h"

#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {

bool IsWordCharacter(char byte, const WordListOptions& options) {
    return IsGermanCapital(byte) || IsGermanSmallLetter(byte) ||
           (options.allowSpecialLetters && IsSpecialLetter(byte)) ||
           (options.allowDigits && IsDigit(byte)) || HasChosenCode(byte, options.extraCharCode);
}

// Unusable bytes are dropped, not refused: with capitals only, "AB-cD" is filtered to "ABD". The
// cut to length comes last, so dropped bytes take up no room.
std::string UsableSelection(std::string_view typed, const WordListOptions& options) {
    std::string selection;
    for (const char byte : Trim(typed)) {
        if (options.capitalsOnly ? IsGermanCapital(byte) : IsWordCharacter(byte, options)) {
            selection += byte;
        }
    }
    return selection.substr(0, WordListOptions::LONGEST_SELECTION);
}

}  // namespace zeilwerk
