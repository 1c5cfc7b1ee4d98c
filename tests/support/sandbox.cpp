/*
 * Gives each test its own directory and a scripted console in place of the real one, and resets
 * the global state that the program works on. A run goes through Run(), which feeds the keys,
 * calls the program in this same process and keeps the screens. Saw() and ScreenWith() then search
 * those screens, which last until the next run.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "main/program.h"
#include "support/tool_runs.h"

namespace zeilwerk {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "zeilwerk-XXXXXX";
    // mkdtemp() writes the final name into `pattern`, so that has to be a modifiable string.
    directory_ = mkdtemp(pattern.data());
    fs::create_directory(directory_ / "c");  // so that ".." is ours too
    fs::current_path(directory_ / "c");
    unsetenv("ZEILWERK_PRINTER");
    console = &script_;
    screen = {};
    shared = {};
    runningEdition = Edition::Interactive;
    ReleaseInputs();
}

Sandbox::~Sandbox() {
    // The global pointer must not outlive `script_`, and the directory is left before it is
    // removed.
    console = nullptr;
    fs::current_path(home_);
    fs::remove_all(directory_);
}

int Sandbox::Run(Edition edition, std::string_view keys, std::string_view commandLine) {
    script_.Rewind();
    screen = {};
    script_.Type(keys);
    const int exitCode = RunProgram(edition, commandLine);
    // Adds what was drawn last, even if the program ended without showing it to the console.
    script_.screens.push_back(screen);
    ReleaseInputs();
    return exitCode;
}

int Sandbox::RunInteractive(std::string_view keys, std::string_view commandLine) {
    return Run(Edition::Interactive, keys, commandLine);
}

int Sandbox::RunMacroEdition(std::string_view keys, std::string_view commandLine) {
    return Run(Edition::Macro, keys, commandLine);
}

int Sandbox::Replay(const std::vector<std::string>& answers, std::string_view keys) {
    std::string macro = "VERSION 6.2\r\n";
    for (const std::string& answer : answers) {
        macro += answer + "\r\n";
    }
    // Lies one level up, so that FileNames() does not list it.
    WriteFile("../REPLAY.DAT", macro);
    return RunMacroEdition(keys, "@..\\REPLAY.DAT");
}

testing::AssertionResult Sandbox::Saw(std::string_view text) const {
    for (const Screen& contents : script_.screens) {
        if (contents.Text().find(text) != std::string::npos) {
            return testing::AssertionSuccess() << "it was shown:\n" << contents.Text();
        }
    }
    return testing::AssertionFailure() << "it was never shown; the last screen:\n" << screen.Text();
}

Screen Sandbox::ScreenWith(std::string_view text) const {
    const auto& screens = script_.screens;
    // Searches backwards, as the same text may stand on several screens, for example while a
    // question is being answered.
    const auto found = std::find_if(screens.rbegin(), screens.rend(), [&](const Screen& contents) {
        return contents.Text().find(text) != std::string::npos;
    });
    if (found == screens.rend()) {
        ADD_FAILURE() << "never shown: " << text << "\nthe last screen:\n" << screen.Text();
        return {};
    }
    return *found;
}

std::vector<std::string> Sandbox::RecordedAnswers() {
    return AnswersIn(ReadFile("MAKRO_1.DAT"));
}

void Sandbox::WriteFile(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string Sandbox::ReadFile(const std::string& name) {
    EXPECT_TRUE(std::ifstream(name)) << name << " does not exist; the last screen:\n"
                                     << screen.Text();
    return ContentsOf(name);
}

bool Sandbox::Exists(const std::string& name) {
    return fs::exists(name);
}

std::vector<std::string> Sandbox::FileNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

FullDisk::FullDisk(rlim_t bytes) {
    // By default this signal would end the test program at the first write beyond the limit;
    // ignored, it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

// Any exception other than a RunTimeError passes through to the caller.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (const RunTimeError& error) {
        return error.Number();
    }
}

std::string ColoursAt(const Screen& contents, int row, int column) {
    const Attribute colours = contents.At(row, column).attribute;
    return (colours.blink ? "blinking " : "") + std::to_string(colours.foreground) + " on " +
           std::to_string(colours.background);
}

}  // namespace zeilwerk
