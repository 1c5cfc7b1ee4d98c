// Code page 437 and its way to and from UTF-8. Texts stand in the source as UTF-8; the suffix _dos
// makes code page bytes of them at compile time: "Größe"_dos, U'ß'_dos.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

/// What the screen shows for each byte.
inline constexpr std::u32string_view GLYPHS = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                              U" !\"#$%&'()*+,-./0123456789:;<=>?"
                                              U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                              U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                              U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                              U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                              U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                              U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(GLYPHS.size() == BYTE_VALUES);

inline constexpr char32_t NO_BREAK_SPACE = 0xA0;
inline constexpr unsigned char FIRST_NON_ASCII = 128;

/// The byte that stands for a Unicode character in a text. Codes below 32 are control codes there,
/// so their glyphs are not characters of the code page.
constexpr std::optional<char> ByteOfCharacter(char32_t character) {
    if (character < FIRST_NON_ASCII) {
        return static_cast<char>(character);
    }
    if (character == NO_BREAK_SPACE) {
        return ByteWithCode(MAX_CODE);
    }
    const std::size_t code = GLYPHS.find(character, FIRST_NON_ASCII);
    if (code == std::u32string_view::npos) {
        return std::nullopt;
    }
    return static_cast<char>(code);
}

/// How many bytes a UTF-8 sequence with this first byte has; 0 if none begins so.
constexpr std::size_t Utf8Length(char first) {
    const unsigned char code = Code(first);
    if (code < FIRST_NON_ASCII) {
        return 1;
    }
    if (code < 0xC2 || code > 0xF4) {
        return 0;
    }
    if (code < 0xE0) {
        return 2;
    }
    return code < 0xF0 ? 3 : 4;
}

/// Takes one character off the front of a UTF-8 text. Takes nothing if the text is malformed there.
constexpr std::optional<char32_t> TakeUtf8Character(std::string_view& text) {
    const std::size_t length = text.empty() ? 0 : Utf8Length(text.front());
    if (length == 0 || length > text.size()) {
        return std::nullopt;
    }
    char32_t character = Code(text.front()) & (length == 1 ? 0x7FU : 0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((Code(byte) & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        character = character << 6U | (Code(byte) & 0x3FU);
    }
    text.remove_prefix(length);
    return character;
}

/// A UTF-8 text in the code page, with `substitute` for whatever cannot be spelled in it.
std::string FromUtf8(std::string_view text, char substitute = '?');

/// A code page text in UTF-8. Control codes stay control codes.
std::string ToUtf8(std::string_view text);

/// Appends, in UTF-8, what the screen shows for a byte. That is never a control code.
void AppendGlyph(std::string& output, char byte);

/// A string literal in the code page. A character outside it stops the compilation.
template <std::size_t SIZE>
struct DosLiteral {
    std::array<char, SIZE> bytes{};
    std::size_t length = 0;

    constexpr DosLiteral(const char (&literal)[SIZE]) {
        std::string_view rest(literal, SIZE - 1);
        while (!rest.empty()) {
            bytes[length++] = ByteOfCharacter(TakeUtf8Character(rest).value()).value();
        }
    }
};

template <DosLiteral LITERAL>
inline constexpr auto STORED_LITERAL = LITERAL;

template <DosLiteral LITERAL>
consteval std::string_view operator""_dos() {
    return {STORED_LITERAL<LITERAL>.bytes.data(), LITERAL.length};
}

consteval char operator""_dos(char32_t character) {
    return ByteOfCharacter(character).value();
}

}  // namespace zeilwerk
