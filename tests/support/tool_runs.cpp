/*
 * Builds the key scripts that drive the tools from the main menu to the end of the program, and
 * the sample files those scripts work on. ToolRuns turns the edition into its key fragments, lets
 * three functions assemble the runs of one menu each, and puts the keys that enter and leave that
 * menu around every run. Scripts and samples belong together: the file names, search words and
 * field marks typed here count on what SampleFiles returns. WriteFiles and ReadFiles move such a
 * set to and from the current directory, and AnswersIn takes a recorded macro apart.
 */
#include "support/tool_runs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/keys.h"
#include "text/code_page.h"

namespace zeilwerk {
namespace {

using namespace keys;
using enum ToolRun::Output;
using Runs = std::vector<ToolRun>;

/// The keys in which the editions differ.
struct EditionKeys {
    // The macro edition gets TypedSource, an extra ANY and no count, while any other gets Source,
    // no extra key and the answer 2.
    explicit EditionKeys(Edition edition)
        : choose(edition == Edition::Macro ? TypedSource : Source),
          macroPause(edition == Edition::Macro ? ANY : ""),
          eofMarkCount(edition == Edition::Macro ? "" : "2") {}

    // Must stay declared ahead of text, data and program: members are initialised in declaration
    // order, and those three call through this pointer. The order also matters to the structured
    // bindings in the three menu functions, which take all six members by position, so a new or
    // moved member has to be carried into each of them.
    std::string (*choose)(const std::string&);
    std::string macroPause;
    std::string eofMarkCount;
    std::string text = choose("text.txt");
    std::string data = choose("daten.txt");
    std::string program = choose("prog.bin");
};

const std::string COPY = Copy("neu");
const std::string SEMICOLON = CodeSequence(";");
const std::string CR_LF = CodeSequence("\r\n");

// Help and HexDump give only a name and keys, so their output stays Nothing and their success text
// empty.
Runs MainMenuRuns(const EditionKeys& edition) {
    const auto& [choose, macroPause, eofMarkCount, text, data, program] = edition;
    return {
        {"TypedTerms", "1en" + text + ANY + COPY + "und\roder\r\rjnnjj" + "jnx ", Files,
         "erstellt"},
        {"TypedTermsInContinuousText",
         "1ej " + text + Copy("fliess") + "  " + COPY + "und\r&&&&\r\rn1\r500\rnnnj ", Files,
         "erstellt"},
        {"SearchList", "1djsearch.lst\rj35\rnjje\r" + text + COPY + ANY, Files, "erstellt"},
        {"WordListToFile",
         "2ajnnnnnn2\rje\rjjjjj10\rnnj" + text + "jj " + PAGE_DOWN + "q jj" + COPY + "n n", Files,
         "AUSGABE erfolgte"},
        {"WordListToPrinter", "2bjnjjj95\r3\rnnj35\rj\rn" + program + "jnnj j", Printout,
         "gedruckt!"},
        {"ContinuousText", "3j" + text + COPY + ANY, Files, "kreiert"},
        {"TextToScreen", "41a" + text + "jnjnjnj " + PAGE_DOWN + "q ", Files, "<F1> QUIT"},
        {"TextToPrinter", "42a" + text + "nnjnnjj2\r90\r j ", Printout, "erfolgreich beendet"},
        {"TextToFile", "43a" + text + COPY + "jjjnn30\rnj  ", Files, "kreiert"},
        {"BinaryToScreen", "41b" + program + "q ", Files, "<F1> QUIT"},
        {"BinaryToPrinter", "42b" + program + "j ", Printout, "gedruckt"},
        {"BinaryToFile", "43bn" + program + COPY + ANY, Files, "kreiert"},
        {"Help", "44" + DOWN + "q "},
        {"HexDump", "46" + program + END + PAGE_UP + "q"},
        {"ExpressView", "4 " + text + F3 + "und\r" + F3 + F4 + ANY + F5 + ANY + END + "q "},
    };
}

// The keys begin inside the second menu, since ToolRuns puts the 7 in front. SplitBySizeAndJoin
// passes through two tools: once the split is done, 5wb starts the joining from the same menu.
Runs SecondMenuRuns(const EditionKeys& edition) {
    const auto& [choose, macroPause, eofMarkCount, text, data, program] = edition;
    // A common ending for the scripts; a tool that asks something in between or afterwards spells
    // the parts out instead.
    const std::string copyText = text + COPY + ANY;
    return {
        {"LowerCase", "11jjjjn2\rj" + copyText, Files, "erstellt"},
        {"UpperCase", "12jjjjn0\rj" + copyText, Files, "erstellt"},
        {"WordCapitals", "13jjjjjjj\rj" + copyText, Files, "erstellt"},
        {"Punctuation", "14jjn\rjj" + copyText, Files, "erstellt"},
        {"RepeatLimit", "152\rn45\r126\rjj" + copyText, Files, "erstellt"},
        {"Brackets", "16j<>j" + text + ANY},
        {"Extraction", "17njn4jnjn" + program + COPY + "j ", Files, "erstellt"},
        {"Patching", "18" + program + COPY + "jNeu\rnx ", Files, "erstellt"},
        {"Trimming", "21jjjj" + copyText, Files, "erstellt"},
        {"ColumnsIntoSecondFile", "222\r6\rjjj3\rj" + macroPause + data + macroPause + copyText,
         Files, "erstellt"},
        {"ColumnsMoved", "222\r6\rjjn20\rjj" + copyText, Files, "erstellt"},
        {"DeletingLines", "235und\rj" + copyText, Files, "erstellt"},
        {"DeletingColumns", "2332\r4\rj" + copyText, Files, "erstellt"},
        {"Inserting", "24> \r1\rnj" + copyText, Files, "erstellt"},
        {"Layout",
         "25n2\rjjj4\r1\r1\r1\r1\rnnjj5\r45\rnj" + text + COPY + "jEnde\rj" + eofMarkCount + ANY,
         Files, "erstellt"},
        {"Table", "2659\rj4\rj" + data + COPY + "j ", Files, "TABELLE in Datei"},
        {"SingleCodes", "31101\r69\r300\rj" + copyText, Files, "kreiert"},
        {"CodeSequences", "32" + CR_LF + SEMICOLON + copyText, Files, "kreiert"},
        {"Numbering", "33 " + CR_LF + CR_LF + SEMICOLON + "1\r " + copyText, Files, "kreiert"},
        {"ControlCodes", "4 j13\rj4\rnnnjjjn" + text + COPY + "j ", Files, "erstellt"},
        {"SplitByLines", "5za50\r" + text + ANY, Files, "zerlegt!"},
        {"SplitAtMark", "5zc12\r" + text + ANY, Files, "zerlegt!"},
        {"SplitBySizeAndJoin", "5zb1\r" + text + " 5wb ", Files, "erstellt"},
        {"Separating",
         "5a " + CodeSequence("(") + CodeSequence(")") + "jn" + text + Copy("eins") + ANY + COPY +
             ANY,
         Files, "kopiert!"},
        {"Mixing", "5m2\r1\rj" + text + macroPause + data + COPY + ANY, Files,
         "wurden ZEILENWEISE"},
    };
}

Runs ServiceMenuRuns(const EditionKeys& edition) {
    const auto& [choose, macroPause, eofMarkCount, text, data, program] = edition;
    // The old marks match the layout of DATEN.TXT, with a semicolon between fields and CR LF after
    // each record. The new ones put | in place of the semicolon. Where a tool needs both, the old
    // marks are typed first.
    const std::string oldMarks = SEMICOLON + "j" + CR_LF + "n";
    const std::string newMarks = CodeSequence("|") + CR_LF + "j";
    const std::string copyData = data + COPY + ANY;
    return {
        {"TabCompression", "1jj" + text + COPY + ANY, Files, "erstellt"},
        {"LineSort", "2j" + text + COPY + "jn ", Files, "sortiert!"},
        {"MeasuredFields", "313\rj" + oldMarks + newMarks + copyData, Files, "erstellt"},
        {"TypedFields", "322\r8\r15\r4j" + oldMarks + newMarks + copyData, Files, "erstellt"},
        {"FixedToDelimited", "332\r4\r1\r6\r5\rj" + SEMICOLON + "n" + CR_LF + "j" + copyData, Files,
         "erstellt"},
        {"RecutFields", "341\r4\r2\r6\rj0\r" + CR_LF + copyData, Files, "erstellt"},
        {"MarksIntoRandomFile", "352\rj3\r4\rj" + newMarks + copyData, Files, "erstellt"},
        {"ChangedMarks", "363\rj" + oldMarks + newMarks + copyData, Files, "erstellt"},
        {"CodeTable", "4b "},
        {"CodeTableToPrinter", "4d  ", Printout, "Ausdruck beendet"},
        {"CodeCount", "4c" + program + ANY, Files, "ALLE CODES in Datei"},
        {"Switches", "5 6 "},
    };
}

}  // namespace

std::vector<ToolRun> ToolRuns(Edition edition) {
    const EditionKeys keys(edition);
    Runs all;
    // Takes the runs by value, so the loop can change their keys in place. In the second menu,
    // keys "11..." become "711...99": one 9 more than a run of the main menu needs to end the
    // program.
    const auto add = [&all](const char* wayIn, Runs runs, const char* wayOut) {
        for (ToolRun& run : runs) {
            run.keys = wayIn + run.keys + wayOut;
            all.push_back(run);
        }
    };
    add("", MainMenuRuns(keys), "9");
    add("7", SecondMenuRuns(keys), "99");
    add("8", ServiceMenuRuns(keys), "99");
    return all;
}

// The names are in upper case although the scripts type them in lower case.
FileSet SampleFiles() {
    FileSet files{
        {"SEARCH.LST", "REM Liste\r\n und #                                   sowie \r\n"},
        {"NEGATIV.LST", "ein\r\n"},
        {"HILFE.TXT", "Hilfe\r\n"},
    };
    // As 37 and 100 share no factor, the forty numbers all differ, and they come out of order: 37,
    // 74, 11, 48 and so on. That gives the sorting run lines that really have to move.
    for (char code = 1; code <= 40; ++code) {
        const std::string number = std::to_string(code * 37 % 100);
        files["TEXT.TXT"] += FromUtf8("        Äpfel und  Birnen (Nr. " + number +
                                      ") ,ein Bei-\r\nspiel\tder GRöße ---- \r\n\r\n\fEnde\1.\r\n");
        files["DATEN.TXT"] += "Meier;" + number + " kg;\"a;b\"\r\nHuber;7\r\n";
        // The three zero bytes need a string built by count, because a literal would end at the
        // first of them. The loop variable goes in as a raw byte from 1 to 40, so LF, CR and code
        // 26 each turn up once in the middle of a record.
        files["PROG.BIN"] +=
            "Meldung_" + number + std::string(3, '\0') + code + "ok\xFF\x90Text\r\n";
    }
    return files;
}

void WriteFiles(const FileSet& files) {
    for (const auto& [name, bytes] : files) {
        // Binary mode keeps CR LF and zero bytes as they are. An existing file of the same name is
        // replaced, and the temporary stream closes it at the end of the statement.
        std::ofstream(name, std::ios::binary) << bytes;
    }
}

FileSet ReadFiles() {
    FileSet files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        // Only the last part of the path becomes the key, so the result compares directly with a
        // set from SampleFiles.
        files[entry.path().filename()] = ContentsOf(entry.path());
    }
    return files;
}

std::string ContentsOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // If the file does not open, nothing is inserted and only the fail state of bytes is set,
    // which leaves the string empty.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> AnswersIn(const std::string& macro) {
    std::istringstream lines(macro);
    std::vector<std::string> answers;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // Drops the CR that getline leaves before the LF, so "J\r" gives "J" and "\r" an empty
        // answer. A line without a CR would lose its last real character.
        answers.push_back(line.substr(0, line.size() - 1));
    }
    return answers;
}

}  // namespace zeilwerk
