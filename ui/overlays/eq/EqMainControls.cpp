/*
 * Shows the knobs that act on a whole EQ, each with its caption above and its value below. The
 * mainControls table gives their order, captions and modes; the knobs are made from it once and
 * matched to it by index from then on. Binding and visibility go together: a hidden knob holds no
 * parameter, and painting and the drop targets pass over knobs without one. rebindMainKnobs ends
 * with a layout that shares the width among the knobs still visible.
 */
#include "ui/overlays/eq/EqMainControls.h"

#include "model/ModDestinations.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/Theme.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
struct MainControl
{
    Param param;
    const char* caption;
    // True unless an entry says otherwise; of the entries below only Drive does.
    bool inEasyMode = true;
};

constexpr std::array mainControls { MainControl { Param::eqOffset, "Drive", false },
                                    MainControl { Param::eqFreqOffset, "Offset" },
                                    MainControl { Param::eqGainOut, "Gain" }, MainControl { Param::wet, "Mix" } };

// Captions span y 14 to 26, just above the knobs, and the badges take the last 13 px. A strip 93
// px high leaves 93 - 26 - 13 = 54 px for a knob.
constexpr int titleHeight = 11, captionHeight = 12, knobTop = 26, badgeHeight = 13;

juce::String valueText (Param param, float value)
{
    if (param == Param::wet)
        return formatParamValueText (value);

    return param == Param::eqFreqOffset ? formatSigned (value, 2) + " st" : formatFixed (value, 2) + " dB";
}
} // namespace

EqMainControls::EqMainControls (Uses<const ShownParameters, PatchLayout> plugin)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      layout (plugin.get<const PatchLayout>())
{
    // The strip itself lets clicks through, while its knobs still take them.
    setInterceptsMouseClicks (false, true);

    for (const auto& control : mainControls)
    {
        auto* knob = mainKnobs.add (std::make_unique<BoundKnob> (shown));
        knob->setName (control.caption);
        // Built when asked for, so the title is that of the slot bound at that moment. It
        // dereferences getParam, so the knob must be bound by then.
        knob->getEntryLabel = [this, knob]
        { return layout.getModuleTitle (knob->getParam()->slot()) + ": " + knob->getName(); };
        addChildComponent (knob);
    }
}

void EqMainControls::rebindMainKnobs (int slot, bool easy)
{
    for (int i = 0; i < mainKnobs.size(); ++i)
    {
        const auto& control = mainControls[(size_t) i];
        const ParamRef param { slot, control.param };
        auto& knob = *mainKnobs[i];

        knob.setVisible (control.inEasyMode || ! easy);

        // The owner calls this at every refresh, so a knob that already has the right parameter is
        // left alone.
        if (! knob.isVisible())
            knob.unbind();
        else if (knob.getParam() != param)
            knob.bind (param);
    }

    // JUCE calls resized when the size changes, but here the number of visible knobs may have
    // changed within the same bounds.
    resized();
}

void EqMainControls::unbind()
{
    for (auto* knob : mainKnobs)
    {
        knob->unbind();
        knob->setVisible (false);
    }
}

std::vector<ModDropTarget> EqMainControls::getModDropTargets() const
{
    std::vector<ModDropTarget> targets;

    for (auto* knob : mainKnobs)
        if (const auto param = knob->getParam())
            targets.push_back ({ knob, modRowOf (param->param()) });

    return targets;
}

void EqMainControls::resized()
{
    // Divided by below only for a visible knob, so it is at least 1 there. Across 1028 px, four
    // knobs get 257 px each and the three of an Easy EQ 342.
    const auto numShown = (int) std::ranges::count_if (mainKnobs, &Component::isVisible);
    auto area = getLocalBounds().withTrimmedTop (knobTop).withTrimmedBottom (badgeHeight);

    for (auto* knob : mainKnobs)
        if (knob->isVisible())
            knob->setBounds (area.removeFromLeft (getWidth() / numShown));
}

void EqMainControls::paint (juce::Graphics& g)
{
    drawFittedText (g, "Main controls", getLocalBounds().removeFromTop (titleHeight), ThemeColours::textDim,
                    boldFont (9.5f));

    for (const auto* knob : mainKnobs)
    {
        if (const auto param = knob->getParam())
        {
            const auto cell = knob->getBounds();
            drawFittedText (g, knob->getName(), cell.withY (knobTop - captionHeight).withHeight (captionHeight),
                            ThemeColours::textDim, boldFont (9.0f));

            g.setFont (boldFont (9.5f));
            // The badge fills the strip that resized trimmed off below the knobs.
            drawValueBadge (g, cell.withY (cell.getBottom()).withHeight (badgeHeight),
                            valueText (param->param(), params.get (*param)), ThemeColours::accentViolet);
        }
    }
}

} // namespace Thudmesh
