#include "platform/byte_reader.h"

#include <algorithm>

#include "platform/drives.h"

namespace zeilwerk {

ByteReader::ByteReader(Channel channel, std::string_view name)
    : file_(channel, HostPathOf(name), OpenFile::Mode::Read), buffer_(BLOCK_SIZE) {}

std::string_view ByteReader::ReadBlock(std::size_t most) {
    const std::size_t length = file_.ReadAt(offset_, {buffer_.data(), std::min(most, BLOCK_SIZE)});
    offset_ += static_cast<Count>(length);
    return {buffer_.data(), length};
}

}  // namespace zeilwerk
