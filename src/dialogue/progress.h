// The progress of a pass over a source. It is drawn only when the screen is about to be refreshed,
// and once more at the end; the check for Esc rides on the same clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogue/display.h"

namespace zeilwerk {

inline constexpr int PROGRESS_COLUMN = 9;

/// Counts what a pass has done, and has it drawn now and then.
class Progress {
public:
    using Drawing = std::function<void(Count)>;

    /// Without a drawing it only keeps the program responsive.
    explicit Progress(Drawing drawing = {}) : drawing_(std::move(drawing)) {}

    /// One more line or word. It is cheap enough for any inner loop.
    void Step() {
        if (++total_ % STEPS_BETWEEN_CHECKS == 0) {
            RefreshIfDue();
        }
    }

    /// What a whole block has added, even if that is nothing.
    void Advance(Count steps) {
        total_ += steps;
        RefreshIfDue();
    }

    /// Draws the total, unless nothing has been counted yet.
    void Draw() const;

    Count Total() const { return total_; }

private:
    static constexpr Count STEPS_BETWEEN_CHECKS = 64;

    void RefreshIfDue() const;

    Drawing drawing_;
    Count total_ = 0;
};

/// Prints a passing message from column 9. A long name must not make it wrap, or its remains would
/// outlast it; so of a text that is too long only the end is shown.
void PrintInPassing(int row, std::string_view text);

/// Most passes hide the cursor while they show their progress; the line tools keep it as it is.
enum class PassCursor { Hidden, Kept };

/// The usual progress line: the count between two texts, from column 9.
Progress ProgressLine(int row, std::string before, std::string after = {},
                      PassCursor cursor = PassCursor::Hidden);

/// The same for a pass that counts line or record ends. It shows the number of the one under way.
Progress NumberUnderWay(int row, std::string before, std::string after = {});

/// Blanks the progress row and prints a message in its place, from column 9 and with a line end.
template <typename... Pieces>
void PrintOnProgressRow(int row, const Pieces&... pieces) {
    BlankRow(row);
    PrintLineAt(row, PROGRESS_COLUMN, pieces...);
}

/// Says on the progress row that the source is being processed.
void AnnouncePass(int row);

}  // namespace zeilwerk
