/*
 * Picks the share message by scanning a fixed table of language codes in order, falling back to
 * English.
 */
#include "share/ShareMessages.h"

#include <array>
#include <utility>

namespace share {

namespace {

constexpr std::string_view ENGLISH = "Hey! Check this great app out. You can download it by this link:";
// Both Chinese rows carry the same traditional text; the stop in the middle is U+3002 and the last
// mark the full-width colon U+FF1A.
constexpr std::string_view CHINESE = "嘿!檢查這個有趣的應用程序。您可以通過以下鏈接下載：";

// The size is fixed at nine: a tenth row would not compile, while a missing one would leave an
// empty code paired with an empty message, which an empty `languageCode` would match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> MESSAGES = { {
    { "en", ENGLISH },
    { "fr", "Hey! Cochez cette application intéressante. Vous pouvez le télécharger en ce lien:" },
    { "es", "¡Oye! Compruebe esta aplicación interesante. Puede descargarlo en este enlace:" },
    { "ru", "Привет! Интересное приложение! Можешь скачать его по ссылке:" },
    { "tr", "Hey! Bu ilginç uygulama edin. Bu link ile indirebilirsiniz:" },
    { "pt", "Ei! Confira este app interessante. Você pode baixá-lo por este link:" },
    { "de", "Hallo! Überprüfen Sie dieses interessante App. Sie können es mit diesem Link heruntergeladen werden:" },
    { "zh-CN", CHINESE },
    { "zh-TW", CHINESE },
} };

}

std::string_view shareMessage(std::string_view languageCode)
{
    for (const auto& [code, message] : MESSAGES) {
        if (code == languageCode)
            return message;
    }
    // An empty code ends here too. The views point at string literals, so the result stays valid
    // for the whole run.
    return ENGLISH;
}

}
