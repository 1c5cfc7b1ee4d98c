// The external line sort: a balanced eight-way merge of ascending runs through work files in the
// current directory. It holds a few buffers in memory, however long the file is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeilwerk {

/// The file to be sorted and the work files: everything that a sort writes.
std::vector<std::string> FilesWrittenBySort(std::string_view fileName);

/// The memory in which the sort by bytes orders a run of lines before the merge.
inline constexpr std::size_t RUN_MEMORY = 8 * 1024 * 1024;

/// Sorts the lines of a closed file in place, by their bytes or by those of their capitals. Lines
/// that compare equal come in the order in which the merge meets them, which is not that of the
/// file. Error 55, before a byte changes, if a work file is an input or the file itself.
void MergeSortFile(std::string_view fileName, bool caseSensitive,
                   std::size_t runMemory = RUN_MEMORY);

}  // namespace zeilwerk
