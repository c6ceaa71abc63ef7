#pragma once

#include "model/ModuleType.h"
#include "model/ParameterStore.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{
/** Reaches every parameter of an instance by index, so that nothing is looked up by name after construction.
    Values are plain, not normalised. Any thread may read; the setters notify the host, and are edits.
*/
class LiveParameters
{
public:
    /** While one lives, what this thread sets is an edit of this program's own, which the undo history records. The
        host sets parameters by other roads, and its changes are none. The setters open one themselves.
    */
    class Edit
    {
    public:
        Edit() noexcept { ++depth; }
        ~Edit() { --depth; }

        static bool isOpen() noexcept { return depth > 0; }

    private:
        static inline thread_local int depth = 0;

        JUCE_DECLARE_NON_COPYABLE (Edit)
    };

    explicit LiveParameters (ParameterStore& parameterStore) : store (parameterStore) {}

    juce::RangedAudioParameter& object (ParamRef ref) const noexcept { return store.parameter (ref.index()); }

    /** The stored value, which the engine reads and the state saves. */
    const std::atomic<float>& raw (ParamRef ref) const noexcept { return store.value (ref.index()); }

    /** Changes the stored value without telling the object or the host. */
    void storeRaw (ParamRef ref, float value) const noexcept { store.store (ref.index(), value); }
    bool exchangeRaw (ParamRef ref, float& expected, float desired) const noexcept
    {
        return store.exchange (ref.index(), expected, desired);
    }

    float get (ParamRef ref) const noexcept { return store[ref.index()]; }

    /** Where it stands still, so does every value. */
    std::uint64_t changeCount() const noexcept { return store.changeCount(); }

    /** What `get` gives of a slot's kind, which the engine asks for every slot in each block after a change. */
    float kindOf (int slot) const noexcept { return store.kindOf (slot); }
    int getInt (ParamRef ref) const noexcept { return (int) get (ref); }
    bool isOn (ParamRef ref) const noexcept { return get (ref) > 0.5f; }

    template <typename Choice>
    Choice getChoice (ParamRef ref) const noexcept
    {
        return Choice (std::clamp (getInt (ref), 0, numChoices<Choice> - 1));
    }

    ModuleType moduleTypeOf (int slot) const noexcept;

    void set (ParamRef, float value) const;

    /** Like `set`, but takes exactly the value where a normalised one leads to it, as the framework rounds. A value
        saved and restored then reports to the host what it did before.
    */
    void restore (ParamRef, float value) const;

    template <typename Choice>
    void setChoice (ParamRef ref, Choice item) const
    {
        set (ref, (float) item);
    }

    void toggle (ParamRef ref) const { set (ref, isOn (ref) ? 0.0f : 1.0f); }
    void reset (ParamRef ref) const { set (ref, ref.defaultValue()); }

private:
    ParameterStore& store;
};
} // namespace Thudmesh
