/*
 * Lays out card views for chosen nodes in a grid and feeds them from the processor, so that cards
 * can be tested and drawn alone. The constructor makes one view per node and fixes the size of the
 * stage. After that refresh() reads a new snapshot of the patch and passes each view its bounds
 * and state, so a test that changes the processor calls it before looking at a card.
 */
#pragma once

#include "plugin/ThudmeshAudioProcessor.h"
#include "tests/support/Window.h"
#include "ui/canvas/PatchSnapshot.h"
#include "ui/canvas/cards/CardView.h"
#include "ui/common/BoundKnob.h"
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{

/** Shows cards in a grid, with no canvas around them. */
class CardStage final : public juce::Component
{
public:
    CardStage (ThudmeshAudioProcessor& processorToShow, const std::vector<int>& nodes, int columns = 1)
        : processor (processorToShow), numColumns (columns)
    {
        setLookAndFeel (&lookAndFeel);
        setOpaque (true);

        // The vector may move its entries as it grows, but the views are held by pointer and stay
        // where they are, so the children added here remain valid.
        for (const int node : nodes)
            addAndMakeVisible (*cards.emplace_back (node, std::make_unique<CardView> (processor, node)).view);

        // Rounds up, so a last row that is not full still gets its height: 5 nodes in 2 columns
        // take 3 rows.
        const int numRows = ((int) nodes.size() + numColumns - 1) / numColumns;
        setSize (gap + numColumns * columnPitch, gap + numRows * rowPitch);
        refresh();
    }

    // The member lookAndFeel is destroyed before the Component base, which must not point to it by
    // then.
    ~CardStage() override { setLookAndFeel (nullptr); }

    /** One frame of the canvas's timer. */
    void refresh()
    {
        const PatchSnapshot patch (processor, mainLevel);

        for (int i = 0; auto& [node, view, state] : cards)
        {
            // With 2 columns, the card at index 3 goes to column 1 of row 1, both counted from 0.
            const juce::Point corner (gap + i % numColumns * columnPitch, gap + i / numColumns * rowPitch);
            ++i;

            state.title = isSlot (node) ? getCardTitle (processor, node, mainLevel) : juce::String();
            state.collapsed = patch[node].collapsed;
            state.locked = patch[node].locked;
            view->setCardBounds (patch[node].bounds.withPosition (corner));
            view->refresh (state, patch.cables);
        }
    }

    CardView& card (size_t index = 0) { return *cards[index].view; }
    // A title, collapsed or locked flag set through this reference lasts until the next refresh().
    CardState& state (size_t index = 0) { return cards[index].state; }
    std::vector<BoundKnob*> knobs (size_t index = 0) { return findAll<BoundKnob> (card (index)); }

    /** A point of the first card. */
    Spot spot (int x, int y) const { return { *this, gap + x, gap + y }; }

    /** The first card after a frame, without its surroundings. */
    juce::Image picture()
    {
        refresh();
        return createComponentSnapshot (card().getCardBounds());
    }

    void paint (juce::Graphics& g) override { g.fillAll (ThemeColours::background); }

private:
    static constexpr int gap = CardGeometry::cardGap;
    static constexpr int columnPitch = CardGeometry::columnPitch, rowPitch = CardGeometry::outputHeight + gap;

    struct Card
    {
        Card (int nodeToShow, std::unique_ptr<CardView> cardView) : node (nodeToShow), view (std::move (cardView)) {}

        int node;
        std::unique_ptr<CardView> view;
        CardState state;
    };

    ThudmeshAudioProcessor& processor;
    const int numColumns;
    // Declared before the cards, so that it outlives the views that draw with it.
    ThudmeshLookAndFeel lookAndFeel;
    std::vector<Card> cards;
};

} // namespace Thudmesh
