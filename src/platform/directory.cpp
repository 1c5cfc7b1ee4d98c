#include "platform/directory.h"

#include <dirent.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "text/code_page.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

namespace fs = std::filesystem;

constexpr char SUBSTITUTE = '_';
constexpr char ALIAS_MARK = '~';

/// The nearest thing to a host name that can be typed, stored in a macro and trimmed unharmed.
std::string Spelling(std::string_view hostName) {
    std::string name = FromUtf8(hostName, SUBSTITUTE);
    std::ranges::replace_if(
        name, [](char byte) { return IsControlCode(byte) || Contains("\\:*?", byte); }, SUBSTITUTE);
    if (Trim(name) != name) {
        std::ranges::replace(name, BLANK, SUBSTITUTE);
    }
    return name;
}

bool CanBeSpelled(std::string_view hostName) {
    return ToUtf8(Spelling(hostName)) == hostName;
}

std::string Alias(std::string_view name, int number) {
    const std::size_t dot = name.rfind('.');
    const std::size_t stemLength = dot == 0 ? name.size() : std::min(dot, name.size());
    return std::string(name).insert(stemLength, ALIAS_MARK + std::to_string(number));
}

bool Exists(const HostPath& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Calls `visit(name, type)` for every entry but "." and "..". False if none can be read.
template <typename Visitor>
bool ForEachEntry(const HostPath& directory, Visitor visit) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(directory.c_str()), closedir);
    if (!stream) {
        return false;
    }
    while (const dirent* const entry = readdir(stream.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            visit(name, entry->d_type);
        }
    }
    return true;
}

DirectoryEntry DescribeEntry(const HostPath& directory, std::string_view name, unsigned char type) {
    DirectoryEntry entry{"", std::string(name), type == DT_REG, type == DT_DIR};
    if (type == DT_LNK || type == DT_UNKNOWN) {
        std::error_code error;
        const fs::file_status status = fs::status(directory / name, error);
        entry.isFile = fs::is_regular_file(status);
        entry.isDirectory = fs::is_directory(status);
    }
    return entry;
}

// Of several names that differ only in case, the one in capitals has the first claim to the DOS
// name, then the first in byte order. The aliases go round whatever names are claimed.
void AssignDosNames(std::vector<DirectoryEntry>& entries) {
    std::ranges::sort(entries, {}, &DirectoryEntry::hostName);
    std::set<std::string> taken;
    for (const bool capitalsOnly : {true, false}) {
        for (DirectoryEntry& entry : entries) {
            const std::string name = ToUpper(Spelling(entry.hostName));
            const bool claims =
                capitalsOnly ? ToUtf8(name) == entry.hostName : CanBeSpelled(entry.hostName);
            if (claims && taken.insert(name).second) {
                entry.dosName = name;
            }
        }
    }
    std::map<std::string, int> lastAliasNumber;
    for (DirectoryEntry& entry : entries) {
        while (entry.dosName.empty()) {
            const std::string name = ToUpper(Spelling(entry.hostName));
            const std::string alias = Alias(name, ++lastAliasNumber[name]);
            if (taken.insert(alias).second) {
                entry.dosName = alias;
            }
        }
    }
}

bool MatchesExactly(std::string_view name, std::string_view pattern) {
    std::size_t inName = 0;
    std::size_t inPattern = 0;
    std::size_t afterStar = 0;  // where to go on when the last "*" has to take one more character
    std::size_t starReach = 0;
    while (inName < name.size()) {
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            afterStar = ++inPattern;
            starReach = inName;
        } else if (wanted == '?' || wanted == name[inName]) {
            ++inPattern;
            ++inName;
        } else if (afterStar > 0) {
            inPattern = afterStar;
            inName = ++starReach;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of("*?", inPattern) == std::string_view::npos;
}

}  // namespace

std::vector<DirectoryEntry> ListDirectory(const HostPath& directory) {
    std::vector<DirectoryEntry> entries;
    ForEachEntry(directory, [&](std::string_view name, unsigned char type) {
        entries.push_back(DescribeEntry(directory, name, type));
    });
    AssignDosNames(entries);
    std::ranges::sort(entries, {}, &DirectoryEntry::dosName);
    return entries;
}

std::optional<std::string> FindHostName(const HostPath& directory, std::string_view dosName) {
    const std::string wanted = ToUpper(dosName);
    if (std::string capitals = ToUtf8(wanted); Exists(directory / capitals)) {
        return capitals;
    }
    // Naming all entries is slow in a large directory, so first see whether any could be meant.
    bool mayExist = Contains(wanted, ALIAS_MARK);
    const bool readable = ForEachEntry(directory, [&](std::string_view name, unsigned char) {
        mayExist = mayExist || (name.size() >= wanted.size() && ToUpper(FromUtf8(name)) == wanted);
    });
    if (!readable) {
        // A directory may be open to pass through and yet not to read; small letters are usual.
        std::string guess = ToUtf8(ToLower(wanted));
        return Exists(directory / guess) ? std::optional(guess) : std::nullopt;
    }
    if (!mayExist) {
        return std::nullopt;
    }
    const std::vector<DirectoryEntry> entries = ListDirectory(directory);
    const auto found = std::ranges::find(entries, wanted, &DirectoryEntry::dosName);
    return found == entries.end() ? std::nullopt : std::optional(found->hostName);
}

std::string DosNameOf(const HostPath& directory, const std::string& hostName) {
    if (Exists(directory / hostName)) {
        const std::vector<DirectoryEntry> entries = ListDirectory(directory);
        const auto found = std::ranges::find(entries, hostName, &DirectoryEntry::hostName);
        if (found != entries.end()) {
            return found->dosName;
        }
    }
    return FromUtf8(hostName);
}

bool HasWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

bool MatchesPattern(std::string_view dosName, std::string_view pattern) {
    const std::string capitals = ToUpper(pattern);
    return MatchesExactly(dosName, capitals) ||
           (!Contains(dosName, '.') && MatchesExactly(std::string(dosName) + '.', capitals));
}

}  // namespace zeilwerk
