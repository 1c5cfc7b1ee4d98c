// Upper and lower case: a to z, and the accented letters as code page 850 pairs them.
// Texts compare byte by byte, unsigned, which is what std::string_view does by itself.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/bytes.h"
#include "text/code_page.h"

namespace zeilwerk {

struct CasePair {
    int lower;
    int upper;
};

// The last three lead to plain capitals, which lower case does not bring back.
inline constexpr std::array<CasePair, 32> ACCENTED_CASE_PAIRS{{
    {129, 154}, {130, 144}, {131, 182}, {132, 142}, {133, 183}, {134, 143}, {135, 128}, {136, 210},
    {137, 211}, {138, 212}, {139, 216}, {140, 215}, {141, 222}, {145, 146}, {147, 226}, {148, 153},
    {149, 227}, {150, 234}, {151, 235}, {155, 157}, {160, 181}, {161, 214}, {162, 224}, {163, 233},
    {164, 165}, {198, 199}, {228, 229}, {231, 232}, {236, 237}, {152, 'Y'}, {166, 'A'}, {167, 'O'},
}};

constexpr bool IsPlainCapital(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

constexpr bool IsPlainSmallLetter(char byte) {
    return byte >= 'a' && byte <= 'z';
}

constexpr bool IsPlainLetter(char byte) {
    return IsPlainCapital(byte) || IsPlainSmallLetter(byte);
}

/// A to Z and the capital umlauts.
constexpr bool IsGermanCapital(char byte) {
    return IsPlainCapital(byte) || byte == U'Ä'_dos || byte == U'Ö'_dos || byte == U'Ü'_dos;
}

/// The small letters from a to z, the small umlauts and the sharp s.
constexpr bool IsGermanSmallLetter(char byte) {
    return IsPlainSmallLetter(byte) || byte == U'ä'_dos || byte == U'ö'_dos || byte == U'ü'_dos ||
           byte == U'ß'_dos;
}

/// Codes 128 to 168: the accented letters, and the few signs among them.
constexpr bool IsSpecialLetter(char byte) {
    return Code(byte) >= Code(U'Ç'_dos) && Code(byte) <= Code(U'¿'_dos);
}

inline constexpr ByteTable<char> UPPER_CASE_TABLE = Tabulate([](char byte) {
    for (const CasePair pair : ACCENTED_CASE_PAIRS) {
        if (pair.lower == Code(byte)) {
            return ByteWithCode(pair.upper);
        }
    }
    return IsPlainSmallLetter(byte) ? ByteWithCode(byte - 'a' + 'A') : byte;
});

inline constexpr ByteTable<char> LOWER_CASE_TABLE = Tabulate([](char byte) {
    if (IsPlainCapital(byte)) {
        return ByteWithCode(byte - 'A' + 'a');
    }
    for (const CasePair pair : ACCENTED_CASE_PAIRS) {
        if (pair.upper == Code(byte)) {
            return ByteWithCode(pair.lower);
        }
    }
    return byte;
});

constexpr char ToUpper(char byte) {
    return UPPER_CASE_TABLE[byte];
}

constexpr char ToLower(char byte) {
    return LOWER_CASE_TABLE[byte];
}

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Appends a text with every byte replaced by its entry in a table, such as UPPER_CASE_TABLE.
void AppendTranslated(std::string& output, std::string_view text, const ByteTable<char>& table);

}  // namespace zeilwerk
