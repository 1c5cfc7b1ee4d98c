#include "search_replace/typed_terms_pass.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dialogue/status_line.h"
#include "search_replace/hit_display.h"
#include "search_replace/replacing_pass.h"
#include "search_replace/screen_style.h"

namespace zeilwerk {
namespace {

constexpr int PROGRESS_ROW = FIRST_HIT_ROW - 1;

/// Follows the pass line by line and hit by hit: it decides each hit, and can draw at any time how
/// things stand.
class HitWatcher {
public:
    explicit HitWatcher(Verification verification) : verification_(verification) {}

    void NextLine() { ++lineNumber_; }

    bool Judge(const TermHit& hit) {
        Remember(hit);
        if (verification_ != Verification::Ask) {
            return verification_ == Verification::Off;
        }
        Draw();
        const HitVerdict verdict = AskAboutHit();
        if (verdict == HitVerdict::Stop) {
            verification_ = Verification::Stopped;
        }
        return verdict == HitVerdict::Replace;
    }

    // A hit not yet on display is drawn as it was found, under its own line number: the lines
    // read since then are counted at the next drawing.
    void Draw() {
        const bool hitIsNew = std::exchange(hitIsNew_, false);
        const Count shownLine = hitIsNew ? lineNumberOfHit_ : lineNumber_;
        UseTextColours();
        HideCursor();
        BlankRow(PROGRESS_ROW);
        PrintAt(PROGRESS_ROW, 2, "Bearbeite <", shared.sourceFileName, "> : Zeilen-Nr.", shownLine);
        if (lineNumberOfHit_ == shownLine) {
            Print(" ;  Position", latestHit_.start + 1);
        }
        if (hitIsNew) {
            ShowHit(latestHit_, verification_);
        }
    }

private:
    // The hit may be drawn when the reader has long moved on, so it needs its own copy of the line.
    void Remember(const TermHit& hit) {
        if (std::exchange(lineNumberOfHit_, lineNumber_) != lineNumber_) {
            lineOfHit_ = hit.line;
        }
        latestHit_ = {lineOfHit_, hit.start, hit.pair};
        hitIsNew_ = true;
    }

    Verification verification_;
    Count lineNumber_ = 0;
    Count lineNumberOfHit_ = 0;
    std::string lineOfHit_;
    TermHit latestHit_;
    bool hitIsNew_ = false;
};

/// The pass's line rule: the watcher learns of each line before it judges the line's hits.
class WatchedReplacer final : public LineRule {
public:
    WatchedReplacer(HitWatcher& watcher, TypedTermReplacer& replacer)
        : watcher_(watcher), replacer_(replacer) {}

    LinePieces Convert(std::string_view line) {
        watcher_.NextLine();
        return replacer_.Convert(line);
    }

private:
    HitWatcher& watcher_;
    TypedTermReplacer& replacer_;
};

void MakeRoomForHits() {
    PrintEmptyLines(7);
    BlankRows(std::min(screen.Row(), FIRST_HIT_ROW), STATUS_ROW);
}

void ReportSuccess() {
    UseTextColours();
    BlankRows(PROGRESS_ROW, STATUS_ROW);
    HideCursor();
    PrintAt(PROGRESS_ROW, PROGRESS_COLUMN, "Kopie <", shared.copyFileName, "> erstellt!");
    ShowStatusLine(STATUS_CONTINUE);
}

}  // namespace

void RunTypedTermsPass(const TypedTermOptions& options, bool verifyReplacements) {
    MakeRoomForHits();
    HitWatcher watcher(verifyReplacements ? Verification::Ask : Verification::Off);
    TypedTermReplacer replacer(options, [&](const TermHit& hit) { return watcher.Judge(hit); });
    WatchedReplacer rule(watcher, replacer);
    WriteReplacedCopy(Progress([&](Count /*lines*/) { watcher.Draw(); }), rule);
    ReportSuccess();
}

}  // namespace zeilwerk
