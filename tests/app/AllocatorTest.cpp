#include "app/Allocator.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

double ResidentMebibytes()
{
    long size = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A field of the process's memory map, summed over all its mappings.
double MapMebibytes(std::string_view field)
{
    std::ifstream rollup{"/proc/self/smaps_rollup"};
    for (std::string line; std::getline(rollup, line);)
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

} // namespace

// On huge pages the first byte written to a block made two mebibytes resident, and the kernel later filled the freed
// parts of the heap back in, so that memory grew from one run to the next and a fight came near the ceiling for play.
TEST(Allocator, AHeapCostsThePagesThatAreWrittenAndNoMore)
{
    constexpr int blockCount = 64;
    constexpr std::size_t blockSize = 1 << 20;
    const double before = ResidentMebibytes();

    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < blockCount; ++i) {
        blocks.emplace_back(new char[blockSize]);
        static_cast<volatile char*>(blocks.back().get())[blockSize / 2] = 1;
    }
    EXPECT_LT(ResidentMebibytes() - before, blockCount / 8.0);
}

// The heap of a fight is reached across thousands of objects; where it is all in use, it lies on huge pages.
TEST(Allocator, AHeapThatIsAllInUseLiesOnHugePages)
{
    // Measured first, as the allocator's own thread may turn part of the block while it is being written.
    const double before = MapMebibytes("AnonHugePages");
    constexpr std::size_t blockSize = 16 << 20;
    const std::unique_ptr<char[]> block{new char[blockSize]};
    std::memset(block.get(), 1, blockSize);

    if (FullStretchCollapser{}.Collapse() < 0)
        GTEST_SKIP() << "this system gives no huge pages";
    EXPECT_GE(MapMebibytes("AnonHugePages") - before, 8);
}
