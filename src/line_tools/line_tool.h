// What a line tool gives to the frame that runs it: a dialogue, a line rule and its end steps.
// The frame calls them in the order in which they stand here, on a tool made for this one run.
#pragma once

#include <string_view>

#include "platform/file_writer.h"
#include "text/rule.h"

namespace zeilwerk {

class LineTool : public LineRule {
public:
    enum DialogueEnd {
        Answered,
        Refused,    ///< the run is cancelled with tones and a message
        Abandoned,  ///< the run ends at once and in silence
    };

    virtual DialogueEnd RunDialogue() = 0;

    /// Comes before the choice of the source. False if no file was chosen.
    virtual bool ChooseExtraFile() { return true; }

    /// Comes before the copy is created, so that a failure here leaves an older copy as it is.
    virtual void OpenExtraFile() {}

    /// The tool's line rule: writes what becomes of a line, its line end included. A line can
    /// become none, one or two lines of the copy, and part of it may go to a file of the tool's
    /// own.
    virtual void Convert(std::string_view line, FileWriter& copy) = 0;

    /// Where the last line has ended the run, as the tool has given up (HasEnded), the
    /// explanation is all that follows.
    virtual void ExplainGivingUp() const {}

    /// Comes before any message of success.
    virtual void FinishExtraFile(FileWriter& /*copy*/) {}

    /// The tool's own messages and questions after the pass, while the copy is still open.
    virtual void Conclude(FileWriter& /*copy*/) {}

    /// What the tool makes of the finished copy.
    virtual void FollowUp(int /*progressRow*/) {}
};

}  // namespace zeilwerk
