/*
 * Translates between UTF-8 and the bytes of the code page. Reading may lose characters, which
 * become the substitute; writing gives one character for each byte.
 */
#include "text/code_page.h"

namespace zeilwerk {
namespace {

// Three bytes are enough for every character of the code page.
void AppendUtf8(std::string& output, char32_t character) {
    const auto append = [&output](char32_t bits) { output += static_cast<char>(bits); };
    if (character < 0x80) {
        append(character);
        return;
    }
    if (character < 0x800) {
        append(0xC0U | character >> 6U);
    } else {
        // U+2502 becomes E2 94 82: 4 bits, then 6, then the last 6, which the shorter form shares.
        // In that form U+00E4 becomes C3 A4.
        append(0xE0U | character >> 12U);
        append(0x80U | (character >> 6U & 0x3FU));
    }
    append(0x80U | (character & 0x3FU));
}

}  // namespace

std::string FromUtf8(std::string_view text, char substitute) {
    std::string result;
    while (!text.empty()) {
        if (const std::optional<char32_t> character = TakeUtf8Character(text)) {
            result += ByteOfCharacter(*character).value_or(substitute);
        } else {
            // Skipping a single byte keeps the loop moving and lets reading resume at the next
            // valid character.
            result += substitute;
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string ToUtf8(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        if (Code(byte) < FIRST_NON_ASCII) {
            result += byte;
        } else {
            // Byte 255 is text here, a hard blank; AppendGlyph takes its table entry instead.
            AppendUtf8(result, Code(byte) == MAX_CODE ? NO_BREAK_SPACE : GLYPHS[Code(byte)]);
        }
    }
    return result;
}

void AppendGlyph(std::string& output, char byte) {
    AppendUtf8(output, GLYPHS[Code(byte)]);
}

}  // namespace zeilwerk
