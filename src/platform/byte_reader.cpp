#include "platform/byte_reader.h"

#include <algorithm>

#include "platform/drives.h"

namespace zeilwerk {

ByteReader::ByteReader(Channel channel, std::string_view name)
    : file_(channel, HostPathOf(name), OpenFile::Mode::Read), buffer_(BLOCK_SIZE) {}

std::string_view ByteReader::ReadBlock(std::size_t most) {
    const Count left = std::clamp<Count>(end_ - offset_, 0, static_cast<Count>(BLOCK_SIZE));
    const std::size_t length =
        file_.ReadAt(offset_, {buffer_.data(), std::min(most, static_cast<std::size_t>(left))});
    offset_ += static_cast<Count>(length);
    return {buffer_.data(), length};
}

}  // namespace zeilwerk
