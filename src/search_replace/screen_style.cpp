/*
 * Draws the title of the search and replace screens with one frame or two, and goes back to the
 * text colours afterwards.
 */
#include "search_replace/screen_style.h"

namespace zeilwerk {
namespace {

constexpr int TITLE_ROW = 4;
constexpr int TITLE_FRAME_WIDTH = 28;

void DrawFramedTitle(int column, std::string_view title) {
    UseTitleColours();
    PrintAt(TITLE_ROW, column, title);
    DrawCenteredBox(TITLE_ROW - 1, TITLE_ROW + 1, TITLE_FRAME_WIDTH);
    UseTextColours();
}

}  // namespace

void DrawSearchTitle() {
    DrawFramedTitle(27, "    SUCHEN und ERSETZEN     ");
}

void DrawWideSearchTitle() {
    DrawFramedTitle(26, "     SUCHEN und ERSETZEN      ");
}

void DrawSearchTitleInTwoFrames(int outerWidth) {
    DrawWideSearchTitle();
    // DrawWideSearchTitle has just set the text colours again, so the outer frame needs the title
    // colours anew.
    UseTitleColours();
    DrawCenteredBox(TITLE_ROW - 2, TITLE_ROW + 2, outerWidth);
    UseTextColours();
}

}  // namespace zeilwerk
