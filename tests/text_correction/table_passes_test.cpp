#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "platform/byte_reader.h"
#include "support/block_feeding.h"
#include "support/oddities.h"
#include "text/letter_case.h"
#include "text_correction/case_conversion.h"
#include "text_correction/control_codes.h"
#include "text_correction/repeat_limit.h"
#include "utilities/code_replacement.h"

namespace zeilwerk {
namespace {

/// What a pass writes, and what it counts.
struct Output {
    std::string bytes;
    Count count = 0;

    bool operator==(const Output&) const = default;
};

struct TablePass {
    const char* what;
    std::function<Output(std::string_view)> inBlocks;    ///< in the blocks of the reader
    std::function<Output(std::string_view)> byteByByte;  ///< the same rule, plainly
};

/// The case conversion as it takes plain lines, a block at a time.
class CaseRule final : public BlockRule {
public:
    CaseRule(const TextConversionOptions& options, ByteSink copy)
        : converter_(options), copy_(std::move(copy)) {}

private:
    void Take(std::string_view block) override { copy_(converter_.ConvertPlainLines(block)); }

    CaseConverter converter_;
    ByteSink copy_;
};

template <typename Rule, typename Counted, typename... Arguments>
Output InReaderBlocks(std::string_view source, Counted counted, const Arguments&... arguments) {
    Output output;
    Rule rule(arguments..., AppendingTo(output.bytes));
    FeedInBlocks(rule, source, ByteReader::BLOCK_SIZE);
    output.count = counted(rule);
    return output;
}

Count CarriageReturnsIn(std::string_view source) {
    const char* const bytes = source.data();
    const std::size_t size = source.size();
    Count count = 0;
    for (std::size_t at = 0; at < size; ++at) {
        count += bytes[at] == CR ? 1 : 0;
    }
    return count;
}

/// The plain road, with what each byte becomes in a table: -1 for nothing, and whether it counts.
/// It writes through a pointer, so that a test built without optimization still runs fast.
struct ByteByByte {
    std::array<int, BYTE_VALUES> becomes{};
    std::array<bool, BYTE_VALUES> counts{};

    template <typename Becomes>
    explicit ByteByByte(Becomes becomesOf, std::optional<char> counted = CR) {
        for (int code = 0; code <= MAX_CODE; ++code) {
            becomes[code] = becomesOf(ByteWithCode(code));
            counts[code] = ByteWithCode(code) == counted;
        }
    }

