#pragma once

#include "plugin/Uses.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

class PinBoard;
class UndoHistory;

/** Lists the pinned snapshots and the newest undo steps. A click on either goes there. */
class HistoryPanel : public juce::Component, private juce::Timer
{
public:
    struct Row
    {
        enum class Kind
        {
            label,
            pin,
            divider,
            step
        };

        Kind kind;
        int index; // of the pin or the step
        juce::Range<int> y;
    };

    explicit HistoryPanel (Uses<UndoHistory, PinBoard>);

    /** The preferred height may have changed. */
    std::function<void()> onChanged;

    int getPreferredHeight() const;
    std::vector<Row> buildRows() const;

    void timerCallback() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent& e) override { setHoverY (e.y); }
    void mouseExit (const juce::MouseEvent&) override { setHoverY (-1); }
    void mouseDown (const juce::MouseEvent&) override;

private:
    struct Content
    {
        bool operator== (const Content&) const = default;

        juce::StringArray pins, steps;
        int position = 0; // the number of steps that are done
    };

    void refresh();
    void setHoverY (int y);
    std::optional<Row> rowAt (int y) const;
    void showPinMenu (int pin);
    void showPinDialog (std::optional<int> pinToRename);

    void paintHeader (juce::Graphics&) const;
    void paintRow (juce::Graphics&, const Row&) const;
    void paintStep (juce::Graphics&, int step, juce::Rectangle<int> area) const;

    UndoHistory& history;
    PinBoard& pins;
    Content content;
    int hoverY = -1;
    bool collapsed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HistoryPanel)
};

} // namespace Thudmesh
