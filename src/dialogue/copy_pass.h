// The pass from a source to its copy, as the file tools share it. On the source pass, which
// announces itself, opens the source and runs the rule with its progress line and an ear for Esc,
// it creates the copy, and closes it before any message of success. What differs from tool to tool
// is handed in: how the source is read, the progress line, the rule and what the tool writes or
// asks before the copy is closed; the messages that follow are the tool's own.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "dialogue/source_pass.h"
#include "platform/file_writer.h"

namespace zeilwerk {

struct CopyPassPlan {
    PassInput input = PassInput::Lines;
    Progress progress = Progress();  ///< drawn as the pass goes, and once more at its end

    /// Where AnnouncePass tells of the pass; 0 where the tool tells of it in its own way.
    int announceRow = 0;

    /// Comes once the source is open and before the copy is created, so that a failure here
    /// leaves an older copy as it is.
    std::function<void()> beforeCopy = {};

    std::string sourceName = shared.sourceFileName;
    std::string copyName = shared.copyFileName;
};

class CopyPass : public SourcePass {
public:
    explicit CopyPass(CopyPassPlan plan);

    /// A line rule's pass: each line of the source, handed to the rule, becomes what the rule
    /// makes of it, until the source ends or the rule has. Where the rule says that it takes
    /// plain lines at once, as many as a block holds go to it together. The rule is called for
    /// every line, so it is taken as it is, final, and inlined; only a line tool comes through
    /// its own base, as the frame that runs every one of them hands it over.
    template <std::derived_from<LineRule> Rule>
    void Run(Rule& rule) {
        static_assert(std::is_final_v<Rule> || std::is_abstract_v<Rule>,
                      "a line rule is final, so that the pass calls it directly");
        static_assert(OwnsMember(&Rule::TakesPlainLines) == OwnsMember(&Rule::ConvertPlainLines),
                      "a rule that takes plain lines converts them");
        if (rule.TakesPlainLines()) {
            ForEachLineOrPlainLines(
                [&](std::string_view lines) { copy_->Write(rule.ConvertPlainLines(lines)); },
                [&](std::string_view line) { Convert(rule, line); });
        } else {
            ForEachLineUntil([&rule] { return rule.HasEnded(); },
                             [&](std::string_view line) { Convert(rule, line); });
        }
        copy_->Write(rule.Finish());
    }

    /// Where a block rule writes: into the copy, with an ear for Esc.
    ByteSink CopySink();

    FileWriter& Copy() { return *copy_; }

    /// Only once this has returned may a message say that the copy was made.
    void Close() { copy_->Close(); }

private:
    /// Whether a member is a rule's own rather than the default of LineRule.
    template <typename Member, typename Class>
    static constexpr bool OwnsMember(Member Class::* /*member*/) {
        return !std::is_same_v<Class, LineRule>;
    }

    template <typename Rule>
    void Convert(Rule& rule, std::string_view line) {
        if constexpr (requires { rule.Convert(line, *copy_); }) {
            rule.Convert(line, *copy_);
        } else if constexpr (std::is_void_v<decltype(rule.Convert(line))>) {
            rule.Convert(line);
        } else {
            Write(rule.Convert(line));
        }
    }

    void Write(std::string_view bytes) { copy_->Write(bytes); }

    void Write(LinePieces pieces) {
        std::size_t bytesSinceCheck = 0;
        for (const std::string_view piece : pieces) {
            if (piece == LINE_END) {  // most lines end so, and a known size is copied faster
                copy_->Write(LINE_END);
            } else {
                copy_->Write(piece);
            }
            bytesSinceCheck += piece.size();
            if (bytesSinceCheck >= BYTES_BETWEEN_CHECKS) [[unlikely]] {
                bytesSinceCheck = 0;
                PassProgress().Advance(0);
            }
        }
    }

    /// A single line can grow so much that Esc must not wait for its end.
    static constexpr std::size_t BYTES_BETWEEN_CHECKS = 16 * 1024;

    std::optional<FileWriter> copy_;
};

/// The messages that end a pass, each with the ending of its tool: that the source was processed,
/// on the progress row, and that the copy was made, on the row below or on the progress row.
void ReportSourceDone(int row, std::string_view ending);
void ReportCopyMade(std::string_view ending);
void ReportCopyMade(int row, std::string_view ending);

}  // namespace zeilwerk
