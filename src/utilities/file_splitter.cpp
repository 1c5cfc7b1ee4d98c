#include "utilities/file_splitter.h"

#include <iterator>
#include <utility>

namespace zeilwerk {
namespace {

/// The length of a text up to and with the so-manyth occurrence of a byte; it has that many.
std::size_t LengthThrough(std::string_view text, char byte, Count occurrences) {
    std::size_t length = 0;
    for (; occurrences > 0; --occurrences) {
        length = text.find(byte, length) + 1;
    }
    return length;
}

}  // namespace

FileSplitter::FileSplitter(const FileSplitOptions& options, ByteSink part,
                           std::function<void(int)> beginPart)
    : options_(options), part_(std::move(part)), beginPart_(std::move(beginPart)) {}

void FileSplitter::Take(std::string_view block) {
    endOfText_ = options_.kind == SPLIT_BY_LINES && Contains(block, EOF_MARK);
    if (endOfText_) {
        block = block.substr(0, block.find(EOF_MARK));
    }
    // The line feeds of a block are counted once; those of each full part are taken away.
    Count lineFeeds = CountByte(block, LF);
    while (const std::optional<std::size_t> end = EndOfPart(block, lineFeeds)) {
        const std::string_view full = block.substr(0, *end);
        part_(full);
        lineFeeds -= CountByte(full, LF);
        block.remove_prefix(*end);
        lineCount_ = 0;
        byteCount_ = 0;
        beginPart_(++partNumber_);
    }
    part_(block);
    lineCount_ += lineFeeds;
    byteCount_ += std::ssize(block);
    if (endOfText_) {
        part_(LINE_END);
    }
}

/// How much of a text fills the current part; nothing if all of it does not.
std::optional<std::size_t> FileSplitter::EndOfPart(std::string_view text, Count lineFeeds) const {
    if (partNumber_ == MAX_PARTS) {
        return std::nullopt;
    }
    if (options_.kind == SPLIT_BY_LINES) {
        const Count missing = options_.splitLimit - lineCount_;
        return lineFeeds < missing ? std::nullopt
                                   : std::optional<std::size_t>(LengthThrough(text, LF, missing));
    }
    if (options_.kind == SPLIT_AT_MARK) {
        const std::size_t mark = text.find(options_.splitMarkCode);
        return mark == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(mark + 1);
    }
    const Count room = options_.splitLimit - byteCount_;
    return room <= std::ssize(text) ? std::optional<std::size_t>(room) : std::nullopt;
}

}  // namespace zeilwerk
