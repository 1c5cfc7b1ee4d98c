// The options of one word-list run, and which characters they allow in a word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

/// So much of a word counts in a numbered line, in a record and in the negative list.
inline constexpr int WORD_FIELD_WIDTH = 30;

struct WordListOptions {
    static constexpr int NO_CODE = 0;
    static constexpr int LONGEST_WORD = 9999;
    static constexpr std::size_t LONGEST_SELECTION = 9;
    static constexpr std::string_view DEFAULT_NEGATIVE_LIST = "NEGATIV.LST";

    bool binarySource = false;
    bool rejoinHyphenation = false;
    bool removeEofMarks = false;  ///< otherwise the first one ends the source
    bool convertWordStar = false;
    int exclusionMarkCode = NO_CODE;

    bool caseSensitive = false;  ///< otherwise all words are listed in capitals
    bool capitalsOnly = false;
    bool allowSpecialLetters = false;
    bool allowDigits = false;
    int extraCharCode = NO_CODE;

    std::string minWordLengthText{};
    int minWordLength = 1;
    int maxWordLength = LONGEST_WORD;
    std::string selectionString{};  ///< in capitals unless case counts; empty for no selection
    bool selectionAnywhere = false;
    std::string negativeListFileName{DEFAULT_NEGATIVE_LIST};
    bool useNegativeList = false;

    bool addLineNumbers = false;
    bool numberEmptyLines = true;
    bool addPageNumbers = false;
    bool fixedLinesPerPage = false;
    int linesPerPage = 0;
    int pageEndCode = NO_CODE;
};

/// Whether an option holds a code, and it is that of this byte.
constexpr bool HasChosenCode(char byte, int code) {
    return code != WordListOptions::NO_CODE && Code(byte) == code;
}

/// A letter, or whatever else the options allow in a word.
bool IsWordCharacter(char byte, const WordListOptions& options);

/// The first characters of a typed selection that a listed word can hold.
std::string UsableSelection(std::string_view typed, const WordListOptions& options);

}  // namespace zeilwerk
