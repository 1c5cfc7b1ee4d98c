// The two passes over a delimited database: one measures its fields, one writes them anew.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "utilities/delimited_reader.h"

namespace zeilwerk {

class FieldMeasurer final : public DelimitedReader {
public:
    explicit FieldMeasurer(const DatabaseOptions& options);

    /// The fields with their type, each as wide as its widest value.
    const std::vector<DatabaseField>& Fields() const { return fields_; }

private:
    void OnFieldEnd(std::size_t field, std::string& value) override;
    void OnRecordEnd(std::size_t field, std::string& value) override;

    std::vector<DatabaseField> fields_;
};

/// Missing fields are filled in, and a record of one blank field is left out.
class DelimitedConverter final : public DelimitedReader {
public:
    DelimitedConverter(const DatabaseOptions& options, ByteSink copy);

private:
    void OnFieldEnd(std::size_t field, std::string& value) override;
    void OnRecordEnd(std::size_t field, std::string& value) override;

    void Format(std::size_t field, std::string& value) const;
    void Write(std::size_t field, std::string& formatted) const;

    ByteSink copy_;
};

}  // namespace zeilwerk
