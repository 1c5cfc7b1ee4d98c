#include "text_correction/text_patching.h"

#include "text/code_page.h"

namespace zeilwerk {
namespace {

constexpr Count PATCH_MIN_RUN = 3;

constexpr ByteTable<bool> PATCH_TEXT_BYTES = Tabulate(
    [](char byte) { return (byte >= BLANK && byte <= 'z') || Contains("üäÄöÖÜß"_dos, byte); });

}  // namespace

std::optional<PatchableRunFinder::Run> PatchableRunFinder::TakeRun(std::string_view& block) {
    while (!block.empty()) {
        const bool isText = PATCH_TEXT_BYTES[block.front()];
        const Run run{runStart_, offset_};
        block.remove_prefix(1);
        ++offset_;
        if (!isText) {
            runStart_ = offset_;
            if (run.end - run.start >= PATCH_MIN_RUN) {
                return run;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zeilwerk
