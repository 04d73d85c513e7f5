# Packs content/art into the atlas that the game draws from.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ATLAS_LIBRARIES REQUIRED IMPORTED_TARGET libxml-2.0 libpng stb fmt)

file(GLOB atlas_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/atlas/*.cpp)
add_executable(atlas ${atlas_sources})
target_link_libraries(atlas PRIVATE PkgConfig::ATLAS_LIBRARIES Threads::Threads)

# Renderings are kept by the hash of their source, outside the build folder, so all presets share them.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(default_art_cache $ENV{XDG_CACHE_HOME}/tilvane/art)
elseif(DEFINED ENV{HOME})
    set(default_art_cache $ENV{HOME}/.cache/tilvane/art)
else()
    set(default_art_cache ${PROJECT_BINARY_DIR}/art-cache)
endif()
set(TILVANE_ART_CACHE ${default_art_cache} CACHE PATH "Where rendered art is kept between builds")

# The list is a dependency too, so that removing a drawing rebuilds the atlas.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.svg)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/art-sources.txt CONTENT "${art_sources}")

set(atlas_folder ${PROJECT_BINARY_DIR}/content/atlas)
add_custom_command(
    OUTPUT ${atlas_folder}/index.txt
    COMMAND atlas ${PROJECT_SOURCE_DIR}/content/art ${atlas_folder} ${TILVANE_ART_CACHE}
    DEPENDS atlas ${art_sources} ${PROJECT_BINARY_DIR}/art-sources.txt
    COMMENT "Packing the atlas"
    VERBATIM)
add_custom_target(art ALL DEPENDS ${atlas_folder}/index.txt)
