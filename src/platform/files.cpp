/*
 * Opens, measures, reads, writes and deletes files, and refuses whatever would harm a file in use.
 * Two tables decide this: the inputs of the running tool and the files open on channels, both
 * compared by Identity and not by name. An OpenFile first opens its path without emptying it, then
 * Admit checks the descriptor against the tables, and only then is the channel entered; Close or
 * the destructor takes it out again. Failed system calls pass through Checked, which turns errno
 * into a RunTimeError.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/drives.h"
#include "text/code_page.h"
#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr int FIRST_FREE_CHANNEL = 5;
// The umask of the process takes its bits away from these.
constexpr mode_t NEW_FILE_PERMISSIONS = 0666;

/// An existing file is its device and inode; one to be created is those of its directory, and its
/// name in capitals.
struct Identity {
    dev_t device;
    ino_t inode;
    std::string futureName;

    bool operator==(const Identity&) const = default;
    // The order looks at the same three members as the equality, so a set finds exactly the files
    // that compare equal.
    bool operator<(const Identity& other) const {
        return std::tie(device, inode, futureName) <
               std::tie(other.device, other.inode, other.futureName);
    }
};

struct ChannelUse {
    Identity file;
    // True for Create and Append. Several channels may read one file, but a writing one shares it
    // with nobody.
    bool writing;
};

std::set<Identity> inputs;
std::map<Channel, ChannelUse> openChannels;

// Reads errno, so no other call may come between the one that failed and this.
[[noreturn]] void FailWithHostError() {
    switch (errno) {
    case ENOENT:
        throw RunTimeError(ERROR_FILE_NOT_FOUND);
    case ENOTDIR:
        throw RunTimeError(ERROR_PATH_NOT_FOUND);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        throw RunTimeError(ERROR_PERMISSION_DENIED);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        throw RunTimeError(ERROR_DISK_FULL);
    case EISDIR:
    case ENXIO:
    case ELOOP:
        throw RunTimeError(ERROR_PATH_FILE_ACCESS);
    case ENAMETOOLONG:
        throw RunTimeError(ERROR_BAD_FILE_NAME);
    case EMFILE:
    case ENFILE:
        throw RunTimeError(ERROR_TOO_MANY_FILES);
    case ENOMEM:
        throw RunTimeError(ERROR_OUT_OF_MEMORY);
    default:
        throw RunTimeError(ERROR_DEVICE_IO);
    }
}

template <typename Result>
Result Checked(Result result) {
    // Zero is a good result: a read of 0 bytes is the end of the file.
    if (result < 0) {
        FailWithHostError();
    }
    return result;
}

// Since stat follows symbolic links, a link and its target have one identity. Any failure of stat
// gives nothing, not only a missing file.
std::optional<Identity> IdentityOfPath(const HostPath& path, std::string futureName = {}) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Identity{status.st_dev, status.st_ino, std::move(futureName)};
}

std::optional<Identity> IdentityOfName(std::string_view name) {
    try {
        const HostPath path = HostPathOf(name);
        const std::optional<Identity> existing = IdentityOfPath(path);
        // For a file that does not exist yet, its directory and its name in capitals stand in, so
        // "a.txt" and "A.TXT" in one directory count as one future file.
        return existing ? existing
                        : IdentityOfPath(path.parent_path(), ToUpper(SplitAtDirectory(name).file));
    } catch (const RunTimeError&) {
        return std::nullopt;  // opening the name will say what is wrong with it
    }
}

/// A new file of this name would be matched as a DOS name is.
std::optional<Identity> IdentityOfHostFile(const HostPath& path) {
    std::error_code error;
    // A bare name such as "out" has an empty parent path, which stat cannot look up; made
    // absolute, it has its directory.
    const HostPath absolute = std::filesystem::absolute(path, error);
    if (error) {
        return std::nullopt;
    }
    const std::optional<Identity> existing = IdentityOfPath(absolute);
    return existing ? existing
                    : IdentityOfPath(absolute.parent_path(),
                                     ToUpper(FromUtf8(absolute.filename().string())));
}

void RefuseIf(bool conflict) {
    if (conflict) {
        throw RunTimeError(ERROR_FILE_ALREADY_OPEN);
    }
}

void RequireChangeable(const Identity& file) {
    // Even a channel that only reads the file is a conflict here, because a change would pull the
    // contents from under the reader.
    RefuseIf(inputs.contains(file) || std::ranges::any_of(openChannels, [&](const auto& channel) {
                 return channel.second.file == file;
             }));
}

// Reading a file while it is being written would never come to its end.
void RequireReadable(const Identity& file) {
    RefuseIf(std::ranges::any_of(openChannels, [&](const auto& channel) {
        return channel.second.file == file && channel.second.writing;
    }));
}

int FlagsOf(OpenFile::Mode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end for ever.
    constexpr int ALWAYS = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode == OpenFile::Mode::Read) {
        return ALWAYS | O_RDONLY;
    }
    // O_TRUNC is left out on purpose: it would empty the file before Admit could refuse it.
    return ALWAYS | O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : 0);
}

/// Checks the file that was really opened, and only then empties it if it is to be created anew.
Identity Admit(int descriptor, OpenFile::Mode mode) {
    struct stat status {};
    // Asks the descriptor and not the path, since the name may lead to another file by now.
    Checked(fstat(descriptor, &status));
    Identity file{status.st_dev, status.st_ino, {}};
    if (mode == OpenFile::Mode::Read) {
        // A directory can be opened for reading without an error, so it has to be turned away
        // here, as are pipes and devices.
        if (!S_ISREG(status.st_mode)) {
            throw RunTimeError(ERROR_PATH_FILE_ACCESS);
        }
        RequireReadable(file);
        return file;
    }
    RequireChangeable(file);
    // From here on a write to a slow pipe or device should wait instead of failing with EAGAIN.
    // F_SETFL replaces all the status flags, so O_APPEND has to be among those passed again.
    Checked(fcntl(descriptor, F_SETFL, FlagsOf(mode) & ~O_NONBLOCK));
    // Pipes and devices have no length to cut, and ftruncate would fail on them.
    if (mode == OpenFile::Mode::Create && S_ISREG(status.st_mode) && status.st_size > 0) {
        Checked(ftruncate(descriptor, 0));
    }
    return file;
}

}  // namespace

Channel FreeChannel() {
    // Gives the lowest free number: with 5 and 6 open it is 7. Nothing is reserved, so a second
    // call before the channel is opened returns the same number.
    int number = FIRST_FREE_CHANNEL;
    while (openChannels.contains(Channel{number})) {
        ++number;
    }
    return Channel{number};
}

void ProtectInput(std::string_view name) {
    if (const std::optional<Identity> file = IdentityOfName(name)) {
        inputs.insert(*file);
    }
}

void ReleaseInputs() {
    inputs.clear();
}

bool IsSameFile(std::string_view name, std::string_view otherName) {
    const std::optional<Identity> file = IdentityOfName(name);
    // Equal names are the same file even when neither can be looked up. The test of file keeps two
    // different names without an identity from comparing equal as two empty optionals.
    return name == otherName || (file && file == IdentityOfName(otherName));
}

void RequireSafeOutputs(std::span<const std::string> names, std::span<const HostPath> hostFiles) {
    std::set<Identity> outputs;
    const auto require = [&outputs](const std::optional<Identity>& file) {
        if (file) {
            RequireChangeable(*file);
            // The insertion fails when an earlier name in either list had the same identity, which
            // means two outputs would land in one file.
            RefuseIf(!outputs.insert(*file).second);
        }
    };
    for (const std::string& name : names) {
        require(IdentityOfName(name));
    }
    for (const HostPath& path : hostFiles) {
        require(IdentityOfHostFile(path));
    }
}

void DeleteFile(std::string_view name) {
    const HostPath path = HostPathOf(name);
    if (const std::optional<Identity> file = IdentityOfPath(path)) {
        RequireChangeable(*file);
        Checked(unlink(path.c_str()));
    }
}

OpenFile::OpenFile(Channel channel, const HostPath& path, Mode mode) : channel_(channel) {
    // A taken channel is refused before open, which could already create a file.
    RefuseIf(openChannels.contains(channel));
    descriptor_ = Checked(open(path.c_str(), FlagsOf(mode), NEW_FILE_PERMISSIONS));
    try {
        // Admit runs before the entry is made, so the file is never compared with itself. If it
        // throws, the descriptor has to be closed here, because the destructor does not run for an
        // object whose constructor failed.
        openChannels.emplace(channel, ChannelUse{Admit(descriptor_, mode), mode != Mode::Read});
    } catch (...) {
        close(descriptor_);
        throw;
    }
}

OpenFile::~OpenFile() {
    // After Close the descriptor is -1 and the channel may belong to another file, whose entry
    // must stay.
    if (descriptor_ >= 0) {
        openChannels.erase(channel_);
        close(descriptor_);
    }
}

Count OpenFile::Size() const {
    struct stat status {};
    Checked(fstat(descriptor_, &status));
    return status.st_size;
}

std::size_t OpenFile::ReadAt(Count offset, std::span<char> buffer) const {
    // Returns 0 at the end of the file. The offset is passed with each call, so reading neither
    // uses nor moves the file position.
    return static_cast<std::size_t>(
        Checked(pread(descriptor_, buffer.data(), buffer.size(), offset)));
}

std::size_t OpenFile::WriteSome(std::string_view first, std::string_view second) const {
    // The system only reads the pieces.
    const std::array<iovec, 2> pieces{{
        {const_cast<char*>(first.data()), first.size()},
        {const_cast<char*>(second.data()), second.size()},
    }};
    return static_cast<std::size_t>(Checked(writev(descriptor_, pieces.data(), pieces.size())));
}

void OpenFile::Truncate(Count length) const {
    Checked(ftruncate(descriptor_, length));
    // Cutting a file does not move its position. Without this step the next write would start at
    // the old end and leave a gap of zero bytes.
    Checked(lseek(descriptor_, length, SEEK_SET));
}

void OpenFile::Close() {
    if (descriptor_ >= 0) {
        openChannels.erase(channel_);
        // The descriptor is given up before the result is checked, so that after a failed close
        // the destructor does not close the same number again.
        Checked(close(std::exchange(descriptor_, -1)));
    }
}

}  // namespace zeilwerk
