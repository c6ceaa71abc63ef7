/*
 * Runs installed LV2 plug-ins one after another on a stereo buffer, or stands in for them with an
 * empty chain when lilv is not built in. PeerChain makes one Instance for each setting; an
 * Instance finds its plug-in, starts it, connects its ports and sets its controls, and reports a
 * failure by filling the chain's whyNot. The chain stops building at the first such message. While
 * processing, each Instance renders into buffers of its own and copies the result back over the
 * channels, which are then the input of the next. One lilv world and one table of URI numbers
 * serve all instances.
 */
#include "benchmarks/Lv2Peers.h"

#include <cmath>
#include <cstring>

#if THUDMESH_HAS_LILV
#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>
#include <lv2/parameters/parameters.h>
#include <lv2/urid/urid.h>
#include <lv2/worker/worker.h>

#include <array>
#include <map>
#include <mutex>

namespace Thudmesh
{
namespace
{
/** The installed plug-ins, found once: reading their descriptions takes a while. */
LilvWorld* world()
{
    // The initialiser runs on the first call only. The world is never freed, so plug-in and port
    // pointers taken from it stay valid until the process ends.
    static LilvWorld* const loaded = []
    {
        auto* created = lilv_world_new();
        lilv_world_load_all (created);
        return created;
    }();
    return loaded;
}

/** One number for each URI, for all the plug-ins. */
class Urids
{
public:
    static LV2_URID of (const char* uri) { return map (nullptr, uri); }
    static LV2_URID_Map* mapFeature() { return &get().feature; }

private:
    static Urids& get()
    {
        static Urids urids;
        return urids;
    }

    // Numbers start at 1, because LV2 keeps 0 for a URI that could not be mapped. The first URI
    // gets 0 + 1 = 1, the next new one 2, and a URI already in the table keeps its number, since
    // try_emplace leaves it alone. The handle is ignored, as there is just one table; the lock
    // lets plug-ins ask from other threads.
    static LV2_URID map (LV2_URID_Map_Handle, const char* uri)
    {
        auto& self = get();
        const std::scoped_lock lock (self.mutex);
        return self.ids.try_emplace (uri, (LV2_URID) self.ids.size() + 1).first->second;
    }

    LV2_URID_Map feature { this, map };
    std::mutex mutex;
    std::map<std::string, LV2_URID> ids;
};

// Owns a URI node for the length of a scope and converts to the plain pointer that lilv's
// functions take.
struct Node
{
    explicit Node (const char* uri) : node (lilv_new_uri (world(), uri)) {}
    ~Node() { lilv_node_free (node); }
    operator const LilvNode*() const noexcept { return node; }
    LilvNode* node;
};

// In bytes, with the atom's own header included.
constexpr std::size_t atomCapacity = 8192;
} // namespace

// One running plug-in with all the memory its ports and features point into. The plug-in keeps
// those addresses, and `schedule` holds `this`, so an Instance must stay where it was built; the
// chain holds it by unique_ptr for that.
struct PeerChain::Instance
{
    // The steps depend on each other: ports need an instance, settings need the defaults in place,
    // and activation comes last. A return on failure leaves whyNot filled.
    Instance (const PeerSetting& setting, double sampleRate, int maxBlockSize, std::string& whyNot)
        : maxBlock (maxBlockSize), rate ((float) sampleRate)
    {
        const Node uri (setting.uri.c_str());
        plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world()), uri);

        if (plugin == nullptr)
        {
            whyNot = setting.uri + " is not installed";
            return;
        }

        instance = lilv_plugin_instantiate (plugin, sampleRate, features());

        if (instance == nullptr)
        {
            whyNot = setting.uri + " would not start";
            return;
        }

        // Null for a plug-in without a worker; scheduleWork checks for that.
        worker = static_cast<const LV2_Worker_Interface*> (
            lilv_instance_get_extension_data (instance, LV2_WORKER__interface));
        // Comes before the settings, because it fills every control with its default and would
        // overwrite them.
        connectPorts();

        for (const auto& [symbol, value] : setting.controls)
        {
            // The node is needed only for the lookup; the port found belongs to the plug-in, not
            // to the node.
            auto* symbolNode = lilv_new_string (world(), symbol.c_str());
            const auto* port = lilv_plugin_get_port_by_symbol (plugin, symbolNode);
            lilv_node_free (symbolNode);

            if (port == nullptr)
            {
                whyNot = setting.uri + " has no port " + symbol;
                return;
            }

            // The port is already connected to this cell, so storing the value is enough.
            controls[lilv_port_get_index (plugin, port)] = value;
        }

