// What the keystroke layer needs of the window around it. The front panel implements it with
// real widgets and a real clock; clsVirtualHost implements it with a virtual clock for the
// tests and the command-line program. Nothing in keys/ sleeps, reads a clock or draws: every
// wait and every change on screen goes through here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

class clsOrvane;

class clsHost {
  public:
    virtual ~clsHost() = default;

    // The LED display's text (the empty text darkens it).
    virtual void showText(const std::string& strText) = 0;
    // Whether a display text given now would be seen. A program running at full speed
    // formats and shows the result of a step only then (the window: at most once a frame of
    // the screen, and never while it is hidden), and always at the end of the run. A host
    // that keeps or prints every text says always.
    virtual bool frameDue() { return true; }
    // Status cell 0 (memory allocation) or 1 (angle mode, or " INS" in PRGM mode).
    virtual void showStatus(int16_t intCell, const std::string& strText) = 0;
    // Label-strip label 11 to 15 (lower line) or 21 to 25 (upper line): its caption, and
    // whether it has the card look (opaque white, black text) or the empty look.
    virtual void showLabel(int16_t intLabel, const std::string& strCaption, bool blnCard) = 0;
    // A key control drawn down or up, when a PC key stands for it.
    virtual void showButton(int16_t /*intCode*/, bool /*blnDown*/) {}
    // The stack and register windows, when they are shown, read the engine again.
    virtual void refreshWindows(clsOrvane& engine) = 0;
    // Draw the window now, not at the next idle moment (a blink or a card frame).
    virtual void repaint() = 0;

    // Pass the time: the window sleeps, the virtual host moves its clock on.
    virtual void wait(int16_t intMilliseconds) = 0;
    // Let pending events run: key presses, releases and switches arrive nested in here.
    virtual void yield() = 0;
    // Runs `event` among the pending events, after those already waiting (a key's release).
    virtual void post(std::function<void()> event) = 0;

    // File dialogs: the full name chosen, or the empty text when cancelled.
    virtual std::string openFile(const std::string& strTitle, const std::string& strDescription,
                                 const std::string& strPattern) = 0;
    virtual std::string saveFile(const std::string& strTitle, const std::string& strDescription,
                                 const std::string& strPattern) = 0;
    // A message box titled "Error" with the error icon. The text has no leading blank line;
    // the window adds it. Lines are separated by "\n".
    virtual void errorMessage(const std::string& strMessage) = 0;
    // The clipboard cleared and given this text.
    virtual void copyText(const std::string& strText) = 0;
    // A right-button release on a key, legend or switch: the panel menu at the mouse.
    virtual void popupMenu() {}
    // Shift+F10 or the Menu key: the panel menu at the panel, for the keyboard.
    virtual void panelMenu() {}
    // The clipboard's text, for a paste.
    virtual std::string clipboardText() { return {}; }
    // A short note that goes away by itself (why a paste did nothing): never a message box.
    virtual void note(const std::string& /*strText*/) {}
};

}  // namespace orvane
