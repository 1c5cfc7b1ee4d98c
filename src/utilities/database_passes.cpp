/*
 * Picks one of three passes by the mode: for delimited sources, for sources read by lines, and
 * otherwise for DB_MARKS_INTO_RANDOM. Each joins a CopyPass to a converter that writes into the
 * sink of that pass, runs it and closes the pass. A source whose fields must be measured is read
 * twice, the others once.
 */
#include "utilities/database_passes.h"

#include "dialogue/copy_pass.h"
#include "utilities/delimited_conversion.h"
#include "utilities/fixed_conversion.h"

namespace zeilwerk {
namespace {

Progress PassProgress(int row, std::string_view activity, std::string_view counter) {
    // The counter text begins with the bracket that closes the file name.
    return NumberUnderWay(row, Compose(activity, " <", shared.sourceFileName, counter), "    ");
}

Progress LineNumberUnderWay(int row, std::string_view activity) {
    return PassProgress(row, activity, "> : Zeilen-Nr.");
}

/// Fields without a given length are measured in a first pass over the source.
void ConvertDelimited(DatabaseOptions options, int progressRow) {
    const std::string_view activity = options.MeasuresFields() ? "Berechne" : "Bearbeite";
    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = LineNumberUnderWay(progressRow, activity),
        .announceRow = progressRow,
    });
    if (options.MeasuresFields()) {
        FieldMeasurer measurer(options);
        pass.RunBlocks(measurer);
        // The widths go into this function's own copy of the options, before the converter formats
        // its first field; the caller's fields stay as they were.
        options.fields = measurer.Fields();
        pass.Rewind(LineNumberUnderWay(progressRow, "Bearbeite"));
    }
    DelimitedConverter converter(options, pass.CopySink());
    pass.RunBlocks(converter, CountLineFeeds);
    pass.Close();
}

void ConvertLines(const DatabaseOptions& options, int progressRow) {
    CopyPass pass({.announceRow = progressRow});
    FixedLineConverter converter(options, pass.CopySink());
    pass.Run(converter);
    pass.Close();
}

void MarkRandomFile(const DatabaseOptions& options, int progressRow) {
    CopyPass pass({
        .input = PassInput::Blocks,
        .progress = PassProgress(progressRow, "Bearbeite", "> : Datensatz-Nr."),
        .announceRow = progressRow,
    });
    RandomFileMarker marker(options, pass.CopySink());
    // Counts finished records, so one that is still being filled does not show.
    pass.RunBlocks(marker, [&marker] { return marker.CompleteRecords(); });
    pass.Close();
}

}  // namespace

void ConvertDatabase(const DatabaseOptions& options, int progressRow) {
    if (options.ReadsDelimited()) {
        ConvertDelimited(options, progressRow);
    } else if (options.ReadsLines()) {
        ConvertLines(options, progressRow);
    } else {
        MarkRandomFile(options, progressRow);
    }
}

}  // namespace zeilwerk
