// The numbered files that a split leaves in the current directory and a join reads: their names,
// and the screen that explains them and asks for their kind.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/display.h"
#include "utilities/file_splitter.h"

namespace zeilwerk {

struct PartFiles {
    std::string_view prefix;
    std::string_view joinedName;
    std::string_view overwriteWarning;
    std::string_view notFoundMessage;

    /// "ASC.012" for 12.
    std::string Name(int partNumber) const;

    /// The names of the parts from 1 to this one.
    std::vector<std::string> NamesUpTo(int lastPart) const;
};

const PartFiles& PartFilesOf(SplitKind kind);

/// Offers the kinds, and leaves the cursor where the next message goes. Nothing for any other key.
std::optional<SplitKind> AskSplitKind(std::initializer_list<ScreenText> offers);

}  // namespace zeilwerk
