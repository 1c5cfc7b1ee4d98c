#include "text_correction/text_patching.h"

#include "text/letter_case.h"

namespace zeilwerk {
namespace {

constexpr Count PATCH_MIN_RUN = 3;

constexpr ByteTable<bool> PATCH_TEXT_BYTES = Tabulate([](char byte) {
    return (byte >= BLANK && byte <= 'z') || IsGermanCapital(byte) || IsGermanSmallLetter(byte);
});

}  // namespace

PatchableRunFinder::Stretch PatchableRunFinder::Search(std::string_view bytes) {
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const Run run{runStart_, offset_++};
        if (!PATCH_TEXT_BYTES[bytes[index]]) {
            runStart_ = offset_;
            if (run.end - run.start >= PATCH_MIN_RUN) {
                return {bytes.substr(0, index + 1), run};
            }
        }
    }
    return {bytes, std::nullopt};
}

}  // namespace zeilwerk
