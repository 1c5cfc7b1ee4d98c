/*
 * Drives the file dialog with scripted keys and checks which file it returns. Choose queues the
 * keys first and then runs the dialog, which reads them. The answer becomes one string of
 * directory and name, or "cancelled".
 */
#include "platform/file_dialog.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class FileOpenDialog : public Sandbox {
protected:
    FileOpenDialog() {
        std::filesystem::create_directory("texte");
        for (const char* const name : {"a.txt", "b.doc", "c.txt", "texte/brief.txt"}) {
            WriteFile(name, "");
        }
    }

    std::string Choose(const std::string& script) {
        Script().Type(script);
        const std::optional<ChosenFile> file = FileOpen();
        return file ? file->path + " " + file->name : "cancelled";
    }
};

TEST_F(FileOpenDialog, ChoosesByNameListOrDirectory) {
    screen.Write("behind");
    // A typed name keeps its case, while one picked from a list comes in capitals. After *.txt the
    // list holds A.TXT and C.TXT, so one Down lands on C.TXT, not B.DOC.
    const std::pair<std::string, std::string> cases[] = {
        {"texte/brief.txt\r", "C:\\TEXTE brief.txt"},
        {"\t" + DOWN + ENTER, "C:\\ B.DOC"},
        {"*.txt\r\t" + DOWN + ENTER, "C:\\ C.TXT"},
        {"\t\tt\r\x1B[Z\r", "C:\\TEXTE BRIEF.TXT"},
        {"texte\r..\ra.txt\r", "C:\\ a.txt"},
        {"\t\t\t\t\r", "cancelled"},
        {"a.txt" + ESC, "cancelled"},
    };
    for (const auto& [script, expected] : cases) {
        EXPECT_EQ(Choose(script), expected);
        // The dialog must leave the screen as it found it, however it ends.
        EXPECT_EQ(screen.Text(), "behind\n");
    }
}

TEST_F(FileOpenDialog, StaysOpenAfterANameThatLeadsNowhere) {
    EXPECT_EQ(Choose("none\rA:\rc.txt\r"), "C:\\ c.txt");
    EXPECT_TRUE(Saw("File or path not found."));
}

TEST_F(FileOpenDialog, FindsItsWayAmongTenThousandFiles) {
    for (int number = 10000; number < 20000; ++number) {
        std::filesystem::create_hard_link("a.txt", "n" + std::to_string(number));
    }
    // The n jumps to N10000, and a page down moves 11 entries on.
    EXPECT_EQ(Choose("\tn" + PAGE_DOWN + ENTER), "C:\\ N10011");
    EXPECT_EQ(Choose("\t" + END + UP + ENTER), "C:\\ N19998");
}

}  // namespace
}  // namespace zeilwerk
