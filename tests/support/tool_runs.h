// One complete run of every tool, from the main menu to the end of the program, and the files that
// these runs work on. The tests of the whole system and the fuzzer both start from here.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/edition.h"

namespace zeilwerk {

struct ToolRun {
    enum Output { Nothing, Files, Printout };

    std::string name;
    std::string keys;
    Output output = Nothing;   ///< temporary files count
    std::string success = {};  ///< what the screen says once the output is complete
};

std::vector<ToolRun> ToolRuns(Edition edition);

/// Contents by name.
using FileSet = std::map<std::string, std::string>;

FileSet SampleFiles();

/// These two work on the current directory.
void WriteFiles(const FileSet& files);
FileSet ReadFiles();

/// Empty for a file that cannot be read.
std::string ContentsOf(const std::filesystem::path& file);

/// The answers in the text of a macro file, without its version line.
std::vector<std::string> AnswersIn(const std::string& macro);

}  // namespace zeilwerk
