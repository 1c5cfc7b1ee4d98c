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
    ~ByteReader();

    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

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

    using Buffer = std::unique_ptr<char[], PageAlignedDelete>;

    // Readers often follow one another, as the parts of a join do. The buffer given up last is
    // kept for the next reader of its size, which would otherwise get fresh pages from the system
    // that must be faulted in and cleared again.
    static Buffer TakeBuffer(std::size_t size);
    static inline Buffer spareBuffer_;
    static inline std::size_t spareSize_ = 0;

    OpenFile file_;
    std::size_t blockSize_;
    Buffer buffer_;
    Count offset_ = 0;
    Count end_ = std::numeric_limits<Count>::max();
};

}  // namespace zeilwerk
