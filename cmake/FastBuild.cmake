# ccache, precompiled library headers and a fast linker. The build works without any of them.

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(use_precompiled_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <deque> <filesystem> <functional> <list> <map> <memory> <optional> <span> <string>
        <vector> <fmt/core.h> <glm/glm.hpp> <glm/ext/quaternion_float.hpp>)
endfunction()
