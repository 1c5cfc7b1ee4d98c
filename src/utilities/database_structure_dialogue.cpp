/*
 * Asks for the layout of a record field by field, and starts over on a cleared screen until the
 * user confirms or gives up. The size of the vector fixes the number of fields beforehand. The
 * answers go straight into its elements, so a new round overwrites them and a cancelled one leaves
 * those typed so far.
 */
#include "utilities/database_structure_dialogue.h"

#include <algorithm>

#include "dialogue/input_point.h"
#include "dialogue/questions.h"
#include "dialogue/status_line.h"
#include "utilities/entry_screen.h"

namespace zeilwerk {
namespace {

constexpr int MAX_FIELD_LENGTH = 9999;

void DrawScreen(const DatabaseOptions& options) {
    const bool describesCopy = options.mode == DB_TYPED_FIXED || options.mode == DB_RECUT_FIXED;
    BeginEntryScreen(MAGENTA, 24,
                     Compose(describesCopy ? "Gewünschte NEUE "_dos : "ALTE Original-",
                             "DATENSTRUKTUR eingeben:"));
    PrintLineAt(2, 10, "Maximale FELD-Länge ist 9999; Anzahl Felder ist"_dos,
                options.fields.size());
    if (options.mode == DB_TYPED_FIXED) {
        PrintLineAtColumn(10, "FELD-TYPEN: Nicht definiert = 0 (TRIMMEN, falls Feld zu lang)");
        PrintLineAtColumn(22, "Alle Zeichen: linksbündig = 1 ; rechtsbündig = 2"_dos);
        PrintLineAtColumn(22, "NUR ZAHLEN:   linksbündig = 3 ; rechtsbündig = 4"_dos);
    }
    PrintLine();
}

/// Asks for a length or a position. False for one below 1, which gives up.
bool AskMeasure(int questionColumn, std::string_view question, int answerColumn, int& measure) {
    PrintAtColumn(questionColumn, question);
    // Caps a large number instead of refusing it: 12000 becomes 9999, while 0 is stored and
    // reported as giving up.
    measure = std::min(InputNumberInRow(answerColumn), MAX_FIELD_LENGTH);
    return measure >= 1;
}

bool AskLength(DatabaseField& field) {
    const bool given = AskMeasure(20, "Feldlänge ="_dos, 32, field.fieldLength);
    // Shows the length that counts, which differs from the typed one if it was capped.
    PrintAtColumn(31, field.fieldLength);
    return given;
}

FieldType AskType() {
    PrintAtColumn(45, "FeldTyp:");
    MoveToColumn(54);
    const int value = ToInteger(TakeKey());
    // A key outside 1 to 4 means no type, so 7 is shown and stored as 0.
    const bool isType = value >= FIELD_LEFT && value <= FIELD_NUMBER_RIGHT;
    const int type = isType ? value : FIELD_UNDEFINED;
    PrintAtColumn(53, type);
    return static_cast<FieldType>(type);
}

bool AskPlaceInSource(DatabaseField& field, DatabaseMode mode) {
    PrintLine();
    // Positions count from 1, since FixedLineConverter subtracts 1 to find the offset.
    if (!AskMeasure(10, "DATEN aus Originaldatei ab Position:", 47, field.fieldPosition)) {
        return false;
    }
    // DB_FIXED_TO_DELIMITED takes as many bytes as the field length says, so only a re-cut needs a
    // second length.
    return mode != DB_RECUT_FIXED || AskMeasure(54, "Anzahl Zeichen:", 70, field.fieldSourceLength);
}

bool AskFields(DatabaseOptions& options) {
    int number = 0;
    for (DatabaseField& field : options.fields) {
        PrintAtColumn(5, ++number, ". Feld:");
        if (!AskLength(field) || (options.ReadsLines() && !AskPlaceInSource(field, options.mode))) {
            return false;
        }
        if (options.mode == DB_TYPED_FIXED) {
            field.fieldType = AskType();
        }
        PrintLine();
    }
    return true;
}

}  // namespace

bool EnterDataStructure(DatabaseOptions& options) {
    return RepeatUntilConfirmed([&options] {
        DrawScreen(options);
        if (!AskFields(options)) {
            ShowStatusLine(STATUS_CANCELLED);
            return ANSWER_ABORT;
        }
        PrintLine();
        return ConfirmAtColumn(10, "Angaben RICHTIG   [<X> für Abbruch]"_dos);
    });
}

}  // namespace zeilwerk
