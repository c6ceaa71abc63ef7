#pragma once

// Every module, one row each. The rows are macros so that each layer binds its own code to them: the enums of
// dynamics and utility types and their names come from here, the engine declares a sound for each row and the canvas a
// face, and a row that names a sound or a face that nobody defines does not link.
//
//   M (Kind, id, name, sound, ports, face, palette, card, controls)
//
//   Kind, id  the enum and item of the module's type; the first row of a kind whose type is a setting of one sound
//             (`servesEveryVariant`) stands for the variants that have no row of their own
//   name      what the module is called until the user names it
//   sound     `make<sound>Sound`, defined beside the module's class; Through passes the input on
//   ports     plain; modulated: the last cable in is the modulator; split: one output port per band
//   face      `paint<face>Face`, defined in a file of ui/canvas/cards/faces; No draws nothing
//   palette   (category, place in it[, name]) or () for a module that is not on offer
//   card      the card's ModuleTraits, and controls its knobs from left to right (both read `variant`, of type Kind,
//             and controls also `synced`)
//
// Saved patches store the index of a type among the rows of its kind, so rows are only ever added at the end of their
// kind's list. A module that brings parameters of its own adds them to THUDMESH_MODULE_PARAMETERS, and the destinations
// of those to THUDMESH_MODULE_DESTINATIONS: the host orders parameters and files store destinations by their place.

// clang-format off
#define THUDMESH_SETTING_MODULES(M) \
    M (FilterType, lowpass, "Filter", Filter, plain, Filter, (filters, 2), (filterCard (variant)), (filterControls (variant))) \
    M (DistCurveType, softClip, "Distortion", Distortion, plain, Distortion, (distortion, 2), (distortionCard (variant)), (distortionControls (variant))) \
    M (EqMode, full, "Advanced EQ", Eq, plain, Eq, (eq, 0), ({ Colour::eq, tall, Strip::stack, Editor::eq }), (eqControls (variant))) \
    M (EqMode, easy, "Easy EQ", Eq, plain, Eq, (eq, 1), ({ Colour::eq, tall, Strip::stack, Editor::eq }), (eqControls (variant)))

#define THUDMESH_DYNAMICS_MODULES(M) \
    M (DynamicsType, easyCompressor, "Easy Compressor", Compressor, plain, Dynamics, (dynamics, 2), ({ Colour::dynamics, tall }), \
       ({ threshold, ratio, attack, mix })) \
    M (DynamicsType, transientShaper, "Transient Shaper", TransientShaper, plain, Dynamics, (dynamics, 5), \
       ({ .colour = Colour::dynamics, .height = tall, .strip = Strip::trigger, .trigger = dynNoteRetrig }), \
       ({ attack, { dynSustain, "Sustain" }, { dynAmount, "Amount" }, mix })) \
    M (DynamicsType, limiter, "Limiter", Limiter, plain, Dynamics, (dynamics, 4), ({ Colour::dynamics, tall }), \
       ({ ceiling, release, mix })) \
    M (DynamicsType, gate, "Gate", Gate, plain, Dynamics, (dynamics, 3), ({ Colour::dynamics, tall }), \
       ({ threshold, attack, release, mix })) \
    M (DynamicsType, clipper, "Clipper", Clipper, plain, Dynamics, (dynamics, 1), ({ Colour::dynamics, tall }), \
       ({ { dynClipperType, "Type" }, ceiling, { dynMakeup, "Drive" }, mix })) \
    M (DynamicsType, advancedCompressor, "Advanced Compressor", Compressor, plain, Dynamics, (dynamics, 0), \
       ({ Colour::dynamics, tall, Strip::none, Editor::compressor }), ({ threshold, ratio, mix }))

