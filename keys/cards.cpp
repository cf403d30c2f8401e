// The label strip and the card and menu routines: LoadStateFile, IsProgramCard,
// ClearLabelStrip, the Reset, Load and Save commands, and the start-up and shut-down of the
// machine as the window does them.

#include "clsKeys.h"
#include "clsOrvane.h"
#include "modFile.h"
#include "modListing.h"
#include "modPanelConfiguration.h"
#include "modString.h"

namespace orvane {

namespace {

// The captions of the empty strip's lower line (Latin-1 text, as the files are): the default
// functions of A to E while program memory is empty.
const std::string& DefaultCaption(int intPosition) {
    static const std::string captions[] = {"1/x", "V\xAF\xAF", "yX", "R v", "X - Y"};
    return captions[intPosition];
}

// The strip position (0 to 4) of a label, and whether it is on the upper line.
int Position(int16_t intLabel) {
    return (intLabel % 10 + 4) % 5;
}

}  // namespace

std::string WithDefaultExtension(const std::string& strFile, const std::string& strExtension) {
    // A "." in a folder's name is no extension: only the bare name counts.
    if (strFile.empty() || FileBareName(strFile).find('.') != std::string::npos) return strFile;
    return strFile + "." + strExtension;
}

clsKeys::clsKeys(clsOrvane& engine, clsHost& window) : objEngine(engine), host(window) {
    for (int p = 0; p < 5; ++p)
        strLower[p] = DefaultCaption(p);
    // The engine's messages are shown as the window's message boxes.
    objEngine.onMessage([this](const std::string& strMessage) { host.errorMessage(strMessage); });
}

clsKeys::~clsKeys() {
    objEngine.onMessage(nullptr);
}

const std::string& clsKeys::caption(int16_t intLabel) const {
    static const std::string strNone;
    if (intLabel >= 11 && intLabel <= 15) return strLower[Position(intLabel)];
    if (intLabel >= 21 && intLabel <= 25) return strUpper[Position(intLabel)];
    return strNone;
}

bool clsKeys::cardLook(int16_t intLabel) const {
    const bool blnStrip = (intLabel >= 11 && intLabel <= 15) || (intLabel >= 21 && intLabel <= 25);
    return blnStrip && blnCardLook[Position(intLabel)];
}

void clsKeys::ShowLabels(int intPosition) {
    host.showLabel(static_cast<int16_t>(11 + intPosition), strLower[intPosition],
                   blnCardLook[intPosition]);
    host.showLabel(static_cast<int16_t>(21 + intPosition), strUpper[intPosition],
                   blnCardLook[intPosition]);
}

void clsKeys::Configure() {
    strKeys.clear();
    blnHalted = false;
    blnKeyHeld = false;
    blnProcessing = false;
    blnPaused = false;
    blnManual = true;
    blnTrace = false;
    speed(Speed::Normal);
    objEngine.reset();
    ConfigureMachine(objEngine);
    for (int p = 0; p < 5; ++p)
        ShowLabels(p);
}

void clsKeys::Start(std::string strStateFile) {
    if (!strStateFile.empty()) {
        // Read once, for the machine, the captions and the window's settings alike.
        clsIniFile document;
        document.load(strStateFile);
        ReadTraceOption(document);
        LoadStateFile(strStateFile, document);
        ReadSettings(document);
    }
    host.showStatus(1, ModeStatus());
    Show(objEngine.output());
}

bool clsKeys::ShutDown(std::string strStateFile) {
    if (strStateFile.empty()) strStateFile = objEngine.stateFile();
    // The label strip and the memory sizes go into the same single write as the memory.
    clsOrvane::FileKeys extra;
    if (objEngine.continuous()) {
        extra = CaptionKeys();
        if (objEngine.steps() != PanelConfiguration.intSteps) {
            extra.emplace_back("Steps", std::to_string(objEngine.steps()));
        }
        if (objEngine.registers() != PanelConfiguration.intRegisters) {
            extra.emplace_back("Registers", std::to_string(objEngine.registers()));
        }
    }
    clsOrvane::FileKeys machineKeys = TraceOption();
    for (auto& changed : ChangedSettings())
        machineKeys.push_back(std::move(changed));
    return !objEngine.backup(strStateFile, extra, machineKeys);
}

clsOrvane::FileKeys clsKeys::CaptionKeys() const {
    clsOrvane::FileKeys captions{{"Labels", strLabels}};
    if (!strFunctions.empty()) captions.emplace_back("Functions", strFunctions);
    return captions;
}

bool clsKeys::IsProgramCard(const std::string& strFile) {
    clsIniFile document;
    return IsProgramCard(strFile, document);
}

bool clsKeys::IsProgramCard(const std::string& strFile, clsIniFile& document) {
    if (FileExtension(strFile) != "crd") return true;
    if (!document.loaded()) document.load(strFile);
    return !IsDataCard(strFile, document, objEngine.registers());
}

int16_t clsKeys::LoadStateFile(std::string& strFile) {
    clsIniFile document;
    return LoadStateFile(strFile, document);
}

int16_t clsKeys::LoadStateFile(std::string& strFile, clsIniFile& document) {
    if (strFile.empty()) return 0;
    if (objEngine.restore(strFile, document)) {
        // Refused or missing: restore has said why; neither the engine nor the strip changes.
        strFile.clear();
        return 0;
    }
    if (objEngine.steps() != PanelConfiguration.intSteps ||
        objEngine.registers() != PanelConfiguration.intRegisters) {
        std::string strCopy = strFile;
        objEngine.restore(strCopy, document);
    }
    if (IsProgramCard(strFile, document)) {
        ShowCard(document.read("Program", "Labels", ""), document.read("Program", "Functions", ""));
    } else {
        objEngine.flag(3, true);  // a data card was read
    }
    strFile.clear();
    return 0;
}

void clsKeys::ShowCard(const std::string& strCardLabels, const std::string& strCardFunctions) {
    ClearLabelStrip();
    strLabels = strCardLabels;
    strFunctions = strCardFunctions;
    // With an empty program the captions wait in the fields and are not shown.
    if (objEngine.used() > 0) SlideCardIn();
}

void clsKeys::SlideCardIn() {
    // The card enters at the right edge and moves one key to the left per frame.
    const bool blnCaptions =
        (strLabels + strFunctions).find_first_not_of("; ") != std::string::npos;
    for (int f = 4; f >= 0; --f) {
        for (int p = f + 1; p <= 5; ++p) {
            const int16_t j = static_cast<int16_t>(p - f);
            if (p < 5) {
                strLower[p - 1] = strLower[p];
                strUpper[p - 1] = strUpper[p];
            } else if (blnCaptions) {
                strLower[4] = StrField(strLabels, ";", j);
                strUpper[4] = StrField(strFunctions, ";", j);
            } else {
                strLower[4] = std::string(1, static_cast<char>('A' + j - 1));
            }
            blnCardLook[p - 1] = true;
            ShowLabels(p - 1);
        }
        host.repaint();
        host.wait(Slice);
    }
}

int16_t clsKeys::ClearLabelStrip() {
    // The card moves one key to the right per frame and leaves at the right edge, uncovering
    // the default captions from the left.
    if (blnCardLook[0]) {
        for (int n = 1; n <= 5; ++n) {
            for (int p = 5; p >= n; --p) {
                if (p > n) {
                    strLower[p - 1] = strLower[p - 2];
                    strUpper[p - 1] = strUpper[p - 2];
                } else {
                    strLower[n - 1] = DefaultCaption(n - 1);
                    strUpper[n - 1].clear();
                    blnCardLook[n - 1] = false;
                }
                ShowLabels(p - 1);
            }
            host.repaint();
            host.wait(Slice);
        }
    }
    strLabels.clear();
    strFunctions.clear();
    return 0;
}

void clsKeys::MenuCommand(int16_t intItem) {
    const UndoStep step(*this);
    if (intItem == 0) {
        ResetCommand();
    } else if (intItem == 1) {
        objEngine.busy(false);  // a running program stops
        if (objEngine.run()) {
            LoadCommand();
        } else {
            SaveCommand();
        }
    }
    // Every command ends by refreshing the status line, the display and the side windows.
    Refresh();
}

void clsKeys::Refresh() {
    ExecuteCode({});
}

bool clsKeys::ImportListing(std::string_view strText, std::string& strError) {
    const UndoStep step(*this);
    if (!orvane::ImportListing(objEngine, strText, strError)) return false;
    Imported();
    return true;
}

bool clsKeys::ImportListingFile(const std::string& strFile, std::string& strError) {
    const UndoStep step(*this);
    if (!orvane::ImportListingFile(objEngine, strFile, strError)) return false;
    Imported();
    return true;
}

void clsKeys::Imported() {
    // As after loading a program card: the old card's captions no longer name the keys.
    ClearLabelStrip();
    Refresh();
}

void clsKeys::ResetCommand() {
    objEngine.reset();
    ClearLabelStrip();
    objEngine.steps(PanelConfiguration.intSteps);
    objEngine.registers(PanelConfiguration.intRegisters);
    ConfigureDisplay(objEngine);
}

void clsKeys::LoadCommand() {
    const std::string strFile = host.openFile("Load", "Program or Card", "*.prg;*.crd");
    if (!strFile.empty()) LoadFile(strFile);
}

bool clsKeys::LoadFile(const std::string& strFile) {
    strCardFile = strFile;
    // A file that restore refuses ends the command before anything is cleared. The file is
    // read once; both readings and the captions come from that one copy.
    clsIniFile document;
    std::string strName = strCardFile;
    if (objEngine.restore(strName, document)) {
        strCardFile.clear();
        return false;
    }
    // Clear what the file replaces, so that the second reading puts its program on steps 1
    // onward and fills every register from R00 up.
    if (FileExtension(strCardFile) == "crd") {
        if (IsProgramCard(strCardFile, document)) {
            objEngine.cl_prgm();
        } else {
            objEngine.cl_reg();
        }
    } else {
        objEngine.reset();
    }
    strName = strCardFile;
    LoadStateFile(strName, document);
    strCardFile.clear();
    return true;
}

bool clsKeys::OpenFile(const std::string& strFile) {
    const UndoStep step(*this);
    objEngine.busy(false);
    const bool blnLoaded = LoadFile(strFile);
    Refresh();
    return blnLoaded;
}

void clsKeys::SaveCommand() {
    const std::string strFile = host.saveFile("Save", "Card", "*.crd");
    if (!strFile.empty()) SaveFile(strFile);
}

bool clsKeys::SaveFile(const std::string& strFile) {
    strCardFile = WithDefaultExtension(strFile, "crd");
    std::string strName = strCardFile;
    // A card loaded with captions is saved with them again, in the same write as the program.
    const bool blnSaved = !objEngine.backup(strName, CaptionKeys());
    strCardFile.clear();
    return blnSaved;
}

}  // namespace orvane
