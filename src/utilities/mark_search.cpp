/*
 * Joins each block to the bytes held back from the one before, so that a mark cut by a block
 * boundary is still found.
 */
#include "utilities/mark_search.h"

#include <algorithm>
#include <cstddef>

namespace zeilwerk {

void MarkSearch::Take(std::string_view block) {
    window_ += block;
    std::string_view rest = window_;
    while (true) {
        // Asked anew before each search, since OnMark may change the answer.
        const std::string_view mark = WantedMark();
        const std::size_t start = rest.find(mark);
        if (start == std::string_view::npos) {
            break;
        }
        OnData(rest.substr(0, start));
        OnMark(mark);
        rest.remove_prefix(start + mark.size());
    }
    // The last bytes may turn out to begin a mark.
    const std::size_t heldBack = std::min(rest.size(), WantedMark().size() - 1);
    OnData(rest.substr(0, rest.size() - heldBack));
    // A mark of three bytes holds back at most two.
    window_.erase(0, window_.size() - heldBack);
}

void MarkSearch::Finish() {
    OnData(window_);
}

}  // namespace zeilwerk
