#include "platform/drives.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SEPARATORS = "\\/";
constexpr std::size_t DRIVE_LENGTH = 2;
const char* const ROOT_OF_C = ".";
const char* const ROOT_OF_D = "/";

bool HasDrive(std::string_view name) {
    return name.size() >= DRIVE_LENGTH && name[1] == ':';
}

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

bool IsDirectory(const HostPath& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

HostPath TakeRoot(std::string_view& dosPath) {
    if (!HasDrive(dosPath)) {
        return dosPath.starts_with('/') ? ROOT_OF_D : ROOT_OF_C;
    }
    const char drive = ToUpper(dosPath.front());
    if (!Contains(READY_DRIVES, drive)) {
        throw RunTimeError(ERROR_DISK_NOT_READY);
    }
    dosPath.remove_prefix(DRIVE_LENGTH);
    return drive == 'C' ? ROOT_OF_C : ROOT_OF_D;
}

HostPath Descend(const HostPath& directory, std::string_view name) {
    if (HasWildcards(name) || Contains(name, ':') || std::ranges::any_of(name, IsControlCode)) {
        throw RunTimeError(ERROR_BAD_FILE_NAME);
    }
    return directory / (IsDotName(name) ? std::string(name)
                                        : FindHostName(directory, name).value_or(ToUtf8(name)));
}

/// Spells a host path step by step, so that each step leads to the very entry that was meant.
std::string DosFormOf(const HostPath& path) {
    std::string dosPath = path.is_absolute() ? "D:" : "";
    HostPath reached = path.is_absolute() ? ROOT_OF_D : ROOT_OF_C;
    for (const HostPath& step : path.relative_path()) {
        dosPath += dosPath.empty() ? "" : "\\";
        dosPath += DosNameOf(reached, step.string());
        reached /= step;
    }
    return dosPath;
}

std::string DosFormOfArgument(std::string_view argument) {
    if (argument.starts_with('@')) {  // the name of a macro file follows
        return '@' + DosFormOfArgument(argument.substr(1));
    }
    const HostPath path = argument;
    std::error_code error;
    const bool isHostPath = fs::is_regular_file(path, error) ||
                            (path.parent_path() != ROOT_OF_D && IsDirectory(path.parent_path()));
    return isHostPath ? DosFormOf(path) : FromUtf8(argument);
}

std::vector<std::string> FindMatches(std::string_view pattern) {
    const auto [directory, file] = SplitAtDirectory(pattern);
    std::vector<std::string> names;
    if (!file.empty() && !HasWildcards(file)) {
        std::error_code error;
        if (fs::is_regular_file(HostPathOf(pattern), error)) {
            names.push_back(ToUpper(file));
        }
    } else if (!pattern.empty()) {
        for (const DirectoryEntry& entry : ListDirectory(HostDirectoryOf(directory))) {
            if (entry.isFile && !entry.IsHidden() &&
                (file.empty() || MatchesPattern(entry.dosName, file))) {
                names.push_back(entry.dosName);
            }
        }
    }
    return names;
}

}  // namespace

SplitName SplitAtDirectory(std::string_view dosName) {
    const std::size_t afterSeparator = dosName.find_last_of(SEPARATORS) + 1;
    const std::size_t split = std::max(afterSeparator, HasDrive(dosName) ? DRIVE_LENGTH : 0);
    return {dosName.substr(0, split), dosName.substr(split)};
}

HostPath HostDirectoryOf(std::string_view dosPath) {
    HostPath directory = TakeRoot(dosPath);
    while (!dosPath.empty()) {
        const std::string_view step = dosPath.substr(0, dosPath.find_first_of(SEPARATORS));
        dosPath = Slice(dosPath, step.size() + 1);
        if (step.empty()) {
            continue;
        }
        directory = Descend(directory, step);
        if (!IsDirectory(directory)) {
            throw RunTimeError(ERROR_PATH_NOT_FOUND);
        }
    }
    return directory;
}

HostPath HostPathOf(std::string_view dosName) {
    const auto [directory, file] = SplitAtDirectory(dosName);
    if (file.empty()) {
        throw RunTimeError(ERROR_BAD_FILE_NAME);
    }
    return Descend(HostDirectoryOf(directory), file);
}

std::string DosPathOf(const HostPath& directory) {
    std::error_code error;
    const HostPath absolute = fs::canonical(directory, error);
    if (error) {
        throw RunTimeError(ERROR_PATH_NOT_FOUND);
    }
    const HostPath onDriveC = absolute.lexically_relative(fs::current_path(error));
    if (onDriveC == ROOT_OF_C) {
        return "C:\\";
    }
    if (!onDriveC.empty() && *onDriveC.begin() != "..") {
        return "C:\\" + DosFormOf(onDriveC);
    }
    return absolute == ROOT_OF_D ? "D:\\" : DosFormOf(absolute);
}

std::vector<std::string> FindFiles(std::string_view pattern) {
    try {
        return FindMatches(pattern);
    } catch (const RunTimeError&) {
        return {};  // nothing is found on a drive or path that does not exist
    }
}

bool FileExists(std::string_view pattern) {
    return !FindFiles(pattern).empty();
}

std::string CommandTail(std::span<const char* const> arguments) {
    std::string tail;
    for (const char* const argument : arguments) {
        tail += BLANK + DosFormOfArgument(argument);
    }
    for (char& byte : tail) {
        byte = IsPlainSmallLetter(byte) ? ToUpper(byte) : byte;
    }
    return std::string(TrimLeft(tail));
}

}  // namespace zeilwerk
