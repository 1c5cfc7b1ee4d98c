/*
 * Asks which invisible characters to treat, then trims line after line by those answers and writes
 * each result to the copy.
 */
#include "line_tools/line_trimming_dialogue.h"

#include <string>

#include "dialogue/display.h"
#include "dialogue/questions.h"
#include "line_tools/line_trimming.h"

namespace zeilwerk {
namespace {

constexpr int QUESTION_COLUMN = 6;

class LineTrimmingTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        PrintLineAtColumn(QUESTION_COLUMN,
                          "ALLE LEERSTELLEN werden am ZEILEN-ANFANG und -ENDE abgeschnitten !");
        PrintLine();
        options_.tabsToBlanks = AskAtColumn(
            QUESTION_COLUMN, "ALLE <TAB> durch <SPACE> ersetzen/ev. abschneiden", ASK_DEFAULT_YES);
        // TABs that become blanks are cut from the ends with the other blanks, so the question
        // about the ends is asked only when they are not replaced.
        if (!options_.tabsToBlanks) {
            options_.trimEdgeTabs =
                AskAtColumn(QUESTION_COLUMN, "Alle <TAB> am Zeilen-ANFANG und -ENDE eliminieren",
                            ASK_DEFAULT_YES);
        }
        options_.code255ToBlank = AskAtColumn(
            QUESTION_COLUMN, "Alle ASCII-CODE >255< durch <SPACE> ersetzen", ASK_DEFAULT_YES);
        options_.stripControlCodes = AskAtColumn(
            QUESTION_COLUMN, "Alle CODES < 32 in der Zeile ELIMINIEREN", ASK_DEFAULT_YES);
        PrintLine();
        return Answered;
    }

    void Convert(std::string_view line, FileWriter& copy) override {
        copy.WriteLine(TrimLineEnds(line, options_, buffer_));
    }

private:
    LineTrimmingOptions options_;
    // Holds the cleaned line while WriteLine uses the view of it. The next call of Convert may
    // overwrite it. As a member it can keep its storage from line to line.
    std::string buffer_;
};

}  // namespace

std::unique_ptr<LineTool> MakeLineTrimmingTool() {
    return std::make_unique<LineTrimmingTool>();
}

}  // namespace zeilwerk
