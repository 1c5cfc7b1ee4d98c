// What must hold for every tool alike.
#include <algorithm>
#include <csignal>

#include "support/sandbox.h"
#include "support/tool_runs.h"

namespace zeilwerk {
namespace {

/// In the colour of its background, or bright white on white as the monochrome table can leave it.
bool IsIllegible(const Attribute& colours) {
    // Colour numbers of the text screen, where 15 is the bright form of 7.
    constexpr int BRIGHT_WHITE_INK = 15;
    constexpr int WHITE_INK = 7;
    return colours.foreground == colours.background ||
           (colours.foreground == BRIGHT_WHITE_INK && colours.background == WHITE_INK);
}

/// Shades and blanks are no text.
std::string InvisibleText(const Screen& contents) {
    // The screen holds bytes of the DOS character set, so the shade has to be converted before it
    // can be compared.
    constexpr char SHADE = U'░'_dos;
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const auto& [byte, colours] = contents.At(row, column);
            if (byte != BLANK && byte != SHADE && IsIllegible(colours)) {
                AppendGlyph(text, byte);
            }
        }
    }
    // Empty when all can be read; otherwise the hidden characters in reading order, which makes a
    // failed test show what was lost.
    return text;
}

// Runs one tool per parameter. The parameter is an index into the list of runs, not the run
// itself, so that a test can take the matching run of the other edition; both lists must therefore
// keep the same order.
class EveryTool : public Sandbox, public testing::WithParamInterface<std::size_t> {
protected:
    EveryTool() { WriteFiles(samples); }

    // Gives a test a second, untouched start: a new directory beside the present one, with the
    // samples and none of the earlier outputs. The count in the name keeps the directories apart.
    void MoveToFreshDirectory() {
        const std::string directory = "../fresh" + std::to_string(++directories_);
        std::filesystem::create_directory(directory);
        std::filesystem::current_path(directory);
        WriteFiles(samples);
    }

    void ExpectInputsUnchanged() const {
        for (const auto& [name, bytes] : samples) {
            EXPECT_EQ(ReadFile(name), bytes) << name;
        }
    }

    // Size of the largest file that is not a sample. A run that leaves no new file, such as one to
    // the printer, gives 0, so callers must allow for that.
    std::size_t LargestOutput() const {
        std::size_t largest = 0;
        for (const auto& [name, bytes] : ReadFiles()) {
            largest = std::max(largest, samples.contains(name) ? 0 : bytes.size());
        }
        return largest;
    }

    // Kept in memory as well as on disk, since the checks for unchanged inputs compare against
    // these bytes.
    const FileSet samples = SampleFiles();
    const ToolRun run = ToolRuns(Edition::Interactive)[GetParam()];

private:
    int directories_ = 0;
};

TEST_P(EveryTool, ReplaysItsRecordingWithTheSameResult) {
    ASSERT_EQ(RunMacroEdition(ToolRuns(Edition::Macro)[GetParam()].keys), 0) << screen.Text();
    // Keys left over would mean that the run ended early or asked less than the script expects.
    EXPECT_FALSE(Script().HasKeysLeft());
    EXPECT_TRUE(Saw(run.success));
    const FileSet recorded = ReadFiles();

    MoveToFreshDirectory();
    // The new directory gets the samples and the recording, nothing else. Equal file sets
    // afterwards mean that the replay wrote each output again by itself.
    WriteFile("MAKRO_1.DAT", recorded.at("MAKRO_1.DAT"));
    ASSERT_EQ(RunMacroEdition("", "@MAKRO_1.DAT"), 0) << screen.Text();
    EXPECT_EQ(ReadFiles(), recorded);
    ExpectInputsUnchanged();
}

TEST_P(EveryTool, ShowsNoTextInTheColourOfItsBackground) {
    // Through the utilities to monochrome and back to the main menu, where the keys of a run
    // begin.
    const std::string toMonochrome = "85 9";
    for (const std::string& start : {std::string(), toMonochrome}) {
        MoveToFreshDirectory();
        ASSERT_EQ(RunInteractive(start + run.keys), 0) << screen.Text();
        // Every recorded screen is tested, not just the last, because most messages are gone by
        // the end.
        for (const Screen& contents : Script().screens) {
            ASSERT_EQ(InvisibleText(contents), "") << contents.Text();
        }
    }
}

