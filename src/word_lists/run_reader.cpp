#include "word_lists/run_reader.h"

namespace zeilwerk {

RunReader::RunReader(LineSource& lines, bool caseSensitive)
    : lines_(lines), key_(caseSensitive), keepsLastLine_(lines.KeepsLastLine()) {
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
    waiting_ = {*text, key_.HeadOf(*text)};
    return std::is_gteq(Compare(waiting_, previous));
}

}  // namespace zeilwerk
