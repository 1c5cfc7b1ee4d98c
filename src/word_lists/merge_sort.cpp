#include "word_lists/merge_sort.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <utility>

#include "dialogue/progress.h"
#include "platform/file_writer.h"
#include "word_lists/run_reader.h"
#include "word_lists/sorted_run.h"

namespace zeilwerk {
namespace {

constexpr std::size_t MERGE_FILE_COUNT = 8;
constexpr std::array<std::string_view, MERGE_FILE_COUNT> WORK_FILE_NAMES = {
    "WSORT.$1", "WSORT.$2", "WSORT.$3", "WSORT.$4", "WSORT.$5", "WSORT.$6", "WSORT.$7", "WSORT.$8",
};

/// A work file that takes part in a group.
struct Member {
    RunReader* file;
    std::size_t number;

    /// Of equal lines, the one from the file with the lower number is written first.
    bool GoesBefore(const Member& other) const {
        const std::weak_ordering order = file->CompareWith(*other.file);
        return std::is_lt(order) || (std::is_eq(order) && number < other.number);
    }
};

/// Moves the first member back to its place among the others, which are in order.
void PutFirstInPlace(std::span<Member> members) {
    for (std::size_t at = 1; at < members.size() && members[at].GoesBefore(members[at - 1]); ++at) {
        std::swap(members[at], members[at - 1]);
    }
}

std::deque<FileWriter> CreateWorkFiles() {
    std::deque<FileWriter> workFiles;
    for (const std::string_view name : WORK_FILE_NAMES) {
        workFiles.emplace_back(FreeChannel(), name);
    }
    return workFiles;
}

/// Deals the runs of the file to the work files in turn.
void DistributeRuns(std::string_view fileName, bool caseSensitive, Progress& progress) {
    RunReader file(fileName, caseSensitive);
    std::deque<FileWriter> workFiles = CreateWorkFiles();
    for (std::size_t run = 0; !file.IsExhausted(); ++run) {
        FileWriter& workFile = workFiles[run % MERGE_FILE_COUNT];
        do {
            workFile.WriteLine(file.WaitingLine());
            progress.Step();
        } while (file.AdvanceInRun());
    }
    for (FileWriter& workFile : workFiles) {
        workFile.Close();
    }
}

/// Deals runs that it sorts in memory to the work files in turn, when lines compare by their bytes
/// and so every sort leaves the same file. False if a line ends in an LF: written with CR LF, it
/// would join the line behind it when read again, and where that happens is the merge's affair.
bool DistributeSortedRuns(std::string_view fileName, std::size_t runMemory, Progress& progress) {
    LineReader file(FreeChannel(), fileName);
    std::deque<FileWriter> workFiles = CreateWorkFiles();
    SortedRun run(runMemory);
    std::size_t runNumber = 0;
    const auto writeRun = [&] {
        run.WriteInOrder(workFiles[runNumber++ % MERGE_FILE_COUNT],
                         [&progress] { progress.Step(); });
    };
    while (const std::optional<std::string_view> line = file.ReadLine()) {
        if (line->ends_with(LF)) {
            return false;
        }
        if (!run.Add(*line)) {
            writeRun();
            run.Add(*line);
        }
    }
    if (!run.IsEmpty()) {
        writeRun();
    }
    for (FileWriter& workFile : workFiles) {
        workFile.Close();
    }
    return true;
}

/// Fills the group with the files that have lines left, in order; false if there are none.
bool FormGroup(std::deque<RunReader>& workFiles, std::vector<Member>& group) {
    for (std::size_t number = 0; number < MERGE_FILE_COUNT; ++number) {
        if (!workFiles[number].IsExhausted()) {
            group.insert(group.begin(), {&workFiles[number], number});
            PutFirstInPlace(group);
        }
    }
    return !group.empty();
}

/// Writes one run of each member as a single run, which empties the group.
void MergeGroup(std::vector<Member>& group, FileWriter& file, Progress& progress) {
    while (!group.empty()) {
        RunReader& selected = *group.front().file;
        file.WriteLine(selected.WaitingLine());
        progress.Step();
        if (selected.AdvanceInRun()) {
            PutFirstInPlace(group);
        } else {
            group.erase(group.begin());
        }
    }
}

/// Writes the file anew from the work files; returns how many groups that took.
Count MergeRuns(std::string_view fileName, bool caseSensitive, Progress& progress) {
    std::deque<RunReader> workFiles;
    for (const std::string_view name : WORK_FILE_NAMES) {
        workFiles.emplace_back(name, caseSensitive);
    }
    FileWriter file(FreeChannel(), fileName);
    std::vector<Member> group;
    Count groupCount = 0;
    while (FormGroup(workFiles, group)) {
        MergeGroup(group, file, progress);
        ++groupCount;
    }
    file.Close();
    return groupCount;
}

}  // namespace

std::vector<std::string> FilesWrittenBySort(std::string_view fileName) {
    std::vector<std::string> names(WORK_FILE_NAMES.begin(), WORK_FILE_NAMES.end());
    names.emplace_back(fileName);
    return names;
}

void MergeSortFile(std::string_view fileName, bool caseSensitive, std::size_t runMemory) {
    RequireSafeOutputs(FilesWrittenBySort(fileName));
    Progress progress;
    if (!caseSensitive || !DistributeSortedRuns(fileName, runMemory, progress)) {
        DistributeRuns(fileName, caseSensitive, progress);
    }
    while (MergeRuns(fileName, caseSensitive, progress) > 1) {
        DistributeRuns(fileName, caseSensitive, progress);
    }
    for (const std::string_view name : WORK_FILE_NAMES) {
        DeleteFile(name);
    }
}

}  // namespace zeilwerk
