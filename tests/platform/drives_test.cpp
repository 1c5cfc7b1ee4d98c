#include "platform/drives.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

namespace fs = std::filesystem;

class Drives : public Sandbox {
protected:
    static std::string Contents(std::string_view dosName) {
        return std::string(ByteReader(SOURCE_CHANNEL, dosName).ReadBlock());
    }
};

TEST_F(Drives, EveryHostFileHasOneNameOfItsOwn) {
    const std::vector<std::string> hostNames = {
        "brief.txt", "Brief.txt", "BRIEF.TXT", "brief~1.txt", "größe", "€.txt", "a\\b", " x\n"};
    for (const std::string& name : hostNames) {
        WriteFile(name, name);
    }
    std::vector<std::string> reached;
    for (const std::string& dosName : FindFiles("*.*")) {
        reached.push_back(Contents(dosName));
    }
    std::ranges::sort(reached);
    EXPECT_EQ(reached, FileNames());
    // Three of the files differ only in case. The one in capitals wins the plain DOS name, even
    // over an exact lower-case match.
    EXPECT_EQ(Contents("brief.txt"), "BRIEF.TXT");
}

TEST_F(Drives, PathsLeadWhereTheyDoOnTheHost) {
    fs::create_directory("Texte");
    WriteFile("Texte/ein langer Name.text", "inner");
    WriteFile("../outer", "outer");
    EXPECT_EQ(Contents("C:\\TEXTE/EIN LANGER NAME.TEXT"), "inner");
    EXPECT_EQ(Contents("\\TEXTE\\..\\..\\OUTER"), "outer");
    EXPECT_EQ(Contents(fs::absolute("../outer").string()), "outer");
    EXPECT_EQ(DosPathOf("Texte"), "C:\\TEXTE");
    EXPECT_EQ(Contents(DosPathOf("..") + "\\OUTER"), "outer");
    EXPECT_EQ(FindFiles("texte\\*.t?xt"), std::vector<std::string>{"EIN LANGER NAME.TEXT"});
}

TEST_F(Drives, TheCommandTailTellsHostPathsFromSwitches) {
    fs::create_directory("../in");
    WriteFile("../in/a.txt", "");
    // neu.asc does not exist, only its directory does, and it still becomes a DOS path, whereas
    // ä/b keeps its slash.
    const char* const arguments[] = {"../in/a.txt", "../in/neu.asc", "/t=0", "@../in/a.txt", "ä/b"};
    EXPECT_EQ(CommandTail(arguments), "..\\IN\\A.TXT ..\\IN\\NEU.ASC /T=0 @..\\IN\\A.TXT ä/B"_dos);
}

}  // namespace
}  // namespace zeilwerk