        // connectPorts has sorted the audio ports by now; process uses the first two in each
        // direction.
        if (audioIn.size() < 2 || audioOut.size() < 2)
        {
            whyNot = setting.uri + " is not stereo";
            return;
        }

        lilv_instance_activate (instance);
    }

    ~Instance()
    {
        if (instance != nullptr)
        {
            lilv_instance_deactivate (instance);
            lilv_instance_free (instance);
        }
    }

    // Builds the null-terminated list that instantiation takes. Everything it points to is a
    // member, so it outlives the call. Each vector is filled completely before addresses into it
    // are taken, as growing it later would move its elements. It appends to featurePointers, so it
    // is called once for an instance.
    const LV2_Feature* const* features()
    {
        const auto intType = Urids::of (LV2_ATOM__Int), floatType = Urids::of (LV2_ATOM__Float);
        const auto option = [] (LV2_URID key, LV2_URID type, uint32_t size, const void* value)
        { return LV2_Options_Option { LV2_OPTIONS_INSTANCE, 0, key, size, type, value }; };

        // The options hold pointers to maxBlock, minBlock and rate, not values, so those members
        // must be set first. The zeroed entry at the end marks the end of the list.
        options = { option (Urids::of (LV2_BUF_SIZE__maxBlockLength), intType, sizeof (int), &maxBlock),
                    option (Urids::of (LV2_BUF_SIZE__minBlockLength), intType, sizeof (int), &minBlock),
                    option (Urids::of (LV2_BUF_SIZE__nominalBlockLength), intType, sizeof (int), &maxBlock),
                    option (Urids::of (LV2_PARAMETERS__sampleRate), floatType, sizeof (float), &rate),
                    LV2_Options_Option {} };

        // The bounded block length has no data: its presence is a promise that blocks keep within
        // the minimum and maximum given in the options.
        featureList = { { LV2_URID__map, Urids::mapFeature() },
                        { LV2_OPTIONS__options, options.data() },
                        { LV2_WORKER__schedule, &schedule },
                        { LV2_BUF_SIZE__boundedBlockLength, nullptr } };

        for (auto& feature : featureList)
            featurePointers.push_back (&feature);

        featurePointers.push_back (nullptr);
        return featurePointers.data();
    }

    // Gives each port memory according to its kind. Audio ports are only listed here, because
    // process connects them afresh for each block.
    void connectPorts()
    {
        const Node input (LV2_CORE__InputPort), audio (LV2_CORE__AudioPort), control (LV2_CORE__ControlPort),
            atom (LV2_ATOM__AtomPort);
        const auto numPorts = lilv_plugin_get_num_ports (plugin);
        std::vector<float> defaults (numPorts);
        lilv_plugin_get_port_ranges_float (plugin, nullptr, nullptr, defaults.data());
        // Sized before the loop, since the plug-in is handed addresses of the elements and a later
        // resize could move them.
        controls.assign (numPorts, 0);
        atoms.resize (numPorts);
        others.resize (numPorts);

        for (uint32_t index = 0; index < numPorts; ++index)
        {
            const auto* port = lilv_plugin_get_port_by_index (plugin, index);
            const bool isInput = lilv_port_is_a (plugin, port, input);

            if (lilv_port_is_a (plugin, port, audio))
            {
                (isInput ? audioIn : audioOut).push_back (index);
            }
            else if (lilv_port_is_a (plugin, port, control))
            {
                // lilv gives NaN for a port without a default. Output controls get a cell too, for
                // the plug-in to write to.
                controls[index] = std::isnan (defaults[index]) ? 0 : defaults[index];
                lilv_instance_connect_port (instance, index, &controls[index]);
            }
            else if (lilv_port_is_a (plugin, port, atom))
            {
                // Rounded up to whole atoms: with 8-byte headers, 8192 / 8 + 1 = 1025 of them, a
                // little over the capacity.
                atoms[index].resize (atomCapacity / sizeof (LV2_Atom) + 1);
                (isInput ? emptyAtomInputs : atomOutputs).push_back (index);
                lilv_instance_connect_port (instance, index, atoms[index].data());
            }
            else
            {
                others[index].resize ((std::size_t) maxBlock); // CV, which no job here feeds
                lilv_instance_connect_port (instance, index, others[index].data());
            }
        }

        for (auto& channel : out)
            channel.resize ((std::size_t) maxBlock);
    }

    // numFrames must not exceed the maxBlockSize of the constructor, which is the length of `out`.
    void process (float* const* channels, int numFrames)
    {
        const auto sequence = Urids::of (LV2_ATOM__Sequence), chunk = Urids::of (LV2_ATOM__Chunk);

        // A sequence whose size covers just its body holds no events, so the plug-in sees empty
        // input.
        for (const auto index : emptyAtomInputs)
        {
            auto* head = reinterpret_cast<LV2_Atom_Sequence*> (atoms[index].data());
            *head = { { sizeof (LV2_Atom_Sequence_Body), sequence }, { 0, 0 } };
        }

        // Before a run, the header of an output atom tells the plug-in how much room follows it:
        // 8192 - 8 = 8184 bytes. The plug-in writes its own header over this, so it is set again
        // for each block.
        for (const auto index : atomOutputs)
            *atoms[index].data() = { (uint32_t) (atomCapacity - sizeof (LV2_Atom)), chunk };

        // Input and output are kept apart, so a plug-in that cannot work in place still gets its
        // input unharmed.
        for (std::size_t channel = 0; channel < 2; ++channel)
        {
            lilv_instance_connect_port (instance, audioIn[channel], channels[channel]);
            lilv_instance_connect_port (instance, audioOut[channel], out[channel].data());
        }

        lilv_instance_run (instance, (uint32_t) numFrames);

        for (std::size_t channel = 0; channel < 2; ++channel)
            std::memcpy (channels[channel], out[channel].data(), sizeof (float) * (std::size_t) numFrames);
    }

    // The plug-ins here schedule work only as they start, or not at all: done at once, answered at once.
    static LV2_Worker_Status scheduleWork (LV2_Worker_Schedule_Handle handle, uint32_t size, const void* data)
    {
        // A request made while the plug-in is still being instantiated is refused, because
        // `worker` is fetched only afterwards.
        auto* self = static_cast<Instance*> (handle);

        if (self->worker == nullptr || self->worker->work == nullptr)
            return LV2_WORKER_ERR_UNKNOWN;

        return self->worker->work (lilv_instance_get_handle (self->instance), respond, self, size, data);
    }

    // Reached only from within scheduleWork, which has already checked `worker`. A plug-in without
    // a response handler needs no answer, and that counts as success.
    static LV2_Worker_Status respond (LV2_Worker_Respond_Handle handle, uint32_t size, const void* data)
    {
        auto* self = static_cast<Instance*> (handle);

        if (self->worker->work_response == nullptr)
            return LV2_WORKER_SUCCESS;

        return self->worker->work_response (lilv_instance_get_handle (self->instance), size, data);
    }

    const LilvPlugin* plugin = nullptr;
    LilvInstance* instance = nullptr;
    const LV2_Worker_Interface* worker = nullptr;
    int maxBlock, minBlock = 1;
    float rate;

    LV2_Worker_Schedule schedule { this, scheduleWork };
    std::vector<LV2_Options_Option> options;
    std::vector<LV2_Feature> featureList;
    std::vector<const LV2_Feature*> featurePointers;

    std::vector<float> controls;
    // Like controls and others, indexed by port number; ports of another kind leave their entry
    // empty.
    std::vector<std::vector<LV2_Atom>> atoms;
    std::vector<std::vector<float>> others;
    std::vector<uint32_t> audioIn, audioOut, emptyAtomInputs, atomOutputs;
    std::array<std::vector<float>, 2> out;
};

// Stops at the first plug-in that fails, so whyNot names that one. isReady() has to be true before
// process is called.
PeerChain::PeerChain (const std::vector<PeerSetting>& settings, double sampleRate, int maxBlockSize)
{
    for (const auto& setting : settings)
    {
        instances.push_back (std::make_unique<Instance> (setting, sampleRate, maxBlockSize, whyNot));

        if (! whyNot.empty())
            return;
    }
}

// Defined here, where Instance is a complete type, as the unique_ptrs need for deleting it.
PeerChain::~PeerChain() = default;

// Runs in the order of the settings, each plug-in on the output of the one before.
void PeerChain::process (float* const* channels, int numFrames)
{
    for (auto& instance : instances)
        instance->process (channels, numFrames);
}
} // namespace Thudmesh

#else

namespace Thudmesh
{
struct PeerChain::Instance
{};

// The message makes isReady() false, so a caller can tell this chain from one that has plug-ins.
PeerChain::PeerChain (const std::vector<PeerSetting>&, double, int)
    : whyNot ("the benchmarks were built without lilv: scripts/setup installs liblilv-dev")
{}

PeerChain::~PeerChain() = default;

void PeerChain::process (float* const*, int) {}
} // namespace Thudmesh
#endif
