// What the database tools know about a conversion: its mode, the fields of a record, and the marks
// that end fields and records in the source and in the copy.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/bytes.h"
#include "utilities/field_format.h"

namespace zeilwerk {

/// The numbers are those of the menu.
enum DatabaseMode {
    DB_MEASURED_FIXED = 1,
    DB_TYPED_FIXED,
    DB_FIXED_TO_DELIMITED,
    DB_RECUT_FIXED,
    DB_MARKS_INTO_RANDOM,
    DB_CHANGE_MARKS,
};

struct DatabaseField {
    int fieldLength = 0;    ///< in the copy; in the source where the copy's fields are not fixed
    int fieldPosition = 0;  ///< its first column in a line of the source
    int fieldSourceLength = 0;  ///< how much of that line a re-cut field takes
    FieldType fieldType = FIELD_UNDEFINED;
};

/// An empty mark is none. A delimited source always has a field mark.
struct DatabaseOptions {
    DatabaseMode mode = DB_MEASURED_FIXED;
    std::vector<DatabaseField> fields;

    std::string oldFieldMark;
    std::string oldRecordMark;
    std::string newFieldMark;
    std::string newRecordMark;

    bool leftAlign = true;
    bool controlToBlank = true;
    bool cleanContent = true;
    bool recordEndAfterFields = false;  ///< a surplus field begins a record instead of being lost
    bool quoteAllFields = false;
    bool markAfterLastField = true;

    bool MeasuresFields() const { return mode == DB_MEASURED_FIXED || mode == DB_CHANGE_MARKS; }
    bool ReadsDelimited() const { return MeasuresFields() || mode == DB_TYPED_FIXED; }
    bool ReadsLines() const { return mode == DB_FIXED_TO_DELIMITED || mode == DB_RECUT_FIXED; }

    /// Fields can give up their fixed width only if a mark tells them apart.
    bool VariableOutput() const {
        return (mode == DB_FIXED_TO_DELIMITED || mode == DB_CHANGE_MARKS) && !newFieldMark.empty();
    }

    /// What follows a field in the copy. Fields count from 0.
    std::string_view MarkAfterField(std::size_t field) const {
        return markAfterLastField || field + 1 < fields.size() ? newFieldMark : std::string_view();
    }
};

}  // namespace zeilwerk
