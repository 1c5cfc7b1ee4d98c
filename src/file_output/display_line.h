// A line of any file as the text viewer shows and searches it.
#pragma once

#include <array>
#include <string_view>

#include "platform/screen.h"
#include "text/code_page.h"

namespace zeilwerk {

/// The symbol for a code that a screen would act on; any other byte, and TAB, as it is.
constexpr char DisplayedByte(char byte) {
    if (byte == FORM_FEED) {
        return U'▄'_dos;
    }
    return byte == '\0' || Contains("\a\n\v\r\x1C\x1D\x1E\x1F", byte) ? U'∙'_dos : byte;
}

using DisplayRow = std::array<char, SCREEN_COLUMNS>;

/// The line with those symbols and with its TABs expanded, as far as it fits into `row`.
std::string_view SanitizeDisplayLine(std::string_view line, DisplayRow& row);

}  // namespace zeilwerk
