// Every kind of save is whole or not made at all: the state file at exit (with its captions
// and memory sizes), program cards with captions, data cards, program files and listings.
// A failure or a crash is injected at every step of the file layer in turn; afterwards the
// file is the old one or the new one byte for byte, and the next save leaves no temporary.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "keys/keysFixture.h"
#include "modFile.h"
#include "modListing.h"

namespace orvane::testing {
namespace {

namespace fs = std::filesystem;

// The injected fault: the Nth call of one step fails, or ends the process there (a crash).
struct Fault {
    SaveStep step = SaveStep::Write;
    int intAt = 0;
    bool blnCrash = false;
    int intSeen = 0;
    bool blnFired = false;
};
Fault gFault;

bool InjectedStep(SaveStep step) {
    if (step != gFault.step || ++gFault.intSeen != gFault.intAt) return true;
    gFault.blnFired = true;
    if (gFault.blnCrash) ::_exit(0);
    return false;
}

void Put(const std::string& strFile, const std::string& strBytes) {
    std::ofstream(strFile, std::ios::binary) << strBytes;
}

class Saves : public KeysTest {
  protected:
    void TearDown() override {
        SetSaveStepHook(nullptr);
        KeysTest::TearDown();
    }

    // A machine with everything a file can hold: registers, a program, captions from a card,
    // and memory larger than the defaults, which the state file must keep.
    void Fill() {
        engine.continuous(true);
        engine.steps(300);
        engine.registers(30);
        std::string strName =
            WriteFile("seed.prg", {"[Machine]", "Simulator=Orvane", "[Registers]", "R03=7", "R29=7",
                                   "[Program]", "001=31 25 11 ", "002=33 01 ", "250=02 ",
                                   "Labels=LOAD;RUN;;;CLEAR", "Functions=a;b;c;d;e"});
        keys.LoadStateFile(strName);
        ASSERT_EQ(engine.registerValue(29), 7);
        ASSERT_EQ(engine.programStep(250), "02 ");
    }

    std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (IsSaveTemporary(name)) names.push_back(name);
        }
        return names;
    }

    // Runs `save` on the file with the fault armed, in this process or, for a crash, in a
    // child that dies at the step. True when the fault was met (there was such a step).
    bool Faulted(const std::function<void()>& save, SaveStep step, int intAt, bool blnCrash) {
        gFault = Fault{step, intAt, blnCrash};
        if (!blnCrash) {
            SetSaveStepHook(&InjectedStep);
            save();
            SetSaveStepHook(nullptr);
            return gFault.blnFired;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            SetSaveStepHook(&InjectedStep);
            save();
            ::_exit(3);  // the save ended without meeting the step
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // The whole check for one kind of save to `strFile`, whose new bytes `save` writes.
    void EveryStep(const std::string& strFile, const std::function<void()>& save) {
        const std::string strOld = "[Machine]\r\nSimulator=Orvane\r\n; the old file\r\n";
        Put(strFile, strOld);
        save();
        const std::string strNew = FileText(strFile);
        ASSERT_NE(strNew, strOld);
        for (SaveStep step : {SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
            for (bool blnCrash : {false, true}) {
                for (int intAt = 1;; ++intAt) {
                    SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(step) << " #"
                                                      << intAt << (blnCrash ? " crash" : " fail"));
                    Put(strFile, strOld);
                    const bool blnMet = Faulted(save, step, intAt, blnCrash);
                    const std::string strNow = FileText(strFile);
                    EXPECT_TRUE(strNow == strOld || strNow == strNew) << strNow;
                    if (!blnCrash) {
                        EXPECT_TRUE(Temporaries().empty());
                    }
                    // The next save finishes the job and sweeps what a crash left.
                    save();
                    EXPECT_EQ(FileText(strFile), strNew);
                    EXPECT_TRUE(Temporaries().empty());
                    if (!blnMet) break;
                    ASSERT_LT(intAt, 10) << "a save of a small file has only a few steps";
                }
            }
        }
    }
};

TEST_F(Saves, TheStateFileAtExitIsWholeOrOld) {
    Fill();
    const std::string strState = File("orvane.ini");
    EveryStep(strState, [&] { keys.ShutDown(strState); });
    // Everything is in the one file: the step beyond 224, the register beyond 26, the
    // memory sizes and the captions.
    const std::string strBytes = FileText(strState);
    for (const char* strKey : {"250=02 ", "R29=7", "Steps=300", "Registers=30",
                               "Labels=LOAD;RUN;;;CLEAR", "Functions=a;b;c;d;e"}) {
        EXPECT_NE(strBytes.find(strKey), std::string::npos) << strKey;
    }
}

TEST_F(Saves, AProgramCardWithItsCaptionsIsWholeOrOld) {
    Fill();
    engine.run(false);
    const std::string strCard = File("program.crd");
    EveryStep(strCard, [&] { keys.SaveFile(strCard); });
    EXPECT_NE(FileText(strCard).find("Labels=LOAD;RUN;;;CLEAR\r\nFunctions=a;b;c;d;e\r\n"),
              std::string::npos);
}

TEST_F(Saves, DataCardsProgramFilesAndListingsAreWholeOrOld) {
    Fill();
    const std::string strData = File("data.crd");
    EveryStep(strData, [&] { keys.WriteData(strData); });
    engine.run(false);
    const std::string strProgram = File("whole.prg");
    EveryStep(strProgram, [&] { keys.SaveFile(strProgram); });
    const std::string strListing = File("listing.txt");
    EveryStep(strListing, [&] {
        std::string strError;
        ExportListingFile(engine, strListing, strError);
    });
}

TEST_F(Saves, AFailedSaveIsReportedAndKeepsTheOldFile) {
    Fill();
    const std::string strState = File("orvane.ini");
    Put(strState, "old");
    gFault = Fault{SaveStep::Write, 1, false};
    SetSaveStepHook(&InjectedStep);
    EXPECT_FALSE(keys.ShutDown(strState));
    engine.run(false);
    gFault = Fault{SaveStep::Rename, 1, false};
    EXPECT_FALSE(keys.SaveFile(File("card.crd")));
    SetSaveStepHook(nullptr);
    EXPECT_EQ(FileText(strState), "old");
    EXPECT_FALSE(fs::exists(File("card.crd")));
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{
                  "Cannot write to orvane.ini\nIt may be write protected.\nInput/output error.",
                  "Cannot write to card.crd\nIt may be write protected.\nInput/output error."}));
    EXPECT_TRUE(Temporaries().empty());
}

// Two programs saving one card at the same moment: the card is one of the two, whole.
TEST_F(Saves, TwoProcessesSavingOneCardLeaveOneWholeCard) {
    engine.run(false);
    const std::string strCard = File("shared.crd");
    Program({"01 "});
    engine.run(false);
    ASSERT_TRUE(keys.SaveFile(File("one.crd")));
    const pid_t child = ::fork();
    if (child == 0) {
        for (int i = 0; i < 200; ++i)
            keys.SaveFile(strCard);
        ::_exit(0);
    }
    Program({"02 ", "03 "});
    engine.run(false);
    ASSERT_TRUE(keys.SaveFile(File("two.crd")));
    for (int i = 0; i < 200; ++i)
        keys.SaveFile(strCard);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string strNow = FileText(strCard);
    EXPECT_TRUE(strNow == FileText(File("one.crd")) || strNow == FileText(File("two.crd")))
        << strNow;
    EXPECT_TRUE(Temporaries().empty());
}

}  // namespace
}  // namespace orvane::testing
