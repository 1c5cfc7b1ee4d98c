/*
 * Draws frames out of whole rows: the edges, a blanked inside and a line across are each one
 * string from DrawRow. Where the inside is kept, only the two side cells of a row are written.
 */
#include "platform/frame.h"

#include "platform/screen.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

void DrawRow(int row, int left, int right, char leftEnd, char middle, char rightEnd) {
    screen.Locate(row, left);
    // Both columns belong to the row: from 10 to 14 it is one end, three middle characters and the
    // other end, five cells in all.
    screen.Write(leftEnd + Repeat(right - left - 1, middle) + rightEnd);
}

}  // namespace

void DrawFrame(const Area& area, const FrameLines& lines, Inside inside) {
    DrawRow(area.top, area.left, area.right, lines.topLeft, lines.horizontal, lines.topRight);
    for (int row = area.top + 1; row < area.bottom; ++row) {
        if (inside == Inside::Blanked) {
            DrawRow(row, area.left, area.right, lines.vertical, BLANK, lines.vertical);
        } else {
            screen.Locate(row, area.left);
            screen.Write({&lines.vertical, 1});
            screen.Locate(row, area.right);
            screen.Write({&lines.vertical, 1});
        }
    }
    DrawRow(area.bottom, area.left, area.right, lines.bottomLeft, lines.horizontal,
            lines.bottomRight);
}

void DrawLineAcross(int row, int left, int right, const FrameLines& lines) {
    DrawRow(row, left, right, lines.leftJoint, lines.horizontal, lines.rightJoint);
}

}  // namespace zeilwerk
