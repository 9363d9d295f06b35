#include "platform/qt/services/SystemBrowser.h"

#include <gio/gio.h>

namespace qtplatform {

namespace {

bool isStoreAddress(std::string_view address)
{
    return address.starts_with("market:") || address.starts_with("itms-apps:");
}

std::string schemeOf(const std::string& address)
{
    char* scheme = g_uri_parse_scheme(address.c_str());
    std::string value = scheme ? scheme : "";
    g_free(scheme);
    return value;
}

bool hasHandler(const std::string& scheme)
{
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (!handler)
        return false;
    g_object_unref(handler);
    return true;
}

}

bool openWithDefaultProgram(const std::string& address, std::string& why)
{
    const std::string scheme = schemeOf(address);
    GAppInfo* handler = nullptr;
    if (scheme == "file") {
        GFile* file = g_file_new_for_uri(address.c_str());
        handler = g_file_query_default_handler(file, nullptr, nullptr);
        g_object_unref(file);
    } else if (!scheme.empty()) {
        handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    }
    if (!handler) {
        why = "no program opens " + (scheme == "file" ? std::string("this kind of file") : scheme + ": addresses");
        return false;
    }
    // The program opened is not the app: it gets neither the app's sound name nor its launch.
    GAppLaunchContext* context = g_app_launch_context_new();
    g_app_launch_context_unsetenv(context, "PULSE_PROP_OVERRIDE");
    GList uris {};
    uris.data = const_cast<char*>(address.c_str());
    GError* error = nullptr;
    const bool launched = g_app_info_launch_uris(handler, &uris, context, &error);
    if (!launched) {
        why = std::string(g_app_info_get_id(handler) ? g_app_info_get_id(handler) : "the program") + " did not start: "
            + (error ? error->message : "no reason given");
        g_clear_error(&error);
    }
    g_object_unref(context);
    g_object_unref(handler);
    return launched;
}

SystemBrowser::SystemBrowser(std::string appId, std::string downloadLink, platform::DebugLog& log, platform::Trace& trace)
    : _appId(std::move(appId))
    , _downloadLink(std::move(downloadLink))
    , _log(log)
    , _trace(trace)
{
}

std::string SystemBrowser::destination(std::string_view address) const
{
    if (!isStoreAddress(address))
        return std::string(address);
    return hasHandler("appstream") ? "appstream://" + _appId : _downloadLink;
}

void SystemBrowser::open(std::string_view address)
{
    const std::string target = destination(address);
    std::string why;
    if (openWithDefaultProgram(target, why)) {
        _trace.line("browser.opened " + target);
        return;
    }
    const bool noHandler = why.starts_with("no program");
    _log.write("browser: nothing opened " + target + ": " + why);
    _trace.line(std::string("browser.failed ") + (noHandler ? NO_HANDLER : LAUNCH_FAILED));
}

}
