#include <jemalloc/jemalloc.h>

// jemalloc reads this as it starts, before the environment's settings, which still win.
const char* malloc_conf = "thp:always,metadata_thp:always";
