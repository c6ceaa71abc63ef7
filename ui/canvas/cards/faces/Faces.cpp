#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

namespace
{
FacePainter utilityFacePainterOf (UtilityType type)
{
    switch (type)
    {
        case UtilityType::reverb: return paintReverbFace;
        case UtilityType::mixer: return paintMixerFace;
        case UtilityType::scope: return paintScopeFace;
        case UtilityType::bandSplit: return paintBandSplitFace;
        case UtilityType::sample: return paintSampleFace;
        case UtilityType::volumeShaper: return paintVolumeShaperFace;
        case UtilityType::clipDistortion: return paintClipDistortionFace;
        case UtilityType::phatFilter: return paintPhatFilterFace;
        case UtilityType::autoFilter: return paintAutoFilterFace;
        case UtilityType::dualFilter: return paintDualFilterFace;
        case UtilityType::waveshaper: return paintWaveshaperFace;
        case UtilityType::pitchEnvelope: return paintPitchEnvelopeFace;
        case UtilityType::groupIn: return paintOpenGroupFace; // inside its own group the card is collapsed
        case UtilityType::advancedReverb: return paintAdvancedReverbFace;
        case UtilityType::subGenerator: return paintSubGeneratorFace;
        case UtilityType::fundamentalBooster: return paintFundamentalBoosterFace;
        default: return nullptr;
    }
}
} // namespace

FacePainter facePainterOf (ModuleType type)
{
    switch (type.kind)
    {
        case ModuleKind::filter: return paintFilterFace;
        case ModuleKind::distortion: return paintDistortionFace;
        case ModuleKind::dynamics: return paintDynamicsFace;
        case ModuleKind::utility: return utilityFacePainterOf (UtilityType (type.variant));
        case ModuleKind::eq: return paintEqFace;
        case ModuleKind::bypass: break;
    }

    return nullptr;
}

} // namespace Thudmesh
