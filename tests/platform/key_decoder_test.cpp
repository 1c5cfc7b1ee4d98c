/*
 * Feeds terminal bytes to the decoder one at a time and takes the finished keys after each byte,
 * so a sequence cut anywhere must still give one key.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

using enum ScanCode;

TEST(KeyDecoder, KnowsTheSequencesOfCommonTerminalsEvenByteByByte) {
    // CR LF counts as one Enter, so the four bytes of the second case give three keys. The € and
    // the unknown sequence each give one empty key, and the x behind the latter is still read.
    const std::pair<std::string_view, std::vector<Key>> cases[] = {
        {"aä€", {{'a'}, {'\x84'}, {}}},
        {"\r\n\n\r", {{KEY_ENTER}, {KEY_ENTER}, {KEY_ENTER}}},
        {"\x7F", {{KEY_BACKSPACE}}},
        {"\x1B[B\x1BOB\x1B[1;5B", {{0, Down}, {0, Down}, {0, Down}}},
        {"\x1B[H\x1B[1~\x1B[7~", {{0, Home}, {0, Home}, {0, Home}}},
        {"\x1BOR\x1B[13~\x1B[[C", {{0, F3}, {0, F3}, {0, F3}}},
        {"\x1B[99~x", {{}, {'x'}}},
        {"\x1B\x1Bq", {{KEY_ESCAPE}, {KEY_ESCAPE}, {'q'}}},
    };
    for (const auto& [bytes, expected] : cases) {
        KeyDecoder decoder;
        std::vector<Key> keys;
        for (const char byte : bytes) {
            decoder.Feed({&byte, 1});
            while (const std::optional<Key> key = decoder.Next()) {
                keys.push_back(*key);
            }
        }
        EXPECT_EQ(keys, expected) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace zeilwerk
