#include "line_tools/line_trimming_dialogue.h"

#include <string>

#include "dialogue/display.h"
#include "dialogue/questions.h"
#include "line_tools/line_trimming.h"

namespace zeilwerk {
namespace {

constexpr int QUESTION_COLUMN = 6;

bool Ask(std::string_view question) {
    return AskAtColumn(QUESTION_COLUMN, question, ASK_DEFAULT_YES);
}

class LineTrimmingTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        PrintLineAtColumn(QUESTION_COLUMN,
                          "ALLE LEERSTELLEN werden am ZEILEN-ANFANG und -ENDE abgeschnitten !");
        PrintLine();
        options_.tabsToBlanks = Ask("ALLE <TAB> durch <SPACE> ersetzen/ev. abschneiden");
        if (!options_.tabsToBlanks) {
            options_.trimEdgeTabs = Ask("Alle <TAB> am Zeilen-ANFANG und -ENDE eliminieren");
        }
        options_.code255ToBlank = Ask("Alle ASCII-CODE >255< durch <SPACE> ersetzen");
        options_.stripControlCodes = Ask("Alle CODES < 32 in der Zeile ELIMINIEREN");
        PrintLine();
        return Answered;
    }

    void Step(std::string_view line, FileWriter& copy) override {
        copy.WriteLine(TrimLineEnds(line, options_, buffer_));
    }

private:
    LineTrimmingOptions options_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<LineTool> MakeLineTrimmingTool() {
    return std::make_unique<LineTrimmingTool>();
}

}  // namespace zeilwerk
