#include "word_lists/merge_sort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/progress.h"
#include "platform/file_writer.h"
#include "word_lists/memory_pass.h"
#include "word_lists/run_merge.h"
#include "word_lists/run_reader.h"
#include "word_lists/sorted_run.h"
#include "word_lists/waiting_lines.h"

namespace zeilwerk {
namespace {

constexpr std::array<std::string_view, MERGE_FILE_COUNT> WORK_FILE_NAMES = {
    "WSORT.$1", "WSORT.$2", "WSORT.$3", "WSORT.$4", "WSORT.$5", "WSORT.$6", "WSORT.$7", "WSORT.$8",
};

/// The most passes in memory that a chain starts with.
constexpr std::size_t MOST_PASSES_IN_MEMORY = 6;

/// At how many places, and from how much of the file there, the sort looks how long its runs are.
constexpr Count SAMPLE_PLACES = 4;
constexpr Count SAMPLE_BYTES = 64 * 1024;

/// What a pass in memory holds of each byte of its input's runs: the lines of eight of them and
/// what keeps them in order, with room to spare.
constexpr std::size_t MEMORY_PER_RUN_BYTE = 3;

std::deque<FileWriter> CreateWorkFiles() {
    std::deque<FileWriter> workFiles;
    for (const std::string_view name : WORK_FILE_NAMES) {
        workFiles.emplace_back(FreeChannel(), name);
    }
    return workFiles;
}

/// The most groups that the last two passes merge side by side, each with a reader for every work
/// file: as many as the pass after a merge deals to work files of their own. A ninth would go to
/// the first work file again, and join the first group there where it does not begin below its end.
constexpr std::size_t MOST_GROUPS_AT_ONCE = 8;

/// Where the ascending runs of each work file begin, as a pass reads them: a run dealt to a file
/// joins the one before it there unless it begins below that one's last line. Known only while no
/// file holds more runs than the groups merged at once, and no line ends in an LF, which the file
/// would not give back as it was written.
class RunStarts {
public:
    explicit RunStarts(bool caseSensitive) : key_(caseSensitive) {}

    bool AreKnown() const { return known_; }

    /// A line written to a work file, perhaps the first of a run dealt to it.
    void Written(std::size_t file, const SortLine& line, bool beginsDealtRun) {
        if (!known_) {
            return;
        }
        if (line.text.ends_with(LF)) {
            known_ = false;
            return;
        }
        if (beginsDealtRun &&
            (sizes_[file] == 0 ||
             std::is_lt(key_.Compare(line.head, line.text, lastHeads_[file], lastLines_[file])))) {
            if (starts_[file].size() == MOST_GROUPS_AT_ONCE) {
                known_ = false;
                return;
            }
            starts_[file].push_back(sizes_[file]);
        }
        sizes_[file] += static_cast<Count>(line.text.size() + LINE_END.size());
    }

    /// The last line of a run dealt to a work file.
    void RunEnded(std::size_t file, const SortLine& line) {
        if (known_) {
            lastLines_[file] = line.text;
            lastHeads_[file] = line.head;
        }
    }

    /// As many groups as the most runs that a file holds.
    std::size_t GroupCount() const {
        return std::ranges::max(starts_, {}, &std::vector<Count>::size).size();
    }

