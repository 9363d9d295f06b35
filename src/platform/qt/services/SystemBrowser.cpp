#include "platform/qt/services/SystemBrowser.h"

#include <dlfcn.h>
#include <gio/gio.h>

#include <optional>

namespace qtplatform {

namespace {

// GIO is loaded when an address is first opened, not at start: it and what it pulls in (GObject,
// GModule, libmount, libblkid, libselinux, libffi) cost every start-up about a millisecond and a
// half, and nothing before a press needs them. GLib itself is Qt's already.
struct Gio {
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_app_info_get_default_for_uri_scheme) defaultForScheme = nullptr;
    decltype(&g_app_info_get_id) appId = nullptr;
    decltype(&g_app_info_launch_uris) launchUris = nullptr;
    decltype(&g_app_launch_context_unsetenv) unsetLaunchEnv = nullptr;
    decltype(&g_file_new_for_uri) fileForUri = nullptr;
    decltype(&g_file_query_default_handler) fileHandler = nullptr;
    decltype(&g_app_launch_context_setenv) setLaunchEnv = nullptr;
    decltype(&g_app_launch_context_get_type) launchContextType = nullptr;
    decltype(&g_type_register_static_simple) registerType = nullptr;
    decltype(&g_object_new) newObject = nullptr;

    // The library's functions, or null where it cannot be loaded (then nothing opens addresses).
    static const Gio* get()
    {
        // Loading runs once, on the first call, and its result is kept either way: after a failure
        // later calls get null without another try.
        static const std::optional<Gio> loaded = load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<Gio> load()
    {
        // Never closed: the programs it starts and its own threads may outlive any one call.
        void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Gio gio;
        const bool found = resolve(library, "g_object_unref", gio.objectUnref)
            && resolve(library, "g_app_info_get_default_for_uri_scheme", gio.defaultForScheme)
            && resolve(library, "g_app_info_get_id", gio.appId) && resolve(library, "g_app_info_launch_uris", gio.launchUris)
            && resolve(library, "g_app_launch_context_unsetenv", gio.unsetLaunchEnv)
            && resolve(library, "g_file_new_for_uri", gio.fileForUri)
            && resolve(library, "g_file_query_default_handler", gio.fileHandler)
            && resolve(library, "g_app_launch_context_setenv", gio.setLaunchEnv)
            && resolve(library, "g_app_launch_context_get_type", gio.launchContextType)
            && resolve(library, "g_type_register_static_simple", gio.registerType) && resolve(library, "g_object_new", gio.newObject);
        return found ? std::optional(gio) : std::nullopt;
    }

    template <typename Function>
    static bool resolve(void* library, const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(::dlsym(library, name));
        return function != nullptr;
    }
};

// A launch context that answers the launch's own id: GIO asks it for the id it hands a program
// started over the bus (a software centre is), where the environment does not go. One launch at a
// time, on the main thread.
std::string& launchId()
{
    static std::string id;
    return id;
}

char* answerLaunchId(GAppLaunchContext*, GAppInfo*, GList*)
{
    return launchId().empty() ? nullptr : g_strdup(launchId().c_str());
}

GAppLaunchContext* launchContextFor(const Gio& gio, const LaunchIds& launch)
{
    static const GType type = gio.registerType(gio.launchContextType(), "ScanboothLaunchContext", sizeof(GAppLaunchContextClass),
        [](gpointer klass, gpointer) { static_cast<GAppLaunchContextClass*>(klass)->get_startup_notify_id = answerLaunchId; },
        sizeof(GAppLaunchContext), nullptr, GTypeFlags(0));
    auto* context = static_cast<GAppLaunchContext*>(gio.newObject(type, nullptr));
    // GLib's launchers pass the compositor's token as the startup id too.
    launchId() = launch.activationToken.empty() ? launch.startupId : launch.activationToken;
    if (!launch.activationToken.empty())
        gio.setLaunchEnv(context, "XDG_ACTIVATION_TOKEN", launch.activationToken.c_str());
    if (!launchId().empty())
        gio.setLaunchEnv(context, "DESKTOP_STARTUP_ID", launchId().c_str());
    return context;
}

bool isStoreAddress(std::string_view address)
{
    // The match is case-sensitive and includes the colon, so "market:" matches but "Market:" and
    // "market" do not.
    return address.starts_with("market:") || address.starts_with("itms-apps:");
}

std::string schemeOf(const std::string& address)
{
    // GLib returns a newly allocated string, or null when the text has no valid scheme. Null
    // becomes an empty string here, and g_free accepts null, so one path serves both cases.
    // "mailto:a" gives "mailto".
    char* scheme = g_uri_parse_scheme(address.c_str());
    std::string value = scheme ? scheme : "";
    g_free(scheme);
    return value;
}

bool hasHandler(const std::string& scheme)
{
    const Gio* gio = Gio::get();
    // The handler comes back as a reference the caller owns, hence the unref below even though
    // only its existence matters.
    GAppInfo* handler = gio ? gio->defaultForScheme(scheme.c_str()) : nullptr;
    if (!handler)
        return false;
    gio->objectUnref(handler);
    return true;
}

}

bool openWithDefaultProgram(const std::string& address, std::string& why, const LaunchIds& launch)
{
    const Gio* gio = Gio::get();
    if (!gio) {
        why = "GIO cannot be loaded, so no program opens addresses here";
        return false;
    }
    const std::string scheme = schemeOf(address);
    GAppInfo* handler = nullptr;
    if (scheme == "file") {
        GFile* file = gio->fileForUri(address.c_str());
        handler = gio->fileHandler(file, nullptr, nullptr);
        gio->objectUnref(file);
    } else if (!scheme.empty()) {
        handler = gio->defaultForScheme(scheme.c_str());
    }
    if (!handler) {
        why = "no program opens " + (scheme == "file" ? std::string("this kind of file") : scheme + ": addresses");
        return false;
    }
    // The program opened is not the app: it gets neither the app's sound name nor its launch, but
    // a launch of its own.
    GAppLaunchContext* context = launchContextFor(*gio, launch);
    gio->unsetLaunchEnv(context, "PULSE_PROP_OVERRIDE");
    GList uris {};
    uris.data = const_cast<char*>(address.c_str());
    GError* error = nullptr;
    const bool launched = gio->launchUris(handler, &uris, context, &error);
    if (!launched) {
        const char* id = gio->appId(handler);
        why = std::string(id ? id : "the program") + " did not start: " + (error ? error->message : "no reason given");
        g_clear_error(&error);
    }
    gio->objectUnref(context);
    gio->objectUnref(handler);
    return launched;
}

SystemBrowser::SystemBrowser(std::string appId, std::string downloadLink, platform::DebugLog& log, platform::Trace& trace, LaunchIdsSource launch)
    : _appId(std::move(appId))
    , _downloadLink(std::move(downloadLink))
    , _log(log)
    , _trace(trace)
    , _launch(std::move(launch))
{
}

std::string SystemBrowser::destination(std::string_view address) const
{
    if (!isStoreAddress(address))
        return std::string(address);
    // The software centre is used only if something handles "appstream", looked up afresh at each
    // call, so a handler installed while the app runs can be picked up.
    return hasHandler("appstream") ? "appstream://" + _appId : _downloadLink;
}

void SystemBrowser::open(std::string_view address)
{
    const std::string target = destination(address);
    std::string why;
    if (openWithDefaultProgram(target, why, _launch ? _launch() : LaunchIds {})) {
        _trace.line("browser.opened " + target);
        return;
    }
    const bool noHandler = why.starts_with("no program");
    _log.write("browser: nothing opened " + target + ": " + why);
    _trace.line(std::string("browser.failed ") + (noHandler ? NO_HANDLER : LAUNCH_FAILED));
}

}
