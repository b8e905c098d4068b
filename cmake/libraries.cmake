find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(PkgConfig REQUIRED)

# An imported target for a list of pkg-config modules. Their extra compiler flags are dropped: they would not
# match the precompiled header's.
function(nebrix_libraries name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LIBRARIES})
endfunction()

nebrix_libraries(engine_libraries bullet epoxy freetype2 harfbuzz openal pugixml sdl2 spdlog stb yaml-0.1)
target_compile_definitions(engine_libraries INTERFACE SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB SPDLOG_FMT_EXTERNAL)
nebrix_libraries(platform_libraries libsodium sdl2 sqlite3)
