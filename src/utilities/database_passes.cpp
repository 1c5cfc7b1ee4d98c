#include "utilities/database_passes.h"

#include "dialogue/copy_pass.h"
#include "platform/file_sink.h"
#include "utilities/delimited_conversion.h"
#include "utilities/fixed_conversion.h"

namespace zeilwerk {
namespace {

Progress PassProgress(int row, std::string_view activity, std::string_view counter) {
    return NumberUnderWay(row, Compose(activity, " <", shared.sourceFileName, counter), "    ");
}

void ReadDelimited(DelimitedReader& reader, ByteReader& source, int row,
                   std::string_view activity) {
    Progress progress = PassProgress(row, activity, "> : Zeilen-Nr.");
    source.Seek(0);
    RunBlockRule(reader, source, progress);
}

void ConvertDelimited(DatabaseOptions options, int progressRow) {
    ByteReader source(SOURCE_CHANNEL, shared.sourceFileName);
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);
    if (options.MeasuresFields()) {
        FieldMeasurer measurer(options);
        ReadDelimited(measurer, source, progressRow, "Berechne");
        options.fields = measurer.Fields();
    }
    DelimitedConverter converter(options, SinkInto(copy));
    ReadDelimited(converter, source, progressRow, "Bearbeite");
    copy.Close();
}

void ConvertLines(const DatabaseOptions& options) {
    LineReader source(SOURCE_CHANNEL, shared.sourceFileName);
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);
    FixedLineConverter converter(options, SinkInto(copy));
    Progress lines;
    ForEachLine(source, lines, [&converter](std::string_view line) { converter.Convert(line); });
    copy.Close();
}

void MarkRandomFile(const DatabaseOptions& options, int progressRow) {
    ByteReader source(SOURCE_CHANNEL, shared.sourceFileName);
    FileWriter copy(COPY_CHANNEL, shared.copyFileName);
    RandomFileMarker marker(options, SinkInto(copy));
    Progress progress = PassProgress(progressRow, "Bearbeite", "> : Datensatz-Nr.");
    RunBlockRule(marker, source, progress,
                 [&](std::string_view) { return marker.CompleteRecords() - progress.Total(); });
    copy.Close();
}

}  // namespace

void ConvertDatabase(const DatabaseOptions& options, int progressRow) {
    if (options.ReadsDelimited()) {
        ConvertDelimited(options, progressRow);
    } else if (options.ReadsLines()) {
        ConvertLines(options);
    } else {
        MarkRandomFile(options, progressRow);
    }
}

}  // namespace zeilwerk
