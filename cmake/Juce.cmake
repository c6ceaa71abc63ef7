# JUCE 9: the copy that scripts/setup unpacks, an installed one, or else a download.

list(APPEND CMAKE_PREFIX_PATH "${PROJECT_SOURCE_DIR}/.deps/juce/usr")
find_package(JUCE CONFIG QUIET)

if(NOT JUCE_FOUND)
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 9.0.1 GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

# Four mends to the framework's VST3 wrapper, built from a copy of its source. A framework that no longer has the lines
# of one is built as it is there.
#
# Its controller finds each parameter's group by walking every parameter before it: for this plug-in's 25,612 that is
# most of the time a host takes to open it. The copy looks each one up in a map made once.
#
# On Linux its message thread connects to the X server as the plug-in is loaded, whether or not an editor is ever
# opened, and Xlib ends the whole host when that server goes away. In the copy the connection waits for a window.
#
# Its controller asks the host to read the parameters again from inside the host's own call that loads a state. Ardour 7
# holds a lock around that call which its answer waits for, so it hangs on a preset from its own menu. In the copy
# Ardour is asked just after the call, from the message thread; every other host as before.
#
# Its component clears the changed-flag word of every 32 parameters at each block, to find the few that changed off
# the message thread: for this plug-in's 25,612 that is a large part of an instance's audio time. The copy keeps a bit
# above each 32 flags and visits only the words under a set one; the host is told of the same changes in the same order.
function(thudmesh_patch_vst3_wrapper)
    if(NOT TARGET juce_audio_plugin_client_VST3)
        return()
    endif()

    get_target_property(all juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    set(sources ${all})
    list(FILTER sources INCLUDE REGEX "juce_audio_plugin_client_VST3\\.cpp$")

    if(NOT sources)
        return()
    endif()

    file(READ "${sources}" wrapper)
    string(REPLACE "\r\n" "\n" wrapper "${wrapper}")
    set(original "${wrapper}")

    set(walk [=[auto* parameterGroup = pluginInstance->getParameterTree().getGroupsForParameter (juceParam).getLast();]=])
    set(count [=[auto n = audioProcessor->getParamIDs().size();]=])
    string(FIND "${wrapper}" "${walk}" walkAt)
    string(FIND "${wrapper}" "${count}" countAt)

    if(walkAt EQUAL -1 OR countAt EQUAL -1)
        message(STATUS "The framework's VST3 controller walks the parameters for their groups")
    else()
        string(REPLACE "${count}" "${count}
                std::unordered_map<const AudioProcessorParameter*, const AudioProcessorParameterGroup*> groupOf;

                for (auto* group : pluginInstance->getParameterTree().getSubgroups (true))
                    for (auto* member : group->getParameters (false))
                        groupOf[member] = group;
" wrapper "${wrapper}")
        string(REPLACE "${walk}" [=[const auto found = groupOf.find (juceParam);
                    auto* parameterGroup = found != groupOf.end() ? found->second : nullptr;]=] wrapper "${wrapper}")
    endif()

    # The message thread's header is put in place of its include, without the line that opens the display.
    set(include "#include <juce_audio_plugin_client/detail/juce_LinuxMessageThread.h>")
    get_filename_component(client "${sources}" DIRECTORY)
    set(header "${client}/detail/juce_LinuxMessageThread.h")
    set(connect "        XWindowSystem::getInstance();\n")
    set(thread "")

    if(EXISTS "${header}")
        file(READ "${header}" thread)
        string(REPLACE "\r\n" "\n" thread "${thread}")
    endif()

    string(FIND "${wrapper}" "${include}" includeAt)
    string(FIND "${thread}" "${connect}" connectAt)

    if(includeAt EQUAL -1 OR connectAt EQUAL -1)
        message(STATUS "The framework's VST3 wrapper connects to the display as it is loaded")
    else()
        string(REPLACE "${connect}" "" thread "${thread}")
        string(REPLACE "${include}" "${thread}" wrapper "${wrapper}")
    endif()

    set(restart [=[        if (auto* handler = getComponentHandler())
            handler->restartComponent (restartFlags);
]=])
    string(FIND "${wrapper}" "${restart}" restartAt)

    if(restartAt EQUAL -1)
        message(STATUS "The framework's VST3 controller asks the host to read the parameters within a state's load")
    else()
        string(REPLACE "${restart}" [=[        VSTComSmartPtr<Vst::IHostApplication> host;
        host.loadFrom (hostContext.get());
        Vst::String128 hostName {};

        if (host != nullptr && host->getName (hostName) == kResultOk && toString (hostName).startsWith ("Ardour"))
        {
            MessageManager::callAsync ([self = VSTComSmartPtr (this, IncrementRef::yes), restartFlags]
            {
                if (auto* handler = self->getComponentHandler())
                    handler->restartComponent (restartFlags);
            });
        }
        else if (auto* handler = getComponentHandler())
        {
            handler->restartComponent (restartFlags);
        }
]=] wrapper "${wrapper}")
    endif()

    set(flagCache "#include <juce_audio_processors_headless/utilities/juce_FlagCache.h>\n")
    set(cache "CachedParamValues cachedParamValues;")
    set(cacheMade "cachedParamValues = CachedParamValues {")
    string(FIND "${wrapper}" "${flagCache}" flagCacheAt)
    string(FIND "${wrapper}" "${cache}" cacheAt)
    string(FIND "${wrapper}" "${cacheMade}" cacheMadeAt)

    if(flagCacheAt EQUAL -1 OR cacheAt EQUAL -1 OR cacheMadeAt EQUAL -1)
        message(STATUS "The framework's VST3 component scans the changed-flags of every parameter each block")
    else()
        string(REPLACE "${flagCache}" "${flagCache}#include \"${PROJECT_SOURCE_DIR}/plugin/ChangedParameterFlags.h\"\n"
            wrapper "${wrapper}")
        string(REPLACE "${cache}" "Thudmesh::ChangedParameterFlags cachedParamValues;" wrapper "${wrapper}")
        string(REPLACE "${cacheMade}" "cachedParamValues = Thudmesh::ChangedParameterFlags {" wrapper "${wrapper}")
    endif()

    if(wrapper STREQUAL original)
        return()
    endif()

    set(copy "${PROJECT_BINARY_DIR}/framework/juce_audio_plugin_client_VST3.cpp")
    set(built "")

    if(EXISTS "${copy}")
        file(READ "${copy}" built)
    endif()

    # Written only when it changes, or every configuration would rebuild it.
    if(NOT built STREQUAL wrapper)
        file(WRITE "${copy}" "${wrapper}")
    endif()

    list(TRANSFORM all REPLACE ".*juce_audio_plugin_client_VST3\\.cpp$" "${copy}")
    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${all}")
endfunction()

thudmesh_patch_vst3_wrapper()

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