#define THUDMESH_UTILITY_MODULES(M) \
    M (UtilityType, gain, "Gain", Gain, plain, No, (utilities, 3), ({ Colour::utility, low, Strip::stack }), \
       ({ { utilGain, "Gain" }, mix })) \
    M (UtilityType, pan, "Pan", Pan, plain, No, (utilities, 5), ({ Colour::utility }), ({ { utilPan, "Pan" }, mix })) \
    M (UtilityType, stereoWidth, "Stereo Width", StereoWidth, plain, No, (utilities, 11), ({ Colour::utility }), \
       ({ { utilWidth, "Width" }, mix })) \
    M (UtilityType, delay, "Delay", Delay, plain, No, (spatial, 1), ({ .colour = Colour::spatial, .sync = utilDelaySync }), \
       ({ timing (utilDelayDivision, { utilDelayTime, "Time" }), { utilDelayFeedback, "Feedback" }, \
          { utilDelayMix, "Mix" } })) \
    M (UtilityType, reverb, "Reverb", Reverb, plain, Reverb, (spatial, 2), \
       ({ .colour = Colour::spatial, .height = tall, .strip = Strip::trigger, .trigger = utilReverbTrigger, \
          .mode = utilReverbMode }), \
       ({ { utilReverbSize, "Size" }, { utilReverbDamp, "Damp" }, { utilReverbMix, "Mix" } })) \
    M (UtilityType, mixer, "Mixer", Through, plain, Mixer, (), ({ Colour::utility, tall }), ({})) \
    M (UtilityType, scope, "Scope", Scope, plain, Scope, (utilities, 10), ({ Colour::utility, tall }), ({})) \
    M (UtilityType, phaser, "Phaser", Phaser, plain, No, (modulationFx, 3), \
       ({ .colour = Colour::modulationFx, .strip = Strip::sync, .sync = utilPhaserSync, .freeze = utilPhaserFreeze }), \
       ({ timing (utilPhaserDivision, { utilPhaserRate, "Rate" }), { utilPhaserDepth, "Depth" }, \
          { utilPhaserMix, "Mix" } })) \
    M (UtilityType, chorus, "Chorus", Chorus, plain, No, (modulationFx, 0), ({ Colour::modulationFx }), \
       ({ { utilChorusRate, "Rate" }, { utilChorusDepth, "Depth" }, { utilChorusMix, "Mix" } })) \
    M (UtilityType, bandSplit, "Band Split", BandSplit, split, BandSplit, (utilities, 0), ({ Colour::utility, tall }), \
       ({ { utilMbLowMidFreq, "Low X" }, { utilMbMidHighFreq, "High X" }, { utilMbMix, "Mix" } })) \
    M (UtilityType, sample, "Sample", Sample, plain, Sample, (utilities, 8), \
       ({ Colour::utility, tall, Strip::none, Editor::sample }), \
       ({ { utilSampleMode, "Mode" }, { utilSampleLevel, "Level" }, mix, { utilSamplePitch, "Pitch" }, \
          { utilSamplePitchEnvAmount, "Pitch Rng" } })) \
    M (UtilityType, ringMod, "Ring Mod", RingMod, modulated, No, (utilities, 7), ({ Colour::utility }), \
       ({ { utilRingModMix, "Mix" } })) \
    M (UtilityType, fm, "FM", Fm, modulated, No, (utilities, 2), ({ Colour::utility }), \
       ({ { utilFmAmount, "Amount" }, { utilFmMix, "Mix" } })) \
    M (UtilityType, sampleDelay, "Sample Delay", SampleDelay, plain, No, (utilities, 9), ({ Colour::utility }), \
       ({ { utilSampleDelayLink, "Link" }, { utilSampleDelayL, "Left" }, { utilSampleDelayR, "Right" }, mix })) \
    M (UtilityType, reverser, "Reverser", Reverser, plain, No, (), \
       ({ .colour = Colour::utility, .strip = Strip::sync, .sync = utilReverserSync }), \
       ({ timing (utilReverserDivision, { utilReverserWindow, "Window" }), { utilReverserMix, "Mix" } })) \
    M (UtilityType, dcFilter, "DC Filter", DcFilter, plain, No, (utilities, 1), ({ Colour::utility }), \
       ({ { utilDcFilterCutoff, "Cutoff" }, mix })) \
    M (UtilityType, volumeShaper, "Volume Shaper", VolumeShaper, plain, VolumeShaper, (utilities, 15), \
       ({ .colour = Colour::utility, .height = tall, .strip = Strip::sync, .editor = Editor::curve, \
          .sync = utilVolShaperSync }), \
       ({ timing (utilVolShaperDivision, { utilVolShaperRate, "Rate" }), { utilVolShaperSmooth, "Smooth" }, \
          { utilVolShaperMix, "Mix" } })) \
    M (UtilityType, clipDistortion, "Clip Distortion", ClipDistortion, plain, ClipDistortion, (distortion, 1), \
       ({ Colour::distortion, tall, Strip::stack, Editor::clipper }), \
       ({ { utilClipDrive, "Drive" }, { utilClipSymmetry, "Symmetry" }, { utilClipMix, "Mix" } })) \
    M (UtilityType, phatFilter, "PhatFilter", PhatFilter, plain, PhatFilter, (filters, 3), \
       ({ Colour::filter, tall, Strip::none, Editor::phatFilter }), \
       ({ { utilDonkeyFilterType, "Filter" }, { utilDonkeyCutoff, "Cutoff" }, { utilDonkeyReso, "Reso" }, \
          { utilDonkeyFilterMix, "Mix" } })) \
    M (UtilityType, autoFilter, "AutoFilter", AutoFilter, plain, AutoFilter, (filters, 0), \
       ({ Colour::filter, tall, Strip::none, Editor::autoFilter }), \
       ({ { utilAutoFilterType, "Filter" }, { utilAutoFilterCutoff, "Cutoff" }, { utilAutoFilterReso, "Reso" }, \
          { utilAutoFilterEnvAmount, "Env Amt" }, mix })) \
    M (UtilityType, dualFilter, "Dual Filter", DualFilter, plain, DualFilter, (filters, 1), \
       ({ Colour::filter, tall, Strip::stack, Editor::dualFilter }), \
       ({ { dualFilterACutoff, "Cutoff A" }, { dualFilterBCutoff, "Cutoff B" }, { dualFilterLinkCutoff, "Link" }, \
          { dualFilterMix, "Mix" } })) \
    M (UtilityType, monoBass, "Mono Bass", MonoBass, plain, No, (utilities, 4), ({ Colour::utility }), \
       ({ { utilMonoBassFreq, "Freq" }, { utilMonoBassAmount, "Amount" }, mix })) \
    M (UtilityType, flanger, "Flanger", Flanger, plain, No, (modulationFx, 2), \
       ({ .colour = Colour::modulationFx, .strip = Strip::sync, .sync = utilFlangerSync }), \
       ({ timing (utilFlangerDivision, { utilFlangerRate, "Rate" }), { utilFlangerDepth, "Depth" }, \
          { utilFlangerMix, "Mix" } })) \
    M (UtilityType, waveshaper, "Waveshaper", Waveshaper, plain, Waveshaper, (distortion, 3), \
       ({ Colour::distortion, tall, Strip::stack, Editor::curve }), \
       ({ { utilWaveshaperMode, "Mode" }, { utilWaveshaperCharacter, "Character" }, { utilWaveshaperDrive, "Drive" }, \
          mix })) \
    M (UtilityType, pitchEnvelope, "Pitch Envelope", PitchEnvelope, plain, PitchEnvelope, (utilities, 6), \
       ({ .colour = Colour::utility, .height = tall, .strip = Strip::trigger, .editor = Editor::curve, \
          .trigger = utilPitchEnvTrigger }), \
       ({ { utilPitchEnvRange, "Range" }, { utilPitchEnvLength, "Length" }, { utilPitchEnvSmooth, "Smooth" }, mix })) \
    /* inside its own group the card is collapsed, so the face is that of a group seen from outside */ \
    M (UtilityType, groupIn, "Group In", Through, plain, OpenGroup, (groups, 0, "Group"), ({ Colour::utility }), ({})) \
    M (UtilityType, groupOut, "Group Out", Gain, plain, No, (), ({ Colour::utility }), \
       ({ { utilGroupOutGain, "Gain" }, mix })) \
    M (UtilityType, advancedReverb, "Advanced Reverb", AdvancedReverb, plain, AdvancedReverb, (spatial, 0), \
       ({ .colour = Colour::spatial, .height = tall, .strip = Strip::trigger, .editor = Editor::advancedReverb, \
          .trigger = utilAdvReverbTrigger, .mode = utilAdvReverbMode }), \
       ({ { utilAdvReverbSize, "Size" }, { utilAdvReverbDecay, "Decay" }, { utilAdvReverbMix, "Mix" } })) \
    M (UtilityType, bitcrusher, "Bitcrusher", Bitcrusher, plain, No, (distortion, 0), \
       ({ Colour::distortion, low, Strip::stack, Editor::bitcrusher }), \
       ({ { utilCrushBits, "Bits" }, { utilCrushFreq, "Freq" }, { utilCrushMix, "Mix" } })) \
    M (UtilityType, detuner, "Detuner", Detuner, plain, No, (modulationFx, 1), ({ Colour::modulationFx }), \
       ({ { utilDetunerVoices, "Voices" }, { utilDetunerSpread, "Spread" }, { utilDetunerWidth, "Width" }, mix })) \
    M (UtilityType, subGenerator, "Sub Generator", SubGenerator, plain, SubGenerator, (utilities, 12), \
       ({ Colour::utility, tall }), \
       ({ { utilSubGenTune, "Tune" }, { utilSubGenLevel, "Level" }, { utilSubGenAttack, "A" }, { utilSubGenDecay, "D" }, \
          { utilSubGenSustain, "S" }, { utilSubGenRelease, "R" }, { utilSubGenMovement, "Move" } })) \
    M (UtilityType, pitchShift, "Pitch Shift", PitchShift, plain, No, (utilities, 13), ({ Colour::utility }), \
       ({ { utilPitchShiftSemis, "Pitch" }, { utilPitchShiftWindow, "Window" }, mix })) \
    M (UtilityType, fundamentalBooster, "Fundamental Booster", FundamentalBooster, plain, FundamentalBooster, \
       (utilities, 14), ({ Colour::utility, tall, Strip::stack }), \
       ({ { utilFundNote, "Note" }, { utilFundBoost, "Boost" }, { utilFundWidth, "Width" }, mix }))

#define THUDMESH_MODULES(M) THUDMESH_SETTING_MODULES (M) THUDMESH_DYNAMICS_MODULES (M) THUDMESH_UTILITY_MODULES (M)

// P (param, spec): placed after the table's utility parameters, before the mix, with the family " Utility: ".
#define THUDMESH_MODULE_PARAMETERS(P) \
    P (utilDetunerVoices, integer ("Detuner voices", 1, 8, 5)) \
    P (utilDetunerSpread, number ("Detuner spread (cents)", { 0, 50, 0.1f }, 15)) \
    P (utilDetunerWidth, number ("Detuner width (%)", percent, 60))

// D (Kind, id, name, param): placed after the table's destinations.
#define THUDMESH_MODULE_DESTINATIONS(D)
// clang-format on

#define THUDMESH_UNWRAP(...) __VA_ARGS__
