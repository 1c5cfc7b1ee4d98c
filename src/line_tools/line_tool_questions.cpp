/*
 * Asks for positions in a line as clamped numbers, with 0 as the way out, and turns two of them
 * into an ordered span that can be shown in red.
 */
#include "line_tools/line_tool_questions.h"

#include <algorithm>

#include "dialogue/display.h"
#include "dialogue/questions.h"
#include "line_tools/line_columns.h"

namespace zeilwerk {

int AskNumberUpTo(int highest, int column, std::string_view prompt) {
    PrintAtColumn(column, prompt);
    return InputClampedNumber(0, highest);
}

std::optional<LineColumnSpan> AskLineColumnSpan(int column, std::string_view firstPrompt,
                                                std::string_view lastPrompt) {
    const int first = AskNumberUpTo(LINE_TOOL_LIMIT, column, firstPrompt);
    // A 0 here ends the questions, so the second prompt is not shown.
    if (first == 0) {
        return std::nullopt;
    }
    PrintLine();
    const int last = AskNumberUpTo(LINE_TOOL_LIMIT, column, lastPrompt);
    if (last == 0) {
        return std::nullopt;
    }
    // Answers of 20 and then 5 give the span 5 to 20, whose Width() is 16.
    return LineColumnSpan{std::min(first, last), std::max(first, last)};
}

void AnnounceLineColumnSpan(int column, const LineColumnSpan& span, std::string_view ending) {
    SetForeground(Bright(RED));
    PrintLineAtColumn(column, "Es werden ab Position", span.first, "pro Zeile", span.Width(),
                      ending);
    SetForeground(BRIGHT_WHITE);
}

}  // namespace zeilwerk
