# JUCE 9: the copy that scripts/setup unpacks, an installed one, or else a download.

list(APPEND CMAKE_PREFIX_PATH "${PROJECT_SOURCE_DIR}/.deps/juce/usr")
find_package(JUCE CONFIG QUIET)

if(NOT JUCE_FOUND)
    include(FetchContent)
    FetchContent_Declare(JUCE GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 9.0.1 GIT_SHALLOW ON)
    FetchContent_MakeAvailable(JUCE)
endif()

# The source of a framework target that has this file name, or nothing when the target or the file is missing.
function(thudmesh_framework_source target name result)
    set(found "")

    if(TARGET ${target})
        get_target_property(found ${target} INTERFACE_SOURCES)
        string(REPLACE "." "\\." pattern "${name}")
        list(FILTER found INCLUDE REGEX "/${pattern}$")
    endif()

    set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Builds the target from the copy in place of its source of that file name.
function(thudmesh_use_copy target name copy)
    get_target_property(all ${target} INTERFACE_SOURCES)
    string(REPLACE "." "\\." pattern "${name}")
    list(TRANSFORM all REPLACE ".*/${pattern}$" "${copy}")
    set_target_properties(${target} PROPERTIES INTERFACE_SOURCES "${all}")
endfunction()

# Written only when it changes, or every configuration would rebuild the framework's copied sources.
function(thudmesh_write_changed path content)
    set(built "")

    if(EXISTS "${path}")
        file(READ "${path}" built)
    endif()

    if(NOT built STREQUAL content)
        file(WRITE "${path}" "${content}")
    endif()
endfunction()

