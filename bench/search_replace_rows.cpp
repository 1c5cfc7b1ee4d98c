/*
 * Registers rows for converting text and for replacing terms, typed in or read from lists. Most
 * lists come from the vocabulary of the sample text, whose order tells which terms are frequent
 * and which are rare. Each list is written twice, as a replacement list for the program and as
 * plain terms for grep or ripgrep, and both are made only when the runner generates the inputs.
 * Rows that share file names also share the generators, as the runner makes a file once for each
 * name.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>

#include "row.h"
#include "sample_text.h"
#include "search_replace/search_list.h"
#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk::bench {
namespace {

// The digests of the copies as the program made them when it was trusted.
constexpr std::uint64_t CONTINUOUS_TEXT = 0x04B677D6A9A7C39F;
constexpr std::uint64_t THREE_TERMS_REPLACED = 0xA974A0B1A11EFBFB;
constexpr std::uint64_t FREQUENT_REPLACED = 0xE16298F0A7C7E685;
constexpr std::uint64_t RARE_REPLACED = 0xDA973E0FACC34E65;
constexpr std::uint64_t CASE_BLIND_REPLACED = 0x6A2C8173E77E2025;  // there are no TABs to tell

const Answers CONVERSION = {"3", "J", "TEXT.TXT", "NEU.ASC", "J", "9"};

const Answers THREE_TERMS = {"1",   "E",   "N", "TEXT.TXT", "NEU.ASC", "J", "der",
                             "DER", "und", "&", "sich",     "uns",     "",  "J",
                             "N",   "J",   "N", "J",        "9"};

constexpr std::size_t SHORT_LIST = 1000;
constexpr std::size_t LONG_LIST = 200000;
constexpr int FIRST_NON_ASCII_CODE = 128;

using Terms = std::vector<std::string> (*)();

/// The words of the text in their order of frequency, without those that ripgrep cannot read:
/// it takes its terms as UTF-8.
std::vector<std::string> PlainWords() {
    // 20 times 1000 makes the 20000 words from which the sample text draws, so the order here
    // follows its frequencies.
    std::vector<std::string> words = Vocabulary(20 * SHORT_LIST);
    // erase_if keeps the order, on which both callers rely when they take the first or the last
    // 1000.
    std::erase_if(words, [](const std::string& word) {
        return std::ranges::any_of(word,
                                   [](char byte) { return Code(byte) >= FIRST_NON_ASCII_CODE; });
    });
    return words;
}

/// Most words of the text are among these.
std::vector<std::string> FrequentWords() {
    const std::vector<std::string> words = PlainWords();
    // At least 1000 words must be left after the filter, here and in RareWords.
    return {words.begin(), words.begin() + SHORT_LIST};
}

/// These begin like many words of the text, and are seldom there.
std::vector<std::string> RareWords() {
    const std::vector<std::string> words = PlainWords();
    return {words.end() - SHORT_LIST, words.end()};
}

std::vector<std::string> ManyFullWidthTerms() {
    // The seed is set anew in each call, so the two files of a list, which call this separately,
    // hold the same entries.
    std::mt19937 random(62);
    std::vector<std::string> terms(LONG_LIST);
    for (std::string& term : terms) {
        // Each term is filled up to the full column width, so no blanks are left between it and
        // its replacement.
        while (term.size() < LIST_TERM_WIDTH) {
            term += ByteWithCode('a' + static_cast<int>(random() % 26));
        }
    }
    return terms;
}

/// NAME.LST for us and NAME.TRM for grep, with the same terms, and the text to search.
std::vector<Input> ListAndText(const std::string& name, Terms terms, const Input& text) {
    // Only the function pointer is captured. The terms come into being inside the child that
    // writes the file, which keeps the benchmark's own memory small.
    const auto writeList = [terms](std::ostream& output) {
        for (const std::string& term : terms()) {
            // The replacement begins at a fixed column, after the padded term, and is the term in
            // upper case.
            output << PadRight(term, LIST_TERM_WIDTH) << ToUpper(term) << LINE_END;
        }
    };
    const auto writeTerms = [terms](std::ostream& output) {
        for (const std::string& term : terms()) {
            // LF alone, because grep would take a CR before it as part of the term.
            output << term << LF;
        }
    };
    return {{name + ".LST", writeList}, {name + ".TRM", writeTerms}, text};
}

// With about 1000 bytes of text, the run is mostly the loading of the list.
Input ShortText() {
    return {"KURZ.TXT", [](std::ostream& output) { WriteSampleText(output, 1000); }};
}

// The terminal rows are measured against the same program writing to a file, so their target of
// 1.2 allows a fifth more time for the screen. The matching grep and ripgrep rows repeat one
// command and so share a digest. The last row sets no target: its ratio is printed but cannot make
// it miss, while its memory and output can.
const Rows ROWS{
    {.name = "continuous text",
     .inputs = {SampleText()},
     .answers = CONVERSION,
     .reference = STRIP_INDENTATION,
     .target = 1.0,
     .digest = CONTINUOUS_TEXT},
    {.name = "continuous text on a terminal",
     .inputs = {SampleText()},
     .answers = CONVERSION,
     .onTerminal = true,
     .reference = "zeilwmak @BENCH.DAT",
     .target = 1.2,
     .digest = CONTINUOUS_TEXT},
    {.name = "replace 3 typed terms",
     .inputs = {SampleText()},
     .answers = THREE_TERMS,
     .reference = "sed 's/der/DER/g; s/und/\\&/g; s/sich/uns/g' TEXT.TXT",
     .target = 1.0,
     .digest = THREE_TERMS_REPLACED},
    {.name = "replace 3 typed terms on a terminal",
     .inputs = {SampleText()},
     .answers = THREE_TERMS,
     .onTerminal = true,
     .reference = "zeilwmak @BENCH.DAT",
     .target = 1.2,
     .digest = THREE_TERMS_REPLACED},
    {.name = "replace 1,000 frequent entries",
     .inputs = ListAndText("OFT", FrequentWords, SampleText()),
     .command = "zeilwerk OFT.LST TEXT.TXT NEU.ASC 0 J N",
     .reference = "grep -a -F -o -f OFT.TRM TEXT.TXT",
     .target = 1.0,
     .digest = FREQUENT_REPLACED},
    {.name = "replace 1,000 rare entries",
     .inputs = ListAndText("SELTEN", RareWords, SampleText()),
     .command = "zeilwerk SELTEN.LST TEXT.TXT NEU.ASC 0 J N",
     .reference = "grep -a -F -o -f SELTEN.TRM TEXT.TXT",
     .target = 1.0,
     .digest = RARE_REPLACED},
    {.name = "replace 1,000 frequent entries, ripgrep",
     .inputs = ListAndText("OFT", FrequentWords, SampleText()),
     .command = "zeilwerk OFT.LST TEXT.TXT NEU.ASC 0 J N",
     .reference = "rg -a -F -o -f OFT.TRM TEXT.TXT",
     .target = 1.0,
     .digest = FREQUENT_REPLACED},
    {.name = "replace 1,000 rare entries, ripgrep",
     .inputs = ListAndText("SELTEN", RareWords, SampleText()),
     .command = "zeilwerk SELTEN.LST TEXT.TXT NEU.ASC 0 J N",
     .reference = "rg -a -F -o -f SELTEN.TRM TEXT.TXT",
     .target = 1.0,
     .digest = RARE_REPLACED},
    {.name = "replace 1,000 case-blind, ripgrep",
     .inputs = ListAndText("OFT", FrequentWords, SampleText()),
     .command = "zeilwerk OFT.LST TEXT.TXT NEU.ASC 0 N N",
     .reference = "rg -a -F -o -i -f OFT.TRM TEXT.TXT",
     .target = 1.0,
     .digest = CASE_BLIND_REPLACED},
    {.name = "replace 1,000 case-blind with blanks",
     .inputs = ListAndText("OFT", FrequentWords, SampleText()),
     .command = "zeilwerk OFT.LST TEXT.TXT NEU.ASC 0 N J",
     .reference = "grep -a -F -o -i -f OFT.TRM TEXT.TXT",
     .target = 1.0,
     .digest = CASE_BLIND_REPLACED},
    {.name = "replace: load 200,000 entries",
     .inputs = ListAndText("LANG", ManyFullWidthTerms, ShortText()),
     .command = "zeilwerk LANG.LST KURZ.TXT NEU.ASC",
     .reference = "sort LANG.LST",
     .memoryTargetMegabytes = 256,
     .digest = 0x96CC268F9B167F36},
};

}  // namespace
}  // namespace zeilwerk::bench
