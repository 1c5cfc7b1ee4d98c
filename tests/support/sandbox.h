// The fixture for whatever needs keys, a screen or files: scripted keys in, cells and real files
// out, in a temporary directory. Keys and screen texts are UTF-8; file contents are bytes.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/edition.h"
#include "state/shared_state.h"
#include "support/keys.h"
#include "support/scripted_console.h"
#include "text/code_page.h"

namespace zeilwerk {

class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    /// Each runs a program from its start and returns its exit code. That is 1 when the keys run
    /// out, which leaves the screen as it was at that question.
    int RunInteractive(std::string_view keys, std::string_view commandLine = {});
    int RunMacroEdition(std::string_view keys, std::string_view commandLine = {});

    /// Replays these answers (bytes), then goes on with the keys.
    int Replay(const std::vector<std::string>& answers, std::string_view keys = {});

    /// Whether any screen of the last run showed this text within a row.
    testing::AssertionResult Saw(std::string_view text) const;

    /// The last screen that showed it. The test fails if there is none.
    Screen ScreenWith(std::string_view text) const;

    /// The answers in the first macro file recorded, without the version line.
    static std::vector<std::string> RecordedAnswers();

    static void WriteFile(const std::string& name, std::string_view bytes);
    static std::string ReadFile(const std::string& name);
    static bool Exists(const std::string& name);

    /// The names in the directory, in order.
    static std::vector<std::string> FileNames();

    ScriptedConsole& Script() { return script_; }

private:
    int Run(Edition edition, std::string_view keys, std::string_view commandLine);

    std::filesystem::path home_ = std::filesystem::current_path();
    std::filesystem::path directory_;
    ScriptedConsole script_;
};

/// While this lives, no file grows beyond a size: the disk is full.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit before_{};
};

/// The number of the run-time error that an action raises; 0 if it raises none.
int ErrorOf(const std::function<void()>& action);

/// A cell's colours as "14 on 0", or "blinking 12 on 0".
std::string ColoursAt(const Screen& contents, int row, int column);

}  // namespace zeilwerk
