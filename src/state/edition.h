// Which edition is running. All programs share their code; where the macro edition differs, the
// two forms stand side by side.
#pragma once

#include <string_view>

namespace zeilwerk {

enum class Edition { Interactive, Macro };

inline Edition runningEdition = Edition::Interactive;

inline bool IsMacroEdition() {
    return runningEdition == Edition::Macro;
}

inline std::string_view Wording(std::string_view interactive, std::string_view macro) {
    return IsMacroEdition() ? macro : interactive;
}

/// The same for a row, a column or a width.
inline int ByEdition(int interactive, int macro) {
    return IsMacroEdition() ? macro : interactive;
}

}  // namespace zeilwerk
