// Runs the rows whose names contain the argument, each side in turn, and prints the medians. Each
// row's output is checked once. The exit code is 1 when a row misses its figures or its output, and
// 2 when no row's name contains the argument, which names the rows: a run that measured nothing
// never passes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "measurement.h"
#include "row.h"

namespace zeilwerk::bench {

// The list is a local static, built at the first call, so row objects in other files can add to it
// during static initialization, whichever of them is constructed first.
std::vector<Row>& AllRows() {
    static std::vector<Row> rows;
    return rows;
}

Rows::Rows(std::initializer_list<Row> rows) {
    AllRows().insert(AllRows().end(), rows);
}

namespace {

namespace fs = std::filesystem;

// Odd, so that the median is a value that was measured: index 3 of the 7 sorted ones.
constexpr int ROUNDS = 7;
constexpr int MISTAKE = 2;  ///< in the argument, so nothing was measured
const char* const WORK_DIRECTORY = PROGRAM_DIRECTORY "/bench-work";

// Inputs lie in the work directory and are reused by name, so rows that share a file name must
// generate the same bytes. Afterwards the current directory is "run", where the command finds its
// inputs and its macro.
void EnterFreshDirectory(const Row& row) {
    fs::current_path(WORK_DIRECTORY);
    fs::remove_all("run");
    fs::create_directory("run");
    for (const Input& input : row.inputs) {
        if (!fs::exists(input.name)) {
            RunApart([&input] {
                // The stream is local to this function, so it is flushed and closed before the
                // child leaves through _exit.
                std::ofstream file(input.name, std::ios::binary);
                input.generate(file);
            });
        }
        // A hard link spares copying 32 MB before each run, but a command that changed an input in
        // place would change it for later runs too.
        fs::create_hard_link(input.name, "run/" + input.name);
    }
    fs::current_path("run");
    std::ofstream macro("BENCH.DAT", std::ios::binary);
    macro << "VERSION 6.2\r\n";
    for (const std::string& answer : row.answers) {
        macro << answer << "\r\n";
    }
}

// A nonzero exit code ends the whole benchmark. That leaves the run directory in place for a look,
// as the final clean-up in RunRows is not reached.
Measurement Run(const Row& row, const std::string& command, bool onTerminal) {
    EnterFreshDirectory(row);
    const Measurement result = Measure(command, onTerminal);
    if (result.exitCode != 0) {
        std::cerr << row.name << ": `" << command << "` failed; see " << fs::current_path() << '\n';
        std::exit(EXIT_FAILURE);
    }
    return result;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The files that a row's output names, in the order of their names.
std::vector<std::string> OutputFiles(const std::string& output) {
    if (!output.ends_with('*')) {
        return {output};
    }
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string_view(output).substr(0, output.size() - 1))) {
            files.push_back(name);
        }
    }
    // A directory is listed in no particular order, but the digest over several files depends on
    // it.
    std::ranges::sort(files);
    return files;
}

/// Run in the directory of our run: empty if its output is right, else what is wrong.
std::string CheckOutput(const Row& row) {
    const std::vector<std::string> files = OutputFiles(row.output);
    // all_of holds for an empty list, so a pattern without a match needs a test of its own.
    if (files.empty() ||
        !std::ranges::all_of(files, [](const auto& file) { return fs::exists(file); })) {
        return "no " + row.output;
    }
    // Carrying the digest from file to file gives that of their concatenation, so the parts of a
    // split can be compared with one whole file.
    std::uint64_t ours = FIRST_DIGEST;
    for (const std::string& file : files) {
        ours = Digest(file, ours);
    }
    if (!row.sameAs.empty()) {
        // A separate file, because OUTPUT may be the very file under check.
        const char* const EXPECTED = "EXPECTED";
        Measure(row.sameAs, false, EXPECTED);
        return Digest(EXPECTED) == ours ? ""
                                        : row.output + " is not what `" + row.sameAs + "` gives";
    }
    if (row.digest != ours) {
        char message[100];
        std::snprintf(message, sizeof message, "%s has the digest 0x%016llX, not 0x%016llX",
                      row.output.c_str(), static_cast<unsigned long long>(ours),
                      static_cast<unsigned long long>(row.digest));
        return message;
    }
    return "";
}

