#include "text_correction/text_patching.h"

#include "text/code_page.h"

namespace zeilwerk {
namespace {

constexpr Count PATCH_MIN_RUN = 3;
constexpr std::string_view GERMAN_LETTERS = "üäÄöÖÜß"_dos;

const ByteTable<bool> PATCH_TEXT_BYTES = Tabulate(
    [](char byte) { return (byte >= BLANK && byte <= 'z') || Contains(GERMAN_LETTERS, byte); });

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
