// The merge of a pass of the external sort: a group takes one ascending run from each work file
// that has lines left and merges them into one; groups follow each other until all runs are used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "text/bytes.h"
#include "word_lists/run_reader.h"

namespace zeilwerk {

inline constexpr std::size_t MERGE_FILE_COUNT = 8;

class RunMerge {
public:
    /// The work files, in the order of their numbers.
    explicit RunMerge(std::deque<RunReader>& workFiles) : workFiles_(workFiles) {}

    /// The next line of the merged groups, valid until the next call; nothing when all are merged.
    std::optional<std::string_view> NextLine();
    const SortLine* NextSortLine() {
        return NextLine() ? &group_.front().file->Waiting() : nullptr;
    }

    /// Whether the line handed out last began a group. Within a group, no line sorts below the one
    /// before it.
    bool GroupBegan() const { return groupBegan_; }

    /// How many groups were merged so far.
    Count GroupCount() const { return groupCount_; }

private:
    /// A work file that takes part in the group, with the head of its waiting line at hand.
    struct Member {
        std::uint64_t head;
        RunReader* file;
        std::size_t number;

        /// Of equal lines, the one from the file with the lower number comes first.
        bool GoesBefore(const Member& other) const {
            if (head != other.head) {
                return head < other.head;
            }
            const std::weak_ordering order = file->CompareWith(*other.file);
            return std::is_lt(order) || (std::is_eq(order) && number < other.number);
        }
    };

    void PutFirstInPlace();
    bool FormGroup();

    std::deque<RunReader>& workFiles_;
    std::vector<Member> group_;
    bool firstHandedOut_ = false;
    bool groupBegan_ = false;
    Count groupCount_ = 0;
};

}  // namespace zeilwerk
