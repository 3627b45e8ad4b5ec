#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

double ResidentMebibytes()
{
    long size = 0, residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> size >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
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
