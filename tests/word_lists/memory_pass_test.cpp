#include "word_lists/memory_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "text/letter_case.h"

namespace zeilwerk {
namespace {

using Lines = std::vector<std::string>;

class LinesInMemory final : public LineSource {
public:
    explicit LinesInMemory(const Lines& lines) : lines_(lines) {}

    std::optional<std::string_view> ReadLine() override {
        if (next_ == lines_.size()) {
            return std::nullopt;
        }
        return lines_[next_++];
    }

private:
    const Lines& lines_;
    std::size_t next_ = 0;
};

/// One pass as the work files on disk take it: the ascending runs dealt to the files in turn, then
/// group after group of runs, one from each file that has lines left, merged; of equal lines the
/// one from the file with the lower number comes first.
Lines PassOnDisk(const Lines& lines, bool caseSensitive) {
    Lines keys;
    for (const std::string& line : lines) {
        keys.push_back(caseSensitive ? line : ToUpper(line));
    }
    std::vector<std::vector<std::size_t>> files(MERGE_FILE_COUNT);  // the numbers of their lines
    for (std::size_t line = 0, run = 0; line < lines.size(); ++line) {
        run += line > 0 && keys[line] < keys[line - 1] ? 1 : 0;
        files[run % MERGE_FILE_COUNT].push_back(line);
    }
    std::vector<std::size_t> next(MERGE_FILE_COUNT, 0);
    const auto waiting = [&](std::size_t file) -> const std::string& {
        return keys[files[file][next[file]]];
    };
    Lines merged;
    while (true) {
        std::vector<std::size_t> group;  // in the order of the files
        for (std::size_t file = 0; file < MERGE_FILE_COUNT; ++file) {
            if (next[file] < files[file].size()) {
                group.push_back(file);
            }
        }
        if (group.empty()) {
            return merged;
        }
        while (!group.empty()) {
            const auto first = std::ranges::min_element(group, {}, waiting);
            const std::size_t taken = files[*first][next[*first]++];
            merged.push_back(lines[taken]);
            if (next[*first] == files[*first].size() || waiting(*first) < keys[taken]) {
                group.erase(first);
            }
        }
    }
}

Lines LinesOf(LineSource& source) {
    Lines lines;
    while (const std::optional<std::string_view> line = source.ReadLine()) {
        lines.emplace_back(*line);
    }
    return lines;
}

// A pass in memory hands out what the pass on disk would write, line for line, and a chain of them
// what so many passes would. The passes behind a chain put right much of what order it gets wrong,
// so its own order is looked at here. Lines agree up to every place from two bytes before the edge
// of the eight bytes that decide as one number to two behind it, and differ there by odd bytes or
// only in case; the longest lines come in one run and in as many runs as they are; and runs short
// and long reach all eight queues, and again.
TEST(MemoryPassTest, MergesItsRunsAsThePassOnDisk) {
    constexpr std::size_t HEAD = 8;
    constexpr std::string_view ODD_BYTES = "\n\r aA\x84\x8E\xFF";
    const std::string common = "kaPitel 12";
    Lines kinds;
    for (std::size_t agreeing = HEAD - 2; agreeing <= HEAD + 2; ++agreeing) {
        kinds.push_back(common.substr(0, agreeing));
        for (const char odd : ODD_BYTES) {
            kinds.push_back(common.substr(0, agreeing) + odd + "x");
            kinds.push_back(ToUpper(common.substr(0, agreeing)) + odd + "x");
        }
    }
    Lines longest;
    for (const char odd : ODD_BYTES) {
        longest.push_back(std::string(MAX_TEXT_LENGTH - 2, 'y') + odd + 'z');
    }
    std::ranges::sort(longest);
    std::minstd_rand random;
    Lines lines = longest;
    for (const std::size_t runLength : {1, 2, 5, 40}) {
        for (int run = 0; run < 20; ++run) {
            Lines ascending(runLength);
            for (std::string& line : ascending) {
                line = kinds[random() % kinds.size()];
            }
            std::ranges::sort(ascending);
            lines.insert(lines.end(), ascending.begin(), ascending.end());
        }
    }
    lines.insert(lines.end(), longest.rbegin(), longest.rend());
    for (const bool caseSensitive : {true, false}) {
        Lines expected = lines;
        for (const std::size_t passCount : {1, 2, 3}) {
            expected = PassOnDisk(expected, caseSensitive);
            PassMemory memory(std::size_t{16} * 1024 * 1024);
            LinesInMemory input(lines);
            std::deque<MemoryPass> passes;
            while (passes.size() < passCount) {
                passes.emplace_back(
                    passes.empty() ? static_cast<LineSource&>(input) : passes.back(), caseSensitive,
                    memory);
            }
            EXPECT_TRUE(LinesOf(passes.back()) == expected) << passCount << caseSensitive;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
