#include <sstream>

#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

/// The answers up to the choice of the source, those for the files, and the rest.
Answers Copying(const Answers& dialogue, const Answers& ending = {"9", "9"}) {
    return Concatenated({dialogue, {"TEXT.TXT", "NEU.ASC", "J"}, ending});
}

/// The sample text with each line in brackets, and one more that is never closed: the worst case,
/// in which the file is read twice.
void WriteBracketedText(std::ostream& output) {
    std::stringstream text;
    WriteSampleText(text, 32 * MEGABYTE);
    output << '{';
    for (std::string line; std::getline(text, line, '\r'); text.ignore()) {
        output << '(' << line << ")\r\n";
    }
}

const Rows ROWS{
    {.name = "correction: upper case",
     .inputs = {SampleText()},
     .answers = Copying({"7", "1", "2", "N", "N", "N", "0", "J"}),
     .reference = "tr a-z A-Z < TEXT.TXT",
     .target = 1.0,
     .digest = 0x2C86D39B3528ABF2},
    {.name = "correction: control codes",
     .inputs = {SampleText()},
     .answers = Copying({"7", "4", "J", "0", "N", "N", "J", "N", "N", "N", "N", "N", "N"},
                        {"N", "9", "9"}),
     .reference = R"(tr -d '\000-\010\013\015-\031\033-\037' < TEXT.TXT)",
     .target = 1.0,
     .digest = 0xEAC1DC354F5F1C1E},
    {.name = "correction: repeated blanks",
     .inputs = {SampleText()},
     .answers = Copying({"7", "1", "5", "1", "N", "32", "0", "N", "N"}),
     .reference = "tr -s ' ' < TEXT.TXT",
     .target = 1.0,
     .digest = 0x1F8254B475E0A6EB},
    {.name = "correction: space to tab",
     .inputs = {SampleText()},
     .answers = Copying({"8", "1", "J", "J"}),
     .reference = "unexpand -a TEXT.TXT",
     .target = 1.0,
     .digest = 0x1075D76EC28CBE34},
    {.name = "correction: word capitals",
     .inputs = {SampleText()},
     .answers = Copying({"7", "1", "3", "J", "J", "N", "J", "J", "J", "N", "0", "J"}),
     .reference = STRIP_INDENTATION,
     .target = 2.0,
     .digest = 0xCC4597808EC65A13},
    {.name = "correction: punctuation",
     .inputs = {SampleText()},
     .answers = Copying({"7", "1", "4", "J", "J", "N", "0", "N", "J"}),
     .reference = STRIP_INDENTATION,
     .target = 2.0,
     .digest = 0xC9881303089E4591},
    {.name = "correction: bracket check",
     .inputs = {{"KLAMMERN.TXT", WriteBracketedText}},
     // The keys run out at its report, so the program ends there, prints it and exits with 1.
     .command = R"(printf '716N KLAMMERN.TXT\r' | zeilwerk; [ $? = 1 ])",
     .reference = "sed 's/^ *//' KLAMMERN.TXT",
     .target = 2.0,
     .output = "OUTPUT",
     .digest = 0x6B8E2F0437100687},
};

}  // namespace
}  // namespace zeilwerk::bench
