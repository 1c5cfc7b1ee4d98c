// A row of the benchmark: a whole run of one of our programs against a standard tool on the same
// input. Each folder of tools has a file of rows.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace zeilwerk::bench {

using Answers = std::vector<std::string>;

inline Answers Concatenated(std::initializer_list<Answers> steps) {
    Answers answers;
    for (const Answers& step : steps) {
        answers.insert(answers.end(), step.begin(), step.end());
    }
    return answers;
}

/// A generated file. It is written once, and linked into the fresh directory of each run.
struct Input {
    std::string name;
    std::function<void(std::ostream&)> generate;
};

struct Row {
    std::string name;
    std::vector<Input> inputs;

    /// The macro that is replayed, from the main menu to the end of the program.
    Answers answers;

    /// The shell command that is measured. Its output goes to a file.
    std::string command = "zeilwmak @BENCH.DAT";
    bool onTerminal = false;

    /// The shell command that it is measured against, and the highest ratio wanted; 0 for none.
    std::string reference;
    double target = 0;
    int memoryTargetMegabytes = 16;

    /// If set, the difference between the two times is also reported, divided by this many keys.
    int keys = 0;

    /// What our run leaves, to be checked: a file, a pattern such as "ASC.*" for the files that
    /// match it in the order of their names, or OUTPUT for what the program printed.
    std::string output = "NEU.ASC";

    /// A shell command whose standard output must be the same bytes. Where no standard tool gives
    /// them, `digest` is that of the output as the program gave it when it was trusted.
    std::string sameAs;
    std::uint64_t digest = 0;
};

/// Adds rows to the benchmark: `const Rows ROWS{{...}, {...}};`
struct Rows {
    Rows(std::initializer_list<Row> rows);
};

std::vector<Row>& AllRows();

}  // namespace zeilwerk::bench
