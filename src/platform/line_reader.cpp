#include "platform/line_reader.h"

#include <algorithm>
#include <vector>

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

/// Lines are skipped a piece of so many bytes at a time; its count of CRs fits into a byte.
constexpr unsigned PIECE = 128;

struct PieceScan {
    unsigned lineEnds = 0;
    bool hasLoneLf = false;  ///< an LF that no CR precedes, which keeps the next CR in its line
};

// Loops so plain, over a piece of fixed size, that the compiler has them compare many bytes at
// once. The byte behind the piece is looked at too, for an LF.
PieceScan ScanPiece(const char* bytes) {
    unsigned char lineEnds = 0;
    unsigned char loneLf = 0;
    for (unsigned index = 0; index < PIECE; ++index) {
        lineEnds = static_cast<unsigned char>(lineEnds + (bytes[index] == CR ? 1 : 0));
        loneLf |= static_cast<unsigned char>((bytes[index + 1] == LF) & (bytes[index] != CR));
    }
    return {lineEnds, loneLf != 0};
}

/// Whether bytes behind the first of them hold a CR that surely ends a line: one that follows
/// neither an LF nor a NUL, which is dropped and may hide one.
bool HoldsSureLineEnd(std::string_view bytes) {
    for (std::size_t index = 1; index < bytes.size(); ++index) {
        if (bytes[index] == CR && bytes[index - 1] != LF && bytes[index - 1] != '\0') {
            return true;
        }
    }
    return false;
}

/// So many bytes from an offset on, or fewer at the end of the file, behind the byte before them;
/// before the file's first byte, a line has ended.
std::string_view ReadAfterByteBefore(const OpenFile& file, Count offset, std::size_t length,
                                     std::vector<char>& bytes) {
    bytes.resize(length + 1);
    if (offset == 0) {
        bytes[0] = CR;
        return {bytes.data(), file.ReadAt(0, {bytes.data() + 1, length}) + 1};
    }
    return {bytes.data(), file.ReadAt(offset - 1, bytes)};
}

}  // namespace

// The file is looked at in stretches of 16 KiB at fixed places. A line that begins in one stretch
// and ends in the next is shorter than the longest line; so a line can be too long only where a
// whole stretch holds no line end. The end of the file ends the last line.
//
// A read costs far more than the few bytes it brings, so one read glances at two stretches where
// they meet, at the end of the one and the start of the other; nearly every file holds a line end
// in so many bytes. Only a stretch without one there is read whole. The stretches meet amid a
// page, so that a glance finds all its bytes in one page rather than two, which takes the system
// nearly as long again; the first stretch is shorter by half a page.
bool LineReader::SurelyHoldsNoLongLine() const {
    constexpr Count STRETCH = (MAX_TEXT_LENGTH + 1) / 2;
    constexpr Count HALF_PAGE = 2048;
    constexpr std::size_t GLANCE = 256;  // some lines of text
    const Count stretches = (bytes_.Size() + HALF_PAGE) / STRETCH;
    const auto startOf = [](Count stretch) {
        return std::max<Count>(stretch * STRETCH - HALF_PAGE, 0);
    };
    std::vector<char> glanced;
    std::vector<char> whole;
    const auto stretchHoldsSureLineEnd = [&](Count stretch) {
        const Count start = startOf(stretch);
        return HoldsSureLineEnd(ReadAfterByteBefore(
            bytes_.File(), start, static_cast<std::size_t>(startOf(stretch + 1) - start), whole));
    };
    for (Count first = 0; first < stretches; first += 2) {
        const Count meeting = startOf(first + 1);
        const bool hasSecond = first + 1 < stretches;
        const std::string_view seen =
            ReadAfterByteBefore(bytes_.File(), meeting - static_cast<Count>(GLANCE),
                                (hasSecond ? 2 : 1) * GLANCE, glanced);
        if (!HoldsSureLineEnd(seen.substr(0, GLANCE + 1)) && !stretchHoldsSureLineEnd(first)) {
            return false;
        }
        // The second glance begins with the last byte of the first.
        if (hasSecond && !HoldsSureLineEnd(seen.substr(std::min(GLANCE, seen.size()))) &&
            !stretchHoldsSureLineEnd(first + 1)) {
            return false;
        }
    }
    return true;
}

// Without NUL bytes and lone LFs, every CR ends a line. Such stretches are counted through a piece
// at a time; anything else is left to ReadLine, a line at a time.
Count LineReader::SkipLines(Count most) {
    Count skipped = 0;
    while (skipped < most) {
        skipped += SkipPlainLines(most - skipped);
        if (skipped == most || !ReadLine()) {
            break;
        }
        ++skipped;
    }
    return skipped;
}

// Passes over whole lines of the current block, and only those that end in a piece without
// surprises. A line that may be too long is left to ReadLine, which reports it.
Count LineReader::SkipPlainLines(Count most) {
    if (blockHasNul_ || unread_.starts_with(LF)) {
        return 0;
    }
    const char* const bytes = unread_.data();
    const auto behind = [bytes](std::size_t end) { return end + (bytes[end + 1] == LF ? 2 : 1); };
    std::size_t lineStart = 0;
    // The line start behind the last CR of a piece is looked for only when it is needed.
    std::size_t pieceWithLastEnd = std::string_view::npos;
    const auto resolveLineStart = [&] {
        if (pieceWithLastEnd != std::string_view::npos) {
            lineStart =
                behind(unread_.substr(pieceWithLastEnd, PIECE).rfind(CR) + pieceWithLastEnd);
            pieceWithLastEnd = std::string_view::npos;
        }
    };
    Count skipped = 0;
    // A piece ends before the last byte, which is looked at with it.
    for (std::size_t piece = 0; skipped < most && piece + PIECE < unread_.size(); piece += PIECE) {
        const PieceScan scan = ScanPiece(bytes + piece);
        // The current line begins behind the last CR: in the piece that holds it, if it has not
        // been looked for, else at the line start. A piece further than the longest line from
        // there may hold a line too long.
        const std::size_t earliestStart =
            pieceWithLastEnd != std::string_view::npos ? pieceWithLastEnd : lineStart;
        if (scan.hasLoneLf || piece + PIECE - earliestStart > MAX_TEXT_LENGTH) {
            break;
        }
        if (scan.lineEnds <= most - skipped) {
            skipped += scan.lineEnds;
            pieceWithLastEnd = scan.lineEnds > 0 ? piece : pieceWithLastEnd;
            continue;
        }
        resolveLineStart();
        for (; skipped < most; ++skipped) {
            lineStart = behind(unread_.find(CR, lineStart));
        }
    }
    resolveLineStart();
    unread_.remove_prefix(lineStart);
    return skipped;
}

void LineReader::Seek(Count offset) {
    bytes_.Seek(offset);
    unread_ = {};
    blockEnd_ = offset;
    blockTested_ = false;
    eofMarkReached_ = false;
}

std::string_view LineReader::BytesAt(Count offset) {
    const Count resume = Offset();
    bytes_.Seek(offset);
    const std::string_view bytes = bytes_.ReadBlock();
    Seek(resume);  // the block of the lines is gone, and they read it again
    return bytes;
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
