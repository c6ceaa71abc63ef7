/*
 * Sets the crush bits and reads the badge, which rounds to whole numbers: 24.4 shows 24, while
 * 24.6 rounds past 24 and shows --.
 */
#include "tests/ui/overlays/OverlayRig.h"
#include "ui/overlays/BitcrusherEditorOverlay.h"

namespace Thudmesh
{
TEST (BitcrusherEditor, ResolutionReadsAsWholeBitsOrOff)
{
    OverlayRig<BitcrusherEditorOverlay> rig;
    rig.overlay.open (rig.slot);

    for (const auto& [bits, text] : { std::pair { 8.0f, "8" }, { 12.4f, "12" }, { 24.4f, "24" }, { 24.6f, "--" } })
    {
        rig.set (Param::utilCrushBits, bits);
        EXPECT_EQ (rig.overlay.getBadgeText (Param::utilCrushBits), text);
    }
}
} // namespace Thudmesh
