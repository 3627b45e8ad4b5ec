# A fight makes and frees thousands of small objects a second. jemalloc serves them from pools of one size, and keeps
# its own bookkeeping, which every allocation and free reads, on huge pages. A thread turns only the stretches of the
# heap that are nearly all in use into huge pages, so that what the game frees goes back to the system and a long
# session does not grow (src/app/Allocator.cpp says why).
# The sanitizers bring an allocator of their own.

option(FAST_ALLOCATOR "Link the game and its tools with jemalloc" ON)
if(FAST_ALLOCATOR)
    pkg_check_modules(Jemalloc REQUIRED IMPORTED_TARGET jemalloc)
endif()

function(use_fast_allocator target)
    if(FAST_ALLOCATOR)
        target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/app/Allocator.cpp)
        target_link_libraries(${target} PRIVATE PkgConfig::Jemalloc)
    endif()
endfunction()