    Output operator()(std::string_view source) const {
        Output output{std::string(source.size(), '\0')};
        char* written = output.bytes.data();
        const auto* const bytes = reinterpret_cast<const unsigned char*>(source.data());
        const int* const becomesOf = becomes.data();
        const bool* const isCounted = counts.data();
        const std::size_t size = source.size();
        for (std::size_t at = 0; at < size; ++at) {
            const int code = becomesOf[bytes[at]];
            *written = static_cast<char>(code);
            written += code < 0 ? 0 : 1;
            output.count += isCounted[bytes[at]] ? 1 : 0;
        }
        output.bytes.resize(static_cast<std::size_t>(written - output.bytes.data()));
        return output;
    }
};

/// Single code replacement, as the pairs say.
ByteByByte Replacing(const std::vector<CodePair>& pairs) {
    ByteByByte plain([&pairs](char byte) {
        const auto pair = std::ranges::find(pairs, byte, &CodePair::oldCode);
        const char becomes = pair == pairs.end() ? byte : pair->newCode;
        return pair != pairs.end() && becomes == 0 ? -1 : int{Code(becomes)};
    });
    for (int code = 0; code <= MAX_CODE; ++code) {
        plain.counts[code] =
            std::ranges::find(pairs, ByteWithCode(code), &CodePair::oldCode) != pairs.end();
    }
    return plain;
}

/// The text with the high bit set on its letters, as a word processor marks them.
std::string WithHighBits(std::string_view source) {
    std::string marked(source);
    for (char& byte : marked) {
        byte = Contains("xy", byte) ? static_cast<char>(Code(byte) | 0x80) : byte;
    }
    return marked;
}

/// Control codes removed after the high bit is cleared; a CR counts with it set too.
ByteByByte HighBitsCleared() {
    ByteByByte plain([](char byte) {
        const char plainByte = WithoutHighBit(byte);
        const bool kept = !IsControlCode(plainByte) || Contains("\t\n\f\r", plainByte);
        return kept ? int{Code(plainByte)} : -1;
    });
    plain.counts[Code(CR) | 0x80] = true;
    return plain;
}

const std::vector<CodePair> SWAPPED_LINE_ENDS = {{CR, LF}, {LF, CR}, {'\0', '#'}};
const std::vector<CodePair> LINE_ENDS_REMOVED = {{CR, 0}, {LF, 0}, {EOF_MARK, 'Z'}};

const std::vector<TablePass>& TablePasses() {
    constexpr int MAX_REPEAT = 2;
    static const std::vector<TablePass> passes = {
        {"control codes",
         [](std::string_view source) {
             return InReaderBlocks<ControlCodeFilter>(
                 source, [](const ControlCodeFilter& rule) { return rule.CarriageReturns(); },
                 ControlCodeOptions{.replacementCode = 0, .dropEofMarks = true});
         },
         ByteByByte([](char byte) {
             const bool kept = !IsControlCode(byte) || Contains("\t\n\f\r", byte);
             return kept ? int{Code(byte)} : -1;
         })},
        {"control codes, high bits cleared",
         [](std::string_view source) {
             return InReaderBlocks<ControlCodeFilter>(
                 WithHighBits(source),
                 [](const ControlCodeFilter& rule) { return rule.CarriageReturns(); },
                 ControlCodeOptions{
                     .replacementCode = 0, .dropEofMarks = true, .wordStarToAscii = true});
         },
         [](std::string_view source) { return HighBitsCleared()(WithHighBits(source)); }},
        {"single codes",
         [](std::string_view source) {
             return InReaderBlocks<SingleCodeReplacer>(
                 source, [](const SingleCodeReplacer& rule) { return rule.HitCount(); },
                 SWAPPED_LINE_ENDS);
         },
         Replacing(SWAPPED_LINE_ENDS)},
        {"single codes removed",
         [](std::string_view source) {
             return InReaderBlocks<SingleCodeReplacer>(
                 source, [](const SingleCodeReplacer& rule) { return rule.HitCount(); },
                 LINE_ENDS_REMOVED);
         },
         Replacing(LINE_ENDS_REMOVED)},
        {"repeats cut",
         [](std::string_view source) {
             // The pass counts its progress by the CRs of each block.
             Output output = InReaderBlocks<RepeatLimiter>(
                 source, [](const RepeatLimiter&) { return 0; },
                 RepeatLimitOptions{.maxRepeat = MAX_REPEAT});
             for (std::size_t start = 0; start < source.size(); start += ByteReader::BLOCK_SIZE) {
                 output.count += CountByte(source.substr(start, ByteReader::BLOCK_SIZE), CR);
             }
             return output;
         },
         [](std::string_view source) {
             Output output{std::string(source.size(), '\0'), CarriageReturnsIn(source)};
             const char* const bytes = source.data();
             char* written = output.bytes.data();
             const std::size_t size = source.size();
             for (std::size_t at = 0, run = 0; at < size; ++at) {
                 run = at > 0 && bytes[at] == bytes[at - 1] ? run + 1 : 1;
                 *written = bytes[at];
                 written += run > MAX_REPEAT ? 0 : 1;
             }
             output.bytes.resize(static_cast<std::size_t>(written - output.bytes.data()));
             return output;
         }},
        {"upper case",
         [](std::string_view source) {
             return InReaderBlocks<CaseRule>(
                 source, [](const CaseRule&) { return 0; },
                 TextConversionOptions{.mode = ConversionMode::UPPER_CASE});
         },
         ByteByByte([](char byte) { return int{Code(ToUpper(byte))}; }, std::nullopt)},
    };
    return passes;
}

// The passes that run a table of what each byte becomes over whole blocks make what the same rule
// makes a byte at a time, with each odd byte at every edge: of the blocks that the reader hands
// them, 64 KiB each, and of the stretches of 240 bytes in which their line ends are counted. The
// case goes four bytes at a time, which any five places in a row put to the test.
TEST(TablePasses, TakeEveryOddByteAtEveryEdgeAsTheyTakeOneByOne) {
    constexpr std::size_t BLOCK = ByteReader::BLOCK_SIZE;
    constexpr std::size_t STRETCH = 240;
    constexpr std::size_t EDGES[] = {STRETCH, 2 * STRETCH, BLOCK};
    ForEachOddSource("", EDGES, [](const std::string& source, std::size_t /*oddityAt*/) {
        for (const TablePass& pass : TablePasses()) {
            EXPECT_TRUE(pass.inBlocks(source) == pass.byteByByte(source)) << pass.what;
        }
    });
}

}  // namespace
}  // namespace zeilwerk
