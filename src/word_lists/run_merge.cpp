#include "word_lists/run_merge.h"

#include <utility>

namespace zeilwerk {

std::optional<std::string_view> RunMerge::NextLine() {
    if (firstHandedOut_) {
        firstHandedOut_ = false;
        if (group_.front().file->AdvanceInRun()) {
            PutFirstInPlace();
        } else {
            group_.erase(group_.begin());
        }
    }
    groupBegan_ = group_.empty();
    if (groupBegan_) {
        if (!FormGroup()) {
            return std::nullopt;
        }
        ++groupCount_;
    }
    firstHandedOut_ = true;
    return group_.front().file->WaitingLine();
}

// Moves the first member, whose line is new, back to its place among the others, which are in
// order.
void RunMerge::PutFirstInPlace() {
    const Member first{group_.front().file->Waiting().head, group_.front().file,
                       group_.front().number};
    std::size_t at = 1;
    for (; at < group_.size() && group_[at].GoesBefore(first); ++at) {
        group_[at - 1] = group_[at];
    }
    group_[at - 1] = first;
}

// Fills the group with the files that have lines left, in order; false if there are none.
bool RunMerge::FormGroup() {
    for (std::size_t number = 0; number < MERGE_FILE_COUNT; ++number) {
        if (!workFiles_[number].IsExhausted()) {
            group_.insert(group_.begin(), {0, &workFiles_[number], number});
            PutFirstInPlace();
        }
    }
    return !group_.empty();
}

}  // namespace zeilwerk
