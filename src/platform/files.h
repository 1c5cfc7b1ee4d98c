// Files on numbered channels, and the one check that keeps inputs safe: a file given to the running
// tool as input, or open on any channel, is never created anew, appended to or deleted. Files are
// compared by identity, and the check fails with error 55 before a byte changes.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/directory.h"
#include "text/bytes.h"

namespace zeilwerk {

/// A channel holds one file at a time.
enum class Channel : int {};

/// A channel that nothing is open on, and that no tool uses by name.
Channel FreeChannel();

/// Makes a file an input of the running tool. A name that cannot be used is passed over.
void ProtectInput(std::string_view name);

/// The tool has returned to its menu; its inputs are ordinary files again.
void ReleaseInputs();

/// Whether two names lead to one file, or would once it is created.
bool IsSameFile(std::string_view name, std::string_view otherName);

/// Makes the check in advance, for a tool that writes several files: none may be an input or open,
/// and no two may be one file. Files named the host's way, such as the printer's, may join them.
void RequireSafeOutputs(std::span<const std::string> names,
                        std::span<const HostPath> hostFiles = {});

/// Deletes a file if it exists.
void DeleteFile(std::string_view name);

/// A file open on a channel, without a buffer. The readers and the writer are built on it.
class OpenFile {
public:
    enum class Mode { Read, Create, Append };

    OpenFile(Channel channel, const HostPath& path, Mode mode);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    Count Size() const;

    /// Reads what the file has at an offset, as much as fits; returns how much that was.
    std::size_t ReadAt(Count offset, std::span<char> buffer) const;

    /// Writes as much of the bytes, the first and then the second, as the file takes at once,
    /// which may be less than all of them; returns how much that was.
    std::size_t WriteSome(std::string_view first, std::string_view second = {}) const;

    /// Cuts the file back to a length, and goes on writing there.
    void Truncate(Count length) const;

    void Close();

private:
    Channel channel_;
    int descriptor_ = -1;
};

}  // namespace zeilwerk
