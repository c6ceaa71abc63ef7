/*
 * Describes a knob as a constant row: its parameter, its texts and the form of its control. The
 * factories set the form and leave texts that do not apply empty; a row initialised without a form
 * is a rotary.
 */
#pragma once

#include "model/ModDestinations.h"

namespace Thudmesh
{

/** One row of an editor's knob table. */
struct KnobSpec
{
    enum class Form
    {
        rotary,
        verticalFader,
        pill,
        drawnSwitch // has no slider: its editor paints and toggles it
    };

    static constexpr KnobSpec fader (Param param, const char* label, const char* unit)
    {
        return { param, label, unit, Form::verticalFader };
    }

    static constexpr KnobSpec pill (Param param, const char* label, const char* offText, const char* onText)
    {
        return { param, label, "", Form::pill, offText, onText };
    }

    static constexpr KnobSpec drawnSwitch (Param param, const char* label, const char* offText, const char* onText)
    {
        return { param, label, "", Form::drawnSwitch, offText, onText };
    }

    constexpr int modDestId() const noexcept { return modRowOf (param); }
    constexpr bool hasBadge() const noexcept { return form == Form::rotary || form == Form::verticalFader; }

    // The factories fill these by position, so their order matters. The texts are not owned and
    // must outlive the row.
    Param param;
    const char* label;
    const char* unit = "";
    Form form = Form::rotary;
    const char* offText = "";
    const char* onText = "";
};

} // namespace Thudmesh
