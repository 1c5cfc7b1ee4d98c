// Byte access to a file: every byte as it is, handed out in blocks from one reused buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/files.h"

namespace zeilwerk {

class ByteReader {
public:
    static constexpr std::size_t BLOCK_SIZE = 64 * 1024;

    /// A reader whose bytes are only copied on may take larger blocks, for each read costs.
    ByteReader(Channel channel, std::string_view name, std::size_t blockSize = BLOCK_SIZE);

    /// The next bytes, no more than `most` or a block; none at the end of the file.
    /// They are valid until the next read.
    std::string_view ReadBlock(std::size_t most = std::numeric_limits<std::size_t>::max());

    /// Bytes beyond so many are not read, even once the file has grown to hold them.
    void EndAt(Count size) { end_ = size; }

    Count Size() const { return std::min(file_.Size(), end_); }
    const OpenFile& File() const { return file_; }
    Count Offset() const { return offset_; }
    void Seek(Count offset) { offset_ = offset; }
    void Close() { file_.Close(); }

private:
    // The system copies into a buffer that begins on a page at full speed, and at much less into
    // one that begins anywhere, as a large one from the heap does.
    static constexpr std::align_val_t PAGE_ALIGNMENT{4096};
    struct PageAlignedDelete {
        void operator()(char* bytes) const { ::operator delete[](bytes, PAGE_ALIGNMENT); }
    };

    OpenFile file_;
    std::size_t blockSize_;
    std::unique_ptr<char[], PageAlignedDelete> buffer_;
    Count offset_ = 0;
    Count end_ = std::numeric_limits<Count>::max();
};

}  // namespace zeilwerk
