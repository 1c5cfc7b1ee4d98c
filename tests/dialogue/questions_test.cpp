/*
 * Types keys at the yes/no question and at the digit input, and compares both the value returned
 * and the row echoed above the cursor.
 */
#include "dialogue/questions.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using Questions = Sandbox;

TEST_F(Questions, EveryKeyIsAnAnswer) {
    const std::pair<AskMode, std::string_view> cases[] = {
        {ASK_DEFAULT_NO, "JNNN"}, {ASK_DEFAULT_YES, "JNJJ"}, {ASK_WITH_ABORT, "JNXJ"}};
    for (const auto& [mode, letters] : cases) {
        // One key for each letter of a mode: j, n, a foreign key and Enter. So x gives X only
        // where aborting is offered.
        Script().Type("jnx\r");
        for (const char letter : letters) {
            EXPECT_EQ("NJX"[AskYesNo(mode)], letter);
            EXPECT_EQ(screen.RowText(screen.Row() - 1), Times(64, " ") + "(Ja/Nein) ? " + letter);
        }
    }
}

TEST_F(Questions, OnlyTheDigitsBeforeADecimalPartCount) {
    // A dot or comma ends the digits and other characters are skipped. Without digits the result
    // is a 0 that also appears on the screen: ".5" gives ".50".
    const struct {
        std::string typed, digits, shown;
    } cases[] = {{"", "0", "0"},        {"12,9", "12", "12,9"},      {".5", "0", ".50"},
                 {"007", "007", "007"}, {"-1 2a3", "123", "-1 2a3"}, {"abc", "0", "abc0"}};
    for (const auto& [typed, digits, shown] : cases) {
        Script().Type(typed + keys::ENTER);
        EXPECT_EQ(InputDigits(), digits);
        EXPECT_EQ(screen.RowText(screen.Row() - 1), shown);
    }
}

}  // namespace
}  // namespace zeilwerk
