#include "utilities/field_format.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(FieldFormat, FitsAValueByItsType) {
    const struct {
        const char* value;
        FieldType type;
        std::string_view expected;
    } cases[] = {
        {" ab ", FIELD_UNDEFINED, " ab   "},
        {" abc ", FIELD_UNDEFINED, "abc "},
        {" ab ", FIELD_LEFT, "ab    "},
        {" ab ", FIELD_RIGHT, "    ab"},
        {"abcdef", FIELD_RIGHT, "abc"},
        {"Fr. -1'0 0", FIELD_NUMBER_LEFT, ".-1'00 "},
        {"  12,5 kg", FIELD_NUMBER_RIGHT, "  12,5"},
        {"abc", FIELD_LEFT, ""},
    };
    for (const auto& [value, type, expected] : cases) {
        std::string field = value;
        FormatFixedField(field, expected.size(), type);
        EXPECT_EQ(field, expected) << value;
    }
}

}  // namespace
}  // namespace zeilwerk
