# JUCE 9: the copy that scripts/setup unpacks, an installed one, or else a download.

list(APPEND CMAKE_PREFIX_PATH "${PROJECT_SOURCE_DIR}/.deps/juce/usr")
find_package(JUCE CONFIG QUIET)

if(NOT JUCE_FOUND)
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 9.0.1 GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

set(THUDMESH_JUCE_HEADERS
    <juce_audio_formats/juce_audio_formats.h>
    <juce_audio_processors/juce_audio_processors.h>
    <juce_dsp/juce_dsp.h>)

function(thudmesh_configure_juce target)
    target_link_libraries(${target} PRIVATE
        juce::juce_audio_devices juce::juce_audio_formats juce::juce_audio_processors
        juce::juce_cryptography juce::juce_dsp)

    target_compile_definitions(${target} PUBLIC
        JUCE_DISABLE_CAUTIOUS_PARAMETER_ID_CHECKING=1
        JUCE_MODAL_LOOPS_PERMITTED=1 # for the host and the tests, which run the message loop themselves
        JUCE_PLUGINHOST_VST3=1
        JUCE_USE_MP3AUDIOFORMAT=1
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0)

    if(WIN32)
        target_compile_definitions(${target} PUBLIC
            JUCE_USER_DEFINED_RC_FILE="${PROJECT_SOURCE_DIR}/cmake/Version.rc")
    elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Debian's JUCE leaves the codecs to the system.
        find_package(PkgConfig REQUIRED)
        pkg_check_modules(SYSTEM_LIBS REQUIRED IMPORTED_TARGET
            flac vorbisfile vorbisenc vorbis ogg zlib libpng libjpeg)
        target_link_libraries(${target} PRIVATE PkgConfig::SYSTEM_LIBS)

        # Both arise in the framework's own sources: the VST3 SDK's codes, and the library's stable_sort under Clang.
        target_compile_options(${target} PRIVATE -Wno-multichar -Wno-deprecated-declarations)
    endif()
endfunction()
