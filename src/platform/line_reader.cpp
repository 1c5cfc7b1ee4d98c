#include "platform/line_reader.h"

#include <algorithm>

#include "platform/keyboard.h"

namespace zeilwerk {
namespace {

/// The number of CRs in a text that begins a line, or none if a CR is not followed by an LF or an
/// LF does not follow a CR.
std::optional<Count> CountLineEnds(std::string_view text) {
    if (text.empty() || text.front() == LF) {
        return std::nullopt;
    }
    // As in CountByte: short stretches in one-byte counters let the compiler compare many at once.
    constexpr std::size_t STRETCH = 240;
    Count lineEnds = 0;
    Count strays = 0;
    for (std::size_t start = 0; start + 1 < text.size(); start += STRETCH) {
        const std::size_t end = std::min(start + STRETCH, text.size() - 1);
        unsigned char crs = 0;
        unsigned char mismatches = 0;
        for (std::size_t index = start; index < end; ++index) {
            const bool isCr = text[index] == CR;
            crs = static_cast<unsigned char>(crs + (isCr ? 1 : 0));
            mismatches =
                static_cast<unsigned char>(mismatches + (isCr != (text[index + 1] == LF) ? 1 : 0));
        }
        lineEnds += crs;
        strays += mismatches;
    }
    return strays == 0 ? std::optional<Count>(lineEnds) : std::nullopt;
}

/// Whether no line of lines that end in CR LF is too long. Such a line is a stretch of more than
/// 32767 bytes without a CR, so it is enough to go from each line to the last line end within
/// reach.
bool HoldsNoLongLine(std::string_view lines) {
    std::size_t start = 0;
    while (lines.size() - start > MAX_TEXT_LENGTH + LINE_END.size()) {
        const std::size_t lineEnd = lines.substr(start, MAX_TEXT_LENGTH + 1).rfind(CR);
        if (lineEnd == std::string_view::npos) {
            return false;
        }
        start += lineEnd + LINE_END.size();
    }
    return true;
}

/// The lines up to the last CR LF of a text that begins a line, if all of them are plain and none
/// holds an LF of its own; else none.
PlainLines WholePlainLines(std::string_view text) {
    const std::size_t lastLineEnd = text.rfind(LINE_END);
    if (lastLineEnd == std::string_view::npos) {
        return {};
    }
    const std::string_view lines = text.substr(0, lastLineEnd + LINE_END.size());
    const std::optional<Count> lineEnds = CountLineEnds(lines);
    if (!lineEnds || !HoldsNoLongLine(lines)) {
        return {};
    }
    return {lines, *lineEnds};
}

}  // namespace

void LineReader::Seek(Count offset) {
    bytes_.Seek(offset);
    unread_ = {};
    blockEnd_ = offset;
    blockTested_ = false;
    eofMarkReached_ = false;
}

PlainLines LineReader::ReadPlainLines() {
    if (!HasBytes() || blockHasNul_) {
        return {};
    }
    // A block of plain lines is best tested as a whole; once that has failed, or for the rest of a
    // block, line by line.
    PlainLines lines;
    if (!blockTested_) {
        blockTested_ = true;
        lines = WholePlainLines(unread_);
    }
    if (lines.count == 0) {
        std::size_t end = 0;
        while (true) {
            const std::size_t lineEnd = unread_.find(CR, end);
            if (lineEnd == std::string_view::npos || lineEnd - end > MAX_TEXT_LENGTH ||
                lineEnd + 1 == unread_.size() || unread_[lineEnd + 1] != LF ||
                (lineEnd > end && unread_[lineEnd - 1] == LF)) {
                break;
            }
            end = lineEnd + LINE_END.size();
            ++lines.count;
        }
        lines.bytes = unread_.substr(0, end);
    }
    unread_.remove_prefix(lines.bytes.size());
    return lines;
}

// Takes the next block when the current one is used up.
bool LineReader::HasBytes() {
    if (unread_.empty() && !eofMarkReached_) {
        const std::string_view block = bytes_.ReadBlock();
        unread_ = block.substr(0, block.find(EOF_MARK));
        eofMarkReached_ = unread_.size() < block.size();
        blockHasNul_ = Contains(unread_, '\0');
        blockTested_ = false;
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
