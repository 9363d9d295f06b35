#pragma once

#include <string_view>

namespace share {

// The share message for a device language code, compared whole and exactly ("en-GB" and "zh" are
// not in the table and get English).
std::string_view shareMessage(std::string_view languageCode);

}
