// The rule of patching: which stretches of a file are text that may be replaced. It tells where
// they lie and keeps none of their bytes, so a run may have any length.
#pragma once

#include <optional>
#include <string_view>

#include "text/bytes.h"

namespace zeilwerk {

class PatchableRunFinder {
public:
    /// From one offset in the file up to another.
    struct Run {
        Count start;
        Count end;
    };

    struct Stretch {
        std::string_view bytes;
        std::optional<Run> run;
    };

    /// Searches the next bytes of the file, up to and with the one that ends a run worth offering.
    /// So a run that only the end of the file ends is never found.
    Stretch Search(std::string_view bytes);

    /// No run still to be found begins before this offset.
    Count SettledOffset() const { return runStart_; }

private:
    Count runStart_ = 0;
    Count offset_ = 0;
};

}  // namespace zeilwerk
