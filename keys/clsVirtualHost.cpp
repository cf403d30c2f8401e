// The virtual clock and its scripted events.
#include "clsVirtualHost.h"

#include <utility>

namespace orvane {

void clsVirtualHost::at(int64_t intTime, std::function<void()> event) {
    // A multimap keeps events of equal time in the order they were inserted.
    events.emplace(intTime, std::move(event));
}

void clsVirtualHost::showText(const std::string& strText) {
    strDisplay = strText;
    if (blnRecord) texts.push_back({intNow, strText});
    if (onText) onText(intNow, strText);
}

void clsVirtualHost::showStatus(int16_t intCell, const std::string& strText) {
    if (intCell == 0 || intCell == 1) strStatus[intCell] = strText;
}

void clsVirtualHost::showLabel(int16_t intLabel, const std::string& strCaption, bool blnCard) {
    labels[intLabel] = {strCaption, blnCard};
}

void clsVirtualHost::wait(int16_t intMilliseconds) {
    if (intMilliseconds > 0) intNow += intMilliseconds;
}

void clsVirtualHost::yield() {
    // An event may itself yield and run later events; each is taken out before it runs, so
    // none runs twice.
    while (!events.empty() && events.begin()->first <= intNow) {
        auto event = std::move(events.begin()->second);
        events.erase(events.begin());
        event();
    }
}

std::string clsVirtualHost::Answer(const std::string& strTitle) {
    dialogTitles.push_back(strTitle);
    if (answers.empty()) return {};
    std::string strName = std::move(answers.front());
    answers.pop_front();
    return strName;
}

std::string clsVirtualHost::openFile(const std::string& strTitle, const std::string&,
                                     const std::string&) {
    return Answer(strTitle);
}

std::string clsVirtualHost::saveFile(const std::string& strTitle, const std::string&,
                                     const std::string&) {
    return Answer(strTitle);
}

void clsVirtualHost::errorMessage(const std::string& strMessage) {
    messages.push_back(strMessage);
    if (onMessage) onMessage(strMessage);
}

}  // namespace orvane
