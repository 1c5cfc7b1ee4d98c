// The four line-by-line conversions of the text-manipulation menu, and the options they share.
#pragma once

namespace zeilwerk {

/// The values are the keys of the menu.
enum class ConversionMode { LOWER_CASE = 1, UPPER_CASE, WORD_CAPITALS, PUNCTUATION };

/// An option that is not asked for in a mode stays off.
struct TextConversionOptions {
    static constexpr int MAX_INDENT_WIDTH = 80;

    ConversionMode mode = ConversionMode::LOWER_CASE;
    bool keepFirstLetter = false;
    bool convertSpecialLetters = false;  ///< umlauts and accented letters change their case too
    bool expandSharpS = false;
    bool capitalAfterSymbols = false;  ///< a word also starts behind digits and most signs
    bool initialUmlautDigraph = false;
    bool initialAccentPlain = false;
    bool umlautDigraph = false;
    bool accentPlain = false;
    bool trimLineBlanks = false;
    int indentWidth = 0;
    bool allowSeveralDots = false;
};

}  // namespace zeilwerk
