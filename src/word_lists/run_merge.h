// The merge of a pass of the external sort: a group takes one ascending run from each work file
// that has lines left and merges them into one; groups follow each other until all runs are used.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "text/bytes.h"
#include "word_lists/run_reader.h"
#include "word_lists/waiting_lines.h"

namespace zeilwerk {

inline constexpr std::size_t MERGE_FILE_COUNT = 8;

class RunMerge {
public:
    /// The work files, in the order of their numbers, which read their lines by this key.
    RunMerge(std::deque<RunReader>& workFiles, bool caseSensitive)
        : workFiles_(workFiles), group_(caseSensitive) {}

    /// The next line of the merged groups, valid until the next call; nothing when all are merged.
    std::optional<std::string_view> NextLine();
    const SortLine* NextSortLine() { return NextLine() ? &group_.FirstLine() : nullptr; }

    /// Whether the line handed out last began a group. Within a group, no line sorts below the one
    /// before it.
    bool GroupBegan() const { return groupBegan_; }

    /// How many groups were merged so far.
    Count GroupCount() const { return groupCount_; }

private:
    bool FormGroup();

    std::deque<RunReader>& workFiles_;
    // The work files that take part in the group, with their waiting lines.
    WaitingLines<RunReader> group_;
    bool firstHandedOut_ = false;
    bool groupBegan_ = false;
    Count groupCount_ = 0;
};

}  // namespace zeilwerk
