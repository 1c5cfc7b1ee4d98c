/*
 * Checks the error numbers, the guards and the byte counts of reading and writing host files.
 * ErrorOf runs an action and gives the error number it ended with, 0 for none. Most tests then
 * look at the disk as well, since a refused or failed write must also leave the right bytes
 * behind.
 */
#include "platform/files.h"

#include <sys/stat.h>

#include "platform/byte_reader.h"
#include "platform/file_writer.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

namespace fs = std::filesystem;

using Files = Sandbox;

int ErrorOfReading(std::string_view name) {
    return ErrorOf([name] { ByteReader(SOURCE_CHANNEL, name); });
}

int ErrorOfWriting(std::string_view name, FileWriter::Mode mode = FileWriter::Mode::Create) {
    return ErrorOf([name, mode] { FileWriter(EXTRA_CHANNEL, name, mode); });
}

TEST_F(Files, HostConditionsHaveTheirErrorNumbers) {
    fs::create_directory("dir");
    // With no process writing to it, a plain open for reading would block on the pipe, and the
    // test would hang rather than fail.
    mkfifo("pipe", 0600);
    EXPECT_EQ(ErrorOfReading("NONE.TXT"), 53);
    EXPECT_EQ(ErrorOfReading("NONE\\A.TXT"), 76);
    EXPECT_EQ(ErrorOfReading("A:A.TXT"), 71);
    EXPECT_EQ(ErrorOfReading("DIR"), 75);
    EXPECT_EQ(ErrorOfReading("PIPE"), 75);
    EXPECT_EQ(ErrorOfReading("*.TXT"), 64);
    EXPECT_EQ(ErrorOfWriting(std::string(300, 'A')), 64);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"dir", "pipe"}));
}

TEST_F(Files, AnInputIsSafeUnderEverySpellingUntilItIsReleased) {
    WriteFile("brief.txt", "original");
    fs::create_symlink("brief.txt", "SOFT");
    fs::create_hard_link("brief.txt", "HARD");
    ProtectInput("C:\\BRIEF.TXT");
    // The hard link shares no path with brief.txt, so comparing resolved names alone would miss
    // it.
    for (const std::string name : {"Brief.txt", "..\\c\\brief.txt", "SOFT", "HARD"}) {
        EXPECT_EQ(ErrorOfWriting(name), 55) << name;
        EXPECT_EQ(ErrorOfWriting(name, FileWriter::Mode::Append), 55) << name;
        EXPECT_EQ(ErrorOf([&] { DeleteFile(name); }), 55) << name;
    }
    // Opening in Create mode empties a file, so the refusal has to come before that.
    EXPECT_EQ(ReadFile("brief.txt"), "original");

    ReleaseInputs();
    EXPECT_EQ(ErrorOfWriting("BRIEF.TXT"), 0);
    EXPECT_EQ(ReadFile("brief.txt"), "");
}

// Pieces that reach the end of the writer's buffer, or go past it, land in order.
TEST_F(Files, PiecesOfEverySizeLandInOrder) {
    const std::size_t sizes[] = {1, 2, 31, 32767, 32768, 65535, 65536, 65537, 200'000};
    std::string expected;
    FileWriter file(EXTRA_CHANNEL, "ZIEL");
    for (const std::size_t first : sizes) {
        for (const std::size_t second : sizes) {
            for (const std::size_t size : {first, second, first}) {
                // The letter follows from the length so far, which makes a lost or misplaced piece
                // show: the first six pieces give abcdeeg.
                const std::string piece(size, static_cast<char>('a' + expected.size() % 26));
                file.Write(piece);
                expected += piece;
            }
        }
    }
    file.Close();
    // Comparing inside EXPECT_TRUE keeps some 12 MB of text out of a failure message.
    EXPECT_TRUE(ReadFile("ZIEL") == expected);
}

// What the writer holds back and a write that the disk takes only in part are not counted as
// written, and what failed is not written later either; a whole line that does not fit is taken
// back.
TEST_F(Files, AFullDiskLeavesTheCountOfWhatReachedTheFile) {
    const std::string before = "alt\r\n";
    // The pieces add up to 255,539 bytes, 255,544 with the 5 already there, so even the largest
    // limit is one byte short. At 65,541 exactly the first two pieces fit.
    for (const rlim_t limit : {5, 6, 7, 65'541, 65'542, 100'000, 255'543}) {
        WriteFile("ZIEL", before);
        FileWriter file(EXTRA_CHANNEL, "ZIEL", FileWriter::Mode::Append);
        int error = 0;
        {
            const FullDisk disk(limit);
            error = ErrorOf([&file] {
                for (const std::size_t size : {1, 65'535, 3, 40'000, 150'000}) {
                    file.Write(std::string(size, 'x'));
                }
                file.Close();
            });
        }
        EXPECT_EQ(error, 61) << limit;
        EXPECT_EQ(file.Reached() + before.size(), limit) << limit;
        EXPECT_EQ(ReadFile("ZIEL").size(), limit) << limit;
        // With room again, nothing that failed is written after all.
        file.Close();
        EXPECT_EQ(ReadFile("ZIEL").size(), limit) << limit;
    }

    FileWriter file(EXTRA_CHANNEL, "LINES");
    const FullDisk disk(10);
    file.WriteWholeLine("12345");
    // The first line took 7 bytes with its CR LF; of the second, 3 would still fit and must not
    // stay.
    EXPECT_EQ(ErrorOf([&file] { file.WriteWholeLine("12345"); }), 61);
    EXPECT_EQ(file.Reached(), 7);
    EXPECT_EQ(ReadFile("LINES"), "12345\r\n");
}

TEST_F(Files, NoFileIsWrittenThroughTwoChannels) {
    // Neither name exists as a file yet, so the two can only be matched by the path they lead to.
    const std::string twins[] = {"NEU.ASC", "c:\\neu.asc"};
    EXPECT_EQ(ErrorOf([&] { RequireSafeOutputs(twins); }), 55);
    const FileWriter first(COPY_CHANNEL, twins[0]);
    EXPECT_EQ(ErrorOfWriting(twins[1]), 55);
    EXPECT_EQ(ErrorOfReading(twins[1]), 55);
}

}  // namespace
}  // namespace zeilwerk
