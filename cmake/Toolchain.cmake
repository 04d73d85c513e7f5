# Compiler settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are filled by naming the members that matter, so the others may go unnamed. The last four warnings misfire in
# g++ 12, on its own library and on casts in templates.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-nonnull-compare)

# A seed and a list of inputs must replay exactly, on any machine.
add_compile_options(-ffp-contract=off)

if(TILVANE_SANITIZE)
    # Phones have an unsigned char, so this build tries that too.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -funsigned-char)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Most of the time goes into reading the same headers, so a unity build compiles each folder as one unit. Names in an
# unnamed namespace must therefore differ within a folder. The debug preset compiles file by file.
set(CMAKE_UNITY_BUILD ${TILVANE_UNITY_BUILD})
if(TILVANE_UNITY_BUILD)
    # The compiler takes the included sources for headers, and would warn of their unnamed namespaces.
    add_compile_options(-Wno-subobject-linkage)
endif()

# Adds every .cpp file below the folders, which are relative to the calling CMakeLists.txt.
function(add_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    list(REMOVE_ITEM sources src/app/main.cpp)
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()