using EveryWritingTool = EveryTool;

TEST_P(EveryWritingTool, ReportsADiskThatFillsAtTheFirstOrTheLastByte) {
    // A first run without a limit proves that the script works and leaves the outputs whose size
    // sets the second limit.
    ASSERT_EQ(RunInteractive(run.keys), 0) << screen.Text();
    EXPECT_TRUE(Saw(run.success));
    for (const std::size_t failingByte :
         {std::size_t{1}, std::max<std::size_t>(LargestOutput(), 1)}) {
        MoveToFreshDirectory();
        // The script stops at the error message; the rest of its keys were meant for a run that
        // goes on.
        Script().StopAtKeyWaitShowing("! *** Weiter mit jeder Taste !");
        {
            // The limit ends with this block, before the files are read for the checks.
            const FullDisk disk(failingByte - 1);
            RunInteractive(run.keys);
        }
        EXPECT_TRUE(Saw("Disk voll") || (run.output == ToolRun::Printout && Saw("Drucker nicht")))
            << screen.Text();
        // A tool that reports the error but still claims success would mislead the user, so both
        // are checked.
        EXPECT_FALSE(Saw(run.success));
        ExpectInputsUnchanged();
    }
}

using EveryPass = EveryTool;

TEST_P(EveryPass, LeavesItsInputsAloneWhenStoppedByEscOrKilled) {
    const auto runUntilKilled = [this] {
        // The signal cannot be caught, so no clean-up code runs and the files stay as they were in
        // the middle of the pass.
        Script().whenBusy = [] { raise(SIGKILL); };
        RunInteractive(run.keys);
    };
    // The killed run is a child process. It works in the same directory, so its effect on the
    // inputs can be checked from here, while the hook it set does not reach the second half of the
    // test.
    EXPECT_EXIT(runUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    ExpectInputsUnchanged();

    MoveToFreshDirectory();
    // Esc is armed when the pass is at work, not before, or it would interrupt the dialogue that
    // leads there.
    Script().whenBusy = [this] {
        Script().PressEscapeOnSeeing("");
        Script().StopAtKeyWaitShowing("");
    };
    RunInteractive(run.keys);
    EXPECT_NE(screen.Text().find("Haupt-AUSWAHL-MENU"), std::string::npos) << screen.Text();
    EXPECT_FALSE(Saw(run.success));
    ExpectInputsUnchanged();
}

// Picks the runs a suite is meant for and returns their places in the full list, because the
// fixture looks its run up by index.
auto RunsWhere(bool (*wanted)(const ToolRun&)) {
    const std::vector<ToolRun> runs = ToolRuns(Edition::Interactive);
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        if (wanted(runs[index])) {
            indices.push_back(index);
        }
    }
    return testing::ValuesIn(indices);
}

// Puts the name of the run in place of the bare index in the test name, so the names must be
// unique within the list.
std::string NameOfRun(const testing::TestParamInfo<std::size_t>& info) {
    return ToolRuns(Edition::Interactive)[info.param].name;
}

bool Any(const ToolRun&) {
    return true;
}

bool Writes(const ToolRun& run) {
    return run.output != ToolRun::Nothing;
}

// The run named here writes too, but has no source file that a stopped pass could harm.
bool WritesFromASource(const ToolRun& run) {
    return Writes(run) && run.name != "CodeTableToPrinter";
}

// The three suites share one fixture and differ in their runs: all of them, those with an output,
// and those that write from a source.
INSTANTIATE_TEST_SUITE_P(, EveryTool, RunsWhere(Any), NameOfRun);
INSTANTIATE_TEST_SUITE_P(, EveryWritingTool, RunsWhere(Writes), NameOfRun);
INSTANTIATE_TEST_SUITE_P(, EveryPass, RunsWhere(WritesFromASource), NameOfRun);

}  // namespace
}  // namespace zeilwerk
