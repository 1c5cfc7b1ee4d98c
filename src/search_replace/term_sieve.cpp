#include "search_replace/term_sieve.h"

#include <string>

namespace zeilwerk {

TermSieve::TermSieve(std::span<const std::string_view> terms)
    : bytesThatCount_(Tabulate([](char /*byte*/) { return ~Head{0}; })) {
    const std::string allBitsSet(sizeof(Head), ByteWithCode(MAX_CODE));
    for (const std::string_view term : terms) {
        if (!term.empty()) {
            bytesThatCount_[term.front()] &= HeadOf(allBitsSet.substr(0, term.size()));
        }
    }
    for (const std::string_view term : terms) {
        if (!term.empty()) {
            takenSlots_[SlotOf(term)] = true;
        }
    }
}

}  // namespace zeilwerk
