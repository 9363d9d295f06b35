#pragma once

#include <string>
#include <string_view>

namespace host {

// The languages the app's screens speak, by their catalogue's name: "en" (the words as written,
// no catalogue), "fr", "es", "ru", "tr", "pt", "de", "zh_CN" (Simplified) and "zh_TW" (Traditional).
inline constexpr std::string_view INTERFACE_LANGUAGES[] = { "en", "fr", "es", "ru", "tr", "pt", "de", "zh_CN", "zh_TW" };

// The interface language for a device's language code or locale name ("fr-CA", "pt_BR",
// "zh-Hant-HK", "zh-Hans"), matched as locales usually are: by the language, and for Chinese by
// script or region (Traditional for Hant, TW, HK and MO; Simplified otherwise); English for any
// language without a catalogue. The share message still goes by the exact code.
std::string interfaceLanguage(std::string_view code);

// Makes the catalogue of `language` (one of INTERFACE_LANGUAGES) the one every later translated
// text comes from, and the language the application's default locale says; English removes the
// catalogue. Safe to call again, with the same or another language.
void useCatalogue(const std::string& language);
// The language whose catalogue is in use ("en" when none is).
std::string catalogueInUse();

}
