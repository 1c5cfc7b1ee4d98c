/*
 * Hands out the merged lines one at a time and moves a source on only at the following call, so
 * that the view handed out last stays valid until then.
 */
#include "word_lists/run_merge.h"

namespace zeilwerk {

std::optional<std::string_view> RunMerge::NextLine() {
    if (firstHandedOut_) {
        firstHandedOut_ = false;
        RunReader& file = group_.FirstSource();
        if (file.AdvanceInRun()) {
            group_.FirstMovedOn(file.Waiting());
        } else {
            // The file has ended or its waiting line begins a new run, which stays there for a
            // later group.
            group_.DropFirst();
        }
    }
    groupBegan_ = group_.IsEmpty();
    if (groupBegan_) {
        if (!FormGroup()) {
            return std::nullopt;
        }
        ++groupCount_;
    }
    firstHandedOut_ = true;
    return group_.FirstLine().text;
}

// Fills the group with the files that have lines left; false if there are none.
bool RunMerge::FormGroup() {
    for (std::size_t number = 0; number < MERGE_FILE_COUNT; ++number) {
        if (!workFiles_[number].IsExhausted()) {
            group_.Add(workFiles_[number], number, workFiles_[number].Waiting());
        }
    }
    return !group_.IsEmpty();
}

}  // namespace zeilwerk
