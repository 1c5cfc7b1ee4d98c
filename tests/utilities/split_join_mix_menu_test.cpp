#include <algorithm>
#include <random>
#include <utility>

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using Names = std::vector<std::string>;

const std::string SPLIT_JOIN_MIX = "5";  // in the second menu
const std::string OPEN = "7" + SPLIT_JOIN_MIX;

// The menu and the questions of its functions.
constexpr OneKey Function{}, Kind{}, DeleteMarks{}, InsertNewMark{}, FillMissingLines{};
constexpr TypedLine SplitAfter{}, LinesFromFirst{}, LinesFromSecond{};

const std::string SEPARATE_AT_HASH = OPEN + Function("a") + ANY + CodeSequence("#") +
                                     CodeSequence("") + DeleteMarks(YES) + InsertNewMark(NO);

class SplitJoinMix : public Sandbox {
protected:
    SplitJoinMix() { WriteFile("a.txt", "a\r\n#b\r\nc\r\n"); }
};

TEST_F(SplitJoinMix, ASplitBySizeAndAJoinGiveBackAnyFile) {
    std::string bytes(250'001, 0);
    std::mt19937 random(1);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    WriteFile("b.bin", bytes);
    RunInteractive(OPEN + Function("z") + Kind("b") + SplitAfter(100) + Source("b.bin") + ANY +
                   SPLIT_JOIN_MIX + Function("w") + Kind("c"));
    EXPECT_TRUE(Saw("<C:\\B.BIN> wurde in <BIN.001> - <BIN.003> zerlegt!"));
    EXPECT_TRUE(Saw("Datei <BIN.NEU> aus <BIN.001> - <BIN.003> erstellt."));
    EXPECT_EQ(ReadFile("BIN.002").size(), 100'000);
    EXPECT_TRUE(ReadFile("BIN.NEU") == bytes);
}

TEST_F(SplitJoinMix, LeftoversStayAndAJoinAppendsUpToTheFirstGap) {
    for (const char* name : {"asc.001", "asc.003", "asc.005", "asc.neu"}) {
        WriteFile(name, name);
    }
    RunInteractive(OPEN + Function("z") + Kind("a") + SplitAfter(2) + Source("a.txt") + ANY +
                   SPLIT_JOIN_MIX + Function("w") + Kind("a"));
    EXPECT_TRUE(Saw("ACHTUNG: frühere Dateien >ASC.*< werden überschrieben!"));
    EXPECT_TRUE(Saw("Datei ASC.NEU existiert bereits"));
    EXPECT_EQ(ReadFile("asc.neu"), "asc.neu" + ReadFile("a.txt") + "asc.003");
}

// A large part is copied a block at a time, and its row follows the lines copied so far.
TEST_F(SplitJoinMix, AJoinShowsTheLineOfEachPartAsFarAsItIsCopied) {
    WriteFile("bin.001", Times(1'250'000, "abc\n"));
    WriteFile("bin.002", "a\nb");
    WriteFile("bin.003", "no line feed");
    RunInteractive("75wb");
    EXPECT_FALSE(Saw("Datei BIN.003"));
    EXPECT_TRUE(Saw("Datei BIN.001 : Zeilen-Nr. 1048577  >> BIN.NEU"));
    EXPECT_TRUE(Saw("Datei BIN.001 : Zeilen-Nr. 1250001  >> BIN.NEU"));
    EXPECT_TRUE(Saw("Datei BIN.002 : Zeilen-Nr. 2  >> BIN.NEU"));
    EXPECT_EQ(ReadFile("BIN.NEU").size(), 5'000'015);
}

// The target fails only when it is closed, once every part has been read: the row names the part
// in which the target ends, and its line there.
TEST_F(SplitJoinMix, AfterAWriteErrorTheRowTellsHowFarTheJoinHadCome) {
    WriteFile("TEXT.TXT", Times(300, "abcdefgh\r\n") + Times(12, "abc\r\n"));
    const FullDisk disk(2048);
    Replay({"7", "5", "Z", "B", "1", "TEXT.TXT", "5", "W", "B", "9", "9"});
    EXPECT_EQ(ScreenWith("Disk voll").RowText(22),
              "        Datei BIN.003 : Zeilen-Nr. 5  >> BIN.NEU");
}

// At a full disk the row shows what a copy byte by byte would show when it stopped: the last part
// of which a line end reached the target, and the line after it, however much the writer held
// back or a failing write took.
TEST_F(SplitJoinMix, AfterAFullDiskTheRowGoesByTheLineEndsInTheTarget) {
    const std::string lines = Times(10'000, "12345678\r\n");  // 100,000 bytes
    const std::string row = "        Datei ";
    struct Case {
        std::vector<std::pair<std::string, std::string>> parts;
        std::string before;  // in ASC.NEU already
        rlim_t limit;
        std::string rowShown;
    };
    const Case cases[] = {
        // The buffer holds the first part and the end of the second when the third is written.
        {{{"ASC.001", lines.substr(0, 40'000)},
          {"ASC.002", lines.substr(0, 40'000)},
          {"ASC.003", lines.substr(0, 40'000)}},
         "",
         100'000,
         row + "ASC.003 : Zeilen-Nr. 2001  >> ASC.NEU"},
        // Within the second block of a large part, behind a short one.
        {{{"ASC.001", "ab\r\ncd\r\n"}, {"ASC.002", lines + lines + lines + lines}},
         "",
         300'000,
         row + "ASC.002 : Zeilen-Nr. 30000  >> ASC.NEU"},
        // Within the first block of the only part.
        {{{"ASC.001", lines}}, "", 50'000, row + "ASC.001 : Zeilen-Nr. 5001  >> ASC.NEU"},
        // Within a part before its first line end.
        {{{"ASC.001", lines.substr(0, 100)}, {"ASC.002", "kein Zeilenende"}},
         "",
         105,
         row + "ASC.001 : Zeilen-Nr. 11  >> ASC.NEU"},
        // Between the CR and the LF of a line: 800 lines and the first 59 bytes of the next.
        {{{"ASC.001", Times(3'000, std::string(58, 'x') + "\r\n")}},
         "",
         48'059,
         row + "ASC.001 : Zeilen-Nr. 801  >> ASC.NEU"},
        // Before any of the join.
        {{{"ASC.001", lines.substr(0, 100)}}, "alt", 3, ""},
    };
    // Whether the row was drawn as the join went, or the disk filled before any refresh was due.
    for (const bool refreshDue : {true, false}) {
        Script().refreshDue = refreshDue;
        for (const Case& test : cases) {
            SCOPED_TRACE(test.rowShown);
            for (const auto& [name, bytes] : test.parts) {
                WriteFile(name, bytes);
            }
            WriteFile("ASC.NEU", test.before);
            {
                const FullDisk disk(test.limit);
                RunInteractive(OPEN + Function("w") + Kind("a"));
            }
            EXPECT_EQ(ScreenWith("Disk voll").RowText(22), test.rowShown) << refreshDue;
            EXPECT_EQ(ReadFile("ASC.NEU").size(), test.limit);
            for (const auto& [name, bytes] : test.parts) {
                std::filesystem::remove(name);
            }
        }
    }
}

TEST_F(SplitJoinMix, APartThatCannotBeReadIsReportedAndAddsNothing) {
    std::filesystem::create_symlink("/proc/self/mem", "ASC.001");  // every read fails there
    WriteFile("ASC.NEU", "alt\r\n");
    RunInteractive(OPEN + Function("w") + Kind("a"));
    EXPECT_TRUE(Saw("Laufwerk/Disk nicht bereit!"));
    EXPECT_EQ(ReadFile("ASC.NEU"), "alt\r\n");
}

// The writer still holds the whole first part when the second fails to be read; what it holds
// reaches the target, and the row counts it.
TEST_F(SplitJoinMix, AfterALaterPartCannotBeReadTheRowTellsWhereTheTargetEnds) {
    const std::string lines = Times(100, "12345678\r\n");
    WriteFile("ASC.001", lines);
    std::filesystem::create_symlink("/proc/self/mem", "ASC.002");
    WriteFile("ASC.NEU", "alt\r\n");
    RunInteractive(OPEN + Function("w") + Kind("a"));
    EXPECT_EQ(ScreenWith("Laufwerk/Disk nicht bereit!").RowText(22),
              "        Datei ASC.001 : Zeilen-Nr. 101  >> ASC.NEU");
    EXPECT_EQ(ReadFile("ASC.NEU"), "alt\r\n" + lines);
}

TEST_F(SplitJoinMix, APartCutShortDuringTheJoinEndsAtItsNewEnd) {
    std::string bytes(1'000'000, 0);
    std::mt19937 random(2);
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    WriteFile("BIN.001", bytes);
    WriteFile("BIN.002", "Ende");
    constexpr std::size_t CUT = 300'001;
    Script().whenBusy = [] {
        if (Exists("BIN.NEU") && std::filesystem::file_size("BIN.NEU") > 0 &&
            std::filesystem::file_size("BIN.001") > CUT) {
            std::filesystem::resize_file("BIN.001", CUT);
        }
    };
    RunInteractive(OPEN + Function("w") + Kind("b"));
    EXPECT_TRUE(Saw("Datei <BIN.NEU> aus <BIN.001> - <BIN.002> erstellt."));
    EXPECT_TRUE(ReadFile("BIN.NEU") == bytes.substr(0, CUT) + "Ende");
}

TEST_F(SplitJoinMix, ASplitIsRefusedOnlyIfItWouldReachItsSource) {
    WriteFile("ASC.001", "alt");
    WriteFile("asc.002", "a\nb\n");
    RunInteractive(OPEN + Function("z") + Kind("a") + SplitAfter(2) + Source("asc.002"));
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_EQ(ReadFile("ASC.001"), "alt");

    RunInteractive(OPEN + Function("z") + Kind("a") + SplitAfter(3) + Source("asc.002"));
    EXPECT_EQ(ReadFile("ASC.001"), "a\nb\n");
    EXPECT_EQ(ReadFile("asc.002"), "a\nb\n");
}

// A byte 26 ends the text of a split by lines, even in the first of many blocks: nothing behind it
// becomes a part.
TEST_F(SplitJoinMix, ASplitByLinesEndsAtTheEndMark) {
    WriteFile("ende.txt", "a\r\nb\r\n\x1A" + Times(100'000, "x\r\n"));
    RunInteractive(OPEN + Function("z") + Kind("a") + SplitAfter(1) + Source("ende.txt") + ANY);
    EXPECT_TRUE(Saw("<C:\\ENDE.TXT> wurde in <ASC.001> - <ASC.003> zerlegt!"));
    EXPECT_EQ(ReadFile("ASC.003"), "\r\n");
    EXPECT_FALSE(Exists("ASC.004"));
}

TEST_F(SplitJoinMix, APartThatCannotBeWrittenIsNoSuccess) {
    const FullDisk disk(3);
    RunInteractive(OPEN + Function("z") + Kind("c") + SplitAfter(35) + Source("a.txt"));
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_FALSE(Exists("BIN.002"));
}

TEST_F(SplitJoinMix, SeparatesIntoTwoCopies) {
    RunInteractive(SEPARATE_AT_HASH + Source("a.txt") + Copy("x") + ANY + Copy("y"));
    EXPECT_TRUE(Saw("C:\\A.TXT wurde in X.ASC + Y.ASC kopiert!"));
    EXPECT_EQ(ReadFile("X.ASC"), "a\r\n");
    EXPECT_EQ(ReadFile("Y.ASC"), "b\r\nc\r\n");
}

TEST_F(SplitJoinMix, TheTwoCopiesCannotBeOneFile) {
    WriteFile("x.asc", "alt");
    RunInteractive(SEPARATE_AT_HASH + Source("a.txt") + Copy("x") + ANY + Copy("c:\\x"));
    EXPECT_TRUE(Saw("Die 2 KOPIEN benötigen VERSCHIEDENE Namen!"));
    EXPECT_EQ(ReadFile("x.asc"), "alt");
}

TEST_F(SplitJoinMix, MixesTwoFilesButNeverIntoOneOfThem) {
    WriteFile("b.txt", "1\r\n");
    RunInteractive(OPEN + Function("m") + LinesFromFirst(2) + LinesFromSecond(2) +
                   FillMissingLines(YES) + Source("a.txt") + Source("b.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "a\r\n#b\r\n1\r\n\r\nc\r\n");

    for (const char* source : {"a.txt", "b.txt"}) {
        const std::string before = ReadFile(source);
        Replay({"7", "5", "M", "1", "1", "J", "A.TXT", "B.TXT", source, "J"});
        EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
        EXPECT_EQ(ReadFile(source), before);
    }
}

TEST_F(SplitJoinMix, EveryWayOfCancellingWritesNothing) {
    for (const std::string& script : Names{
             Function("z") + Kind("?"),
             Function("z") + Kind("a") + SplitAfter(0),
             Function("z") + Kind("b") + SplitAfter(0),
             Function("z") + Kind("c") + SplitAfter(256),
             Function("z") + Kind("a") + SplitAfter(1) + ANY + ESC,
             Function("w") + Kind("?"),
             Function("w") + Kind("a"),
             Function("m") + LinesFromFirst(0) + LinesFromSecond(1),
             Function("m") + LinesFromFirst(1) + LinesFromSecond(0),
         }) {
        RunInteractive(OPEN + script);
        EXPECT_TRUE(Saw("Prozess ABGEBROCHEN")) << script;
    }
    EXPECT_EQ(Replay({"7", "5", "Z", "A", "1", "FEHLT.TXT", "9", "9"}), 0);
    EXPECT_EQ(FileNames(), Names{"a.txt"});
}

TEST_F(SplitJoinMix, MessagesStandClearOfWhatATypedFileChoiceLeaves) {
    RunMacroEdition(OPEN + Function("z") + Kind("a") + SplitAfter(1) + TypedSource("a.txt"));
    EXPECT_EQ(ScreenWith("zerlegt!").Text().find("wird bearbeitet"), std::string::npos);

    RunMacroEdition(OPEN + Function("m") + LinesFromFirst(1) + LinesFromSecond(1) +
                    FillMissingLines(YES) + TypedSource("a.txt"));
    EXPECT_EQ(ScreenWith("2.Datei eingeben!").RowText(10),
              Times(28, " ") + "Jetzt NAME der 2.Datei eingeben!");
}

TEST_F(SplitJoinMix, RecordsItsKeysAndReplaysThem) {
    RunMacroEdition(OPEN + Function("?") + Function("z") + Kind("c") + SplitAfter(35) +
                    TypedSource("a.txt") + ANY + SPLIT_JOIN_MIX + Function(ABORT) + "99");
    const Names answers = {"7", "5", "Z", "C", "35", "A.TXT", "5", "X", "9", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    WriteFile("BIN.002", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("BIN.002"), "b\r\nc\r\n");
}

}  // namespace
}  // namespace zeilwerk
