// Byte access to a file: every byte as it is, handed out in blocks from one reused buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zeilwerk {

class ByteReader {
public:
    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    ByteReader(Channel channel, std::string_view name);

    /// The next bytes, no more than `most` or a block; none at the end of the file.
    /// They are valid until the next read.
    std::string_view ReadBlock(std::size_t most = BLOCK_SIZE);

    /// Bytes beyond so many are not read, even once the file has grown to hold them.
    void EndAt(Count size) { end_ = size; }

    Count Size() const { return std::min(file_.Size(), end_); }
    const OpenFile& File() const { return file_; }
    Count Offset() const { return offset_; }
    void Seek(Count offset) { offset_ = offset; }
    void Close() { file_.Close(); }

private:
    OpenFile file_;
    std::vector<char> buffer_;
    Count offset_ = 0;
    Count end_ = std::numeric_limits<Count>::max();
};

}  // namespace zeilwerk
