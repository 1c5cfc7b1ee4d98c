#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

constexpr int KEY_ROUNDS = 20000;
constexpr int KEYS_PER_ROUND = 4;
constexpr std::streamoff BEYOND_4_GB = 5000 * std::streamoff{MEGABYTE};

Input TextOfSize(const std::string& name, std::size_t megabytes) {
    return {name, [=](std::ostream& output) { WriteSampleText(output, megabytes * MEGABYTE); }};
}

Input RandomBytes() {
    return {"ZUFALL.BIN", [](std::ostream& output) {
                std::mt19937 random(62);
                for (std::size_t written = 0; written < 32 * MEGABYTE; ++written) {
                    output.put(static_cast<char>(random()));
                }
            }};
}

/// A hole, which takes no room on the disk.
Input HugeFile() {
    return {"RIESIG.BIN", [](std::ostream& output) { output.seekp(BEYOND_4_GB) << "Ende"; }};
}

/// End, PgUp, PgUp and PgDn, over and over.
Input PagingKeys() {
    return {"TASTEN", [](std::ostream& output) {
                for (int round = 0; round < KEY_ROUNDS; ++round) {
                    output << "\x1B[F\x1B[5~\x1B[5~\x1B[6~";
                }
            }};
}

/// Opens a file in the viewer of a menu item and presses what `keys` prints. The keys run out in
/// the viewer, so the program ends there, prints its screen and exits with 1.
std::string Viewing(char item, const Input& file, const std::string& keys) {
    return std::string("(printf '4") + item + ' ' + file.name + "\\r'; " + keys +
           ") | zeilwerk; [ $? = 1 ]";
}

/// Measured against opening the file and pressing nothing.
Row Paging(const std::string& name, char item, const Input& file, std::uint64_t digest) {
    return {.name = name,
            .inputs = {file, PagingKeys()},
            .command = Viewing(item, file, "cat TASTEN"),
            .reference = Viewing(item, file, "true"),
            .keys = KEY_ROUNDS * KEYS_PER_ROUND,
            .output = "OUTPUT",
            .digest = digest};
}

Row Extraction(const std::string& name, const Input& file, std::uint64_t digest) {
    return {.name = name,
            .inputs = {file},
            .answers = {"4", "3", "B", "J", "J", file.name, "NEU.ASC", "J", "N", "9"},
            .reference = "strings -n 3 " + file.name,
            .target = 1.0,
            .digest = digest};
}

constexpr char EXPRESS_VIEW = '7';
constexpr char HEX_DUMP = '6';
const Input LARGE_TEXT = TextOfSize("GROSS.TXT", 256);

/// This includes opening the file, for which its lines are counted.
Row VainSearch(const std::string& name, const std::string& term, double target,
               std::uint64_t digest) {
    return {.name = name,
            .inputs = {LARGE_TEXT},
            .command = Viewing(EXPRESS_VIEW, LARGE_TEXT, "printf '\\033OR" + term + "\\r'"),
            .reference = "! grep -i -c '" + term + "' " + LARGE_TEXT.name,
            .target = target,
            .output = "OUTPUT",
            .digest = digest};
}

const Rows ROWS{
    {.name = "file output: width 40",
     .inputs = {SampleText()},
     .answers = {"4", "3", "A", "TEXT.TXT", "NEU.ASC", "J", "N", "N", "J", "N", "N", "N", "40", "N",
                 "J", "9"},
     .reference = "fold -s -w 40 TEXT.TXT",
     .target = 1.0,
     .digest = 0x0F8C2BD61AB7669F},
    Extraction("file output: words from text", SampleText(), 0xD9704FA9832BB5E1),
    Extraction("file output: words from binary", RandomBytes(), 0x2DDFE3282250EE43),
    VainSearch("file output: vain search in 256 MB", "Wetterlage", 1.0, 0xC0CF5BA102C1D79E),
    VainSearch("file output: vain search, short term", "p)", 1.0, 0x865F9078F2D2750B),
    Paging("file output: paging 1 MB", EXPRESS_VIEW, TextOfSize("KLEIN.TXT", 1),
           0x97E78701E7BB946C),
    Paging("file output: paging 256 MB", EXPRESS_VIEW, LARGE_TEXT, 0xFE26A58B353642F1),
    Paging("file output: hex paging beyond 4 GB", HEX_DUMP, HugeFile(), 0xFC31A8EFF0A17318),
};

}  // namespace
}  // namespace zeilwerk::bench
