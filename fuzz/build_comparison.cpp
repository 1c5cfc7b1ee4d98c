/*
 * Runs each trial once per build, each build in its own scratch folder, and compares the wait
 * status, the screen output and the files left behind. The constructor of Comparison checks the
 * programs first; then CompareBuilds passes in the recorded runs unchanged, followed by damaged
 * ones until time is up. For each run a forked child confines itself and turns into the program,
 * while the parent collects output and start-up faults through two pipes. A run that cannot start
 * throws NotRunnable, which ends the whole comparison with NOT_COMPARED.
 */
#include "build_comparison.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "confinement.h"
#include "damage.h"

namespace zeilwerk::fuzz {
namespace {

namespace fs = std::filesystem;

/// Where a run cannot start, nothing that follows could be compared.
class NotRunnable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a run's start-up ends with when it cannot start the program, as a shell would.
constexpr int NOT_STARTED = 127;

constexpr const char* STATIC_LINKING = "link it with -DCMAKE_EXE_LINKER_FLAGS=-static";

// The status is the raw value from waitpid, so that Ending can tell a signal from an exit code.
struct Outcome {
    int status = 0;
    std::string screen;
    FileSet files;
};

const char* ProgramOf(Edition edition) {
    return edition == Edition::Macro ? "zeilwmak" : "zeilwerk";
}

// Splits at white space and knows no quotes. "SEARCH.LST A:X 13" gives four entries, the program's
// name first; an empty command line gives the name alone.
std::vector<std::string> ArgumentsOf(const Trial& trial) {
    std::vector<std::string> arguments{ProgramOf(trial.edition)};
    std::istringstream words(trial.commandLine);
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    return arguments;
}

/// Why a program cannot run in a folder that holds nothing but the trial's files; empty if it can.
/// There is no loader for a program linked dynamically, nor an interpreter for a script.
std::string WhyUnfit(const fs::path& program) {
    if (!fs::is_regular_file(program)) {
        return "there is no such program";
    }
    std::ifstream file(program, std::ios::binary);
    Elf64_Ehdr header{};
    // The read comes first in the condition: a file shorter than the header fails there, before
    // any field is looked at.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        return std::string("it is no program that runs on its own; ") + STATIC_LINKING;
    }
    for (unsigned segment = 0; segment < header.e_phnum; ++segment) {
        Elf64_Phdr part{};
        // Entries lie e_phentsize bytes apart, so with 56-byte entries the third one starts at
        // e_phoff + 112.
        file.seekg(static_cast<std::streamoff>(header.e_phoff + segment * header.e_phentsize));
        if (!file.read(reinterpret_cast<char*>(&part), sizeof part)) {
            return "it is damaged";
        }
        // This segment names the loader by its path, which after the chroot would be looked up
        // inside the scratch folder.
        if (part.p_type == PT_INTERP) {
            return std::string("it is linked dynamically, and a confined run has no loader; ") +
                   STATIC_LINKING;
        }
    }
    return {};
}

/// The child says why it could not start the program, and ends as a shell would.
[[noreturn]] void GiveUp(int report, const std::string& why) {
    [[maybe_unused]] const ssize_t written = write(report, why.data(), why.size());
    // Unlike exit, this neither runs the exit handlers nor flushes the stream buffers that the
    // fork copied from the parent, so no buffered report line appears twice.
    _exit(NOT_STARTED);
}

// The program is opened before the run is shut into its folder, and started from that handle.
// Whatever stops it from starting goes to `report`, which closes unread once the program runs.
[[noreturn]] void StartConfined(const fs::path& program, const Trial& trial, int screenPipe,
                                int report) {
    const int executable = open(program.c_str(), O_PATH | O_CLOEXEC);
    if (executable < 0) {
        GiveUp(report, std::string("it cannot be opened: ") + std::strerror(errno));
    }
    const int keys = memfd_create("keys", 0);
    // Writing at offset 0 with pwrite leaves the file position at the start, where the program
    // begins to read. After a plain write it would stand behind the last key, and the input would
    // seem empty.
    if (keys < 0 || pwrite(keys, trial.keys.data(), trial.keys.size(), 0) < 0) {
        GiveUp(report, std::string("its keys cannot be kept: ") + std::strerror(errno));
    }
    dup2(keys, STDIN_FILENO);
    // The copy made by dup2 stays open when the program starts, while the pipe's own ends are
    // marked to close then.
    dup2(screenPipe, STDOUT_FILENO);
    // Has to be opened before the confinement, as the scratch folder holds no /dev.
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDERR_FILENO);
    if (const std::string obstacle = ConfineToCurrentDirectory(); !obstacle.empty()) {
        const std::string need = "it cannot be confined to its scratch folder, which takes root";
        GiveUp(report, need + " or user namespaces (" + obstacle + ")");
    }

