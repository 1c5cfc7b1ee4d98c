#include "platform/file_writer.h"

#include <algorithm>
#include <utility>

#include "platform/drives.h"

namespace zeilwerk {

FileWriter::FileWriter(Channel channel, std::string_view name, Mode mode)
    : FileWriter(HostPathOf(name), channel, mode) {}

FileWriter::FileWriter(const HostPath& path, Channel channel, Mode mode)
    : file_(channel, path, mode), buffer_(std::make_unique_for_overwrite<char[]>(BUFFER_SIZE)) {}

FileWriter FileWriter::AppendingToHostPath(Channel channel, const HostPath& path) {
    return {path, channel, Mode::Append};
}

FileWriter::~FileWriter() {
    try {
        Flush();
    } catch (const RunTimeError&) {
        // The tool is being abandoned already and will claim no success.
    }
}

void FileWriter::WriteWholeLine(std::string_view text) {
    Flush();
    const Count start = file_.Size();
    const Count reachedBefore = reached_;
    try {
        WriteLine(text);
        Flush();
    } catch (const RunTimeError&) {
        file_.Truncate(start);
        reached_ = reachedBefore;
        throw;
    }
}

void FileWriter::Flush() {
    WriteToFile({buffer_.get(), std::exchange(used_, 0)});
}

void FileWriter::Close() {
    Flush();
    file_.Close();
}

// What the buffer holds and as much of the piece as fills whole buffers with it go to the file in
// one write, so that the file grows by whole buffers, which the system takes fastest; the rest of
// the piece is held.
void FileWriter::WritePastBuffer(std::string_view bytes) {
    const std::size_t straight = (used_ + bytes.size()) / BUFFER_SIZE * BUFFER_SIZE - used_;
    WriteToFile({buffer_.get(), std::exchange(used_, 0)}, bytes.substr(0, straight));
    bytes.remove_prefix(straight);
    std::ranges::copy(bytes, buffer_.get());
    used_ = bytes.size();
}

// The bytes are counted as the file takes them, so that an error leaves the count where the file
// ends.
void FileWriter::WriteToFile(std::string_view first, std::string_view second) {
    while (!first.empty() || !second.empty()) {
        const std::size_t written = file_.WriteSome(first, second);
        reached_ += static_cast<Count>(written);
        const std::size_t fromFirst = std::min(written, first.size());
        first.remove_prefix(fromFirst);
        second.remove_prefix(written - fromFirst);
    }
}

}  // namespace zeilwerk