    /// Where the run of a group in a file begins and ends; nowhere if the file has no run left.
    Count Begin(std::size_t file, std::size_t group) const {
        return group < starts_[file].size() ? starts_[file][group] : sizes_[file];
    }
    Count End(std::size_t file, std::size_t group) const { return Begin(file, group + 1); }

private:
    LineKey key_;
    bool known_ = true;
    std::array<std::vector<Count>, MERGE_FILE_COUNT> starts_;
    std::array<Count, MERGE_FILE_COUNT> sizes_{};
    std::array<std::string, MERGE_FILE_COUNT> lastLines_;
    std::array<std::uint64_t, MERGE_FILE_COUNT> lastHeads_{};
};

/// Deals the runs of the lines to the work files in turn.
RunStarts DistributeRuns(LineSource& lines, bool caseSensitive, Progress& progress) {
    RunReader file(lines, caseSensitive);
    std::deque<FileWriter> workFiles = CreateWorkFiles();
    RunStarts starts(caseSensitive);
    for (std::size_t run = 0; !file.IsExhausted(); ++run) {
        const std::size_t number = run % MERGE_FILE_COUNT;
        bool beginsRun = true;
        do {
            workFiles[number].WriteLine(file.WaitingLine());
            starts.Written(number, file.Waiting(), beginsRun);
            beginsRun = false;
            progress.Step();
        } while (file.AdvanceInRun());
        starts.RunEnded(number, file.PreviousLine());
    }
    for (FileWriter& workFile : workFiles) {
        workFile.Close();
    }
    return starts;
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

/// How long the runs of a file are, in bytes, at the place of a few where they are longest.
double LongestRunBytes(std::string_view fileName, bool caseSensitive) {
    double longest = 0;
    for (Count place = 0; place < SAMPLE_PLACES; ++place) {
        FileLines file(fileName);
        const Count begin = file.Size() / SAMPLE_PLACES * place;
        file.Seek(begin);
        RunReader lines(file, caseSensitive);
        Count runs = 1;
        while (!lines.IsExhausted() && file.Offset() - begin < SAMPLE_BYTES) {
            runs += lines.AdvanceInRun() ? 0 : 1;
        }
        longest = std::max(longest,
                           static_cast<double>(file.Offset() - begin) / static_cast<double>(runs));
    }
    return std::max(longest, 1.0);
}

/// How many passes in memory a chain starts with. Each pass makes the runs up to eight times as
/// long, and holds about eight runs of its input at a time; a glance at a few places of the file
/// tells how long the runs are. The last two passes run at once from the work files, so the chain
/// leaves them out.
std::size_t PassesToTry(std::string_view fileName, bool caseSensitive, std::size_t memory) {
    const double runBytes = LongestRunBytes(fileName, caseSensitive);
    std::size_t passes = 0;
    for (double runsLeft = static_cast<double>(FileLines(fileName).Size()) / runBytes; runsLeft > 1;
         runsLeft /= MERGE_FILE_COUNT) {
        ++passes;
    }
    std::size_t chain = std::min(passes > 2 ? passes - 2 : 0, MOST_PASSES_IN_MEMORY);
    const auto held = [&](std::size_t pass) {
        return MEMORY_PER_RUN_BYTE * runBytes * std::pow(MERGE_FILE_COUNT, pass);
    };
    while (chain > 0 && held(chain) > static_cast<double>(memory)) {
        --chain;
    }
    return chain;
}

/// Which passes of a chain to keep when its memory ran out: those before the one that held most.
std::size_t PassesThatFit(const std::deque<MemoryPass>& passes) {
    return static_cast<std::size_t>(std::ranges::max_element(passes, {}, &MemoryPass::MemoryHeld) -
                                    passes.begin());
}

/// Deals the runs of the file to the work files after as many passes in memory as fit. A chain
/// that stops has written only the work files, so it starts again: shorter if its memory ran out,
/// without passes in memory if a line ends in an LF.
RunStarts DistributeAfterPassesInMemory(std::string_view fileName, bool caseSensitive,
                                        std::size_t memory, Progress& progress) {
    for (std::size_t passCount = PassesToTry(fileName, caseSensitive, memory);;) {
        FileLines file(fileName);
        PassMemory passMemory(memory);
        std::deque<MemoryPass> passes;
        const auto lastLines = [&]() -> LineSource& {
            return passes.empty() ? static_cast<LineSource&>(file) : passes.back();
        };
        while (passes.size() < passCount && !passMemory.HasStopped()) {
            passes.emplace_back(lastLines(), caseSensitive, passMemory);
        }
        std::optional<RunStarts> starts;
        if (!passMemory.HasStopped()) {  // else it stopped while it was built
            starts = DistributeRuns(lastLines(), caseSensitive, progress);
        }
        switch (passMemory.Stop()) {
        case ChainStop::None:
            return *starts;
        case ChainStop::MemoryFull:
            passCount = PassesThatFit(passes);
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
    RunMerge merge(workFiles, caseSensitive);
    while (const std::optional<std::string_view> line = merge.NextLine()) {
        file.WriteLine(*line);
        progress.Step();
    }
    file.Close();
    return merge.GroupCount();
}

/// Writes the file anew from work files whose runs are few and known, as the merge of their groups
/// and one more pass would: that pass takes each group as a run of its own, so it merges them all
/// in one, and of equal lines that of the earlier group comes first. Here the groups are merged
/// side by side, each from its own places in the work files, and their lines go straight into
/// the file.
void MergeLastPasses(std::string_view fileName, bool caseSensitive, const RunStarts& starts,
                     Progress& progress) {
    std::deque<FileLines> lines;
    std::deque<std::deque<RunReader>> runs;
    std::deque<RunMerge> groups;
    for (std::size_t group = 0; group < starts.GroupCount(); ++group) {
        std::deque<RunReader>& workFiles = runs.emplace_back();
        for (std::size_t number = 0; number < MERGE_FILE_COUNT; ++number) {
            workFiles.emplace_back(
                lines.emplace_back(WORK_FILE_NAMES[number], starts.Begin(number, group),
                                   starts.End(number, group)),
                caseSensitive);
        }
        groups.emplace_back(workFiles, caseSensitive);
    }
    WaitingLines<RunMerge> waiting(caseSensitive);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (const SortLine* const line = groups[group].NextSortLine()) {
            waiting.Add(groups[group], group, *line);
        }
    }
    FileWriter file(FreeChannel(), fileName);
    while (!waiting.IsEmpty()) {
        file.WriteLine(waiting.FirstLine().text);
        progress.Step();
        if (const SortLine* const line = waiting.FirstSource().NextSortLine()) {
            waiting.FirstMovedOn(*line);
        } else {
            waiting.DropFirst();
        }
    }
    file.Close();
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
    std::optional<RunStarts> starts;
    if (!caseSensitive || !DistributeSortedRuns(fileName, memory.run, progress)) {
        starts = DistributeAfterPassesInMemory(fileName, caseSensitive, memory.passes, progress);
    }
    while (true) {
        if (memory.lastPassesAtOnce && starts && starts->AreKnown()) {
            MergeLastPasses(fileName, caseSensitive, *starts, progress);
            break;
        }
        if (MergeRuns(fileName, caseSensitive, progress) <= 1) {
            break;
        }
        FileLines file(fileName);
        starts = DistributeRuns(file, caseSensitive, progress);
    }
    for (const std::string_view name : WORK_FILE_NAMES) {
        DeleteFile(name);
    }
}

}  // namespace zeilwerk
