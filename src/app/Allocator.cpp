#include "app/Allocator.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <jemalloc/jemalloc.h>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

// jemalloc reads this as it starts, before the environment's settings, which still win. Its own bookkeeping, which
// every allocation and free walks, lies on huge pages. The heap is not marked for them: so marked it never gave memory
// back, as the kernel makes a stretch one huge page again as soon as any small page of it is in use, so that what a
// run freed came back resident in the next one and a long session kept growing. Instead the thread below turns only
// the stretches that are nearly all in use into huge pages, which is where the crowded heap of a fight lies; when
// jemalloc gives part of such a stretch back, the kernel splits it and that part stays free.
const char* malloc_conf = "metadata_thp:always";

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace {

/// A stretch with more than an eighth of its small pages missing stays as it is, so that a huge page costs little
/// unused memory.
constexpr std::size_t mostMissingShare = 8;
constexpr auto collapseInterval = std::chrono::seconds{1};

std::size_t HugePageSize()
{
    std::size_t size = 0;
    std::ifstream{"/sys/kernel/mm/transparent_hugepage/hpage_pmd_size"} >> size;
    return size;
}

struct Stretch {
    std::uintptr_t start, end;
};

/// The private, anonymous mappings that can be written, where the heap lies.
std::vector<Stretch> AnonymousMappings()
{
    std::vector<Stretch> mappings;
    std::ifstream maps{"/proc/self/maps"};
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields{line};
        std::string range, permissions, offset, device, path;
        unsigned long inode = 0;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const std::size_t dash = range.find('-');
        if (permissions != "rw-p" || inode != 0 || !path.empty() || dash == std::string::npos)
            continue;
        mappings.push_back(
            {std::stoul(range.substr(0, dash), nullptr, 16), std::stoul(range.substr(dash + 1), nullptr, 16)});
    }
    return mappings;
}

} // namespace

int FullStretchCollapser::Collapse()
{
    static const std::size_t hugeSize = HugePageSize();
    static const auto smallSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (hugeSize == 0 || hugeSize % smallSize != 0)
        return -1;

    std::vector<unsigned char> residency(hugeSize / smallSize);
    std::set<std::uintptr_t> stillFull;
    int count = 0;
    for (const Stretch& mapping : AnonymousMappings()) {
        for (std::uintptr_t start = (mapping.start + hugeSize - 1) / hugeSize * hugeSize;
             start + hugeSize <= mapping.end; start += hugeSize) {
            auto* address = reinterpret_cast<void*>(start);
            if (mincore(address, hugeSize, residency.data()) != 0)
                continue;
            std::size_t missing = 0;
            for (const unsigned char page : residency)
                missing += (page & 1) == 0 ? 1 : 0;
            if (missing > residency.size() / mostMissingShare)
                continue;
            stillFull.insert(start);
            if (collapsed.contains(start))
                continue;
            if (madvise(address, hugeSize, MADV_COLLAPSE) == 0)
                ++count;
            else if (errno == EINVAL)
                return -1;
        }
    }
    collapsed = std::move(stillFull);
    return count;
}

namespace {

class CollapsingThread {
public:
    CollapsingThread()
        : thread{[this](const std::stop_token& stop) {
              std::unique_lock lock{mutex};
              while (!wake.wait_for(lock, stop, collapseInterval, [] { return false; }) && !stop.stop_requested())
                  if (collapser.Collapse() < 0)
                      return;
          }}
    {
    }

private:
    FullStretchCollapser collapser;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::jthread thread;
};

const CollapsingThread collapsingThread;

} // namespace
