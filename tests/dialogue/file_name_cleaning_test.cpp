/*
 * Compares typed names with the cleaned names expected for them: capitals, eight characters and
 * three at most, ASC where no extension was typed, and an empty result where no name remains.
 */
#include "dialogue/file_name_cleaning.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

// In the row with "dir.x" the first dot starts the extension: the later backslash is dropped, and
// "x", "d" and "a" fill its three places.
TEST(FileNameCleaning, MakesADosName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(c:\texte\\brief.txt)", R"(C:\TEXTE\BRIEF.TXT)"},
        {"brief", "BRIEF.ASC"},
        {"langername12.doc", "LANGERNA.DOC"},
        {"texte/langername", "TEXTE/LANGERNA.ASC"},
        {"a:dok.text", "A:DOK.TEX"},
        {"j:dok", "JDOK.ASC"},
        {"c::x", "C:X.ASC"},
        {"my file?.t*t", "MYFILE.TT"},
        {R"(c:\dir.x\datei.txt)", R"(C:\DIR.XDA)"},
        {".txt", ""},
        {"c:", ""},
        {"c:\\", ""},
        {"", ""},
    };
    for (const auto& [typed, name] : cases) {
        EXPECT_EQ(SanitizeFileName(typed), name) << typed;
    }
}

}  // namespace
}  // namespace zeilwerk