/// Whether the row met its figures and its output was right.
bool Report(const Row& row) {
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    double megabytes = 0;
    std::string wrongOutput;
    for (int round = 0; round < ROUNDS; ++round) {
        const Measurement run = Run(row, row.command, row.onTerminal);
        // The check must come before the reference run, which deletes the run directory.
        if (round == 0) {
            wrongOutput = CheckOutput(row);
        }
        megabytes = std::max(megabytes, run.megabytes);
        ours.push_back(run.seconds);
        theirs.push_back(Run(row, row.reference, false).seconds);
        ratios.push_back(ours.back() / theirs.back());
    }
    // Each ratio is taken within one round, where both sides ran one after the other, so a slow
    // spell of the machine weighs less on it.
    const double ratio = Median(ratios);
    const bool missed = (row.target > 0 && ratio > row.target) ||
                        megabytes > row.memoryTargetMegabytes || !wrongOutput.empty();
    std::printf("%-40s %7.3f %7.3f %6.2f ", row.name.c_str(), Median(ours), Median(theirs), ratio);
    row.target > 0 ? std::printf("%6.1f", row.target) : std::printf("%6s", "-");
    std::printf(" %6.1f  %s%s\n", megabytes, missed ? "MISSED  " : "", row.reference.c_str());
    if (!wrongOutput.empty()) {
        std::printf("    wrong output: %s\n", wrongOutput.c_str());
    }
    if (row.keys > 0) {
        // With 80000 keys, a difference of 0.8 s gives 0.010 ms per key.
        std::printf("    %.3f ms per key\n", (Median(ours) - Median(theirs)) * 1000 / row.keys);
    }
    std::fflush(stdout);
    return !missed;
}

bool Matches(const Row& row, const std::string& filter) {
    // An empty filter is found in every name, so a call without an argument runs all rows.
    return row.name.find(filter) != std::string::npos;
}

/// Says that no row's name contains the filter, and which rows there are.
void ReportNoRow(const std::string& filter) {
    std::cerr << "no row's name contains \"" << filter << "\"; the rows are:\n";
    for (const Row& row : AllRows()) {
        std::cerr << "    " << row.name << '\n';
    }
}

bool RunRows(const std::string& filter) {
    // The child processes inherit this; in the C locale the standard tools work on bytes.
    setenv("LC_ALL", "C", 1);
    setenv("PATH", (PROGRAM_DIRECTORY ":" + std::string(std::getenv("PATH"))).c_str(), 1);
    fs::remove_all(WORK_DIRECTORY);
    fs::create_directory(WORK_DIRECTORY);
    std::printf("%-40s %7s %7s %6s %6s %6s  %s\n", "", "ours/s", "ref/s", "ratio", "target", "MB",
                "reference");
    bool allMet = true;
    for (const Row& row : AllRows()) {
        if (Matches(row, filter)) {
            // Report stands first so that a row still runs after an earlier one has missed.
            allMet = Report(row) && allMet;
        }
    }
    fs::remove_all(WORK_DIRECTORY);
    return allMet;
}

int Main(int argc, char* argv[]) {
    if (argc > 2) {
        std::cerr << "usage: zeilwerk_bench [PART_OF_A_ROW_NAME]\n";
        return MISTAKE;
    }
    const std::string filter = argc > 1 ? argv[1] : "";
    if (std::ranges::none_of(AllRows(),
                             [&filter](const Row& row) { return Matches(row, filter); })) {
        ReportNoRow(filter);
        return MISTAKE;
    }
    return RunRows(filter) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zeilwerk::bench

int main(int argc, char* argv[]) {
    return zeilwerk::bench::Main(argc, argv);
}
