#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/drives.h"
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
    for (const std::string name : {"Brief.txt", "..\\c\\brief.txt", "SOFT", "HARD"}) {
        EXPECT_EQ(ErrorOfWriting(name), 55) << name;
        EXPECT_EQ(ErrorOfWriting(name, FileWriter::Mode::Append), 55) << name;
        EXPECT_EQ(ErrorOf([&] { DeleteFile(name); }), 55) << name;
    }
    EXPECT_EQ(ReadFile("brief.txt"), "original");

    ReleaseInputs();
    EXPECT_EQ(ErrorOfWriting("BRIEF.TXT"), 0);
    EXPECT_EQ(ReadFile("brief.txt"), "");
}

// A copy goes past the writer's buffer, yet lands behind what was written before it.
TEST_F(Files, ACopyIntoAFileFollowsWhatWasWrittenBefore) {
    std::string bytes;
    for (int index = 0; index < 1'200'001; ++index) {
        bytes += static_cast<char>(index * 7 % 251);
    }
    WriteFile("QUELLE", bytes);
    for (const std::size_t piece : {1UL, 3UL, 70'000UL, 200'000UL}) {
        WriteFile("ZIEL", "alt");
        FileWriter target(COPY_CHANNEL, "ZIEL", FileWriter::Mode::Append);
        target.Write("+");
        ByteReader source(SOURCE_CHANNEL, "QUELLE");
        source.Seek(2);
        std::size_t copied = 0;
        for (int pieces = 0; pieces < 5; ++pieces) {
            copied += target.CopyFrom(source, piece);
        }
        target.Write("!");
        while (const std::size_t more = target.CopyFrom(source, 4 * 1024 * 1024)) {
            copied += more;
        }
        target.Close();
        const std::size_t before = 5 * piece;
        EXPECT_TRUE(ReadFile("ZIEL") ==
                    "alt+" + bytes.substr(2, before) + "!" + bytes.substr(2 + before))
            << piece;
        EXPECT_EQ(copied, bytes.size() - 2);
    }
}

// As if the source had been cut short while it was copied: what lies beyond its last page is not
// there to be copied, and the copy stops there, without a fault.
TEST_F(Files, ACopyFromASourceCutShortStopsAtItsEnd) {
    WriteFile("QUELLE", "kurz");
    const long page = sysconf(_SC_PAGESIZE);
    {
        const OpenFile source(SOURCE_CHANNEL, HostPathOf("QUELLE"), OpenFile::Mode::Read);
        const OpenFile target(COPY_CHANNEL, HostPathOf("ZIEL"), OpenFile::Mode::Create);
        const std::optional<std::size_t> copied =
            target.AppendMapped(source, 0, static_cast<std::size_t>(3 * page));
        ASSERT_TRUE(copied.has_value());
        EXPECT_EQ(*copied, static_cast<std::size_t>(page));
    }
    EXPECT_TRUE(ReadFile("ZIEL").starts_with("kurz"));
}

TEST_F(Files, NoFileIsWrittenThroughTwoChannels) {
    const std::string twins[] = {"NEU.ASC", "c:\\neu.asc"};
    EXPECT_EQ(ErrorOf([&] { RequireSafeOutputs(twins); }), 55);
    const FileWriter first(COPY_CHANNEL, twins[0]);
    EXPECT_EQ(ErrorOfWriting(twins[1]), 55);
    EXPECT_EQ(ErrorOfReading(twins[1]), 55);
}

}  // namespace
}  // namespace zeilwerk
