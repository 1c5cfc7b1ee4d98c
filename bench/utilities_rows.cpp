/*
 * Registers rows for the code, file and database tools. Helpers turn byte sequences into the
 * answers that enter them, and generate the inputs other than the sample text: numbered parts to
 * join and a file of records. Some rows compare their output with that of a standard command, and
 * the others hold a stored digest.
 */
#include <random>

#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

constexpr int JOINED_PARTS = 8;

/// A code sequence as it is entered and confirmed.
Answers Codes(std::string_view bytes) {
    // The length comes first, then one decimal code for each byte, then J: "der" gives 3, 100,
    // 101, 114, J.
    Answers answers{std::to_string(bytes.size())};
    for (const char byte : bytes) {
        // The char is promoted to int here, so this yields its code and not the character.
        answers.push_back(std::to_string(byte));
    }
    answers.emplace_back("J");
    return answers;
}

/// 32 MB of records with three words and two numbers.
void WriteDatabase(std::ostream& output) {
    const std::vector<std::string> words = Vocabulary(20000);
    std::mt19937 random(62);
    for (std::size_t written = 0; written < 32 * MEGABYTE;) {
        std::string record;
        for (int word = 0; word < 3; ++word) {
            record += words[random() % words.size()] + ';';
        }
        // The two draws stand in statements of their own, which fixes their order; within one
        // expression the compiler could swap them and change the data.
        record += std::to_string(random() % 100000) + ';';
        // This field has at most 6 characters, as in "999,50", and so fits the 8 columns that the
        // awk reference gives it.
        record += std::to_string(random() % 1000) + ",50\r\n";
        output << record;
        written += record.size();
    }
}

std::vector<Input> Parts() {
    std::vector<Input> parts;
    for (int number = 1; number <= JOINED_PARTS; ++number) {
        // One digit follows "BIN.00", so JOINED_PARTS can be at most 9 if the pattern BIN.00? is
        // to match every part.
        parts.push_back({"BIN.00" + std::to_string(number),
                         [](std::ostream& output) { WriteSampleText(output, 4 * MEGABYTE); }});
    }
    return parts;
}

// These two constants must stand above ROWS, which copies them while it is initialized.
const std::string TRANSLATION = "tr aeiou AEIOU < TEXT.TXT";
const Answers TEXT_TO_COPY = {"TEXT.TXT", "NEU.ASC", "J", "9", "9"};

// In the row for single codes, 97, 101, 105, 111 and 117 are the letters a, e, i, o and u, each
// followed by the code of its capital. That is the mapping of the tr command, so both sides must
// give the same bytes.
const Rows ROWS{
    {.name = "codes: count",
     .inputs = {SampleText()},
     .answers = {"8", "4", "C", "TEXT.TXT", "9", "9"},
     .reference = TRANSLATION,
     .target = 1.0,
     .output = "ANZAHL.ASC",
     .digest = 0x25D39C46B14F40DF},
    {.name = "codes: replace single codes",
     .inputs = {SampleText()},
     .answers = Concatenated({{"7", "3", "1"},
                              {"97", "65", "101", "69", "105", "73", "111", "79", "117", "85"},
                              {"256", "J"},
                              TEXT_TO_COPY}),
     .reference = TRANSLATION,
     .target = 1.0,
     .sameAs = TRANSLATION},
    {.name = "codes: replace a sequence",
     .inputs = {SampleText()},
     .answers = Concatenated({{"7", "3", "2"}, Codes("der"), Codes("jener"), TEXT_TO_COPY}),
     .reference = "sed 's/der/jener/g' TEXT.TXT",
     .target = 1.0,
     .sameAs = "sed 's/der/jener/g' TEXT.TXT"},
    {.name = "files: split by lines",
     .inputs = {SampleText()},
     .answers = {"7", "5", "Z", "A", "10000", "TEXT.TXT", "9", "9"},
     .reference = "split -l 10000 TEXT.TXT",
     .target = 1.0,
     .output = "ASC.*",
     .sameAs = "cat TEXT.TXT"},
    {.name = "files: join",
     .inputs = Parts(),
     .answers = {"7", "5", "W", "B", "9", "9"},
     .reference = "cat BIN.00?",
     .target = 1.0,
     .output = "BIN.NEU",
     .sameAs = "cat BIN.00?"},
    {.name = "files: mix",
     .inputs = {SampleText()},
     .answers = Concatenated({{"7", "5", "M", "1", "1", "J", "TEXT.TXT"}, TEXT_TO_COPY}),
     .reference = R"(paste -d '\n' TEXT.TXT TEXT.TXT)",
     .target = 1.0,
     .digest = 0x5CE948E23D1D4B69},
    {.name = "database: typed fixed fields",
     .inputs = {{"DATEN.TXT", WriteDatabase}},
     .answers = Concatenated({{"8", "3", "2", "5"},
                              {"14", "1", "14", "1", "14", "1", "6", "2", "8", "4", "J"},
                              Codes(";"),
                              {"J"},
                              Codes("\r\n"),
                              {"N", "0"},
                              Codes("\r\n"),
                              {"DATEN.TXT", "NEU.ASC", "J", "9", "9"}}),
     .reference = R"(awk -F';' '{printf "%-14s%-14s%-14s%6s%8s\n", $1, $2, $3, $4, $5}' DATEN.TXT)",
     .target = 1.0,
     .digest = 0x0B7C26B7E808044A},
};

}  // namespace
}  // namespace zeilwerk::bench
