// Line input. A line ends at CR or CR LF; an LF by itself stays in the line, and so does a CR right
// behind such an LF. NUL bytes are dropped, and a byte 26 ends the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"

namespace zeilwerk {

class LineReader {
public:
    LineReader(Channel channel, std::string_view name) : bytes_(channel, name) {}

    /// The next line without its line end, valid until the next read; nothing at the end of the
    /// file. Error 5 for a line beyond 32767 bytes.
    std::optional<std::string_view> ReadLine() {
        // Nearly every line lies in the current block, line end and all, and needs no copy.
        const std::size_t end = unread_.find(CR);
        if (end > MAX_TEXT_LENGTH || end + 1 == unread_.size() || blockHasNul_ ||
            (end > 0 && unread_[end - 1] == LF)) {
            return GatherLine();
        }
        const std::string_view line(unread_.data(), end);
        unread_.remove_prefix(end + (unread_[end + 1] == LF ? 2 : 1));
        return line;
    }

    /// Where the next line begins, and the way back to such a place.
    Count Offset() const { return blockEnd_ - static_cast<Count>(unread_.size()); }
    void Seek(Count offset);

    void Close() { bytes_.Close(); }

private:
    bool HasBytes();
    std::optional<std::string_view> GatherLine();
    void Gather(std::size_t length);

    ByteReader bytes_;
    std::string_view unread_;
    Count blockEnd_ = 0;
    bool blockHasNul_ = false;
    bool eofMarkReached_ = false;
    std::string gathered_;
};

}  // namespace zeilwerk
