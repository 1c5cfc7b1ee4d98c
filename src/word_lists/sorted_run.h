// A run of lines that the sort by bytes forms in memory: as many lines as a fixed amount of memory
// holds, put in order there and written out as one ascending run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/file_writer.h"

namespace zeilwerk {

class SortedRun {
public:
    /// A run of at most `memory` bytes, lines and their entries together.
    explicit SortedRun(std::size_t memory);

    /// Takes a line, unless the run is full; an empty run takes any line.
    bool Add(std::string_view line);

    bool IsEmpty() const { return entryCount_ == 0; }

    /// Writes the lines in ascending order of their bytes, each with CR LF, and empties the run.
    template <typename Step>
    void WriteInOrder(FileWriter& file, Step step) {
        Sort();
        for (const Entry& entry : Entries()) {
            file.WriteLine(TextOf(entry));
            step();
        }
        textUsed_ = 0;
        entryCount_ = 0;
    }

private:
    /// A line as the sort moves it. Its first bytes as one number decide nearly every comparison.
    struct Entry {
        std::uint64_t head;
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::span<Entry> Entries() { return {blocks_.get() + blockCount_ - entryCount_, entryCount_}; }
    char* Text() { return reinterpret_cast<char*>(blocks_.get()); }
    std::string_view TextOf(const Entry& entry) { return {Text() + entry.offset, entry.length}; }

    bool Fits(std::size_t length) const {
        return textUsed_ + length + sizeof(Entry) <= (blockCount_ - entryCount_) * sizeof(Entry);
    }

    void Allocate(std::size_t bytes);
    void Sort();

    // Lines fill the memory from the front and their entries from the back, so that a run of
    // short words holds as many as one of long lines would.
    std::unique_ptr<Entry[]> blocks_;
    std::size_t blockCount_ = 0;
    std::size_t textUsed_ = 0;
    std::size_t entryCount_ = 0;
};

}  // namespace zeilwerk