# The last of the wrapper's mends below, the controller's compact parameters. Changes the caller's `wrapper`.
function(thudmesh_serve_controller_parameters)
    set(paramStart "    struct Param final : public Vst::Parameter\n")
    set(paramEnd "        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Param)\n    };\n")
    set(common "#include <juce_audio_processors_headless/format_types/juce_VST3Common.h>\n")
    set(friend "    friend Param;\n")
    set(refresh [=[            for (int32 i = 0; i < parameters.getParameterCount(); ++i)
                if (auto* param = dynamic_cast<Param*> (parameters.getParameterByIndex (i)))
                    if (param->updateParameterInfo())
                        flags |= Vst::kParamTitlesChanged;
]=])
    set(add [=[parameters.addParameter (new Param (*this, *juceParam, vstParamID, unitID,
                                                        (vstParamID == audioProcessor->getBypassParamID())));
]=])
    set(program "                const auto programParamId = audioProcessor->getProgramParamID();\n")
    set(setValue "EditController::setParamNormalized (vstParamId, newValue);")
    set(controllerCalls [=[    Thudmesh::ControllerParameters pluginParameters;

    Steinberg::int32 PLUGIN_API getParameterCount() override
    {
        return pluginParameters.size() + parameters.getParameterCount();
    }

    tresult PLUGIN_API getParameterInfo (Steinberg::int32 index, Vst::ParameterInfo& info) override
    {
        if (const auto* parameter = pluginParameters.at (index))
        {
            info = Thudmesh::ControllerParameters::infoOf (*parameter);
            return kResultTrue;
        }

        return EditController::getParameterInfo (index - pluginParameters.size(), info);
    }

    tresult PLUGIN_API getParamStringByValue (Vst::ParamID id, Vst::ParamValue value, Vst::String128 text) override
    {
        if (const auto* parameter = pluginParameters.find (id))
        {
            Thudmesh::ControllerParameters::toString (*parameter, value, text);
            return kResultTrue;
        }

        return EditController::getParamStringByValue (id, value, text);
    }

    tresult PLUGIN_API getParamValueByString (Vst::ParamID id, Vst::TChar* text, Vst::ParamValue& value) override
    {
        if (const auto* parameter = pluginParameters.find (id))
            return Thudmesh::ControllerParameters::fromString (*parameter, text, value) ? kResultTrue : kResultFalse;

        return EditController::getParamValueByString (id, text, value);
    }

    Vst::ParamValue PLUGIN_API normalizedParamToPlain (Vst::ParamID id, Vst::ParamValue value) override
    {
        return pluginParameters.find (id) != nullptr ? value : EditController::normalizedParamToPlain (id, value);
    }

    Vst::ParamValue PLUGIN_API plainParamToNormalized (Vst::ParamID id, Vst::ParamValue value) override
    {
        return pluginParameters.find (id) != nullptr ? value : EditController::plainParamToNormalized (id, value);
    }

    Vst::ParamValue PLUGIN_API getParamNormalized (Vst::ParamID id) override
    {
        const auto* parameter = pluginParameters.find (id);
        return parameter != nullptr ? parameter->value : EditController::getParamNormalized (id);
    }

    tresult PLUGIN_API setParamNormalized (Vst::ParamID id, Vst::ParamValue value) override
    {
        auto* parameter = pluginParameters.find (id);

        if (parameter == nullptr)
            return EditController::setParamNormalized (id, value);

        // Only while the host is not playing: its automation reaches the processor through the audio thread then.
        if (Thudmesh::ControllerParameters::setNormalized (*parameter, value) && ! vst3IsPlaying)
            setValueAndNotifyIfChanged (*parameter->processor, (float) parameter->value);

        return kResultTrue;
    }

]=])
    string(FIND "${wrapper}" "${paramStart}" paramStartAt)
    string(FIND "${wrapper}" "${paramEnd}" paramEndAt)
    set(found TRUE)

    foreach(line common friend refresh add program setValue)
        string(FIND "${wrapper}" "${${line}}" at)

        if(at EQUAL -1)
            set(found FALSE)
        endif()
    endforeach()

    if(NOT found OR paramStartAt EQUAL -1 OR paramEndAt LESS paramStartAt)
        message(STATUS "The framework's VST3 controller holds an SDK parameter object for each parameter")
    else()
        string(LENGTH "${paramEnd}" paramEndLength)
        math(EXPR paramEndAt "${paramEndAt} + ${paramEndLength}")
        string(SUBSTRING "${wrapper}" 0 ${paramStartAt} before)
        string(SUBSTRING "${wrapper}" ${paramEndAt} -1 after)
        string(REPLACE "${friend}" "" after "${after}")
        string(REPLACE "${refresh}" [=[            if (pluginParameters.refreshInfo())
                flags |= Vst::kParamTitlesChanged;
]=] after "${after}")
        string(REPLACE "${add}" [=[pluginParameters.add (*juceParam, vstParamID, unitID, vstParamID == audioProcessor->getBypassParamID());
]=] after "${after}")
        string(REPLACE "${program}" "                pluginParameters.index();\n\n${program}" after "${after}")
        string(REPLACE "${setValue}" "setParamNormalized (vstParamId, newValue);" after "${after}")
        # The count now takes in the plug-in's parameters, as the container's did.
        string(REPLACE "parameters.getParameterCount()" "getParameterCount()" after "${after}")
        string(REPLACE "${common}" "${common}#include \"${PROJECT_SOURCE_DIR}/plugin/ControllerParameters.h\"\n"
            before "${before}")
        # The program-change and MIDI controller parameters stay in the SDK's container, after the plug-in's own.
        set(wrapper "${before}${controllerCalls}${after}" PARENT_SCOPE)
    endif()
endfunction()

