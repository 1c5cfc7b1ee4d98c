// usage: zeilwerk_fuzz macros|keys SECONDS [FIRST_SEED]
//        zeilwerk_fuzz compare BEFORE_DIR AFTER_DIR SECONDS [FIRST_SEED]
// Runs trials with one seed after another. A seed always gives the same trial, so 0 seconds and
// its seed repeat a fault, and leave its files in the scratch directory. Fuzzing ends with 0 where
// no trial found a fault and 1 where one did; a comparison ends with 0 where the builds are alike,
// 1 where they differ, and 2 where it cannot run them. Either ends with 2, saying why, where its
// arguments are wrong or a file it needs cannot be made or read, such as its scratch directory in
// the current one.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "build_comparison.h"
#include "damage.h"

namespace zeilwerk::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<Script> RecordedMacros(const fs::path& scratch) {
    std::vector<Script> macros;
    for (const ToolRun& run : ToolRuns(Edition::Macro)) {
        if (const std::string fault = Run({Edition::Macro, "", run.keys, SampleFiles()}, scratch);
            !fault.empty()) {
            std::cerr << run.name << ": " << fault << '\n';
            std::exit(EXIT_FAILURE);
        }
        macros.push_back(AnswersIn(ContentsOf("MAKRO_1.DAT")));
    }
    return macros;
}

std::vector<Script> KeyScripts(Edition edition) {
    std::vector<Script> scripts;
    for (const ToolRun& run : ToolRuns(edition)) {
        Script& script = scripts.emplace_back();
        for (const char key : run.keys) {
            script.push_back({key});
        }
    }
    return scripts;
}

int Fuzz(const std::string& target, std::chrono::seconds duration, unsigned firstSeed) {
    const fs::path scratch = fs::absolute("fuzz-" + target + '-' + std::to_string(firstSeed));
    const std::vector<Script> macros = RecordedMacros(scratch);
    const std::vector<Script> interactive = KeyScripts(Edition::Interactive);
    const std::vector<Script> recording = KeyScripts(Edition::Macro);
    const auto end = std::chrono::steady_clock::now() + duration;
    unsigned seed = firstSeed;
    int faults = 0;
    do {
        Damage damage(seed);
        const Trial trial = target == "macros" ? damage.OfMacro(macros)
                            : seed % 5 == 0    ? damage.OfKeys(recording, Edition::Macro)
                                               : damage.OfKeys(interactive, Edition::Interactive);
        if (const std::string fault = Run(trial, scratch); !fault.empty()) {
            std::cout << target << ", seed " << seed << ": " << fault << std::endl;
            ++faults;
        }
        ++seed;
    } while (std::chrono::steady_clock::now() < end);
    std::cout << target << ": " << seed - firstSeed << " trials, " << faults << " faults\n";
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zeilwerk::fuzz

namespace {

/// What a mistake in the arguments ends with, as a comparison that cannot run its builds does;
/// so it never reads as a result.
constexpr int MISTAKE = 2;

const char* const USAGE =
    "usage: zeilwerk_fuzz macros|keys SECONDS [FIRST_SEED]\n"
    "       zeilwerk_fuzz compare BEFORE_DIR AFTER_DIR SECONDS [FIRST_SEED]\n";

/// About thirty years: more than any run wants, and well inside what the clock can add to now.
constexpr std::uint64_t MOST_SECONDS = 999'999'999;

class Mistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::uint64_t WholeNumber(const std::string& text, const char* name, std::uint64_t most) {
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, number);
    if (fault != std::errc() || stop != end || number > most) {
        throw Mistake(std::string(name) + " must be a whole number from 0 to " +
                      std::to_string(most) + ", not \"" + text + '"');
    }
    return number;
}

std::chrono::seconds Seconds(const std::string& text) {
    return std::chrono::seconds(WholeNumber(text, "SECONDS", MOST_SECONDS));
}

/// The first seed, where the arguments have one at this place; else 1.
unsigned FirstSeed(const std::vector<std::string>& arguments, std::size_t place) {
    return arguments.size() > place
               ? static_cast<unsigned>(WholeNumber(arguments[place], "FIRST_SEED",
                                                   std::numeric_limits<unsigned>::max()))
               : 1;
}

}  // namespace

// A large quarantine of freed memory would slow every fork.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}

int main(int argc, char* argv[]) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string mode = arguments.empty() ? "" : arguments[0];
    if (mode == "compare" && (arguments.size() == 4 || arguments.size() == 5)) {
        const std::chrono::seconds duration = Seconds(arguments[3]);
        return zeilwerk::fuzz::CompareBuilds(arguments[1], arguments[2], duration,
                                             FirstSeed(arguments, 4));
    }
    if ((mode == "macros" || mode == "keys") && (arguments.size() == 2 || arguments.size() == 3)) {
        const std::chrono::seconds duration = Seconds(arguments[1]);
        return zeilwerk::fuzz::Fuzz(mode, duration, FirstSeed(arguments, 2));
    }
    if (mode == "compare" || mode == "macros" || mode == "keys") {
        throw Mistake("wrong number of arguments for " + mode);
    }
    throw Mistake(mode.empty() ? "say what to do" : "no such mode: " + mode);
} catch (const Mistake& mistake) {
    std::cerr << "zeilwerk_fuzz: " << mistake.what() << '\n' << USAGE;
    return MISTAKE;
} catch (const std::filesystem::filesystem_error& fault) {
    std::cerr << "zeilwerk_fuzz: " << fault.what() << '\n';
    return MISTAKE;
}
