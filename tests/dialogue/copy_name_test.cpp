/*
 * Plays typed keys into the question for the name of the copy and checks the answer, the screens
 * and the sounds. The keys are queued before the call, so each script must hold just as many as
 * the dialogue takes.
 */
#include "dialogue/copy_name.h"

#include "state/edition.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class CopyName : public Sandbox {
protected:
    CopyName() {
        // The file and the shared name differ in case and drive, so a plain comparison of
        // "brief.txt" with the source would not find them equal.
        WriteFile("brief.txt", "");
        shared.sourceFileName = "C:\\BRIEF.TXT";
    }
};

TEST_F(CopyName, RefusesTheSourceUnderAnotherSpellingAndAsksAgain) {
    shared.copyFileName = "ALT.ASC";
    shared.wordListFileName = "WORTLIST.ASC";
    // The first name is taken back with "w", the second is the source and is refused, and a key
    // leads on to the third, whose blanks are dropped. The last blank accepts it.
    Script().Type("erste\rw"
                  "brief.txt\r" +
                  ANY + " neu \r ");
    EXPECT_TRUE(AskCopyFileName());

    const Screen refusal = ScreenWith("UNTERSCHEIDEN");
    EXPECT_EQ(ColoursAt(refusal, 15, 10), "blinking 12 on 0");
    EXPECT_TRUE(Saw("Letzter KORRIGIERTER Datei-Name <ERSTE.ASC>"));
    EXPECT_TRUE(screen.Text().ends_with(R"(
        Name URSPRUNGS-Datei ist        >C:\BRIEF.TXT<
        Name der WORTLISTEN-Datei ist   >WORTLIST.ASC<
        Name der letzten KOPIE war      >ALT.ASC<
        Name der letzten EINGABE war    >NEU<
        DATEINAME für BEARBEITUNG ist   >NEU.ASC<

     Sind diese Angaben alle richtig ?     [<X> für ABBRUCH]
)")) << screen.Text();
    EXPECT_EQ(Script().sounds, "FR");
}

TEST_F(CopyName, EndsWithoutANameInEachEditionsWay) {
    const struct {
        Edition edition;
        std::string keys, sounds;
    } cases[] = {{Edition::Interactive, "neu\rx ", "RF"},
                 {Edition::Interactive, "c:\r ", "FF"},
                 {Edition::Macro, "c:\r  ", "FFRF"}};
    for (const auto& [edition, keys, sounds] : cases) {
        runningEdition = edition;
        // Sounds pile up over calls, so each case starts afresh.
        Script().sounds.clear();
        Script().Type(keys);
        EXPECT_FALSE(AskCopyFileName());
        EXPECT_EQ(shared.copyFileName, "");
        EXPECT_EQ(Script().sounds, sounds);
        EXPECT_FALSE(Script().HasKeysLeft());
    }
}

}  // namespace
}  // namespace zeilwerk
