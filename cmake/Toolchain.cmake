if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Eleven Ages needs Clang 19 or later: GCC 12 frees the temporaries of a co_await twice. "
                        "Build with ./run or ./test, or with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# Amounts depend on exact single-precision results: no fused operations, and never fast math.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
# Each test is a process of its own, and relocating the sanitizers' tables would be a quarter of its time.
add_link_options(-fuse-ld=mold $<$<CONFIG:Sanitize>:-no-pie>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

set(STANDARD_HEADERS
    <algorithm> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string> <unordered_map> <utility>
    <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp>)
set(ENGINE_HEADERS
    <any> <tsl/ordered_map.h> <Engine/Application.h> <Engine/Async/Waits.h> <Engine/Core/Event.h>
    <Engine/Scene/Fields.h> <Engine/Scene/Scene.h>)

# find_sources(variable folder... [EXCEPT folder])
function(find_sources variable)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_UNPARSED_ARGUMENTS})
    if(ARG_EXCEPT)
        list(FILTER found EXCLUDE REGEX "^${ARG_EXCEPT}/")
    endif()
    set(${variable} ${found} PARENT_SCOPE)
endfunction()
