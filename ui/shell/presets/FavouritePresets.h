#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{

/** The names in favorites.txt. Every instance of the plug-in shares the file, so each change reads it afresh. */
class FavouritePresets
{
public:
    explicit FavouritePresets (juce::File);

    bool contains (const juce::String& name) const { return names.contains (name); }

    bool set (const juce::String& name, bool isFavourite);

    /** Replaces each name by what the function makes of it. */
    bool rename (const std::function<juce::String (const juce::String&)>& newNameOf);

private:
    void reload();
    bool saveFavourites (const juce::StringArray& newNames);

    juce::File favouritesFile;
    juce::StringArray names;
};

} // namespace Thudmesh
