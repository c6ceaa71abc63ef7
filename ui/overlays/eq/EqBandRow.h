#pragma once

#include "plugin/Uses.h"
#include "ui/common/BoundKnob.h"
#include "ui/common/EqShape.h"
#include "ui/common/SteadyComboBox.h"
#include "ui/overlays/ModDropTarget.h"

namespace Thudmesh
{

class PatchLayout;
class PatchOperations;

/** The header, knobs and choice boxes of one band in the EQ editor. */
class EqBandRow final : public juce::Component
{
public:
    /** What decides which controls there are and what they edit. */
    struct Binding
    {
        bool operator== (const Binding&) const = default;

        int slot;
        EqBandType type;
        bool easy;
        bool collapsed;
    };

    enum class Icon
    {
        collapse,
        bypass,
        remove
    };

    static constexpr int plainHeight = 128;

    EqBandRow (Uses<const ShownParameters, PatchLayout, PatchOperations>, int band);

    /** Without a binding the row hides and lets go of its parameters. Returns whether the binding was new. */
    bool bind (std::optional<Binding>);

    /** Brings the colours and read-outs up to date. */
    void showBand (const EqBandShape&, bool isSelected);

    int getIdealHeight() const noexcept;
    juce::Rectangle<int> getIconBounds (Icon) const;
    std::array<ModDropTarget, 3> getModDropTargets();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    /** Called after an icon of the header has acted. */
    std::function<void()> onEdited;

private:
    /** A box of the items of a choice parameter. */
    struct ChoiceBox final : SteadyComboBox
    {
        explicit ChoiceBox (Param);

        /** Null lets go. Changes no parameter. */
        void attachTo (juce::RangedAudioParameter*);

        std::optional<juce::ComboBoxParameterAttachment> attachment;
    };

    /** A parameter of this band, named by that of the first. */
    ParamRef ref (Param first) const noexcept { return { binding->slot, eqParam (first, band) }; }

    bool hasGainKnob() const noexcept;
    bool hasSecondKnobRow() const noexcept;
    const char* getQCaption() const noexcept;

    void bindKnob (BoundKnob&, Param first, bool shown, const char* caption);
    void bindBox (ChoiceBox&, Param first, bool shown);
    void offerBandTypes();

    void paintHeader (juce::Graphics&) const;
    void paintIcons (juce::Graphics&) const;
    void paintReadouts (juce::Graphics&) const;

    const ShownParameters& shown;
    const LiveParameters& params;
    PatchLayout& layout;
    PatchOperations& operations;
    const int band;
    std::optional<Binding> binding;
    EqBandShape shape;
    bool selected = false;

    BoundKnob freqKnob { shown }, gainKnob { shown }, qKnob { shown };
    BoundKnob lowGainKnob { shown }, highGainKnob { shown };
    ChoiceBox typeBox { Param::eqType1 }, slopeBox { Param::eqSlope1 }, resModeBox { Param::eqResMode1 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqBandRow)
};

} // namespace Thudmesh
