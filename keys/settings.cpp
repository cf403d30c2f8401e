// The window's settings kept in the state file beside the machine's own keys.
#include <algorithm>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modFile.h"
#include "modString.h"

namespace orvane {

namespace {

template <typename List>
auto Find(List& settings, const std::string& strKey) {
    return std::find_if(settings.begin(), settings.end(),
                        [&strKey](const auto& setting) { return setting.strKey == strKey; });
}

}  // namespace

void clsKeys::DeclareSetting(const std::string& strKey, const std::string& strDefault) {
    const auto found = Find(settings, strKey);
    if (found != settings.end()) {
        found->strDefault = found->strValue = strDefault;
    } else {
        settings.push_back({strKey, strDefault, strDefault});
    }
}

const std::string& clsKeys::setting(const std::string& strKey) const {
    static const std::string strNone;
    const auto found = Find(settings, strKey);
    return found != settings.end() ? found->strValue : strNone;
}

void clsKeys::setting(const std::string& strKey, const std::string& strValue) {
    const auto found = Find(settings, strKey);
    if (found != settings.end()) found->strValue = strValue;
}

void clsKeys::ReadSettings(const clsIniFile& document) {
    keptKeys.clear();
    // Only from a file that the machine read too: a missing or foreign one leaves them alone.
    if (!IsOwnFile(document)) return;
    for (Setting& item : settings)
        item.strValue = document.read("Machine", item.strKey, item.strDefault);
    for (auto& entry : document.entries("Machine")) {
        if (!Owned(entry.first)) keptKeys.push_back(std::move(entry));
    }
}

// The keys this program writes, or leaves out on purpose (a setting at its default, the
// trace option while off).
bool clsKeys::Owned(const std::string& strKey) const {
    return IsMachineKey(strKey) || StrEqualNoCase(strKey, TraceKey) ||
           std::any_of(settings.begin(), settings.end(), [&strKey](const Setting& item) {
               return StrEqualNoCase(item.strKey, strKey);
           });
}

clsOrvane::FileKeys clsKeys::ChangedSettings() const {
    clsOrvane::FileKeys changed;
    for (const Setting& item : settings) {
        if (item.strValue != item.strDefault) changed.emplace_back(item.strKey, item.strValue);
    }
    // After them, unchanged, the keys of others.
    changed.insert(changed.end(), keptKeys.begin(), keptKeys.end());
    return changed;
}

}  // namespace orvane
