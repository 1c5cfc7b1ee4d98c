#include "word_lists/merge_sort.h"

#include <array>
#include <deque>
#include <optional>

#include "dialogue/progress.h"
#include "platform/file_writer.h"
#include "word_lists/memory_pass.h"
#include "word_lists/run_merge.h"
#include "word_lists/run_reader.h"
#include "word_lists/sorted_run.h"

namespace zeilwerk {
namespace {

constexpr std::array<std::string_view, MERGE_FILE_COUNT> WORK_FILE_NAMES = {
    "WSORT.$1", "WSORT.$2", "WSORT.$3", "WSORT.$4", "WSORT.$5", "WSORT.$6", "WSORT.$7", "WSORT.$8",
};

/// How many passes in memory a chain starts with; it loses those that do not fit.
constexpr std::size_t MOST_PASSES_IN_MEMORY = 6;

std::deque<FileWriter> CreateWorkFiles() {
    std::deque<FileWriter> workFiles;
    for (const std::string_view name : WORK_FILE_NAMES) {
        workFiles.emplace_back(FreeChannel(), name);
    }
    return workFiles;
}

/// Deals the runs of the lines to the work files in turn.
void DistributeRuns(LineSource& lines, bool caseSensitive, Progress& progress) {
    RunReader file(lines, caseSensitive);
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

/// Which passes of a chain to keep when its memory ran out: those before the one that held most.
std::size_t PassesThatFit(const std::deque<MemoryPass>& passes, const PassMemory& memory) {
    std::size_t largest = passes.size();  // the one being built, if it held most
    std::size_t mostHeld = memory.used;
    for (const MemoryPass& pass : passes) {
        mostHeld -= pass.MemoryHeld();
    }
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        if (passes[pass].MemoryHeld() >= mostHeld) {
            largest = pass;
            mostHeld = passes[pass].MemoryHeld();
        }
    }
    return largest;
}

/// Deals the runs of the file to the work files after as many passes in memory as fit. A chain
/// that stops has written only the work files, so it starts again: shorter if its memory ran out,
/// without passes in memory if a line ends in an LF.
void DistributeAfterPassesInMemory(std::string_view fileName, bool caseSensitive,
                                   std::size_t memory, Progress& progress) {
    for (std::size_t passCount = MOST_PASSES_IN_MEMORY;;) {
        FileLines file(fileName);
        PassMemory passMemory{memory};
        std::deque<MemoryPass> passes;
        const auto lastLines = [&]() -> LineSource& {
            return passes.empty() ? static_cast<LineSource&>(file) : passes.back();
        };
        while (passes.size() < passCount && !passMemory.HasStopped()) {
            passes.emplace_back(lastLines(), caseSensitive, passMemory);
        }
        if (passMemory.HasStopped()) {
            passes.pop_back();  // the chain stopped while it was built; it counts as unbuilt
        } else {
            DistributeRuns(lastLines(), caseSensitive, progress);
        }
        switch (passMemory.stop) {
        case ChainStop::None:
            return;
        case ChainStop::MemoryFull:
            passCount = PassesThatFit(passes, passMemory);
            break;
        case ChainStop::LineEndsInLf:
            passCount = 0;
            break;
        }
    }
}

/// Writes the file anew from the work files; returns how many groups that took.
Count MergeRuns(std::string_view fileName, bool caseSensitive, Progress& progress) {
    std::deque<FileLines> lines;
    std::deque<RunReader> workFiles;
    for (const std::string_view name : WORK_FILE_NAMES) {
        workFiles.emplace_back(lines.emplace_back(name), caseSensitive);
    }
    FileWriter file(FreeChannel(), fileName);
    RunMerge merge(workFiles);
    while (const std::optional<std::string_view> line = merge.NextLine()) {
        file.WriteLine(*line);
        progress.Step();
    }
    file.Close();
    return merge.GroupCount();
}

}  // namespace

std::vector<std::string> FilesWrittenBySort(std::string_view fileName) {
    std::vector<std::string> names(WORK_FILE_NAMES.begin(), WORK_FILE_NAMES.end());
    names.emplace_back(fileName);
    return names;
}

void MergeSortFile(std::string_view fileName, bool caseSensitive, SortMemory memory) {
    RequireSafeOutputs(FilesWrittenBySort(fileName));
    Progress progress;
    if (!caseSensitive || !DistributeSortedRuns(fileName, memory.run, progress)) {
        DistributeAfterPassesInMemory(fileName, caseSensitive, memory.passes, progress);
    }
    while (MergeRuns(fileName, caseSensitive, progress) > 1) {
        FileLines file(fileName);
        DistributeRuns(file, caseSensitive, progress);
    }
    for (const std::string_view name : WORK_FILE_NAMES) {
        DeleteFile(name);
    }
}

}  // namespace zeilwerk
