// Buffered output to a file. Only Close tells that everything was written, so call it before any
// message of success. A writer that is abandoned, by Esc or an error, keeps what it was given.
// After an error it still tells how much of what it was given is in the file: a write that fails
// may have been taken in part.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/files.h"

namespace zeilwerk {

class FileWriter {
public:
    using Mode = OpenFile::Mode;

    FileWriter(Channel channel, std::string_view name, Mode mode = Mode::Create);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// Appends to a file or device that is named the host's way.
    static FileWriter AppendingToHostPath(Channel channel, const HostPath& path);

    void Write(std::string_view bytes) {
        // A piece that reaches the end of the buffer is written with it at once.
        if (bytes.size() >= BUFFER_SIZE - used_) {
            WritePastBuffer(bytes);
            return;
        }
        std::copy(bytes.begin(), bytes.end(), buffer_.get() + used_);
        used_ += bytes.size();
    }

    void Write(char byte) { Write({&byte, 1}); }

    /// The text and CR LF.
    void WriteLine(std::string_view text = {}) {
        Write(text);
        Write(LINE_END);
    }

    /// The text and CR LF, on the disk at once and whole: if the disk takes only part of them, the
    /// file is cut back to where they began, and the error stands.
    void WriteWholeLine(std::string_view text);

    void Flush();
    void Close();

    /// How many of the bytes given have reached the file so far, not counting those still held.
    Count Reached() const { return reached_; }

private:
    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;

    FileWriter(const HostPath& path, Channel channel, Mode mode);
    void WritePastBuffer(std::string_view bytes);
    void WriteToFile(std::string_view first, std::string_view second = {});

    OpenFile file_;
    // Not cleared, so that its pages are only taken from the system once bytes are held in them:
    // a writer that is handed large pieces passes them on and never needs them.
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    Count reached_ = 0;
};

}  // namespace zeilwerk
