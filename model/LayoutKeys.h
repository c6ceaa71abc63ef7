#pragma once

#include "model/Limits.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace Thudmesh
{
/** A family of LAYOUT keys: a name followed by a number. The identifiers are made once. */
class IndexedKey
{
public:
    explicit IndexedKey (const char* name, int count = numSlots);

    const juce::Identifier& operator[] (int index) const noexcept { return keys[(size_t) index]; }
    int size() const noexcept { return (int) keys.size(); }

    std::optional<int> indexOf (const juce::Identifier& key) const noexcept;

private:
    std::vector<juce::Identifier> keys;
};

/** Everything about a patch that is not a parameter is a property of the LAYOUT tree under one of these keys. */
namespace LayoutKeys
{
inline const IndexedKey x { "x" }, y { "y" }, collapsed { "collapsed" }, locked { "locked" };
inline const IndexedKey groupId { "groupId" }, groupOutSlot { "groupOutSlot" }, groupName { "groupName" };
inline const IndexedKey moduleName { "moduleName" }, samplePath { "samplePath" }, sampleName { "sampleName" };
inline const IndexedKey macroName { "macroName", numMacros }, padAxisName { "padAxisName", numPadAxes };

inline const juce::Identifier audioInX { "audioInX" }, audioInY { "audioInY" };
inline const juce::Identifier outputX { "outputX" }, outputY { "outputY" }, outputCollapsed { "outputCollapsed" };

inline const juce::Identifier editorWidth { "editorWidth" }, editorHeight { "editorHeight" }, uiScale { "uiScale" };
inline const juce::Identifier paletteCollapsed { "paletteCollapsed" };
inline const juce::Identifier rightPanelCollapsed { "rightPanelCollapsed" };
inline const juce::Identifier modPanelCollapsed { "modPanelCollapsed" };
inline const juce::Identifier favoriteModules { "favoriteModules" }, recentModules { "recentModules" };
inline const juce::Identifier collapsedPaletteCategories { "collapsedPaletteCategories" };
inline const juce::Identifier projectNotes { "projectNotes" };

/** The band is counted from 0. */
const juce::Identifier& eqBandCollapsed (int slot, int band);
} // namespace LayoutKeys
} // namespace Thudmesh
