/*
 * Generates text that looks like German prose. A line writer draws words from a vocabulary,
 * favouring the early ones, and adds indentation, punctuation, brackets and hyphens at random. The
 * order of the random draws shapes the text as much as the seed does, so a change to either alters
 * the bytes behind the stored digests.
 */
#include "sample_text.h"

#include <cmath>
#include <iterator>
#include <random>
#include <string_view>

#include "text/code_page.h"
#include "text/letter_case.h"

namespace zeilwerk::bench {
namespace {

constexpr std::size_t WORDS_IN_TEXT = 20000;
constexpr std::size_t LINE_LENGTH = 30;

constexpr std::string_view COMMON_WORDS[] = {"der", "die", "und",  "in",  "den", "von",     "zu",
                                             "das", "mit", "sich", "des", "auf", "für"_dos, "ist"};
constexpr std::string_view SYLLABLES[] = {
    "ge",  "ver", "be",  "an",  "ung",    "lich",   "ten",    "der",     "sch", "ein", "kei",
    "ter", "men", "aus", "bar", "zu",     "hal",    "wer",    "stel",    "lan", "tra", "ni",
    "ko",  "ra",  "mit", "sen", "rü"_dos, "mä"_dos, "hö"_dos, "maß"_dos, "fin", "pol"};

class LineWriter {
public:
    std::string NextLine() {
        if (OneIn(25)) {
            return {};
        }
        std::string line(OneIn(6) ? 1 + random_() % 8 : 0, BLANK);
        line += NextWord();
        while (line.size() < LINE_LENGTH) {
            line += OneIn(12) ? ", " : OneIn(15) ? ". " : OneIn(30) ? "   " : " ";
            line += OneIn(60) ? '(' + NextWord() + ')' : NextWord();
        }
        return OneIn(10) ? line + '-' : line;
    }

private:
    bool OneIn(unsigned cases) { return random_() % cases == 0; }

    // As in real text, a word is about as frequent as the inverse of its rank.
    const std::string& NextWord() {
        const double share = static_cast<double>(random_() % 100000) / 100000;
        // The share lies in [0, 1), so the index stays within the list: 0 gives the first word,
        // and 0.5 gives 20000^0.5 = 141.4, hence index 140. About half of all draws thus fall on
        // the first 141 words.
        return words_[static_cast<std::size_t>(std::pow(WORDS_IN_TEXT, share)) - 1];
    }

    std::mt19937 random_{62};
    std::vector<std::string> words_ = Vocabulary(WORDS_IN_TEXT);
};

}  // namespace

std::vector<std::string> Vocabulary(std::size_t size) {
    std::vector<std::string> words(std::begin(COMMON_WORDS), std::end(COMMON_WORDS));
    // Counting starts at 32, the number of syllables, so each built word has at least two. The
    // base-32 digits pick them, lowest first: 32 gives "gever", and 33 gives "Verver", with a
    // capital because 3 divides it.
    for (std::size_t number = std::size(SYLLABLES); words.size() < size; ++number) {
        std::string word;
        for (std::size_t rest = number; rest > 0; rest /= std::size(SYLLABLES)) {
            word += SYLLABLES[rest % std::size(SYLLABLES)];
        }
        word[0] = number % 3 == 0 ? ToUpper(word[0]) : word[0];
        words.push_back(word);
    }
    words.resize(size);
    return words;
}

void WriteSampleText(std::ostream& output, std::size_t bytes) {
    LineWriter writer;
    // Lines are never cut, so the text can exceed the size by part of a line.
    for (std::size_t written = 0; written < bytes;) {
        const std::string line = writer.NextLine().append(LINE_END);
        output << line;
        written += line.size();
    }
}

Input SampleText() {
    return {"TEXT.TXT", [](std::ostream& output) { WriteSampleText(output, 32 * MEGABYTE); }};
}

}  // namespace zeilwerk::bench
