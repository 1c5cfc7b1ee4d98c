#include "utilities/file_splitter.h"

#include <iterator>
#include <utility>

namespace zeilwerk {
namespace {

/// The length of a text up to and with the so-manyth occurrence of a byte, if it has that many.
std::optional<std::size_t> LengthThrough(std::string_view text, char byte, Count occurrences) {
    if (CountByte(text, byte) < occurrences) {
        return std::nullopt;
    }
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

void FileSplitter::Feed(std::string_view block) {
    endOfText_ = options_.kind == SPLIT_BY_LINES && Contains(block, EOF_MARK);
    if (endOfText_) {
        block = block.substr(0, block.find(EOF_MARK));
    }
    while (const std::optional<std::size_t> end = EndOfPart(block)) {
        part_(block.substr(0, *end));
        block.remove_prefix(*end);
        lineCount_ = 0;
        byteCount_ = 0;
        beginPart_(++partNumber_);
    }
    AddToPart(block);
    if (endOfText_) {
        part_(LINE_END);
    }
}

/// How much of a text fills the current part; nothing if all of it does not.
std::optional<std::size_t> FileSplitter::EndOfPart(std::string_view text) const {
    if (partNumber_ == MAX_PARTS) {
        return std::nullopt;
    }
    if (options_.kind == SPLIT_BY_LINES) {
        return LengthThrough(text, LF, options_.splitLimit - lineCount_);
    }
    if (options_.kind == SPLIT_AT_MARK) {
        return LengthThrough(text, options_.splitMarkCode, 1);
    }
    const Count room = options_.splitLimit - byteCount_;
    return room <= std::ssize(text) ? std::optional<std::size_t>(room) : std::nullopt;
}

void FileSplitter::AddToPart(std::string_view bytes) {
    part_(bytes);
    lineCount_ += CountByte(bytes, LF);
    byteCount_ += std::ssize(bytes);
}

}  // namespace zeilwerk
