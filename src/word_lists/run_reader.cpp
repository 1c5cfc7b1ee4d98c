#include "word_lists/run_reader.h"

#include <algorithm>
#include <climits>

#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr std::size_t HEAD_LENGTH = sizeof(std::uint64_t);
constexpr ByteTable<char> UNCHANGED_BYTES = Tabulate([](char byte) { return byte; });

}  // namespace

RunReader::RunReader(LineSource& lines, bool caseSensitive)
    : lines_(lines),
      weights_(caseSensitive ? UNCHANGED_BYTES : UPPER_CASE_TABLE),
      keepsLastLine_(lines.KeepsLastLine()) {
    AdvanceInRun();
}

bool RunReader::AdvanceInRun() {
    Line previous = waiting_;
    if (!keepsLastLine_) {
        previousText_ = waiting_.text;  // the next read may overwrite it
        previous.text = previousText_;
    }
    const std::optional<std::string_view> text = lines_.ReadLine();
    if (!text) {
        exhausted_ = true;
        return false;
    }
    waiting_ = {*text, HeadOf(*text)};
    return std::is_gteq(Compare(waiting_, previous));
}

std::weak_ordering RunReader::CompareTails(std::string_view left, std::string_view right) const {
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t at = HEAD_LENGTH; at < common; ++at) {
        if (weights_[left[at]] != weights_[right[at]]) {
            return Code(weights_[left[at]]) <=> Code(weights_[right[at]]);
        }
    }
    return left.size() <=> right.size();
}

std::uint64_t RunReader::HeadOf(std::string_view text) const {
    const std::size_t length = std::min(text.size(), HEAD_LENGTH);
    if (length == 0) {
        return 0;
    }
    std::uint64_t head = 0;
    for (std::size_t at = 0; at < length; ++at) {
        head = head << CHAR_BIT | Code(weights_[text[at]]);
    }
    return head << (HEAD_LENGTH - length) * CHAR_BIT;
}

}  // namespace zeilwerk
