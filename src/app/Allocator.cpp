#include <jemalloc/jemalloc.h>

// jemalloc reads this as it starts, before the environment's settings, which still win. Its own bookkeeping, which
// every allocation and free walks, lies on huge pages; the heap does not. On huge pages the heap never gave memory
// back: the kernel makes a stretch of it one huge page again as soon as any small page of that stretch is in use, so
// what a run freed came back resident in the next one, and a long session kept growing.
const char* malloc_conf = "metadata_thp:always";
