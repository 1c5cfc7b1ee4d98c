// Line input. A line ends at CR or CR LF; an LF by itself stays in the line, and so does a CR right
// behind such an LF. NUL bytes are dropped, and a byte 26 ends the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"

namespace zeilwerk {

/// Lines as they stand in the source, each with its CR LF.
struct PlainLines {
    std::string_view bytes;
    Count count = 0;
};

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

    /// As many of the next lines as the current block holds whole, valid until the next read, if
    /// their bytes are what ReadLine would give with CR LF after each: each ends in CR LF, the CR
    /// not behind an LF, and none holds a NUL or is too long. None where the next line is not such
    /// a line; ReadLine then takes it. A rule that sees bytes, not lines, spares itself the lines.
    PlainLines ReadPlainLines();

    /// Passes over lines as ReadLine would, up to `most` of them; returns how many there were.
    Count SkipLines(Count most);

    /// Whether no line of the file can be too long for ReadLine, as a glance at a few bytes of
    /// every 16 KiB shows for most files; false where the glance cannot tell.
    bool SurelyHoldsNoLongLine() const;

    /// The file ends at so many bytes for this reader, however it grows.
    void EndAt(Count size) { bytes_.EndAt(size); }
    Count Size() const { return bytes_.Size(); }

    /// Where the next line begins, and the way back to such a place.
    Count Offset() const { return blockEnd_ - static_cast<Count>(unread_.size()); }
    void Seek(Count offset);

    /// The bytes from an offset on, as many as a block holds, valid until the next read; none at
    /// the end of the file. They are read into the lines' own buffer, and the lines go on from
    /// where they stood.
    std::string_view BytesAt(Count offset);

    void Close() { bytes_.Close(); }

private:
    bool HasBytes();
    Count SkipPlainLines(Count most);
    std::optional<std::string_view> GatherLine();
    void Gather(std::size_t length);

    ByteReader bytes_;
    std::string_view unread_;
    Count blockEnd_ = 0;
    bool blockHasNul_ = false;
    bool blockTested_ = false;  ///< whether its plain lines were looked for as a whole
    bool eofMarkReached_ = false;
    std::string gathered_;
};

}  // namespace zeilwerk
