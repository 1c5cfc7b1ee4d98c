// usage: zeilwerk_fuzz macros|keys SECONDS [FIRST_SEED]
//        zeilwerk_fuzz compare BEFORE_DIR AFTER_DIR SECONDS [FIRST_SEED]
// Runs trials with one seed after another. A seed always gives the same trial, so 0 seconds and
// its seed repeat a fault, and leave its files in the scratch directory. A comparison ends with 0
// where the builds are alike, 1 where they differ, and 2 where it cannot run them.
#include <chrono>
#include <cstdlib>
#include <iostream>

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

// A large quarantine of freed memory would slow every fork.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=4";
}

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 4 && arguments[0] == "compare") {
        const int firstSeed = arguments.size() > 4 ? std::stoi(arguments[4]) : 1;
        return zeilwerk::fuzz::CompareBuilds(arguments[1], arguments[2],
                                             std::chrono::seconds(std::stoi(arguments[3])),
                                             static_cast<unsigned>(firstSeed));
    }
    if (arguments.size() < 2 || (arguments[0] != "macros" && arguments[0] != "keys")) {
        std::cerr << "usage: zeilwerk_fuzz macros|keys SECONDS [FIRST_SEED]\n"
                     "       zeilwerk_fuzz compare BEFORE_DIR AFTER_DIR SECONDS [FIRST_SEED]\n";
        return EXIT_FAILURE;
    }
    const int firstSeed = arguments.size() > 2 ? std::stoi(arguments[2]) : 1;
    return zeilwerk::fuzz::Fuzz(arguments[0], std::chrono::seconds(std::stoi(arguments[1])),
                                static_cast<unsigned>(firstSeed));
}
