#include "terminal_check.h"

#include "text/code_page.h"

namespace zeilwerk::fuzz {

// Takes one control sequence or one character at a time off the front, and stops at the first that
// is not expected.
bool HasRawControlCode(std::string_view output) {
    constexpr std::string_view INTRODUCER = "\x1B[";
    constexpr std::string_view LEAVE_ALTERNATE_SCREEN = "\x1B[?1049l";
    bool plainText = false;  // only the text left at the end has line ends
    while (!output.empty()) {
        if (output.starts_with(INTRODUCER)) {
            plainText = output.starts_with(LEAVE_ALTERNATE_SCREEN);
            const std::size_t last = output.find_first_not_of("0123456789;? ", INTRODUCER.size());
            // "\x1B[12;40H" passes, since H follows the parameters; a sequence cut off before its
            // final letter does not.
            if (last == std::string_view::npos || !Contains("HJhlmq", output[last])) {
                return true;
            }
            output.remove_prefix(last + 1);
            continue;
        }
        const char32_t character = TakeUtf8Character(output).value_or(0);
        // The bell counts only before the alternate screen is left, line ends only after.
        const bool own = plainText ? character == CR || character == LF : character == '\a';
        if (!own && GLYPHS.find(character) == std::u32string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace zeilwerk::fuzz
