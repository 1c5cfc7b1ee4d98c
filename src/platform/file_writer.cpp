#include "platform/file_writer.h"

#include <algorithm>
#include <utility>

#include "platform/drives.h"

namespace zeilwerk {

FileWriter::FileWriter(Channel channel, std::string_view name, Mode mode)
    : FileWriter(HostPathOf(name), channel, mode) {}

FileWriter::FileWriter(const HostPath& path, Channel channel, Mode mode)
    : file_(channel, path, mode), buffer_(BUFFER_SIZE) {}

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
    WriteToFile({buffer_.data(), std::exchange(used_, 0)});
}

void FileWriter::Close() {
    Flush();
    file_.Close();
}

// The buffer is filled up before it is written, so that the file grows by whole buffers, which
// the system takes fastest. A large piece that follows goes straight to the file.
void FileWriter::WritePastBuffer(std::string_view bytes) {
    if (used_ > 0) {
        const std::size_t part = BUFFER_SIZE - used_;
        std::copy_n(bytes.begin(), part, buffer_.data() + used_);
        used_ = BUFFER_SIZE;
        bytes.remove_prefix(part);
        Flush();
    }
    if (bytes.size() >= BUFFER_SIZE / 2) {
        WriteToFile(bytes);
    } else {
        Write(bytes);
    }
}

// The bytes are counted as the file takes them, so that an error leaves the count where the file
// ends.
void FileWriter::WriteToFile(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t written = file_.WriteSome(bytes);
        reached_ += static_cast<Count>(written);
        bytes.remove_prefix(written);
    }
}

}  // namespace zeilwerk
