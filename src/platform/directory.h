// A host directory as DOS sees it. Every entry has one upper-case DOS name that leads to it and to
// no other; entries that would share a name, or cannot be spelled, get an alias like BRIEF~1.TXT.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeilwerk {

using HostPath = std::filesystem::path;

struct DirectoryEntry {
    std::string dosName;
    std::string hostName;
    bool isFile = false;  ///< a regular one
    bool isDirectory = false;

    bool IsHidden() const { return hostName.starts_with('.'); }
};

/// All entries in the order of their DOS names; none if the directory cannot be read.
std::vector<DirectoryEntry> ListDirectory(const HostPath& directory);

/// The host's name of the entry that a DOS name, in any case, leads to.
std::optional<std::string> FindHostName(const HostPath& directory, std::string_view dosName);

/// The DOS name of an entry; for one that does not exist, the name that it is to be created under.
std::string DosNameOf(const HostPath& directory, const std::string& hostName);

bool HasWildcards(std::string_view name);

/// Whether a DOS name fits a pattern with "*" and "?". "*.*" fits names without a dot too.
bool MatchesPattern(std::string_view dosName, std::string_view pattern);

}  // namespace zeilwerk
