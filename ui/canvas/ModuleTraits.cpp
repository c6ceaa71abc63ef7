#include "ui/canvas/ModuleTraits.h"

namespace Thudmesh
{
namespace
{
using Colour = ColourCategory;
using Strip = ToggleStrip;
using Editor = ModuleEditor;
using Utility = UtilityType;

constexpr auto low = CardHeight::low, tall = CardHeight::tall;
constexpr int anyVariant = -1;

struct Row
{
    ModuleType type;
    ModuleTraits traits;
};

constexpr ModuleType every (ModuleKind kind)
{
    return { kind, anyVariant };
}

constexpr ModuleTraits filterWith (std::optional<Param> wheelChoice)
{
    return { .colour = Colour::filter, .height = tall, .strip = Strip::stack, .wheelChoice = wheelChoice };
}

// The first row that fits holds.
// clang-format off
constexpr Row rows[] {
    { typeOf (FilterType::lowpass),      filterWith (Param::filterSlope) },
    { typeOf (FilterType::highpass),     filterWith (Param::filterSlope) },
    { typeOf (FilterType::bandpass),     filterWith (Param::filterSlope) },
    { typeOf (FilterType::peak),         filterWith (Param::filterSlope) },
    { typeOf (FilterType::combPlus),     filterWith (Param::filterRange) },
    { typeOf (FilterType::combMinus),    filterWith (Param::filterRange) },
    { typeOf (FilterType::phaserPlus),   filterWith (Param::filterRange) },
    { typeOf (FilterType::phaserMinus),  filterWith (Param::filterRange) },
    { typeOf (FilterType::flangerPlus),  filterWith (Param::filterRange) },
    { typeOf (FilterType::flangerMinus), filterWith (Param::filterRange) },
    { every (ModuleKind::filter),        filterWith ({}) },

    { typeOf (DistCurveType::waveshape), { Colour::distortion, tall, Strip::stack, Editor::curve } },
    { every (ModuleKind::distortion),    { Colour::distortion, tall, Strip::stack } },

    { typeOf (DynamicsType::transientShaper),    { .colour = Colour::dynamics, .height = tall, .strip = Strip::trigger,
                                                   .trigger = Param::dynNoteRetrig } },
    { typeOf (DynamicsType::advancedCompressor), { Colour::dynamics, tall, Strip::none, Editor::compressor } },
    { every (ModuleKind::dynamics),              { Colour::dynamics, tall } },

    { every (ModuleKind::eq), { Colour::eq, tall, Strip::stack, Editor::eq } },

    { typeOf (Utility::phatFilter),     { Colour::filter, tall, Strip::none, Editor::phatFilter } },
    { typeOf (Utility::autoFilter),     { Colour::filter, tall, Strip::none, Editor::autoFilter } },
    { typeOf (Utility::dualFilter),     { Colour::filter, tall, Strip::stack, Editor::dualFilter } },

    { typeOf (Utility::clipDistortion), { Colour::distortion, tall, Strip::stack, Editor::clipper } },
    { typeOf (Utility::waveshaper),     { Colour::distortion, tall, Strip::stack, Editor::curve } },
    { typeOf (Utility::bitcrusher),     { Colour::distortion, low, Strip::stack, Editor::bitcrusher } },

    { typeOf (Utility::delay),          { .colour = Colour::spatial, .sync = Param::utilDelaySync } },
    { typeOf (Utility::reverb),         { .colour = Colour::spatial, .height = tall, .strip = Strip::trigger,
                                          .trigger = Param::utilReverbTrigger, .mode = Param::utilReverbMode } },
    { typeOf (Utility::advancedReverb), { .colour = Colour::spatial, .height = tall, .strip = Strip::trigger,
                                          .editor = Editor::advancedReverb, .trigger = Param::utilAdvReverbTrigger,
                                          .mode = Param::utilAdvReverbMode } },

    { typeOf (Utility::chorus),         { Colour::modulationFx } },
    { typeOf (Utility::detuner),        { Colour::modulationFx } },
    { typeOf (Utility::flanger),        { .colour = Colour::modulationFx, .strip = Strip::sync,
                                          .sync = Param::utilFlangerSync } },
    { typeOf (Utility::phaser),         { .colour = Colour::modulationFx, .strip = Strip::sync,
                                          .sync = Param::utilPhaserSync, .freeze = Param::utilPhaserFreeze } },

    { typeOf (Utility::gain),               { Colour::utility, low, Strip::stack } },
    { typeOf (Utility::mixer),              { Colour::utility, tall } },
    { typeOf (Utility::scope),              { Colour::utility, tall } },
    { typeOf (Utility::subGenerator),       { Colour::utility, tall } },
    { typeOf (Utility::sample),             { Colour::utility, tall, Strip::none, Editor::sample } },
    { typeOf (Utility::fundamentalBooster), { Colour::utility, tall, Strip::stack } },
    { typeOf (Utility::bandSplit),          { .colour = Colour::utility, .height = tall, .numOutputPorts = numSplitBands } },
    { typeOf (Utility::ringMod),            { .colour = Colour::utility, .inputOrderMatters = true } },
    { typeOf (Utility::fm),                 { .colour = Colour::utility, .inputOrderMatters = true } },
    { typeOf (Utility::reverser),           { .colour = Colour::utility, .strip = Strip::sync,
                                              .sync = Param::utilReverserSync } },
    { typeOf (Utility::volumeShaper),       { .colour = Colour::utility, .height = tall, .strip = Strip::sync,
                                              .editor = Editor::curve, .sync = Param::utilVolShaperSync } },
    { typeOf (Utility::pitchEnvelope),      { .colour = Colour::utility, .height = tall, .strip = Strip::trigger,
                                              .editor = Editor::curve, .trigger = Param::utilPitchEnvTrigger } },
    { every (ModuleKind::utility),          { Colour::utility } },
};
// clang-format on

constexpr ModuleTraits plainCard;
} // namespace

const ModuleTraits& traitsOf (ModuleType type) noexcept
{
    for (const auto& row : rows)
        if (row.type == type || row.type == every (type.kind))
            return row.traits;

    return plainCard;
}
} // namespace Thudmesh
