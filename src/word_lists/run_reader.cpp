#include "word_lists/run_reader.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr std::size_t HEAD_LENGTH = sizeof(std::uint64_t);
constexpr ByteTable<char> UNCHANGED_BYTES = Tabulate([](char byte) { return byte; });

}  // namespace

RunReader::RunReader(std::string_view name, bool caseSensitive)
    : lines_(FreeChannel(), name), weights_(caseSensitive ? UNCHANGED_BYTES : UPPER_CASE_TABLE) {
    AdvanceInRun();
}

bool RunReader::AdvanceInRun() {
    previousText_ = waiting_.text;  // the next read may overwrite it
    const Line previous{previousText_, waiting_.head};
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
    std::uint64_t head = 0;
    std::size_t shift = HEAD_LENGTH * CHAR_BIT;
    for (const char byte : text.substr(0, HEAD_LENGTH)) {
        shift -= CHAR_BIT;
        head |= std::uint64_t{Code(weights_[byte])} << shift;
    }
    return head;
}

}  // namespace zeilwerk
