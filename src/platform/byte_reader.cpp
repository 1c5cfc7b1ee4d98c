#include "platform/byte_reader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/drives.h"

namespace zeilwerk {

ByteReader::ByteReader(Channel channel, std::string_view name, std::size_t blockSize)
    : file_(channel, HostPathOf(name), OpenFile::Mode::Read),
      blockSize_(blockSize),
      buffer_(TakeBuffer(blockSize)) {}

ByteReader::~ByteReader() {
    spareBuffer_ = std::move(buffer_);
    spareSize_ = blockSize_;
}

ByteReader::Buffer ByteReader::TakeBuffer(std::size_t size) {
    if (spareBuffer_ && spareSize_ == size) {
        return std::move(spareBuffer_);
    }
    return Buffer(static_cast<char*>(::operator new[](size, PAGE_ALIGNMENT)));
}

std::string_view ByteReader::ReadBlock(std::size_t most) {
    const Count left = std::clamp<Count>(end_ - offset_, 0, static_cast<Count>(blockSize_));
    const std::size_t length =
        file_.ReadAt(offset_, {buffer_.get(), std::min(most, static_cast<std::size_t>(left))});
    offset_ += static_cast<Count>(length);
    return {buffer_.get(), length};
}

}  // namespace zeilwerk
