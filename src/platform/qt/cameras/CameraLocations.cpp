/*
 * Finds out where the cameras GStreamer knows of are mounted and pairs them with a list of camera
 * inputs by name. listCameraLocations gathers the video sources; distinctInputs and matchLocations
 * then walk the names, each source being claimed by at most one input, so cameras of the same name
 * are told apart by count and order. An absent stack means that nothing could be learnt, which
 * differs from an empty one. Apart from this, copyCameraBuffers sets up a process-wide hook that
 * adjusts PipeWire sources as they join a pipeline. Built without GStreamer, the listing is absent
 * and the hook does nothing.
 */
#include "platform/qt/cameras/CameraLocations.h"

#include <algorithm>

#ifdef SCANBOOTH_HAVE_GSTREAMER
#include <gst/gst.h>
#endif

namespace qtplatform {

std::optional<platform::CameraPosition> positionOfLocation(std::string_view location)
{
    if (location == "front")
        return platform::CameraPosition::Front;
    if (location == "back")
        return platform::CameraPosition::Back;
    if (location == "external")
        return platform::CameraPosition::Other;
    return std::nullopt;
}

// Returns indexes into names, in rising order. With names A, B, A and a stack of A and B, the last
// A and the B claim their sources, the first A finds none left, and the result is 1, 2. A name the
// stack lacks is dropped, so an empty stack keeps nothing, while an absent one keeps everything.
std::vector<size_t> distinctInputs(const std::vector<std::string>& names, const CameraStack& stack)
{
    std::vector<size_t> kept;
    if (!stack) {
        for (size_t index = 0; index < names.size(); ++index)
            kept.push_back(index);
        return kept;
    }
    // From the newest input back, each takes a source of its name while one is left.
    std::vector<bool> taken(stack->size(), false);
    for (size_t index = names.size(); index-- > 0;) {
        for (size_t i = 0; i < stack->size(); ++i) {
            if (!taken[i] && (*stack)[i].name == names[index]) {
                taken[i] = true;
                kept.push_back(index);
                break;
            }
        }
    }
    // The indexes were collected from the back, so they are put in the order of names again.
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// Gives one entry for each name, at the same index. Names claim sources from the front: two inputs
// called A against sources A at the front and A at the back get Front, then Back. An entry is
// empty when no source is left or when the source tells no known location.
std::vector<std::optional<platform::CameraPosition>> matchLocations(const std::vector<std::string>& names,
    const CameraStack& stack)
{
    const std::vector<CameraLocation> none;
    // An absent stack is read as an empty list, so each name gets an empty position.
    const std::vector<CameraLocation>& locations = stack ? *stack : none;
    std::vector<bool> taken(locations.size(), false);
    std::vector<std::optional<platform::CameraPosition>> positions;
    positions.reserve(names.size());
    for (const std::string& name : names) {
        std::optional<platform::CameraPosition> position;
        for (size_t i = 0; i < locations.size(); ++i) {
            if (!taken[i] && locations[i].name == name) {
                taken[i] = true;
                position = locations[i].position;
                break;
            }
        }
        positions.push_back(position);
    }
    return positions;
}

#ifdef SCANBOOTH_HAVE_GSTREAMER

namespace {

    CameraLocation locationOf(GstDevice* device)
    {
        CameraLocation camera;
        if (gchar* name = gst_device_get_display_name(device)) {
            camera.name = name;
            g_free(name);
        }
        // The structure is the caller's to free, but the location string belongs to it, so it is
        // read before the structure is freed.
        if (GstStructure* properties = gst_device_get_properties(device)) {
            if (const gchar* location = gst_structure_get_string(properties, "api.libcamera.location"))
                camera.position = positionOfLocation(location);
            gst_structure_free(properties);
        }
        return camera;
    }

}

// The providers are asked for their devices directly, not through a device monitor of our own:
// starting and stopping one beside Qt's would make a provider drop its devices and list them
// anew, and Qt would then see every camera twice.
CameraStack listCameraLocations()
{
    std::vector<CameraLocation> found;
    // Safe to repeat when GStreamer is already initialised. Failure gives an absent stack, so that
    // distinctInputs does not take it for a machine without cameras and drop the inputs.
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return std::nullopt;
    GList* factories = gst_device_provider_factory_list_get_device_providers(GST_RANK_MARGINAL);
    for (GList* item = factories; item; item = item->next) {
        GstDeviceProvider* provider = gst_device_provider_factory_get(GST_DEVICE_PROVIDER_FACTORY(item->data));
        if (!provider)
            continue;
        GList* devices = gst_device_provider_get_devices(provider);
        for (GList* entry = devices; entry; entry = entry->next) {
            GstDevice* device = GST_DEVICE(entry->data);
            // Both classes must be present, which leaves out microphones and video outputs.
            if (gst_device_has_classes(device, "Video/Source"))
                found.push_back(locationOf(device));
        }
        // Frees the list along with its references to the devices; found holds copies of the names
        // and positions, so nothing in it depends on them.
        g_list_free_full(devices, gst_object_unref);
        gst_object_unref(provider);
    }
    gst_plugin_feature_list_free(factories);
    return found;
}

namespace {

    // Emission hook on every bin's "element-added": a PipeWire source joins the camera pipeline
    // Qt builds, and is told to copy each buffer out of PipeWire's pool.
    gboolean copyPipeWireBuffers(GSignalInvocationHint*, guint count, const GValue* params, gpointer)
    {
        // The first parameter is the bin that emitted the signal, the second the element added to
        // it. Returning TRUE keeps the hook installed; FALSE would remove it after this one
        // element.
        if (count < 2 || !G_VALUE_HOLDS_OBJECT(&params[1]))
            return TRUE;
        GObject* child = static_cast<GObject*>(g_value_get_object(&params[1]));
        if (!child || !GST_IS_ELEMENT(child))
            return TRUE;
        // An element not made by a factory has none. The property is looked up first because
        // setting one the element does not have would log a warning.
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(child));
        if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "pipewiresrc") == 0
            && g_object_class_find_property(G_OBJECT_GET_CLASS(child), "always-copy"))
            g_object_set(child, "always-copy", TRUE, nullptr);
        return TRUE;
    }

}

void copyCameraBuffers()
{
    static bool installed = false;
    // A failed initialisation is not remembered, so a later call tries again; after a success,
    // further calls would only add a second hook.
    if (installed || !gst_init_check(nullptr, nullptr, nullptr))
        return;
    installed = true;
    // Signals are registered when their class is first set up, so the class is referenced before
    // the lookup, which could otherwise find nothing. Elements added before the hook is in place
    // are not touched.
    gpointer bins = g_type_class_ref(GST_TYPE_BIN);
    const guint signal = g_signal_lookup("element-added", GST_TYPE_BIN);
    if (signal != 0)
        g_signal_add_emission_hook(signal, 0, copyPipeWireBuffers, nullptr, nullptr);
    g_type_class_unref(bins);
}

#else

CameraStack listCameraLocations()
{
    return std::nullopt;
}

void copyCameraBuffers() { }

#endif

}
