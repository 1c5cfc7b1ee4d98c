// The one drawer of frames, for the dialogues and the file-open dialog alike: a rectangle of cells
// outlined in single or double lines, and a line across it.
#pragma once

#include "text/code_page.h"

namespace zeilwerk {

/// A rectangle of cells, its frame included.
struct Area {
    int top;
    int left;
    int bottom;
    int right;
};

/// The characters of a frame.
struct FrameLines {
    char topLeft;
    char topRight;
    char bottomLeft;
    char bottomRight;
    char horizontal;
    char vertical;
    char leftJoint;   ///< where a line across meets the left side
    char rightJoint;  ///< and the right one
};

inline constexpr FrameLines SINGLE_LINES{
    U'┌'_dos, U'┐'_dos, U'└'_dos, U'┘'_dos, U'─'_dos, U'│'_dos, U'├'_dos, U'┤'_dos,
};
inline constexpr FrameLines DOUBLE_LINES{
    U'╔'_dos, U'╗'_dos, U'╚'_dos, U'╝'_dos, U'═'_dos, U'║'_dos, U'╠'_dos, U'╣'_dos,
};

/// What becomes of the cells inside a frame.
enum class Inside { Kept, Blanked };

/// Draws a frame in the current colours. The cursor is left behind its bottom right corner.
void DrawFrame(const Area& area, const FrameLines& lines, Inside inside);

/// A line across a frame, from its left side to its right one.
void DrawLineAcross(int row, int left, int right, const FrameLines& lines);

}  // namespace zeilwerk
