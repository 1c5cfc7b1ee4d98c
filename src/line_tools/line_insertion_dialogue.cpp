#include "line_tools/line_insertion_dialogue.h"

#include <string>

#include "dialogue/display.h"
#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "line_tools/line_insertion.h"

namespace zeilwerk {
namespace {

using Options = LineInsertionOptions;

std::string AskText() {
    PrintTexts({
        {9, 5, "Einen TEXT oder eine MARKE an einer bestimmter Zeilen-Position EINFÜGEN"_dos},
        {11, 6, "ZEICHENSTRING oder MARKE zum Einfügen eingeben !"_dos},
        {12, 19, "[<ENTER> ohne Eingabe bricht Vorgang ab]"},
        {14, 10, "EINGABE >"},
    });
    SetColours(BLACK, WHITE);
    std::string text = TakeTypedText();
    SetColours(BRIGHT_WHITE, BLACK);
    PrintLine("<");
    PrintLine();
    return text;
}

int AskColumn() {
    PrintLineAtColumn(16, "WO TEXT/MARKE in die Zeile einfügen ?"_dos);
    PrintLineAtColumn(7, "[Position 1 für Zeilen-ANFANG, Position 9999 für Zeilen-ENDE]"_dos);
    PrintAtColumn(16, "POSITION eingeben (1-9999): ");
    return InputClampedNumber(Options::AT_START, Options::AT_END);
}

void AskAboutShortLines(Options& options) {
    const int column = options.insertColumn;
    options.padShortLines = AskAtColumn(
        1, Compose("    Falls Zeile kürzer als"_dos, column, "dann mit <SPACE> auffüllen "_dos),
        ASK_DEFAULT_NO);
    if (!options.padShortLines) {
        options.skipShortLines = AskAtColumn(
            5, Compose(">MARKE< weglassen, falls Zeile zu kürzer als"_dos, column), ASK_DEFAULT_NO);
    }
}

class LineInsertionTool final : public LineTool {
public:
    DialogueEnd RunDialogue() override {
        options_.insertText = AskText();
        if (options_.insertText.empty()) {
            return Refused;
        }
        options_.insertColumn = AskColumn();
        if (options_.InsertsAtAnEnd()) {
            options_.insertIntoEmptyLines = AskAtColumn(
                5, "TEXT/MARKE auch einfügen, falls ZEILE LEER ist"_dos, ASK_DEFAULT_NO);
        } else {
            AskAboutShortLines(options_);
        }
        return Answered;
    }

    void Convert(std::string_view line, FileWriter& copy) override {
        copy.WriteLine(InsertAtPosition(line, options_, buffer_));
    }

private:
    Options options_;
    std::string buffer_;
};

}  // namespace

std::unique_ptr<LineTool> MakeLineInsertionTool() {
    return std::make_unique<LineInsertionTool>();
}

}  // namespace zeilwerk
