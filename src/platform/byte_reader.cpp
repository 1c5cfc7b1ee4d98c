#include "platform/byte_reader.h"

#include <algorithm>
#include <new>

#include "platform/drives.h"

namespace zeilwerk {

ByteReader::ByteReader(Channel channel, std::string_view name, std::size_t blockSize)
    : file_(channel, HostPathOf(name), OpenFile::Mode::Read),
      blockSize_(blockSize),
      buffer_(static_cast<char*>(::operator new[](blockSize, PAGE_ALIGNMENT))) {}

std::string_view ByteReader::ReadBlock(std::size_t most) {
    const Count left = std::clamp<Count>(end_ - offset_, 0, static_cast<Count>(blockSize_));
    const std::size_t length =
        file_.ReadAt(offset_, {buffer_.get(), std::min(most, static_cast<std::size_t>(left))});
    offset_ += static_cast<Count>(length);
    return {buffer_.get(), length};
}

}  // namespace zeilwerk
