/*
 * Declares how drawn curves are read and edited. Implementations supply the virtual functions,
 * which address a curve by kind and index, or its nodes by key. The named functions hold no state
 * and only forward to the virtual ones with their kind filled in.
 */
#pragma once

#include "model/CurveText.h"

namespace Thudmesh
{
/** The drawn curves of slots and LFOs. The index is a slot or an LFO; each edit joins the open step. */
class CurveStore
{
public:
    virtual ~CurveStore() = default;

    // Nothing in this interface checks the index, so its range is a matter between caller and
    // implementation. The same holds for the calls below.
    virtual CurvePtr getCurve (CurveKind, int index) const = 0;
    virtual void setCurve (CurveKind, int index, const CurveTable&) = 0;
    virtual void setCurvePoint (CurveKind, int index, int point, float value) = 0;
    virtual void clearCurve (CurveKind, int index) = 0;

    // Nodes and bends are filed under a key rather than a kind and index, so none of the named
    // functions below reach them, and there is no matching call to clear them.
    virtual void setCurveNodes (const juce::Identifier& key, const CurveNodes&, const std::vector<float>& bends) = 0;
    // Look at the result before using the two outputs: the signature promises nothing about what
    // they hold after false.
    virtual bool getCurveNodes (const juce::Identifier& key, CurveNodes&, std::vector<float>& bends) const = 0;

    // clang-format off
    CurvePtr getDistCurve (int i) const { return getCurve (CurveKind::distCurve, i); }
    CurvePtr getLfoCurve (int i) const { return getCurve (CurveKind::lfoCurve, i); }
    CurvePtr getVolShaperCurve (int i) const { return getCurve (CurveKind::volShaperCurve, i); }
    CurvePtr getWaveshaperCurve (int i) const { return getCurve (CurveKind::waveshaperCurve, i); }
    CurvePtr getSampleAmpEnvCurve (int i) const { return getCurve (CurveKind::sampleAmpEnvCurve, i); }
    CurvePtr getSamplePitchEnvCurve (int i) const { return getCurve (CurveKind::samplePitchEnvCurve, i); }
    CurvePtr getPitchEnvCurve (int i) const { return getCurve (CurveKind::pitchEnvCurve, i); }

    // The kind comes from the name alone: setDistCurve (2, t) becomes setCurve
    // (CurveKind::distCurve, 2, t). All kinds share the same argument types, so a mismatched pair
    // would still compile and edit another curve.
    void setDistCurve (int i, const CurveTable& t) { setCurve (CurveKind::distCurve, i, t); }
    void setLfoCurve (int i, const CurveTable& t) { setCurve (CurveKind::lfoCurve, i, t); }
    void setVolShaperCurve (int i, const CurveTable& t) { setCurve (CurveKind::volShaperCurve, i, t); }
    void setWaveshaperCurve (int i, const CurveTable& t) { setCurve (CurveKind::waveshaperCurve, i, t); }
    void setSampleAmpEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::sampleAmpEnvCurve, i, t); }
    void setSamplePitchEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::samplePitchEnvCurve, i, t); }
    void setPitchEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::pitchEnvCurve, i, t); }

    // The index comes before the point, and both are plain ints, so swapping them compiles.
    // setLfoCurvePoint (1, 5, 0.5f) asks for point 5 of LFO curve 1.
    void setDistCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::distCurve, i, p, v); }
    void setLfoCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::lfoCurve, i, p, v); }
    void setVolShaperCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::volShaperCurve, i, p, v); }
    void setWaveshaperCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::waveshaperCurve, i, p, v); }
    void setSampleAmpEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::sampleAmpEnvCurve, i, p, v); }
    void setSamplePitchEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::samplePitchEnvCurve, i, p, v); }
    void setPitchEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::pitchEnvCurve, i, p, v); }

    void clearDistCurve (int i) { clearCurve (CurveKind::distCurve, i); }
    void clearLfoCurve (int i) { clearCurve (CurveKind::lfoCurve, i); }
    void clearVolShaperCurve (int i) { clearCurve (CurveKind::volShaperCurve, i); }
    void clearWaveshaperCurve (int i) { clearCurve (CurveKind::waveshaperCurve, i); }
    void clearSampleAmpEnvCurve (int i) { clearCurve (CurveKind::sampleAmpEnvCurve, i); }
    void clearSamplePitchEnvCurve (int i) { clearCurve (CurveKind::samplePitchEnvCurve, i); }
    // Names just the pitchEnvCurve kind. The samplePitchEnvCurve at the same index is a separate
    // curve with its own call above.
    void clearPitchEnvCurve (int i) { clearCurve (CurveKind::pitchEnvCurve, i); }
    // clang-format on
};
} // namespace Thudmesh
