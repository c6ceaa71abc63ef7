#pragma once

#include "ui/common/SteadyComboBox.h"
#include "ui/shell/presets/PresetStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The PRESET section of the header. It shows the store's state and holds none of its own. */
class PresetControls final : public juce::Component
{
public:
    explicit PresetControls (PresetStore&);

    /** Refills both boxes from the store. */
    void refreshLists();

    void resized() override;

    std::function<void()> onPresetLoaded;
    std::function<void()> onBrowse;

private:
    void refreshBankList();
    void refreshPresetList();
    void updateFavouriteButton();

    void bankChosen();
    void presetChosen();
    void presetLoaded();
    void toggleFavourite();

    // A factory preset, or a current one without a file, such as "Init" of a new instance.
    bool isFixedPreset (const juce::String& name) const;

    void showPresetMenu();
    void handlePresetMenuResult (const juce::String& name, int result);
    void showRenamePresetDialog();
    void showSavePresetDialog();

    void showExportBankDialog();
    void exportBank (const juce::String& bank, const juce::File&);
    void importBank (const juce::File&);

    PresetStore& store;
    SteadyComboBox bankBox, presetBox;
    juce::TextButton favouriteButton, presetMenuButton { "..." };
    juce::TextButton previousButton { "<" }, nextButton { ">" };
    juce::TextButton saveAsButton { "Save As" }, browseButton { "Browse" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetControls)
};

} // namespace Thudmesh
