# The compiler, its flags, the compile cache and the precompiled system headers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Use clang 19: cmake --preset release")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Plimsor is built with clang 19 or later: cmake --preset release")
endif()

set(PLIMSOR_GAME_FLAGS "-O2" CACHE STRING "Optimisation of the game, its tools and its tests")
set(PLIMSOR_ENGINE_FLAGS "-O2" CACHE STRING "Optimisation of the engine and the baker")
set(PLIMSOR_SANITIZERS "" CACHE STRING "Comma-separated sanitizers, such as address,undefined")

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(PLIMSOR_FLAGS -std=c++20 -fPIE -pthread -ffp-contract=off -fwrapv -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_XYZW_ONLY)
# Each segment on pages of its own: packed tight, the linker could start the read-only-after-relocation range a few
# bytes short of a page, and the loader then refused to start the program.
add_link_options(-fuse-ld=mold -pie -Wl,-z,separate-loadable-segments)
if(PLIMSOR_SANITIZERS)
    list(APPEND PLIMSOR_FLAGS -fsanitize=${PLIMSOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PLIMSOR_SANITIZERS})
endif()
# The libraries' own assertions check their internals, not what the game reads: the game checks that itself, and
# throws. What players run leaves them out; the builds for finding faults keep them.
if(PLIMSOR_SANITIZERS OR PLIMSOR_GAME_FLAGS MATCHES "-O0")
    set(assertions_by_default ON)
else()
    set(assertions_by_default OFF)
endif()
option(PLIMSOR_ASSERTIONS "Keep the libraries' assertions" ${assertions_by_default})
if(NOT PLIMSOR_ASSERTIONS)
    list(APPEND PLIMSOR_FLAGS -DNDEBUG)
endif()
add_compile_options(${PLIMSOR_FLAGS} -fdebug-compilation-dir=.
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-range-loop-construct -Wno-mismatched-tags
    -Wno-deprecated-declarations)
include_directories(${PROJECT_SOURCE_DIR}/src)

# What every checkout on this machine shares. tools/setup uses the same folder.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(PLIMSOR_CACHE $ENV{XDG_CACHE_HOME}/plimsor)
else()
    set(PLIMSOR_CACHE $ENV{HOME}/.cache/plimsor)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_MAXSIZE=20G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles the system headers at a path that depends only on what goes into them, so that every checkout
# compiles with the same command line and finds the others' results in the cache.
function(plimsor_precompile result)
    set(header ${PROJECT_SOURCE_DIR}/cmake/system_headers.h)
    set(flags ${PLIMSOR_FLAGS} ${ARGN})
    file(READ ${header} contents)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -x c++ - INPUT_FILE ${header} OUTPUT_VARIABLE expanded)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${expanded}")
    set(folder ${PLIMSOR_CACHE}/headers/${key})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/system.pch.sum)
        file(WRITE ${folder}/system.h "${contents}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
            -x c++-header ${folder}/system.h -o ${folder}/system.pch COMMAND_ERROR_IS_FATAL ANY)
        file(WRITE ${folder}/system.pch.sum ${key})
    endif()
    set(${result} ${ARGN} "SHELL:-include-pch ${folder}/system.pch" "SHELL:-Xclang -fno-pch-timestamp" PARENT_SCOPE)
endfunction()

separate_arguments(game_flags UNIX_COMMAND "${PLIMSOR_GAME_FLAGS}")
separate_arguments(engine_flags UNIX_COMMAND "${PLIMSOR_ENGINE_FLAGS}")
plimsor_precompile(PLIMSOR_GAME_OPTIONS ${game_flags})
plimsor_precompile(PLIMSOR_ENGINE_OPTIONS ${engine_flags})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/system_headers.h)

# Gives a target the project's way of compiling. OPTIMIZED code stays fast in a development build.
function(plimsor_compile target)
    if("OPTIMIZED" IN_LIST ARGN)
        target_compile_options(${target} PRIVATE ${PLIMSOR_ENGINE_OPTIONS})
    else()
        target_compile_options(${target} PRIVATE ${PLIMSOR_GAME_OPTIONS})
    endif()
endfunction()

# Every .cpp under the given folders; a new file is noticed by the next build.
function(plimsor_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
