#include "search_replace/replacing_helpers.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string LIST = "REM Artikel\r\n" + ListEntry(" der #", " die ") + "\r\n";

// The questions of the tool.
constexpr OneKey SearchMode{}, NameTheList{}, UseTheList{}, CaseSensitive{}, SimulateBlanks{};
constexpr OneKey OnlyWithCondition{};
constexpr TypedLine ListName{}, EndMark{}, Condition{};

const std::string SEARCH_LIST = "1" + SearchMode("d");
/// The default list without an end mark and with the default options, up to the file choice: a
/// key other than J and N takes a question's default.
const std::string DEFAULTS = SEARCH_LIST + NameTheList(NO) + UseTheList(YES) + EndMark("") +
                             CaseSensitive("?") + SimulateBlanks("?") + OnlyWithCondition("?");

class ListDialogue : public Sandbox {
protected:
    ListDialogue() {
        WriteFile("search.lst", LIST);
        WriteFile("brief.txt", "Der der Hund\r\n\r\nder Kater");
    }
};

TEST_F(ListDialogue, ReplacesFromTheDefaultList) {
    EXPECT_EQ(RunInteractive(SEARCH_LIST + NameTheList(YES) + ListName("") + UseTheList(YES) +
                             EndMark(35) + CaseSensitive("?") + SimulateBlanks("?") +
                             OnlyWithCondition(YES) + Condition("") + Source("brief.txt") +
                             Copy("neu") + ANY + "9"),
              0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "die die Hund\r\n\r\ndie Kater\r\n");
    EXPECT_TRUE(Saw("SYNTAX: ZEILWERK.EXE"));
    EXPECT_TRUE(Saw("Der Suchbegriff endet vor der Marke mit ASCII-CODE > 35 <"));
    EXPECT_TRUE(Saw("KEINE gültige Bedingung !"));
    const Screen closing = ScreenWith("erstellt");
    EXPECT_EQ(closing.RowText(11), "        Datei <C:\\BRIEF.TXT> bearbeitet.");
    EXPECT_EQ(closing.RowText(12), "        Kopie <NEU.ASC> erstellt!");
}

TEST_F(ListDialogue, EveryWayOfCancellingWritesNothing) {
    const struct {
        std::string script;
        bool saysSo;
        std::string_view sounds;
    } cases[] = {
        {SEARCH_LIST + NameTheList(YES) + ListName("fehlt.lst") + ANY, true, "B"},
        {SEARCH_LIST + NameTheList(NO) + UseTheList(NO) + ANY, true, "B"},
        {DEFAULTS + Source("brief.txt") + ENTER + ANY, false, "FF"},
        {DEFAULTS + Source("brief.txt") + Copy("neu", ABORT), false, "R"},
    };
    for (const auto& [script, saysSo, sounds] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(RunInteractive(script + "9"), 0);
        EXPECT_EQ(static_cast<bool>(Saw("Vorgang abgebrochen ***")), saysSo);
        EXPECT_EQ(Script().sounds, std::string(sounds) + 'R');
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(ListDialogue, EscStopsThePassAndKeepsWhatWasWritten) {
    WriteFile("lang.txt", Times(1000, "Wort\r\n"));
    Script().PressEscapeOnSeeing("Datei <C:\\LANG.TXT>  : Zeilen-Nr. 128");
    EXPECT_EQ(RunInteractive(DEFAULTS + Source("lang.txt") + Copy("neu") + "9"), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), Times(127, "Wort\r\n"));
}

TEST_F(ListDialogue, TheCopyCannotReplaceTheList) {
    RunInteractive(DEFAULTS + Source("brief.txt") + Copy("search.lst"));
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_EQ(ReadFile("search.lst"), LIST);
}

TEST_F(ListDialogue, RecordsItsAnswersAndReplaysThem) {
    WriteFile("meine.lst", LIST);
    RunMacroEdition(SEARCH_LIST + NameTheList(YES) + ListName("Meine.lst") + UseTheList(YES) +
                    EndMark(35) + CaseSensitive(YES) + SimulateBlanks(YES) +
                    OnlyWithCondition(YES) + Condition("Hund") + TypedSource("brief.txt") +
                    Copy("neu") + ANY + "9");
    std::vector<std::string> answers = {"1", "D", "J",    "Meine.lst", "J",       "35", "J",
                                        "J", "J", "Hund", "BRIEF.TXT", "NEU.ASC", "J",  "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    EXPECT_FALSE(Saw("SYNTAX"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "Der die Hund\r\n\r\nder Kater\r\n");

    WriteFile("NEU.ASC", "");
    answers[1] = "e";  // whatever is not "E" means the list
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "Der die Hund\r\n\r\nder Kater\r\n");
}

}  // namespace
}  // namespace zeilwerk
