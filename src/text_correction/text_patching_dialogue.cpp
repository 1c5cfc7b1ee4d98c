#include "text_correction/text_patching_dialogue.h"

#include <algorithm>
#include <string>

#include "dialogue/file_tool.h"
#include "dialogue/input_point.h"
#include "dialogue/progress.h"
#include "dialogue/tones.h"
#include "platform/byte_reader.h"
#include "platform/file_writer.h"
#include "platform/keyboard.h"
#include "text/letter_case.h"
#include "text_correction/text_patching.h"

namespace zeilwerk {
namespace {

constexpr Count PATCH_SLICE = SCREEN_COLUMNS;

constexpr int LAST_TEXT_ROW = 17;
constexpr int OFFER_ROW = 20;
constexpr int SLICE_ROW = 21;
constexpr int TYPING_ROW = 22;
constexpr int ANSWER_COLUMN = 58;
constexpr int ANSWER_WIDTH = 20;

constexpr char REPLACE = 'J';
constexpr char KEEP = 'N';
constexpr char STOP = 'X';

char ChoiceOf(std::string_view key) {
    const char letter = key.size() == 1 ? ToUpper(key.front()) : KEEP;
    return letter == REPLACE || letter == STOP ? letter : KEEP;
}

void AnnounceOffer() {
    StartColouredBar(OFFER_ROW, BLUE, WHITE);
    PrintAt(OFFER_ROW, PROGRESS_COLUMN, "Den folgenden Text ERSETZEN [<X> für Abbruch] :"_dos);
    ShowCursor();
}

char AskChoice(std::string_view slice) {
    SetBackground(MAGENTA);
    BlankRow(SLICE_ROW);
    SetColours(YELLOW, BLACK);
    PrintAt(SLICE_ROW, 1, slice);
    SetColours(BLUE, WHITE);
    PrintAt(OFFER_ROW, ANSWER_COLUMN, Blanks(ANSWER_WIDTH));
    BlankRow(TYPING_ROW);
    PrintAt(OFFER_ROW, ANSWER_COLUMN, "(Ja/Nein/X) ? ");
    const char choice = ChoiceOf(TakeAnswer([] { return ChoiceOf(Compose(ReadKey())); }));
    Print(choice);
    return choice;
}

std::string AskReplacement(int length) {
    screen.Locate(TYPING_ROW, 1);
    std::string replacement = CutOrPad(TakeTypedText(), length);
    SetBackground(MAGENTA);
    BlankRows(TYPING_ROW, std::max(TYPING_ROW + 1, RowsOfTypedLine().last));
    SetBackground(WHITE);
    PrintAt(TYPING_ROW, 1, replacement);
    return replacement;
}

void ShowOutcome(char choice, std::string_view written) {
    PrintOnProgressRow(LAST_TEXT_ROW, "Letzter angezeigter ASCII-TEXT :");
    BlankRow(LAST_TEXT_ROW + 1);
    SetColours(WHITE, BLACK);
    if (choice == STOP) {
        PrintAt(LAST_TEXT_ROW, PROGRESS_COLUMN,
                " ERSETZEN von ASCII-TEXT wurde durch Benutzer abgebrochen! ");
    } else {
        PrintAt(LAST_TEXT_ROW + 1, 1, written);
    }
    SetColours(BLUE, WHITE);
}

/// The copy in the making. It reads the source for itself, some way behind the search for runs,
/// because a run can be offered only once its end has been seen.
class PatchedCopy {
public:
    void CopyUpTo(Count offset) {
        while (HasBytesBefore(offset)) {
            copy_.Write(ReadUpTo(offset));
        }
    }

    void Offer(PatchableRunFinder::Run run) {
        CopyUpTo(run.start);
        AnnounceOffer();
        while (!stopOffers_ && HasBytesBefore(run.end)) {
            OfferSlice(ReadUpTo(std::min(source_.Offset() + PATCH_SLICE, run.end)));
        }
    }

    bool WantsOffers() const { return !stopOffers_; }
    void Close() { copy_.Close(); }

private:
    bool HasBytesBefore(Count offset) const { return source_.Offset() < offset; }

    std::string_view ReadUpTo(Count offset) {
        StayResponsive();
        const std::string_view bytes =
            source_.ReadBlock(static_cast<std::size_t>(offset - source_.Offset()));
        if (bytes.empty()) {
            throw RunTimeError(ERROR_DEVICE_IO);  // the source has shrunk since it was searched
        }
        return bytes;
    }

    void OfferSlice(std::string_view slice) {
        const char choice = AskChoice(slice);
        const std::string written =
            choice == REPLACE ? AskReplacement(Length(slice)) : std::string(slice);
        copy_.Write(written);
        stopOffers_ = choice == STOP;
        ShowOutcome(choice, written);
    }

    ByteReader source_{EXTRA_CHANNEL, shared.sourceFileName};
    FileWriter copy_{COPY_CHANNEL, shared.copyFileName};
    bool stopOffers_ = false;
};

void WriteCopy(int progressRow) {
    HideCursor();
    AnnouncePass(progressRow);
    // Two readers of the source, one searching ahead of the one that copies: no single source pass.
    ByteReader source(SOURCE_CHANNEL, shared.sourceFileName);
    PatchedCopy copy;
    PatchableRunFinder finder;
    Progress progress = NumberUnderWay(
        progressRow, Compose("Bearbeite <", shared.sourceFileName, "> : Zeilen-Nr."), "  ");
    for (std::string_view block = source.ReadBlock(); !block.empty(); block = source.ReadBlock()) {
        while (!block.empty()) {
            const auto [searched, run] = finder.Search(block);
            block.remove_prefix(searched.size());
            progress.Advance(CountByte(searched, CR));
            if (run && copy.WantsOffers()) {
                progress.Draw();
                copy.Offer(*run);
            }
        }
        copy.CopyUpTo(finder.SettledOffset());
    }
    copy.CopyUpTo(source.Offset());
    copy.Close();
}

}  // namespace

void PatchTextInFile() {
    PrintTexts({
        {11, 11, "Jeder ASCII-TEXT mit mind. 3 Buchstaben kann in JEDER DATEI"},
        {12, 12, "durch einen andern Text von GLEICHER LÄNGE ersetzt werden."_dos},
        {13, 1, " *** Alle BUCHSTABEN (A-z), LEERZEICHEN und ZAHLEN werden zur Wahl gestellt ***"},
    });
    PrintLine();
    const FileChoice files = ChooseSourceAndCopy();
    if (files.LacksName()) {
        return;
    }
    if (files.outcome == FileChoice::Aborted) {
        PlayFallingTones();
    }
    if (files.IsConfirmed()) {
        WriteCopy(files.progressRow);
        PrintOnProgressRow(files.progressRow, "KOPIE <", shared.copyFileName, "> erstellt.");
    } else {
        PrintLine();
        PrintAtColumn(30, "Programm ABGEBROCHEN !");
    }
    SetColours(Bright(GREEN), MAGENTA);
    BlankRows(OFFER_ROW, LAST_WORK_ROW);
    SignalEndOfTool();
}

}  // namespace zeilwerk
