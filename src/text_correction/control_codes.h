// The rule of control-code removal: codes below 32 are deleted or replaced, and runs of line ends
// are limited. It sees bytes, not lines, so a byte 26 is data like any other.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"
#include "text_correction/rule_output_buffer.h"

namespace zeilwerk {

/// As they stand, these options change nothing.
struct ControlCodeOptions {
    static constexpr int DELETE_CODE = 0;
    static constexpr int LINE_END_CODE = Code(CR);
    static constexpr int KEEP_CODE = 1000;
    static constexpr int MAX_TAB_SPACES = 80;

    int replacementCode = KEEP_CODE;  ///< for all control codes but TAB, LF, FF, CR and 26
    bool replaceTab = false;
    int tabSpaces = 0;
    bool dropLineFeeds = false;
    bool dropCarriageReturns = false;
    bool noBlankLines = false;
    bool oneBlankLine = false;
    bool dropFormFeeds = false;
    bool dropEofMarks = false;
    bool eofToLineBreak = false;
    bool wordStarToAscii = false;  ///< clears bit 7 before any other rule

    bool operator==(const ControlCodeOptions&) const = default;
};

class ControlCodeFilter final : public BlockRule {
public:
    ControlCodeFilter(const ControlCodeOptions& options, ByteSink copy);

    /// The CRs met so far, whether written or not.
    Count CarriageReturns() const { return carriageReturns_; }

private:
    void Take(std::string_view block) override;

    char* WriteByTable(char* output, std::string_view block) const;
    char* WriteEachByTable(char* output, std::string_view block) const;
    char* WriteByte(char* output, char original);
    char* WriteControlCode(char* output, char code);
    char* WriteOtherCode(char* output, char code);
    char* WriteLineBreak(char* output);

    ControlCodeOptions options_;
    ByteSink copy_;
    Count carriageReturns_ = 0;
    Count longestRun_;
    Count crRun_ = 0;  ///< the CRs met since the last byte of text
    Count lfRun_ = 0;

    /// Whether each byte becomes the same one byte or none, wherever it stands, as the tables say.
    bool goesByTable_ = true;
    bool textStays_ = false;  ///< and every byte that is no control code stays as it is
    ByteTable<char> newBytes_;
    ByteTable<std::uint8_t> written_;  ///< 0 for a byte that is removed

    RuleOutputBuffer buffer_;
};

}  // namespace zeilwerk
