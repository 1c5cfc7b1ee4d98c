/*
 * Turns the lines of a list file into entries and applies these to lines of text. Convert checks
 * the line condition first; ReplaceHits then translates the line byte for byte into
 * `comparisonCopy_`, looks for hits there and records them in `outputLine_`. The copy is as long
 * as the line, so a position in one is valid in the other. The buffers are reused from call to
 * call.
 */
#include "search_replace/search_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "text/letter_case.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

constexpr std::string_view COMMENT_START = "REM ";

/// What each byte of a line counts as in a comparison.
ByteTable<char> ComparisonTable(bool caseSensitive, bool blankOption) {
    return Tabulate([=](char byte) {
        if (blankOption && (byte == TAB || byte == HARD_BLANK)) {
            return BLANK;
        }
        return caseSensitive ? byte : ToUpper(byte);
    });
}

std::vector<SearchPair> WithTermsInCapitals(std::vector<SearchPair> entries) {
    for (SearchPair& entry : entries) {
        entry.term = ToUpper(entry.term);
    }
    return entries;
}

std::string_view WholeTerm(const SearchPair& entry) {
    return entry.term;
}

/// What an entry is retried with where the hit before has used up its leading blank; may be empty.
std::string_view ShortenedTerm(const SearchPair& entry) {
    const bool isRetried = entry.term.starts_with(BLANK) && entry.replacement.starts_with(BLANK);
    return isRetried ? Slice(entry.term, 1) : std::string_view();
}

// A term's number is its place in `entries`, so empty shortened terms are passed on too and hold
// their place.
TermIndex IndexOf(const std::vector<SearchPair>& entries,
                  std::string_view (*termOf)(const SearchPair&)) {
    std::vector<std::string_view> terms;
    std::ranges::transform(entries, std::back_inserter(terms), termOf);
    return TermIndex(terms);
}

}  // namespace

std::optional<SearchPair> ParseListLine(std::string_view line, int endMarkCode) {
    std::string_view term = TrimRight(line.substr(0, LIST_TERM_WIDTH));
    // The blank belongs to the mark of a comment: "rem Text" is skipped, but a line with nothing
    // but "REM" is an entry.
    if (term.empty() || ToUpper(line.substr(0, COMMENT_START.size())) == COMMENT_START) {
        return std::nullopt;
    }
    // With # (code 35) as the end mark, "an #" becomes "an " and keeps its blank. A mark that
    // stands alone stays as the term, since removing it would leave an empty one.
    if (endMarkCode != NO_END_MARK && term.size() >= 2 && Code(term.back()) == endMarkCode) {
        term.remove_suffix(1);
    }
    return SearchPair{std::string(term), std::string(Slice(line, LIST_TERM_WIDTH))};
}

// `entries_` has to be declared, and so set, before the two indexes, which keep views into its
// strings.
ListReplacer::ListReplacer(std::vector<SearchPair> entries, const SearchListOptions& options)
    : entries_(options.caseSensitive ? std::move(entries)
                                     : WithTermsInCapitals(std::move(entries))),
      wholeTerms_(IndexOf(entries_, WholeTerm)),
      shortenedTerms_(IndexOf(entries_, ShortenedTerm)),
      blankOption_(options.blankOption),
      comparesAsIs_(options.caseSensitive && !options.blankOption),
      asCompared_(ComparisonTable(options.caseSensitive, options.blankOption)),
      asComparedWithCondition_(
          ComparisonTable(options.caseSensitive && !options.conditionIgnoresCase, false)) {
    AppendTranslated(lineCondition_, options.lineCondition, asComparedWithCondition_);
}

LinePieces ListReplacer::Convert(std::string_view line) {
    // The padding below would turn an empty line into two blanks, which an entry for two blanks
    // would hit.
    if (line.empty() || !MeetsCondition(line)) {
        outputLine_.Begin(line);
        return outputLine_.Finish();
    }
    if (!blankOption_) {
        ReplaceHits(line);
        return outputLine_.Finish();
    }
    paddedLine_ = BLANK;
    paddedLine_ += line;
    paddedLine_ += BLANK;
    ReplaceHits(paddedLine_);
    return outputLine_.FinishWithoutOuterBlanks();
}

bool ListReplacer::MeetsCondition(std::string_view line) {
    if (lineCondition_.empty()) {
        return true;
    }
    comparisonCopy_.clear();
    AppendTranslated(comparisonCopy_, line, asComparedWithCondition_);
    return comparisonCopy_.find(lineCondition_) != std::string::npos;
}

void ListReplacer::ReplaceHits(std::string_view workingLine) {
    comparisonCopy_.clear();
    if (comparesAsIs_) {
        comparisonCopy_ += workingLine;
    } else {
        AppendTranslated(comparisonCopy_, workingLine, asCompared_);
    }
    comparisonCopy_.append(TermIndex::PADDING, '\0');
    // Taken only after the padding is appended, because appending can move the string. The view
    // leaves the padding out, so no hit starts there.
    const std::string_view compared =
        std::string_view(comparisonCopy_).substr(0, workingLine.size());
    outputLine_.Begin(workingLine);
    std::size_t overlapPosition = std::string_view::npos;
    for (std::size_t position = 0; position < compared.size();) {
        const bool overlaps = position == overlapPosition;
        if (!overlaps) {
            // The shortened terms are tried only at the place of an overlap.
            position = wholeTerms_.NextPlaceForTerm(compared, position,
                                                    std::min(overlapPosition, compared.size()));
            // At the end of the line the loop stops. At the overlap the next round has `overlaps`
            // set, and so tries the shortened terms too.
            if (position == compared.size() || position == overlapPosition) {
                continue;
            }
        }
        const std::optional<Match> match = FirstMatch(compared.substr(position), overlaps);
        if (!match) {
            ++position;
            continue;
        }
        outputLine_.Replace(position, match->term.size(), match->replacement);
        position += match->term.size();
        // Example with the entries " an " to " auf " and " der " to " die ": the line "an der" is
        // padded to " an der ". The first hit takes bytes 0 to 3, so the blank before "der" is
        // gone and the overlap is at 4. There "der " matches as a shortened term and becomes "die
        // "; without its outer blanks the line is "auf die".
        if (blankOption_ && match->term.ends_with(BLANK) && match->replacement.ends_with(BLANK)) {
            overlapPosition = position;
        }
    }
}

// Each entry has its retry before the next has its turn, so the lower number wins, and of one
// entry the whole term.
std::optional<ListReplacer::Match> ListReplacer::FirstMatch(std::string_view text,
                                                            bool overlaps) const {
    const std::size_t whole = wholeTerms_.FirstTermAt(text);
    const std::size_t shortened = overlaps ? shortenedTerms_.FirstTermAt(text) : TermIndex::NO_TERM;
    // NO_TERM is greater than the number of any entry, so this also holds where no whole term
    // matches.
    if (shortened < whole) {
        return Match{ShortenedTerm(entries_[shortened]), Slice(entries_[shortened].replacement, 1)};
    }
    if (whole != TermIndex::NO_TERM) {
        return Match{entries_[whole].term, entries_[whole].replacement};
    }
    return std::nullopt;
}

}  // namespace zeilwerk
