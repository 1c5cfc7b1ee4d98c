// DOS names and the host paths that they stand for. C: is the current directory and D: the host's
// root; "\" and "/" both separate, and a name that begins with "/" is a host path.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory.h"

namespace zeilwerk {

inline constexpr std::string_view READY_DRIVES = "CD";

/// A name taken apart behind its last separator or its drive: "C:\TEXTE\" and "BRIEF.TXT".
struct SplitName {
    std::string_view directory;
    std::string_view file;
};
SplitName SplitAtDirectory(std::string_view dosName);

/// The host directory of a DOS path; error 71 or 76 if there is none.
HostPath HostDirectoryOf(std::string_view dosPath);

/// The host file of a DOS name, whether it exists or is yet to be created; error 64, 71 or 76.
HostPath HostPathOf(std::string_view dosName);

/// The full DOS path of a host directory, on C: if it lies there; error 76 if there is none.
std::string DosPathOf(const HostPath& directory);

/// The names, without their path and in order, of the regular files that fit a name or pattern.
std::vector<std::string> FindFiles(std::string_view pattern);

/// The directory lookup: whether FindFiles finds anything.
bool FileExists(std::string_view pattern);

/// The program's arguments as DOS hands them over: one text, a to z in capitals, with host paths
/// in their DOS form.
std::string CommandTail(std::span<const char* const> arguments);

}  // namespace zeilwerk
