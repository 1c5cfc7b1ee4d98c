#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

const std::vector<std::string> CONVERSION = {"3", "J", "TEXT.TXT", "NEU.ASC", "J", "9"};

const Rows ROWS{
    {.name = "continuous text",
     .inputs = {SampleText()},
     .answers = CONVERSION,
     .reference = "sed 's/^ *//' TEXT.TXT",
     .target = 1.0},
    {.name = "continuous text on a terminal",
     .inputs = {SampleText()},
     .answers = CONVERSION,
     .onTerminal = true,
     .reference = "zeilwmak @BENCH.DAT",
     .target = 1.2},
};

}  // namespace
}  // namespace zeilwerk::bench
