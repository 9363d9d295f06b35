#include "host/options/Languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace host {

namespace {

std::vector<std::string> subtags(std::string_view code)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : code) {
        if (c == '-' || c == '_' || c == '.' || c == '@') {
            parts.push_back(part);
            part.clear();
            if (c == '.' || c == '@')
                break; // a charset or a modifier ends the name
        } else {
            part += char(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!part.empty() || parts.empty())
        parts.push_back(part);
    return parts;
}

}

std::string interfaceLanguage(std::string_view code)
{
    const std::vector<std::string> parts = subtags(code);
    const std::string& language = parts.front();
    if (language == "zh") {
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
                return "zh_TW";
        }
        return "zh_CN";
    }
    const bool known = std::find(std::begin(INTERFACE_LANGUAGES), std::end(INTERFACE_LANGUAGES), language) != std::end(INTERFACE_LANGUAGES);
    return known ? language : "en";
}

namespace {

std::unique_ptr<QTranslator> installed;
std::string installedLanguage = "en";

}

std::string catalogueInUse()
{
    return installedLanguage;
}

void useCatalogue(const std::string& language)
{
    // The application's locale is what the accessibility bridge tells a screen reader, which
    // picks its voice by it: German words in the English voice are barely understood.
    QLocale::setDefault(QLocale(QString::fromStdString(language)));
    if (language == installedLanguage)
        return;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    installedLanguage = "en";
    if (language == "en")
        return;
    auto catalogue = std::make_unique<QTranslator>();
    // Compiled into the program from translations/ (Qt's .ts, made into .qm by lrelease).
    if (!catalogue->load(QString::fromStdString(":/i18n/scanbooth_" + language + ".qm")))
        return;
    QCoreApplication::installTranslator(catalogue.get());
    installed = std::move(catalogue);
    installedLanguage = language;
}

}
