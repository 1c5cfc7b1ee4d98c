// Which words are listed: by their length, their capitals, the selection and the negative list.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "word_lists/word_list_options.h"

namespace zeilwerk {

class WordFilter {
public:
    explicit WordFilter(WordListOptions options);

    /// Takes in one line of the negative list.
    void Exclude(std::string_view line);

    /// The word comes as it would be listed: in capitals unless case counts.
    bool Accepts(std::string_view word) const;

private:
    /// Lets the set be searched for a view, without making a string of it.
    struct ViewHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    bool HasAllowedLength(std::string_view word) const;
    bool IsSelected(std::string_view word) const;
    bool IsExcluded(std::string_view word) const;

    WordListOptions options_;
    std::unordered_set<std::string, ViewHash, std::equal_to<>> excluded_;
};

}  // namespace zeilwerk
