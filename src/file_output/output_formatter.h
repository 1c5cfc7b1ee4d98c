// The rule of formatted output: any bytes become printable rows of a given width, wrapped behind
// break characters and numbered if that is wanted. Only the current row is held in memory.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "text/bytes.h"
#include "text/code_page.h"
#include "text/rule.h"

namespace zeilwerk {

/// What stands between a line's number and its text.
inline constexpr char LINE_NUMBER_MARK = U'º'_dos;

/// As they stand, these are the options with which a binary file is shown.
struct OutputFormat {
    static constexpr int MIN_WIDTH = 10;
    static constexpr int NORMAL_WIDTH = 80;
    static constexpr int MAX_WIDTH = 9999;
    static constexpr Count LAST_LINE_UNLIMITED = std::numeric_limits<Count>::max();

    enum class Codes { Dropped, AsSymbols, InBraces };
    enum class Lead { Kept, BlanksDropped, CutAtWidth };
    enum class Numbers { None, EveryLine, NonEmptyLines };

    Codes codeMode = Codes::AsSymbols;
    bool stopAtEof = false;
    Lead leadMode = Lead::Kept;
    Numbers numberMode = Numbers::None;
    int lineWidth = NORMAL_WIDTH;
    Count firstLine = 1;
    Count lastLine = LAST_LINE_UNLIMITED;
    bool bracesToBrackets = false;  ///< so that the viewer takes only codes for codes
};

/// Writes the rows that the bytes complete, and at the finish the last row, which may be empty.
class OutputFormatter final : public BlockRule {
public:
    OutputFormatter(const OutputFormat& format, ByteSink sink);

    void Finish() override;

    /// Whether the rest of the source has no bearing on the output.
    bool HasEnded() const override { return eofReached_ || lineNumber_ > format_.lastLine; }

    /// The source line that is being read. LF, FF and code 26 each end one.
    Count LineNumber() const { return lineNumber_; }

private:
    void Take(std::string_view block) override;

    void Place(char byte);
    std::size_t ContinueRow(std::string_view bytes);
    void Append(char byte);
    void AppendControlCode(char code);
    void ExpandTab();
    bool DropsBlanks() const;
    void Wrap();
    void EndRow();
    void EndSourceLine();
    void AnnounceNumber(Count number);
    void UpdatePrefix();
    void WriteMargin();

    OutputFormat format_;
    ByteSink sink_;
    std::string output_;
    Count lineNumber_ = 1;
    bool eofReached_ = false;

    std::string row_;
    std::size_t rowWidth_;         ///< what the margin leaves of the line width
    std::size_t breakColumn_ = 0;  ///< behind the last break character within that width
    bool rowIsEnded_ = false;

    Count number_ = 0;
    std::string prefix_;
    bool prefixIsOutdated_ = false;
    bool numberIsDue_ = false;  ///< the next row gets the prefix, not an indent
};

}  // namespace zeilwerk
