#include "build_comparison.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <sstream>

#include "damage.h"

namespace zeilwerk::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr unsigned PATIENCE_SECONDS = 60;
constexpr rlim_t LARGEST_FILE = 4 << 20;

struct Outcome {
    int status = 0;
    std::string screen;
    FileSet files;
};

const char* ProgramOf(Edition edition) {
    return edition == Edition::Macro ? "zeilwmak" : "zeilwerk";
}

std::vector<std::string> ArgumentsOf(const Trial& trial) {
    std::vector<std::string> arguments{ProgramOf(trial.edition)};
    std::istringstream words(trial.commandLine);
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    return arguments;
}

// The program is opened before the run is shut into its folder, and started from that handle.
[[noreturn]] void StartConfined(const fs::path& program, const Trial& trial, int screenPipe) {
    const int executable = open(program.c_str(), O_PATH | O_CLOEXEC);
    const int keys = memfd_create("keys", 0);
    if (executable < 0 || pwrite(keys, trial.keys.data(), trial.keys.size(), 0) < 0) {
        _exit(127);
    }
    dup2(keys, STDIN_FILENO);
    dup2(screenPipe, STDOUT_FILENO);
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDERR_FILENO);
    if (chroot(".") != 0 || chdir("/") != 0) {
        _exit(127);
    }
    const rlimit limit{LARGEST_FILE, LARGEST_FILE};
    setrlimit(RLIMIT_FSIZE, &limit);
    alarm(PATIENCE_SECONDS);

    const std::vector<std::string> arguments = ArgumentsOf(trial);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    char* environment[] = {nullptr};
    syscall(SYS_execveat, executable, "", argv.data(), environment, AT_EMPTY_PATH);
    _exit(127);
}

Outcome RunIn(const fs::path& scratch, const fs::path& program, const Trial& trial) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    WriteFiles(trial.files);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        std::abort();
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        StartConfined(program, trial, ends[1]);
    }
    close(ends[1]);
    Outcome outcome;
    std::array<char, 4096> bytes{};
    for (ssize_t length = 0; (length = read(ends[0], bytes.data(), bytes.size())) > 0;) {
        outcome.screen.append(bytes.data(), static_cast<std::size_t>(length));
    }
    close(ends[0]);
    waitpid(child, &outcome.status, 0);
    outcome.files = ReadFiles();
    return outcome;
}

/// The keys as a line of ASCII, cut short where they would fill screens.
std::string Printable(const std::string& bytes) {
    constexpr std::size_t MOST_SHOWN = 400;
    std::string text;
    for (const char byte : bytes.substr(0, MOST_SHOWN)) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= ' ' && code < 127 && code != '\\') {
            text += byte;
        } else {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02X", code);
            text += escape.data();
        }
    }
    return text;
}

/// What differs, in a few words; empty where nothing does.
std::string Difference(const Outcome& before, const Outcome& after) {
    std::string difference;
    if (before.status != after.status) {
        difference += " exit " + std::to_string(before.status) + "/" + std::to_string(after.status);
    }
    if (before.screen != after.screen) {
        difference += " screen";
    }
    for (const auto& [name, bytes] : before.files) {
        const auto other = after.files.find(name);
        if (other == after.files.end()) {
            difference += " only before: " + name;
        } else if (other->second != bytes) {
            difference += " file " + name;
        }
    }
    for (const auto& [name, bytes] : after.files) {
        if (!before.files.contains(name)) {
            difference += " only after: " + name;
        }
    }
    return difference;
}

/// Runs one trial through both builds; says what differed, if anything.
class Comparison {
public:
    Comparison(const fs::path& before, const fs::path& after)
        : before_(fs::absolute(before)), after_(fs::absolute(after)) {}

    void Compare(const Trial& trial, const std::string& label) {
        ++trials_;
        const char* program = ProgramOf(trial.edition);
        const Outcome old = RunIn(scratch_ / "before", before_ / program, trial);
        const Outcome now = RunIn(scratch_ / "after", after_ / program, trial);
        if (const std::string difference = Difference(old, now); !difference.empty()) {
            ++differing_;
            std::cout << label << " (" << program << "):" << difference
                      << "\n  keys: " << Printable(trial.keys) << '\n';
        }
    }

    int Report() const {
        std::cout << "compared " << trials_ << " trials, " << differing_ << " differed\n";
        return differing_;
    }

private:
    fs::path before_;
    fs::path after_;
    fs::path scratch_ = fs::absolute("compare-builds");
    int trials_ = 0;
    int differing_ = 0;
};

}  // namespace

int CompareBuilds(const fs::path& before, const fs::path& after, std::chrono::seconds duration,
                  unsigned firstSeed) {
    Comparison comparison(before, after);
    std::vector<Script> scripts[2];
    for (const Edition edition : {Edition::Interactive, Edition::Macro}) {
        for (const ToolRun& run : ToolRuns(edition)) {
            comparison.Compare({edition, "", run.keys, SampleFiles()}, run.name);
            Script& script = scripts[static_cast<int>(edition)].emplace_back();
            for (const char key : run.keys) {
                script.push_back({key});
            }
        }
    }
    const auto end = std::chrono::steady_clock::now() + duration;
    for (unsigned seed = firstSeed; std::chrono::steady_clock::now() < end; ++seed) {
        const Edition edition = seed % 5 == 0 ? Edition::Macro : Edition::Interactive;
        Damage damage(seed);
        comparison.Compare(damage.OfKeys(scripts[static_cast<int>(edition)], edition),
                           "seed " + std::to_string(seed));
    }
    return comparison.Report();
}

}  // namespace zeilwerk::fuzz
