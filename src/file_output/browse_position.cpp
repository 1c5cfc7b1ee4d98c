#include "file_output/browse_position.h"

#include <algorithm>

namespace zeilwerk {

using Limit = BrowsePosition::Limit;

void BrowsePosition::StartAt(Count line) {
    topLine_ = line;
    endLine_ = line + BROWSE_PAGE_STEP;
}

Limit BrowsePosition::Move(ScanCode key) {
    switch (key) {
    case ScanCode::PageDown:
        return PageDown();
    case ScanCode::PageUp:
        return PageUp();
    case ScanCode::Down:
        return LineDown();
    case ScanCode::Up:
        return LineUp();
    case ScanCode::Home:
        return ToStart();
    case ScanCode::End:
        return ToEnd();
    default:
        return Limit::None;
    }
}

Limit BrowsePosition::PageDown() {
    StartAt(topLine_ + BROWSE_PAGE_STEP);
    // In a file of 100 lines, a step from 61 to 81 would end at 101, so ToEnd puts the top at 80.
    return endLine_ >= lastLine_() ? ToEnd() : Limit::None;
}

Limit BrowsePosition::PageUp() {
    StartAt(topLine_ - BROWSE_PAGE_STEP);
    if (topLine_ > 1) {
        return Limit::None;
    }
    // For a file of 15 lines this gives -5, the same top as ToEnd; for 100 lines it gives 1.
    StartAt(std::min<Count>(1, lastLine_() - BROWSE_PAGE_STEP));
    return Limit::Start;
}

Limit BrowsePosition::LineDown() {
    if (endLine_ < lastLine_()) {
        StartAt(topLine_ + 1);
    }
    return endLine_ == lastLine_() ? Limit::End : Limit::None;
}

Limit BrowsePosition::LineUp() {
    if (topLine_ > 1) {
        StartAt(topLine_ - 1);
    }
    return topLine_ == 1 ? Limit::Start : Limit::None;
}

Limit BrowsePosition::ToStart() {
    StartAt(1);
    // Keeps the end inside a short file: with 15 lines it becomes 15, and LineDown then reports
    // the end without moving.
    endLine_ = std::min(endLine_, lastLine_());
    return Limit::Start;
}

Limit BrowsePosition::ToEnd() {
    StartAt(lastLine_() - BROWSE_PAGE_STEP);
    return Limit::End;
}

}  // namespace zeilwerk
