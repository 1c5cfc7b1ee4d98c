// What most file tools share: the source, the name of the copy and the confirmation at their start,
// and the signal at their end.
#pragma once

namespace zeilwerk {

struct FileChoice {
    enum Outcome { NoSource, NoCopyName, Declined, Aborted, Confirmed };

    Outcome outcome = NoSource;
    int progressRow = 0;  ///< the row of the confirmation, which the pass takes over

    bool IsConfirmed() const { return outcome == Confirmed; }

    /// Whether the user gave up before there was anything to confirm.
    bool LacksName() const { return outcome == NoSource || outcome == NoCopyName; }
};

FileChoice ChooseSourceAndCopy();

/// The second half alone, for a tool that has its source already.
FileChoice NameAndConfirmCopy();

/// The rising tones and the key wait with which many tools take their leave.
void SignalEndOfTool();

}  // namespace zeilwerk
