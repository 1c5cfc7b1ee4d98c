// The external line sort: a balanced eight-way merge of ascending runs through work files in the
// current directory. It holds a fixed amount of memory, however long the file is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeilwerk {

/// The file to be sorted and the work files: everything that a sort writes.
std::vector<std::string> FilesWrittenBySort(std::string_view fileName);

/// The memory that the sort holds lines in.
struct SortMemory {
    /// For a run of lines that the sort by bytes puts in order before the merge.
    std::size_t run = 8 * 1024 * 1024;

    /// For the lines of the early passes of the merge, which run in memory.
    std::size_t passes = 8 * 1024 * 1024;

    /// Whether the last two passes may run as one, where the work files hold few runs.
    bool lastPassesAtOnce = true;
};

/// Sorts the lines of a closed file in place, by their bytes or by those of their capitals. Lines
/// that compare equal come in the order in which the merge meets them, which is not that of the
/// file. Error 55, before a byte changes, if a work file is an input or the file itself.
void MergeSortFile(std::string_view fileName, bool caseSensitive, SortMemory memory = {});

}  // namespace zeilwerk
