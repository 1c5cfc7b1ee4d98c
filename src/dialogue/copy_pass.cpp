#include "dialogue/copy_pass.h"

namespace zeilwerk {

void RunBlockRule(BlockRule& rule, ByteReader& source, Progress& progress,
                  const StepsOfBlock& stepsOf) {
    const auto hasEnded = [&rule] { return rule.HasEnded(); };
    ForEachBlockUntil(hasEnded, source, progress, [&](std::string_view block) {
        rule.Feed(block);
        return stepsOf(block);
    });
    rule.Finish();
}

}  // namespace zeilwerk
