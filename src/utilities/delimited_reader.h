// Takes a delimited database apart into its fields. A record mark counts before a field mark and
// even between quotes, and a byte 26 that begins no mark ends the data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/bytes.h"
#include "text/rule.h"
#include "utilities/database_options.h"

namespace zeilwerk {

/// A field beyond 32767 bytes is error 5. The options must outlive the reader.
class DelimitedReader : public BlockRule {
public:
    explicit DelimitedReader(const DatabaseOptions& options);

    bool HasEnded() const final { return endOfData_; }
    void Finish() final;

protected:
    const DatabaseOptions& Options() const { return options_; }

private:
    void Take(std::string_view block) final;

    /// A field mark has ended a field. Fields count from 0, and the value may be used up.
    virtual void OnFieldEnd(std::size_t field, std::string& value) = 0;

    /// The record has ended within this field, or, for the field count, behind its last one.
    virtual void OnRecordEnd(std::size_t field, std::string& value) = 0;

    void ReadWindow(std::size_t heldBack);
    std::size_t ReadFront(std::string_view text);
    void ReadSpecialByte(char byte);
    void AddToValue(std::string_view bytes);
    void EndField();
    void EndRecord();
    bool InSurplusField() const { return currentField_ == options_.fields.size(); }

    const DatabaseOptions& options_;
    ByteTable<bool> isSpecial_;
    std::string window_;
    std::string value_;
    std::size_t currentField_ = 0;
    bool inQuotes_ = false;
    bool endOfData_ = false;
};

}  // namespace zeilwerk
