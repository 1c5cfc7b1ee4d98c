/*
 * Drives the search-and-replace dialogue from the menu to the written copy with scripted keys,
 * then checks the screens, sounds and files that result. Scripts of keys are strings joined in the
 * order of the questions, so a constant such as FILES fixes the answers up to its point, and one
 * key too many or too few shifts what follows. A closing "9" leaves the program with exit code 0;
 * the scripts without it end when their keys run out.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// "Beispiel" is broken over two lines, so a search finds it only after the conversion has joined
// it. The tab, which the conversion turns into a blank, also tells the two texts apart.
constexpr std::string_view LETTER = "Ein\tBei-\r\nspiel, ein Spiel\r\n";

// The questions of the tool, and the answer at each hit that it shows.
constexpr OneKey SearchMode{}, ConvertFirst{}, SearchEverywhere{}, FirstHitOnly{};
constexpr OneKey CaseSensitive{}, Verify{}, AllCorrect{}, ReplaceHit{};
constexpr TypedLine SearchFor{}, ReplaceBy{}, FirstColumn{}, LastColumn{};

const std::string SEARCH_AND_REPLACE = "1";
const std::string TYPED_TERMS = SEARCH_AND_REPLACE + SearchMode("e");
const std::string FILES = TYPED_TERMS + ConvertFirst(NO) + Source("brief.txt") + ANY + Copy("neu");
/// The conversion with its defaults, up to the pause after it.
const std::string CONVERTED = ConvertFirst(YES) + ANY + Source("brief.txt") + Copy("fliess") + ANY;
const std::string CONVERSION = TYPED_TERMS + CONVERTED;
/// The options that search as plainly as can be, without their confirmation.
const std::string PLAIN_OPTIONS =
    SearchEverywhere(YES) + FirstHitOnly(NO) + CaseSensitive(NO) + Verify(NO);

class TypedTermsDialogue : public Sandbox {
protected:
    TypedTermsDialogue() { WriteFile("brief.txt", LETTER); }
};

TEST_F(TypedTermsDialogue, ShowsEachHitAndAsksUntilStopped) {
    WriteFile("brief.txt", "Ein\tBein\r\nein, ein\r\n" + Times(99, "ein\r\n"));
    EXPECT_EQ(RunInteractive(FILES + SearchFor("ein") + ReplaceBy("1") + SearchFor("") +
                             SearchEverywhere(YES) + FirstHitOnly(NO) + CaseSensitive(NO) +
                             Verify(YES) + AllCorrect(YES) + ReplaceHit("?") + ReplaceHit(YES) +
                             ReplaceHit(YES) + ReplaceHit(ABORT) + ANY + "9"),
              0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "Ein\tB1\r\n1, ein\r\n" + Times(99, "ein\r\n"));

    // Positions count from 1 and the tab counts as one: E, i, n, tab, B, so the hit is at 6. Row
    // 22 shows that tab as a single blank.
    const Screen hit = ScreenWith("Zeilen-Nr. 1  ;  Position 6");
    EXPECT_EQ(hit.RowText(19), " Bearbeite <C:\\BRIEF.TXT> : Zeilen-Nr. 1  ;  Position 6");
    EXPECT_EQ(hit.RowText(20), " SUCH-TEXT >EIN< wurde gefunden in:");
    EXPECT_EQ(hit.RowText(22), "Ein Bein");
    EXPECT_EQ(hit.RowText(23), " ERSETZEN durch: 1" + Times(46, " ") + "(Ja/Nein/X) ?");
    EXPECT_EQ(ColoursAt(hit, 20, 13), "14 on 0");
    EXPECT_EQ(ColoursAt(hit, 22, 5), "15 on 3");
    EXPECT_EQ(ColoursAt(hit, 23, 18), "12 on 0");
    EXPECT_TRUE(hit.CursorVisible());
    EXPECT_TRUE(Saw("NICHT ersetzen durch: 1"));
    // This row belongs to runs with a conversion, where the original and the file worked on
    // differ.
    EXPECT_FALSE(Saw("Name der Ursprungs-Datei          >"));
    EXPECT_EQ(ScreenWith("erstellt").RowText(19), "        Kopie <NEU.ASC> erstellt!");
}

TEST_F(TypedTermsDialogue, TheTwelfthPairEndsTheEntry) {
    WriteFile("brief.txt", "abcdefghijklm\r\n");
    std::string pairs;
    for (char letter = 'a'; letter <= 'l'; ++letter) {
        pairs += SearchFor(std::string(1, letter)) + ReplaceBy("-");
    }
    // No empty term follows the twelfth pair. If a thirteenth were asked for, the "j" meant for
    // SearchEverywhere would be typed into it.
    RunInteractive(FILES + pairs + PLAIN_OPTIONS + AllCorrect(YES));
    EXPECT_TRUE(Saw("    12.   SUCHEN nach   :  l"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "------------m\r\n");
}

// AllCorrect(NO) leads back to the conversion question but not to the search mode, so the cycle
// starts with ConvertFirst and is played twice.
TEST_F(TypedTermsDialogue, WorksOnTheContinuousTextAndCanStartOver) {
    const std::string cycle =
        CONVERTED + ANY + Copy("neu") + SearchFor("beispiel") + ReplaceBy("Fall") + SearchFor("");
    RunInteractive(TYPED_TERMS + cycle + PLAIN_OPTIONS + AllCorrect(NO) + cycle + PLAIN_OPTIONS +
                   AllCorrect(YES));
    EXPECT_TRUE(Saw("Name der Ursprungs-Datei          >C:\\BRIEF.TXT<"));
    EXPECT_TRUE(Saw("Name der zu bearbeitenden Datei   >FLIESS.ASC<"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "Ein Fall, ein Spiel \r\n");
}

// Esc leaves the conversion's file dialog, and the tool goes on with the file as it is. The
// expected text shows this: both "ein" are gone, but the tab and the hyphen at the line end
// remain.
TEST_F(TypedTermsDialogue, GoesOnWithoutAConversionThatWasCancelled) {
    const std::string cancelled = TYPED_TERMS + ConvertFirst(YES) + ANY + ANY + ESC + ANY;
    RunInteractive(cancelled + ANY + Source("brief.txt") + ANY + Copy("neu") + SearchFor("ein") +
                   ReplaceBy("") + SearchFor("") + PLAIN_OPTIONS + AllCorrect(YES));
    EXPECT_EQ(ColoursAt(ScreenWith("war leider nicht erfolgreich"), 8, 13), "4 on 7");
    EXPECT_EQ(ReadFile("NEU.ASC"), "\tBei-\r\nspiel,  Spiel\r\n");
}

TEST_F(TypedTermsDialogue, TheFinalCopyCannotReplaceTheOriginalOfAConversion) {
    // The file worked on is FLIESS.ASC by now, yet the name of the conversion's source is refused
    // too. The keys behind the name would carry the replacement through if it were accepted.
    RunInteractive(CONVERSION + ANY + Copy("brief.txt") + SearchFor("e") + ReplaceBy("x") +
                   SearchFor("") + PLAIN_OPTIONS + AllCorrect(YES));
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_EQ(ReadFile("brief.txt"), LETTER);
}

TEST_F(TypedTermsDialogue, EveryWayOfCancellingWritesNothing) {
    // Each script stops at another question; `saysSo` tells whether the tool reports the
    // cancelling, and `sounds` lists its tones as the scripted console notes them: R rising, F
    // falling.
    const struct {
        std::string script;
        bool saysSo;
        std::string_view sounds;
    } cases[] = {
        {SEARCH_AND_REPLACE + SearchMode("?") + SearchMode("e") + ConvertFirst(NO) + ANY + ESC +
             ANY,
         true, "FFF"},
        {FILES + SearchFor("") + ANY, true, "RF"},
        {CONVERSION + ABORT, false, "R"},
        {TYPED_TERMS + ConvertFirst(NO) + Source("brief.txt") + ANY + ENTER + ANY, false, "FF"},
        {TYPED_TERMS + ConvertFirst(NO) + Source("brief.txt") + ANY + Copy("neu", NO), false, "RF"},
        {FILES + SearchFor("a") + ReplaceBy("b") + SearchFor("") + PLAIN_OPTIONS +
             AllCorrect(ABORT),
         false, "R"},
    };
    for (const auto& [script, saysSo, sounds] : cases) {
        SCOPED_TRACE(script);
        // Exit code 0 shows that the cancelling led back to the menu, where "9" was understood.
        EXPECT_EQ(RunInteractive(script + "9"), 0);
        // Saw() returns an AssertionResult, which has to become a bool before it can be compared
        // with one.
        EXPECT_EQ(static_cast<bool>(Saw("SUCHEN und ERSETZEN wurde abgebrochen !")), saysSo);
        // Each run ends with one more rising sound than its case lists.
        EXPECT_EQ(Script().sounds, std::string(sounds) + 'R');
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(TypedTermsDialogue, HitsNobodyIsAskedAboutAreDrawnWithTheRefreshAndEscStopsThem) {
    WriteFile("brief.txt", "ein Wort\r\n" + Times(1000, "nichts\r\n"));
    Script().PressEscapeOnSeeing("Wird ersetzt durch: Satz");
    EXPECT_EQ(RunInteractive(FILES + SearchFor("wort") + ReplaceBy("Satz") + SearchFor("") +
                             PLAIN_OPTIONS + AllCorrect(YES) + "9"),
              0);
    const Screen hit = ScreenWith("Wird ersetzt");
    EXPECT_EQ(hit.RowText(19), " Bearbeite <C:\\BRIEF.TXT> : Zeilen-Nr. 1  ;  Position 5");
    EXPECT_EQ(hit.RowText(22), "ein Wort");
    // The copy ends after 1 + 62 = 63 of the 1001 lines: Esc takes effect some lines behind the
    // hit and cuts the copy there, unlike "x" at a hit, which lets the rest through.
    EXPECT_EQ(ReadFile("NEU.ASC"), "ein Satz\r\n" + Times(62, "nichts\r\n"));
}

TEST_F(TypedTermsDialogue, EscStopsInTheMiddleOfALineThatGrowsHuge) {
    WriteFile("brief.txt", Times(30000, "a"));
    Script().PressEscapeOnSeeing("Zeilen-Nr. 1");
    Replay({"1", "E", "N", "BRIEF.TXT", "NEU.ASC", "J", "a", Times(1000, "b"), "", "J", "N", "N",
            "N", "J"});
    // Carried to its end, the line would grow to 30,000 x 1,000 = 30 million bytes. Fewer than
    // 100,000 means that Esc took effect within 99 replacements, without waiting for a line end.
    EXPECT_LT(ReadFile("NEU.ASC").size(), 100000U);
}

TEST_F(TypedTermsDialogue, RecordsItsAnswersAndReplaysThem) {
    // This edition's pause after the conversion cannot be left with X.
    RunMacroEdition(SEARCH_AND_REPLACE + SearchMode("?") + SearchMode("e") + ConvertFirst(YES) +
                    ANY + TypedSource("brief.txt") + Copy("fliess") + ANY + ABORT + Copy("neu") +
                    SearchFor("ei") + ReplaceBy(" x") + SearchFor("") + SearchEverywhere(NO) +
                    FirstColumn(32001) + LastColumn(2) + FirstHitOnly(NO) + CaseSensitive(YES) +
                    Verify(YES) + AllCorrect(YES) + ReplaceHit(YES) + ReplaceHit(ENTER) + ANY +
                    "9");
    // Only accepted answers are recorded: the rejected "?", the pauses and the "n" to the listing
    // are missing, and Enter at the second hit appears as "N". The columns stand as typed, not as
    // corrected.
    const std::vector<std::string> answers = {
        "1", "E",     "J", "BRIEF.TXT", "FLIESS.ASC", "J", "NEU.ASC", "J", "ei", " x", "",
        "N", "32001", "2", "N",         "J",          "J", "J",       "J", "N",  "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    // 32001 is limited to 9999, and as the first column then exceeds the last, the two change
    // places: 2 to 9999.
    EXPECT_TRUE(Saw("SUCHBEGRIFF-Anfang wird zwischen 2. und 9999. Zeichen gesucht."));
    EXPECT_EQ(Script().sounds.find('F'), std::string::npos);
    EXPECT_EQ(ReadFile("NEU.ASC"), "Ein B xspiel, ein Spiel \r\n");

    // Emptied first, so that the next check can only succeed if the replay wrote the copy again.
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), "Ein B xspiel, ein Spiel \r\n");
}

}  // namespace
}  // namespace zeilwerk
