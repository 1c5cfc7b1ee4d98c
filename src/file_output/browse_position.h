// Where the text viewer's page stands in a file, and how the keys move it.
#pragma once

#include <functional>
#include <utility>

#include "platform/key.h"
#include "text/bytes.h"

namespace zeilwerk {

/// A page has one line more, so that one line stays in sight when it is turned.
inline constexpr int BROWSE_PAGE_STEP = 20;

class BrowsePosition {
public:
    enum class Limit { None, Start, End };

    /// The last line is asked for only by the keys that need it, when they are pressed.
    explicit BrowsePosition(std::function<Count()> lastLine) : lastLine_(std::move(lastLine)) {}

    /// It is below 1 when the end of a short file is shown.
    Count TopLine() const { return topLine_; }

    void StartAt(Count line);

    /// Returns the limit of the file that the key has run into. Other keys move nothing.
    Limit Move(ScanCode key);

private:
    Limit PageDown();
    Limit PageUp();
    Limit LineDown();
    Limit LineUp();
    Limit ToStart();
    Limit ToEnd();

    std::function<Count()> lastLine_;
    Count topLine_ = 1;
    Count endLine_ = 1 + BROWSE_PAGE_STEP;
};

}  // namespace zeilwerk
