// The label strip and the card and menu routines: LoadStateFile, IsProgramCard,
// ClearLabelStrip, the Reset, Load and Save commands, and the state file at start and exit.
#include "keys/keysFixture.h"
#include "modFile.h"

namespace orvane::testing {
namespace {

// Writes card files into the test directory and reads the label strip back, checking at each read
// that the host was told the same captions and card look as the keys model holds.
class Cards : public KeysTest {
  protected:
    // A three-step program card with Precision 4, Display 0 and Mode 1; a null argument leaves its
    // key out entirely, which differs from an empty value.
    std::string ProgramCard(const char* strLabels, const char* strFunctions) {
        std::vector<std::string> lines = {"[Machine]",     "Simulator=Orvane", "[Program]",
                                          "Precision=4",   "Display=0",        "Mode=1",
                                          "001=31 25 11 ", "002=01 ",          "003=35 22 "};
        if (strLabels != nullptr) lines.push_back(std::string("Labels=") + strLabels);
        if (strFunctions != nullptr) lines.push_back(std::string("Functions=") + strFunctions);
        return Lines("program.crd", lines);
    }
    // Registers only, with no Program section; R25 is read into the index register I, as
    // DataCardFillsRegistersAndSetsFlag3 shows.
    std::string DataCard() {
        return Lines("data.crd",
                     {"[Machine]", "Simulator=Orvane", "[Registers]", "R00=0", "R03=5.5", "R25=2"});
    }
    // Written in binary mode so each line ends in exactly the "\r\n" streamed, with no further
    // translation.
    std::string Lines(const std::string& strName, const std::vector<std::string>& lines) {
        const std::string strFile = File(strName);
        std::ofstream out(strFile, std::ios::binary);
        for (const std::string& strLine : lines)
            out << strLine << "\r\n";
        return strFile;
    }
    // The lower strip is keys 11 to 15 (A to E), the upper strip keys 21 to 25.
    std::vector<std::string> Lower() const { return Line(11); }
    std::vector<std::string> Upper() const { return Line(21); }
    // A host entry that is missing fails the EXPECT but the caption is still collected, so every
    // key of the row is checked.
    std::vector<std::string> Line(int16_t intFirst) const {
        std::vector<std::string> captions;
        for (int16_t n = intFirst; n < intFirst + 5; ++n) {
            captions.push_back(keys.caption(n));
            // The host is told the same as the model holds.
            const auto shown = host.labels.find(n);
            EXPECT_NE(shown, host.labels.end());
            if (shown != host.labels.end()) {
                EXPECT_EQ(shown->second.first, keys.caption(n));
                EXPECT_EQ(shown->second.second, keys.cardLook(n));
            }
        }
        return captions;
    }
    // True only when all ten strip keys show the card look.
    bool CardShown() const {
        for (int16_t n : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) {
            if (!keys.cardLook(n)) return false;
        }
        return true;
    }
    // The lower captions with no card in; the upper row is then five empty strings.
    const std::vector<std::string> defaults = {"1/x", "V\xAF\xAF", "yX", "R v", "X - Y"};
};

TEST_F(Cards, StartsWithTheEmptyStrip) {
    EXPECT_EQ(Lower(), defaults);
    EXPECT_EQ(Upper(), std::vector<std::string>(5));
    EXPECT_FALSE(keys.cardLook(11));
}

// Storing 9 in register 3 first shows that a program card leaves the registers alone. The two
// empty labels give empty captions, and the slide-in takes five repaints of 36 ms, so the virtual
// clock reads 5 × 36 = 180.
TEST_F(Cards, ProgramCardWithCaptionsSlidesIn) {
    Click("09 33 03");
    std::string strFile = ProgramCard("LOAD;RUN;;;CLEAR", "a1;b1;c1;d1;e1");
    keys.LoadStateFile(strFile);
    EXPECT_EQ(strFile, "");  // the caller's name is emptied
    EXPECT_EQ(Lower(), (std::vector<std::string>{"LOAD", "RUN", "", "", "CLEAR"}));
    EXPECT_EQ(Upper(), (std::vector<std::string>{"a1", "b1", "c1", "d1", "e1"}));
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Register(3), 9);  // a program card keeps the registers
    EXPECT_EQ(engine.programStep(1), "31 25 11 ");
    EXPECT_EQ(engine.precision(), 4);
    EXPECT_EQ(host.intRepaints, 5);  // five frames of 36 ms
    EXPECT_EQ(host.now(), 180);
    EXPECT_FALSE(engine.flag(3));
}

TEST_F(Cards, CardWithoutCaptionsShowsTheLetters) {
    std::string strFile = ProgramCard(nullptr, nullptr);
    keys.LoadStateFile(strFile);
    EXPECT_EQ(Lower(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(CardShown());
}

// With no program steps the strip stays at its defaults, yet the labels are kept, and after the
// switch to PRGM (93) SaveFile writes them and the functions.
TEST_F(Cards, CardWithAnEmptyProgramKeepsTheStripEmpty) {
    std::string strFile = Lines("empty.crd", {"[Machine]", "Simulator=Orvane", "[Program]",
                                              "Labels=ONE;TWO", "Functions=x"});
    keys.LoadStateFile(strFile);
    EXPECT_EQ(Lower(), defaults);
    EXPECT_FALSE(keys.cardLook(11));
    EXPECT_EQ(keys.labels(), "ONE;TWO");
    // A later save writes them.
    Click(93);
    keys.SaveFile(File("again"));
    EXPECT_EQ(ReadIni(File("again.crd"), "Program", "Labels", "-"), "ONE;TWO");
    EXPECT_EQ(ReadIni(File("again.crd"), "Program", "Functions", "-"), "x");
}

// The program card comes first so the test can see that a data card only replaces registers and
// sets flag 3, leaving the program and the strip as they were.
TEST_F(Cards, DataCardFillsRegistersAndSetsFlag3) {
    Program({"01 "});
    std::string strFile = ProgramCard("P;Q", nullptr);
    keys.LoadStateFile(strFile);
    std::string strData = DataCard();
    keys.LoadStateFile(strData);
    EXPECT_EQ(Register(3), 5.5);
    EXPECT_EQ(Register(RegisterI), 2);
    EXPECT_TRUE(engine.flag(3));
    EXPECT_EQ(engine.programStep(1), "31 25 11 ");
    EXPECT_EQ(Lower()[0], "P");  // the strip is not touched
    EXPECT_EQ(keys.labels(), "P;Q");
}

// Only the data card reads as not a program card here: a .prg file counts whatever it holds, and
// so does a .crd whose only register value is empty.
TEST_F(Cards, IsProgramCard) {
    EXPECT_TRUE(keys.IsProgramCard(ProgramCard(nullptr, nullptr)));
    EXPECT_FALSE(keys.IsProgramCard(DataCard()));
    EXPECT_TRUE(keys.IsProgramCard(Lines("p.prg", {"[Registers]", "R00=4"})));
    EXPECT_TRUE(keys.IsProgramCard(Lines("allempty.crd", {"[Registers]", "R00="})));
}

// The Simulator value is compared with its case, so "orvane" is refused: register 1 keeps the 7
// just stored, one message is sent, and the strip stays empty.
TEST_F(Cards, RefusedFileChangesNothing) {
    Click("07 33 01");
    std::string strFile =
        Lines("foreign.crd", {"[Machine]", "Simulator=orvane", "[Registers]", "R01=3"});
    keys.LoadStateFile(strFile);
    EXPECT_EQ(Register(1), 7);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("for use with this simulator."), std::string::npos);
    EXPECT_EQ(Lower(), defaults);
}

// The slide-out costs five repaints and empties labels and functions; a second call with no card
// shown repaints nothing.
TEST_F(Cards, ClearLabelStripSlidesTheCardOut) {
    std::string strFile = ProgramCard("A1;B1;C1;D1;E1", "F");
    keys.LoadStateFile(strFile);
    const int intRepaints = host.intRepaints;
    keys.ClearLabelStrip();
    EXPECT_EQ(Lower(), defaults);
    EXPECT_EQ(Upper(), std::vector<std::string>(5));
    EXPECT_FALSE(keys.cardLook(11));
    EXPECT_FALSE(keys.cardLook(25));
    EXPECT_EQ(host.intRepaints, intRepaints + 5);
    EXPECT_EQ(keys.labels(), "");
    EXPECT_EQ(keys.functions(), "");
    // Without a card shown nothing moves.
    keys.ClearLabelStrip();
    EXPECT_EQ(host.intRepaints, intRepaints + 5);
}

// An imported listing replaces the program as a program card does: the old card's captions
// leave with the program they named, and a listing that does not read changes nothing.
TEST_F(Cards, ImportClearsTheStripOfTheOldCard) {
    std::string strFile = ProgramCard("ADD;SUB", "F");
    keys.LoadStateFile(strFile);
    ASSERT_TRUE(CardShown());
    std::string strError;
    // An unreadable listing sets the error text and leaves the old card and its labels in place.
    EXPECT_FALSE(keys.ImportListing("SINE\n", strError));
    EXPECT_NE(strError, "");
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(keys.labels(), "ADD;SUB");

    const std::string strListing = File("double.txt");
    // LBL A, 2, ×, RTN: the digit 2 becomes step 2 as "02 ".
    std::ofstream(strListing) << "LBL A\n2\n*\nRTN\n";
    EXPECT_TRUE(keys.ImportListingFile(strListing, strError)) << strError;
    EXPECT_EQ(engine.programStep(2), "02 ");
    EXPECT_EQ(Lower(), defaults);
    EXPECT_FALSE(keys.cardLook(11));
    EXPECT_EQ(keys.labels(), "");
    EXPECT_EQ(keys.functions(), "");
    // The error for a file that cannot be read names that file.
    EXPECT_FALSE(keys.ImportListingFile(File("missing.txt"), strError));
    EXPECT_NE(strError.find("missing.txt"), std::string::npos) << strError;
}

// CL PRGM (31 44) in RUN mode only resets the counter, so the strip stays; after the switch to
// PRGM (93) it clears the program and the strip.
TEST_F(Cards, ClearProgramInPrgmModeAndOffClearTheStrip) {
    std::string strFile = ProgramCard("X", nullptr);
    keys.LoadStateFile(strFile);
    Click("31 44");  // RUN mode: the strip stays
    EXPECT_TRUE(CardShown());
    Click("93 31 44");
    EXPECT_FALSE(keys.cardLook(11));
    strFile = ProgramCard("X", nullptr);
    keys.LoadStateFile(strFile);
    Click("94 91 92");  // OFF without continuous memory
    EXPECT_FALSE(keys.cardLook(11));
}

// The keys set precision 5 and mode 0 before the reset; in RUN mode MenuCommand(0) clears X, the
// program and the card and brings back precision 2 and mode 1, while the same reset in PRGM mode
// keeps precision 5 and mode 0.
TEST_F(Cards, ResetCommand) {
    std::string strFile = ProgramCard("X", nullptr);
    keys.LoadStateFile(strFile);
    Click("05 41 23 05 35 42");
    keys.MenuCommand(0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(engine.used(), 0);
    EXPECT_FALSE(keys.cardLook(11));
    EXPECT_EQ(engine.precision(), 2);
    EXPECT_EQ(engine.mode(), 1);
    EXPECT_EQ(keys.text(), " 0.00");
    // In PRGM mode the settings stay.
    Click("23 05 35 42 93");
    keys.MenuCommand(0);
    EXPECT_EQ(engine.precision(), 5);
    EXPECT_EQ(engine.mode(), 0);
}

// In RUN mode MenuCommand(1) opens the Load dialog and takes its path from host.answers; with the
// queue empty the dialog is cancelled. Steps beyond the card's three are cleared, so used drops
// from 5 to 3.
TEST_F(Cards, LoadCommandReplacesWhatTheFileHolds) {
    // A program card replaces the program, keeps the registers.
    Program({"01 ", "02 ", "03 ", "04 ", "05 "});
    Click("09 33 03 22 83 00 00 03");
    host.answers.push_back(ProgramCard("L", nullptr));
    keys.MenuCommand(1);
    EXPECT_EQ(host.dialogTitles.back(), "Load");
    EXPECT_EQ(engine.programStep(1), "31 25 11 ");
    EXPECT_EQ(engine.programStep(4), "");
    EXPECT_EQ(engine.used(), 3);
    EXPECT_EQ(Register(3), 9);
    EXPECT_EQ(keys.cardFile(), "");
    // A data card replaces every register, keeps the program.
    Click("04 33 07");
    host.answers.push_back(DataCard());
    keys.MenuCommand(1);
    EXPECT_EQ(Register(7), 0);
    EXPECT_EQ(Register(3), 5.5);
    EXPECT_EQ(engine.used(), 3);
    // A prg file replaces everything.
    Click("06 41");
    host.answers.push_back(Lines("all.prg", {"[Machine]", "Simulator=Orvane", "[Registers]",
                                             "R02=8", "[Program]", "001=84 ", "Labels=P"}));
    keys.MenuCommand(1);
    EXPECT_EQ(engine.stackValue(1), 0);
    EXPECT_EQ(Register(2), 8);
    EXPECT_EQ(Register(3), 0);
    EXPECT_EQ(engine.used(), 1);
    EXPECT_EQ(Lower()[0], "P");
    // Cancelled: nothing changes.
    keys.MenuCommand(1);
    EXPECT_EQ(Register(2), 8);
}

// The timer fires 300 ms into the run started by A, whose program loops back to its label, so the
// load must stop that run before filling the registers.
TEST_F(Cards, LoadStopsARunningProgram) {
    Program({"31 25 11 ", "22 11 "});
    host.at(300, [this] {
        host.answers.push_back(DataCard());
        keys.MenuCommand(1);
    });
    Click(11);
    EXPECT_FALSE(engine.busy());
    EXPECT_EQ(Register(3), 5.5);
}

// After the switch to PRGM (93), MenuCommand(1) opens the Save dialog instead, and ".crd" is added
// to the answered name; the step is written without its trailing blank.
TEST_F(Cards, SaveCommandWritesTheCaptions) {
    std::string strFile = ProgramCard("LOAD;RUN;;;CLEAR", "a;b");
    keys.LoadStateFile(strFile);
    Click(93);
    host.answers.push_back(File("saved"));
    keys.MenuCommand(1);
    EXPECT_EQ(host.dialogTitles.back(), "Save");
    const std::string strSaved = File("saved.crd");
    EXPECT_EQ(ReadIni(strSaved, "Program", "Labels", ""), "LOAD;RUN;;;CLEAR");
    EXPECT_EQ(ReadIni(strSaved, "Program", "Functions", ""), "a;b");
    EXPECT_EQ(ReadIni(strSaved, "Program", "001", ""), "31 25 11");
    EXPECT_TRUE(keys.IsProgramCard(strSaved));
    // With no card shown: an empty Labels key and no Functions key.
    keys.ClearLabelStrip();
    keys.SaveFile(File("plain.crd"));
    EXPECT_EQ(ReadIni(File("plain.crd"), "Program", "Labels", "-"), "");
    EXPECT_EQ(ReadIni(File("plain.crd"), "Program", "Functions", "-"), "-");
}

// With continuous memory, ShutDown writes the labels and Steps=300 and no Registers key under
// Program; a second machine started from that file gets back the steps, the program, the shown
// card and the card's FIX 4 on the display.
TEST_F(Cards, StateFileAtExitAndStart) {
    const std::string strState = File("orvane.ini");
    engine.continuous(true);
    std::string strCard = ProgramCard("ONE;TWO", nullptr);
    keys.LoadStateFile(strCard);
    engine.steps(300);
    keys.ShutDown(strState);
    EXPECT_EQ(ReadIni(strState, "Program", "Labels", ""), "ONE;TWO");
    EXPECT_EQ(ReadIni(strState, "Program", "Steps", ""), "300");
    EXPECT_EQ(ReadIni(strState, "Program", "Registers", "-"), "-");

    clsOrvane second;
    clsVirtualHost secondHost;
    clsKeys secondKeys(second, secondHost);
    secondKeys.Configure();
    secondKeys.Start(strState);
    EXPECT_EQ(second.steps(), 300);
    EXPECT_EQ(second.programStep(1), "31 25 11 ");
    EXPECT_EQ(secondKeys.caption(11), "ONE");
    EXPECT_TRUE(secondKeys.cardLook(11));
    EXPECT_EQ(secondHost.strDisplay, " 0.0000");  // the card's FIX 4 came back
}

// Without continuous memory the Machine section is still written, but the card's labels are not.
TEST_F(Cards, StateFileWithoutContinuousMemoryHoldsOnlyTheMachine) {
    const std::string strState = File("orvane.ini");
    std::string strCard = ProgramCard("ONE", nullptr);
    keys.LoadStateFile(strCard);
    keys.ShutDown(strState);
    EXPECT_EQ(ReadIni(strState, "Machine", "Simulator", ""), "Orvane");
    EXPECT_EQ(ReadIni(strState, "Program", "Labels", "-"), "-");
}

}  // namespace
}  // namespace orvane::testing

namespace orvane::testing {
namespace {

// The window's settings: written only while they differ from their default, among the
// Machine keys and in the same write, and read back at the next start.
TEST_F(Cards, WindowSettingsAreKeptOnlyWhileChanged) {
    // Declared settings are written among the Machine keys only while they differ from their
    // default, right after Insert=True; the rest of the file stays byte for byte the same, and a
    // setting reset to its default gives the first file again.
    const std::string strState = File("orvane.ini");
    engine.continuous(true);
    keys.DeclareSetting("PanelSize", "100");
    keys.ShutDown(strState);
    const std::string strPlain = FileText(strState);
    EXPECT_EQ(strPlain.find("PanelSize"), std::string::npos);

    keys.setting("PanelSize", "150");
    keys.setting("Unknown", "1");  // only declared settings are kept
    keys.ShutDown(strState);
    const std::string strSized = FileText(strState);
    const std::string strLine = "PanelSize=150\r\n";
    const size_t place = strSized.find("Insert=True\r\n" + strLine);
    ASSERT_NE(place, std::string::npos) << strSized;
    std::string strWithout = strSized;
    strWithout.erase(strSized.find(strLine), strLine.size());
    EXPECT_EQ(strWithout, strPlain);  // every other byte as it was

    clsOrvane second;
    clsVirtualHost secondHost;
    clsKeys secondKeys(second, secondHost);
    secondKeys.Configure();
    secondKeys.DeclareSetting("PanelSize", "100");
    secondKeys.Start(strState);
    EXPECT_EQ(secondKeys.setting("PanelSize"), "150");
    EXPECT_EQ(secondKeys.setting("Unknown"), "");
    secondKeys.setting("PanelSize", "100");
    secondKeys.ShutDown(strState);
    EXPECT_EQ(FileText(strState), strPlain);
}

// A file whose Simulator names something else is refused, so the declared setting keeps its
// default 100.
TEST_F(Cards, WindowSettingsAreNotTakenFromAForeignFile) {
    const std::string strState =
        WriteFile("orvane.ini", {"[Machine]", "Simulator=Elsewhere", "PanelSize=200"});
    keys.DeclareSetting("PanelSize", "100");
    keys.Start(strState);
    EXPECT_EQ(keys.setting("PanelSize"), "100");
}

}  // namespace
}  // namespace orvane::testing
