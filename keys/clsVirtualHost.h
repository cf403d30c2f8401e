// A host with a virtual clock, for the tests and the command-line program. `wait` moves the
// clock on and returns at once; `yield` runs the scripted events that are due (a key release,
// a key pressed during a pause, a switch), so a pause of 1.3 seconds takes microseconds and
// leaves an exact timeline of the display texts behind.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clsHost.h"

namespace orvane {

class clsVirtualHost : public clsHost {
  public:
    struct TimedText {
        int64_t intTime;
        std::string strText;
        bool operator==(const TimedText&) const = default;
    };

    int64_t now() const { return intNow; }
    // Runs `event` at the first yield at or after `intTime` ms; events due together run in
    // the order they were scheduled.
    void at(int64_t intTime, std::function<void()> event);
    void after(int64_t intDelay, std::function<void()> event) {
        at(intNow + intDelay, std::move(event));
    }
    bool pending() const { return !events.empty(); }

    // Every text the display was given, with its time, while `blnRecord` is set.
    bool blnRecord = true;
    std::vector<TimedText> texts;
    // Called for every display text as well (the command-line program's trace).
    std::function<void(int64_t, const std::string&)> onText;
    // Called for every message box; the messages are also kept.
    std::function<void(const std::string&)> onMessage;
    std::vector<std::string> messages;
    // Answers of the file dialogs, taken in turn; an empty queue cancels.
    std::deque<std::string> answers;
    std::vector<std::string> dialogTitles;

    std::string strDisplay;
    std::array<std::string, 2> strStatus;
    std::string strClipboard;
    std::map<int16_t, std::pair<std::string, bool>> labels;
    int intRepaints = 0;
    int intRefreshes = 0;
    int intMenus = 0;
    int intKeyboardMenus = 0;  // panel menus opened from the keyboard
    std::vector<std::string> notes;

    void showText(const std::string& strText) override;
    // Every text is due while the texts are recorded or traced; none otherwise.
    bool frameDue() override { return blnRecord || static_cast<bool>(onText); }
    void showStatus(int16_t intCell, const std::string& strText) override;
    void showLabel(int16_t intLabel, const std::string& strCaption, bool blnCard) override;
    void refreshWindows(clsOrvane&) override { ++intRefreshes; }
    void repaint() override { ++intRepaints; }
    void wait(int16_t intMilliseconds) override;
    void yield() override;
    void post(std::function<void()> event) override { after(0, std::move(event)); }
    std::string openFile(const std::string& strTitle, const std::string& strDescription,
                         const std::string& strPattern) override;
    std::string saveFile(const std::string& strTitle, const std::string& strDescription,
                         const std::string& strPattern) override;
    void errorMessage(const std::string& strMessage) override;
    void copyText(const std::string& strText) override { strClipboard = strText; }
    void popupMenu() override { ++intMenus; }
    void panelMenu() override { ++intKeyboardMenus; }
    std::string clipboardText() override { return strClipboard; }
    void note(const std::string& strText) override { notes.push_back(strText); }

  private:
    std::string Answer(const std::string& strTitle);

    int64_t intNow = 0;
    std::multimap<int64_t, std::function<void()>> events;
};

}  // namespace orvane
