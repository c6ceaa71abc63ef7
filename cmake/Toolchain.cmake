# Compiler settings. Never add -ffast-math: it deletes the checks for values that are not finite.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

if(MSVC)
    set(THUDMESH_WARNINGS /W4 $<$<BOOL:${THUDMESH_WERROR}>:/WX>)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:/utf-8> $<$<COMPILE_LANGUAGE:CXX>:/bigobj>)
else()
    set(THUDMESH_WARNINGS
        -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wsuggest-override -Wfloat-conversion
        -Wno-missing-field-initializers $<$<BOOL:${THUDMESH_WERROR}>:-Werror>)

    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
    add_compile_options(-fPIC)
endif()

if(THUDMESH_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=${THUDMESH_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${THUDMESH_SANITIZE})

    # JUCE unloads Xlib at the end, after which the tables that it keeps would look like leaks.
    link_libraries(-Wl,--push-state,--no-as-needed,-lX11,--pop-state)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT MSVC)
    # Without this leniency ccache passes over everything that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options("$<$<COMPILE_LANG_AND_ID:CXX,Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT THUDMESH_SANITIZE)
    add_link_options(-fuse-ld=mold)
endif()

# Gives one of our own targets the include root, JUCE and the warnings.
function(thudmesh_configure_target target)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:THUDMESH,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:THUDMESH,COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE ${THUDMESH_WARNINGS})
    target_link_libraries(${target} PRIVATE THUDMESH hwy::hwy)
endfunction()