# Six mends to the framework's VST3 wrapper, built from a copy of its source. A framework that no longer has the lines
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
# Its controller reads every parameter's name, units, steps and default as it makes each one, then all of them again at
# once: for this plug-in's 25,612 the second reading is a large part of the controller's opening and finds nothing new.
# The copy skips it for parameters it has just made.
#
# Its component clears the changed-flag word of every 32 parameters at each block, to find the few that changed off
# the message thread: for this plug-in's 25,612 that is a large part of an instance's audio time. The copy keeps a bit
# above each 32 flags and visits only the words under a set one; the host is told of the same changes in the same order.
#
# Its controller holds one of the SDK's parameter objects for each parameter, every one with three strings of 128
# characters: for this plug-in's 25,612 most of a controller's memory. The copy keeps the plug-in's parameters in a
# `ControllerParameters` (plugin/ControllerParameters.h), which reads their strings from the plug-in when a host asks
# and answers the host's parameter calls; the program and MIDI controller parameters stay the SDK's objects.
function(thudmesh_patch_vst3_wrapper)
    thudmesh_framework_source(juce_audio_plugin_client_VST3 juce_audio_plugin_client_VST3.cpp sources)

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

    set(made [=[            if (parameters.getParameterCount() <= 0)
            {
]=])
    set(changed [=[            audioProcessorChanged (pluginInstance, ChangeDetails().withParameterInfoChanged (true));
]=])
    string(FIND "${wrapper}" "${made}" madeAt)
    string(FIND "${wrapper}" "${changed}" changedAt)

    if(madeAt EQUAL -1 OR changedAt EQUAL -1)
        message(STATUS "The framework's VST3 controller reads its new parameters' info twice")
    else()
        string(REPLACE "${made}" "            const auto infoIsFresh = parameters.getParameterCount() <= 0;\n\n${made}"
            wrapper "${wrapper}")
        string(REPLACE "${changed}" [=[            audioProcessorChanged (pluginInstance, ChangeDetails().withParameterInfoChanged (! infoIsFresh));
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

    thudmesh_serve_controller_parameters()

    if(wrapper STREQUAL original)
        return()
    endif()

    set(copy "${PROJECT_BINARY_DIR}/framework/juce_audio_plugin_client_VST3.cpp")
    thudmesh_write_changed("${copy}" "${wrapper}")
    thudmesh_use_copy(juce_audio_plugin_client_VST3 juce_audio_plugin_client_VST3.cpp "${copy}")
endfunction()

thudmesh_patch_vst3_wrapper()

# One mend to the framework's X11 window system, built from a copy of its source.
#
# A window's image in shared memory is removed just after its detach is sent. When the window lived only a moment the
# server may not yet have read the attach, finds the memory gone and answers with an error, on which Xlib's default
# handler ends the process. The copy waits for the server before removing the memory.
function(thudmesh_patch_x_window_system)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
        return()
    endif()

    thudmesh_framework_source(juce_gui_basics juce_gui_basics.cpp module)

    if(NOT module)
        return()
    endif()

    get_filename_component(folder "${module}" DIRECTORY)
    set(source "${folder}/native/juce_XWindowSystem_linux.cpp")
    file(READ "${module}" unit)
    file(READ "${source}" system)
    string(REPLACE "\r\n" "\n" system "${system}")

    set(removal [=[
            X11Symbols::getInstance()->xShmDetach (display, &segmentInfo);

            X11Symbols::getInstance()->xFlush (display);
]=])
    set(include "#include \"native/juce_XWindowSystem_linux.cpp\"")
    string(FIND "${system}" "${removal}" removalAt)
    string(FIND "${unit}" "${include}" includeAt)

    if(removalAt EQUAL -1 OR includeAt EQUAL -1)
        message(STATUS "The framework removes a window's shared image without waiting for the X server")
        return()
    endif()

    string(REPLACE "${removal}" [=[
            X11Symbols::getInstance()->xShmDetach (display, &segmentInfo);

            X11Symbols::getInstance()->xSync (display, False);
]=] system "${system}")

    # The copy of the unit lives elsewhere, so its own includes name the module's folder.
    set(copies "${PROJECT_BINARY_DIR}/framework")
    string(REPLACE "${include}" "#include \"${copies}/juce_XWindowSystem_linux.cpp\"" unit "${unit}")
    string(REGEX REPLACE "#include \"([^\"/][^\"]*)\"" "#include \"${folder}/\\1\"" unit "${unit}")

    thudmesh_write_changed("${copies}/juce_gui_basics.cpp" "${unit}")
    thudmesh_write_changed("${copies}/juce_XWindowSystem_linux.cpp" "${system}")

    thudmesh_use_copy(juce_gui_basics juce_gui_basics.cpp "${copies}/juce_gui_basics.cpp")
endfunction()

thudmesh_patch_x_window_system()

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
