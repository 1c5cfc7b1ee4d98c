/*
 * Checks the case conversion of single code page letters and strings.
 */
#include "text/letter_case.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

TEST(LetterCase, ConvertsUmlautsAndLeavesSharpS) {
    EXPECT_EQ(ToUpper("azäöüß`{"_dos), "AZÄÖÜß`{"_dos);
    EXPECT_EQ(ToLower("AZÄÖÜß@["_dos), "azäöüß@["_dos);
}

TEST(LetterCase, OnlyThreeLettersDoNotComeBack) {
    std::vector<int> lost;
    for (int code = 0; code <= MAX_CODE; ++code) {
        // Lowering first tests a capital through its small form: A passes if a survives the way up
        // and back.
        const char small = ToLower(ByteWithCode(code));
        if (ToLower(ToUpper(small)) != small) {
            lost.push_back(code);
        }
    }
    EXPECT_EQ(lost, (std::vector{152, 166, 167}));
}

}  // namespace
}  // namespace zeilwerk
