#include "platform/line_reader.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace zeilwerk {

void LineReader::Seek(Count offset) {
    bytes_.Seek(offset);
    unread_ = {};
    blockEnd_ = offset;
    eofMarkReached_ = false;
}

// Takes the next block when the current one is used up.
bool LineReader::HasBytes() {
    if (unread_.empty() && !eofMarkReached_) {
        const std::string_view block = bytes_.ReadBlock();
        unread_ = block.substr(0, block.find(EOF_MARK));
        eofMarkReached_ = unread_.size() < block.size();
        blockHasNul_ = Contains(unread_, '\0');
        blockEnd_ += static_cast<Count>(unread_.size());
        if (blockHasNul_) {
            StayResponsive();  // dropped bytes can make a short line of a huge file
        }
    }
    return !unread_.empty();
}

std::optional<std::string_view> LineReader::GatherLine() {
    if (!HasBytes()) {
        return std::nullopt;
    }
    gathered_.clear();
    char previous = '\0';
    while (HasBytes()) {
        if (unread_.front() == CR && previous != LF) {
            unread_.remove_prefix(1);
            if (HasBytes() && unread_.front() == LF) {
                unread_.remove_prefix(1);
            }
            break;
        }
        const std::size_t length = std::min(unread_.find(CR, 1), unread_.size());
        previous = unread_[length - 1];
        Gather(length);
    }
    return gathered_;
}

void LineReader::Gather(std::size_t length) {
    const auto start = static_cast<std::ptrdiff_t>(gathered_.size());
    gathered_ += unread_.substr(0, length);
    unread_.remove_prefix(length);
    if (blockHasNul_) {
        gathered_.erase(std::remove(gathered_.begin() + start, gathered_.end(), '\0'),
                        gathered_.end());
    }
    if (gathered_.size() > MAX_TEXT_LENGTH) {
        throw RunTimeError(ERROR_ILLEGAL_ARGUMENT);
    }
}

}  // namespace zeilwerk
