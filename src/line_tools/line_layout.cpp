#include "line_tools/line_layout.h"

#include <cstddef>

#include "line_tools/line_columns.h"

namespace zeilwerk {
namespace {

using Options = LineLayoutOptions;

std::string_view TrimEnds(std::string_view line, const Options& options) {
    if (options.trimAllLeading) {
        line = TrimLeft(line);
    }
    if (options.trimTrailing == TRIM_BLANKS) {
        line = TrimRight(line);
    } else if (options.trimTrailing == TRIM_BLANKS_AND_TABS) {
        line = TrimRightWithTabs(line);
    }
    return TrimLeftAtMost(line, static_cast<std::size_t>(options.leadingBlanksToRemove));
}

std::string_view ReplaceTabs(std::string_view line, const Options& options, std::string& buffer) {
    buffer.clear();
    for (std::size_t tab = line.find(TAB); tab != std::string_view::npos; tab = line.find(TAB)) {
        buffer += line.substr(0, tab);
        buffer.append(static_cast<std::size_t>(options.blanksPerTab), BLANK);
        line.remove_prefix(tab + 1);
    }
    buffer += line;
    line = buffer;
    line = options.trimConvertedLeading ? TrimLeft(line) : line;
    return options.trimConvertedTrailing ? TrimRight(line) : line;
}

std::string_view CutEnds(std::string_view line, const Options& options) {
    return WithoutLastColumns(FromColumn(line, options.cutHeadCount + 1), options.cutTailCount);
}

void Pad(std::string& line, const Options& options) {
    line.insert(0, static_cast<std::size_t>(options.padHeadCount), BLANK);
    line.append(static_cast<std::size_t>(options.padTailCount), BLANK);
    FillLineTo(line, options.minimumLength);
}

bool PassesFilter(int length, const Options& options) {
    return options.lengthFilterMin == 0 ||
           (length >= options.lengthFilterMin && length <= options.lengthFilterMax);
}

bool Meets(std::string_view line, MarkLineCondition condition) {
    switch (condition) {
    case MarkLineCondition::Empty:
        return line.empty();
    case MarkLineCondition::NotEmpty:
        return !line.empty();
    case MarkLineCondition::BeginsWithDigit:
        return !line.empty() && IsDigit(line.front());
    default:
        return true;
    }
}

}  // namespace

std::string_view ReshapeLines(std::string_view line, const LineLayoutOptions& options,
                              std::string& buffer) {
    line = TrimEnds(line, options);
    if (options.replaceTabs) {
        line = ReplaceTabs(line, options, buffer);
    }
    buffer = CutEnds(line, options);  // a string may be given a part of itself
    Pad(buffer, options);
    if (!PassesFilter(Length(buffer), options)) {
        buffer.clear();
    }
    return buffer;
}

bool MarkLineCounter::IsMarkDueAfter(std::string_view line, const MarkLineOptions& options) {
    if (options.markLineInterval == 0 || ++linesSinceCheck_ < options.markLineInterval) {
        return false;
    }
    linesSinceCheck_ = 0;
    return Meets(line, options.markLineCondition);
}

}  // namespace zeilwerk
