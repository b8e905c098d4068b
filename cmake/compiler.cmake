set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_PCH_INSTANTIATE_TEMPLATES ON)
# Contracting a * b + c into one instruction would make a seeded match differ between processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # Nothing that differs between two checkouts may show in a command or in a precompiled header's use.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
endif()

execute_process(COMMAND dpkg-query --show libc6-dev "libstdc++-*-dev" libglm-dev libfmt-dev libgtest-dev
    OUTPUT_VARIABLE library_versions ERROR_QUIET)
file(STRINGS cmake/precompiled_headers.txt common_headers)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/precompiled_headers.txt)

# A precompiled header for other targets to reuse: the standard library, GLM, fmt and the further headers given.
function(nebrix_precompiled name)
    add_library(${name} OBJECT cmake/precompiled.cpp)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
    # It holds absolute paths. ccache goes by a checksum of what went into it instead, so that all checkouts on a
    # machine share their objects.
    string(SHA256 checksum "${common_headers} ${ARGN} ${library_versions}")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${checksum})
endfunction()
nebrix_precompiled(precompiled)

function(nebrix_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# A layer's include path holds links to the layers that it may see and no others, so a wrong include fails to build.
function(nebrix_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" SOURCES SEES)
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(seen IN LISTS layer_SEES)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
    endforeach()
    add_library(${name} STATIC)
    target_include_directories(${name} PRIVATE ${view})
    nebrix_sources(${name} ${layer_SOURCES})
endfunction()

function(nebrix_executable name folder)
    add_executable(${name})
    target_link_libraries(${name} PRIVATE all_layers)
    nebrix_sources(${name} ${folder})
endfunction()
