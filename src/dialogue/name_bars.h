// The coloured bars at the foot of the file dialogues that recall the names last used.
#pragma once

#include <string_view>

namespace zeilwerk {

struct NameBar {
    int row;
    int column;
    std::string_view label;
    std::string_view ending;
};

/// Prints a name in capitals, in reverse between its label and its ending.
void PrintNameBar(const NameBar& bar, std::string_view name);

/// Shows the last copy and the last source before a new source is chosen, and keeps that last
/// source in `auxFileName`.
void RecallLastNames();

}  // namespace zeilwerk
