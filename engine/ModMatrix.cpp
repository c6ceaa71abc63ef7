#include "engine/ModMatrix.h"

namespace Thudmesh
{

ModSourceSet ModMatrix::beginBlock() noexcept
{
    std::array<Relaxed<float>*, numModRows> previous {};
    std::ranges::transform (std::span (targets).first (numTargets), previous.begin(), &Target::offset);

    ModSourceSet inUse;
    numTargets = 0;

    for (int row = 0; row < numModRows; ++row)
    {
        const auto source = ModSource ((int) engine.read (modRowParam (Global::mod0Src, row)));
        const auto destModule = (int) engine.read (modRowParam (Global::mod0DestModule, row));

        if (source == ModSource::none || destModule == destModuleNone)
            continue;

        auto& target = targetOf (row, destModule);
        target.terms[target.numTerms++] = readTerm (row, source);
        inUse[(std::size_t) source] = true;
    }

    for (auto* offset : previous)
        if (offset != nullptr && find (offset) == nullptr)
            *offset = 0.0f;

    return inUse;
}

ModMatrix::Term ModMatrix::readTerm (int row, ModSource source) const noexcept
{
    const auto share = [this] (Global percent) { return engine.read (percent) / 100.0f; };
    auto depth = share (modRowParam (Global::mod0Amount, row)) * share (modRowParam (Global::mod0Mix, row));

    const auto lfo = std::ranges::find (lfoSources, source);
    const auto isLfo = lfo != lfoSources.end();

    if (isLfo)
        depth *= share (lfoParam (Global::lfo1Amount, (int) (lfo - lfoSources.begin())));

    const auto swingsBothWays = isLfo || source == ModSource::padX || source == ModSource::padY;

    if (swingsBothWays && ! engine.params->isOn (modRowParam (Global::mod0Bipolar, row)))
        return { source, 1.0f, 0.5f * depth };

    return { source, 0.0f, depth };
}

ModMatrix::Target& ModMatrix::targetOf (int row, int destModule) noexcept
{
    const auto isMaster = destModule == destModuleMaster;
    const auto slot = slotOfDestModule (destModule);
    const auto destination = (std::size_t) engine.read (modRowParam (Global::mod0DestParam, row));
    auto* offset = isMaster ? &display.masterModOffset : &display.modOffsets[(std::size_t) slot][destination];

    if (auto* known = find (offset))
        return *known;

    return targets[numTargets++] = { .offset = offset, .slot = isMaster ? 0 : maskOf (slot) };
}

ModMatrix::Target* ModMatrix::find (const Relaxed<float>* offset) noexcept
{
    const auto used = std::span (targets).first (numTargets);
    const auto found = std::ranges::find (used, offset, &Target::offset);
    return found != used.end() ? &*found : nullptr;
}

} // namespace Thudmesh
