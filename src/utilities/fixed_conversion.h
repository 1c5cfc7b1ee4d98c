// The rules for databases whose fields have fixed widths: text files with one record on each line,
// and random-access files without any marks. The options must outlive a rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"
#include "utilities/database_options.h"

namespace zeilwerk {

/// Cuts the fields out of a line, and writes them delimited or in new widths.
class FixedLineConverter final : public LineRule {
public:
    FixedLineConverter(const DatabaseOptions& options, ByteSink copy);

    void Convert(std::string_view line);

private:
    void CutForDelimited(std::string_view rest, const DatabaseField& field);
    void CutToNewWidth(std::string_view rest, const DatabaseField& field);

    const DatabaseOptions& options_;
    ByteSink copy_;
    std::string value_;
};

/// Puts marks behind the complete fields and records of a random-access file, up to a byte 26.
class RandomFileMarker final : public BlockRule {
public:
    RandomFileMarker(const DatabaseOptions& options, ByteSink copy);

    bool HasEnded() const override { return endOfData_; }

    Count CompleteRecords() const { return completeRecords_; }

private:
    void Take(std::string_view block) override;

    void EndField();

    const DatabaseOptions& options_;
    ByteSink copy_;
    std::string data_;
    std::size_t currentField_ = 0;
    std::size_t byteCount_ = 0;
    Count completeRecords_ = 0;
    bool endOfData_ = false;
};

}  // namespace zeilwerk