    const std::vector<std::string> arguments = ArgumentsOf(trial);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // These pointers lead into the strings of `arguments`, which therefore must stay unchanged
        // until the program has started.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    char* environment[] = {nullptr};
    // The empty path together with AT_EMPTY_PATH means the file behind the handle itself. The call
    // returns only if it fails, so what follows needs no test.
    syscall(SYS_execveat, executable, "", argv.data(), environment, AT_EMPTY_PATH);
    GiveUp(report,
           std::string("it cannot be started in its scratch folder: ") + std::strerror(errno));
}

Outcome RunIn(const fs::path& scratch, const fs::path& program, const Trial& trial) {
    // Starting from an empty folder keeps files of the previous trial from showing up as
    // differences. The folder must be the current one before the files are written and before the
    // fork, since the child confines itself to wherever it stands.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    fs::current_path(scratch);
    WriteFiles(trial.files);

    std::array<int, 2> screen{};
    std::array<int, 2> report{};
    if (pipe2(screen.data(), O_CLOEXEC) != 0 || pipe2(report.data(), O_CLOEXEC) != 0) {
        throw NotRunnable(std::string("no pipe to a run: ") + std::strerror(errno));
    }
    const pid_t child = fork();
    if (child < 0) {
        throw NotRunnable(std::string("no process for a run: ") + std::strerror(errno));
    }
    if (child == 0) {
        StartConfined(program, trial, screen[1], report[1]);
    }
    // While the parent held these writing ends open, the reads below would never come to an end.
    close(screen[1]);
    close(report[1]);
    Outcome outcome;
    // Read before waiting: a child that fills the pipe blocks until someone reads, so a waitpid
    // placed first could wait forever.
    outcome.screen = ReadUntilClosed(screen[0]);
    const std::string obstacle = ReadUntilClosed(report[0]);
    waitpid(child, &outcome.status, 0);
    // The report decides here, not the status, because a program that did start may also end with
    // 127.
    if (!obstacle.empty()) {
        throw NotRunnable(program.string() + " did not start: " + obstacle);
    }
    outcome.files = ReadFiles();
    return outcome;
}

/// The keys as a line of ASCII, cut short where they would fill screens.
std::string Printable(const std::string& bytes) {
    constexpr std::size_t MOST_SHOWN = 400;
    std::string text;
    for (const char byte : bytes.substr(0, MOST_SHOWN)) {
        // Without the cast a byte such as 0xA7 could be negative, and would then be printed as
        // \xFFFFFFA7 instead of \xA7, cut to fit the array.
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

/// How a run ended: its exit code, or the signal that stopped it.
std::string Ending(int status) {
    return WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                               : std::to_string(WEXITSTATUS(status));
}

/// What differs, in a few words; empty where nothing does.
std::string Difference(const Outcome& before, const Outcome& after) {
    // Each part brings its own leading space. An exit code of 0 against a stop by signal 14, with
    // other text on the screen, gives " exit 0/signal 14 screen".
    std::string difference;
    if (before.status != after.status) {
        difference += " exit " + Ending(before.status) + "/" + Ending(after.status);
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
    // The loop above goes through the earlier build's files, so it cannot meet a name that only
    // the later build wrote.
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
    /// Each folder must hold both editions, in a form that runs where a trial is shut in.
    Comparison(const fs::path& before, const fs::path& after)
        : before_(fs::absolute(before)), after_(fs::absolute(after)) {
        for (const fs::path& folder : {before_, after_}) {
            for (const Edition edition : {Edition::Interactive, Edition::Macro}) {
                const fs::path program = folder / ProgramOf(edition);
                if (const std::string why = WhyUnfit(program); !why.empty()) {
                    throw NotRunnable(program.string() + ": " + why);
                }
            }
        }
    }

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

    ComparisonResult Report() const {
        std::cout << "compared " << trials_ << " trials, " << differing_ << " differed\n";
        return differing_ == 0 ? BUILDS_ALIKE : BUILDS_DIFFER;
    }

private:
    fs::path before_;
    fs::path after_;
    // Made absolute once, before RunIn first changes the current directory; a relative path would
    // lead somewhere else from the second run on.
    fs::path scratch_ = fs::absolute("compare-builds");
    int trials_ = 0;
    int differing_ = 0;
};

}  // namespace

ComparisonResult CompareBuilds(const fs::path& before, const fs::path& after,
                               std::chrono::seconds duration, unsigned firstSeed) try {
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
        // Seeds 5 and 10 take the macro edition, 6 to 9 the interactive one. The keys mode in
        // main.cpp chooses alike, so a seed stands for the same trial in both.
        const Edition edition = seed % 5 == 0 ? Edition::Macro : Edition::Interactive;
        Damage damage(seed);
        comparison.Compare(damage.OfKeys(scripts[static_cast<int>(edition)], edition),
                           "seed " + std::to_string(seed));
    }
    return comparison.Report();
} catch (const NotRunnable& fault) {
    std::cerr << "cannot compare the builds: " << fault.what() << '\n';
    return NOT_COMPARED;
}

}  // namespace zeilwerk::fuzz
