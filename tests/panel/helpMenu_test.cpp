// The panel menu's Examples and Guide: where they stand, an example program loaded as a card
// and run, the guide rendered with its links followed inside the window, and F1.
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/modGuide.h"
#include "widgets/ctlLabel.h"
#include "windowFixture.h"
#include "windows/clsHelpMenu.h"
#include "windows/clsPanelWindows.h"
#include "windows/frmGuide.h"

namespace orvane::testing {
namespace {

class HelpMenu : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->TrayAvailable(true);
        new clsPanelWindows(*window);
        help = new clsHelpMenu(*window);
    }

    QStringList Titles() {
        help->ListExamples();
        QStringList titles;
        for (QAction* action : help->examples()->actions())
            titles << action->text();
        return titles;
    }
    QAction* Example(const QString& strTitle) {
        for (QAction* action : help->examples()->actions()) {
            if (action->text() == strTitle) return action;
        }
        return nullptr;
    }
    // The links of the document shown.
    QStringList Links(QTextDocument& document) {
        QStringList links;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QString strHref = fragment.fragment().charFormat().anchorHref();
                if (!strHref.isEmpty() && !links.contains(strHref)) links << strHref;
            }
        }
        return links;
    }

    ModalDriver modals;
    clsHelpMenu* help = nullptr;  // owned by the window
};

// A picture of the window lays out its widgets; the closed Examples list is not one of them,
// so a start does not measure every example's title.
TEST_F(HelpMenu, APictureOfTheWindowLeavesTheClosedExamplesAlone) {
    ASSERT_FALSE(Titles().isEmpty());
    EXPECT_TRUE(help->examples()->testAttribute(Qt::WA_PendingResizeEvent));
    window->grab();
    EXPECT_TRUE(help->examples()->testAttribute(Qt::WA_PendingResizeEvent));
}

TEST_F(HelpMenu, ExamplesAndGuideStandBeforeExitAfterProgram) {
    EXPECT_EQ(PanelMenuCaptions(), QStringList({"&Undo\tCtrl+Z", "Re&do\tCtrl+Y", "Pa&ste\tCtrl+V",
                                                "&Reset", "&Load", "&Options", "&About", "&Program",
                                                "&Trace", "E&xamples", "&Guide", "&Exit"}));
    EXPECT_EQ(window->mnuMenu(4)->text(), "&Exit");
    EXPECT_EQ(help->mnuGuide->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(window->actions().contains(help->mnuGuide));  // F1 with the menu closed
}

TEST_F(HelpMenu, AnExampleLoadsAsACardAndRuns) {
    ASSERT_FALSE(DocumentFolder(QStringLiteral("programs")).isEmpty());
    const QStringList titles = Titles();
    EXPECT_GE(titles.size(), 13);
    QStringList sorted = titles;
    sorted.sort();
    EXPECT_EQ(titles, sorted);
    QAction* gcd = Example(QStringLiteral("Greatest common divisor and least common multiple"));
    ASSERT_NE(gcd, nullptr) << titles.join(", ").toStdString();
    gcd->trigger();
    EXPECT_EQ(window->engine().used(), 72);  // the listing's last step, 072
    EXPECT_EQ(window->lblLabel(11)->text(), "GCD");
    EXPECT_EQ(window->lblLabel(12)->text(), "LCM");
    window->keys().speed(Speed::VeryFast);
    for (int16_t intCode : {1, 0, 7, 1, 41, 4, 6, 2, 11})
        window->Click(intCode);  // pressed and released, as the program starts on the release
    EXPECT_EQ(Display(), " 21.00");
}

// The titles are read when the list opens, not at each start; the item is offered only where
// there are programs to list.
TEST_F(HelpMenu, TheExamplesAreReadWhenTheListOpens) {
    QTemporaryDir programs;
    auto* none = new clsHelpMenu(*window, programs.path(), programs.path());
    EXPECT_FALSE(none->mnuExamples->isEnabled());
    QFile file(QDir(programs.path()).filePath(QStringLiteral("one.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# The one\nLBL A\n");
    file.close();
    auto* one = new clsHelpMenu(*window, programs.path(), programs.path());
    EXPECT_TRUE(one->mnuExamples->isEnabled());
    // The panel menu made, the item opens the list; its titles are read as it opens.
    QAction* item = nullptr;
    for (QAction* action : window->mnuMain(1)->actions()) {
        if (action == one->mnuExamples) item = action;
    }
    ASSERT_NE(item, nullptr);
    auto* list = item->menu<QMenu*>();
    ASSERT_EQ(list, one->examples());
    EXPECT_TRUE(list->actions().isEmpty());
    emit list->aboutToShow();
    ASSERT_EQ(list->actions().size(), 1);
    EXPECT_EQ(list->actions()[0]->text(), "The one");
}

// The list of a help menu made after the panel menu is made at once.
TEST_F(HelpMenu, AnItemAddedToAMadePanelMenuGetsItsList) {
    window->mnuMain(1);
    auto* late = new clsHelpMenu(*window);
    auto* list = late->mnuExamples->menu<QMenu*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, late->examples());
}

TEST_F(HelpMenu, AListingThatDoesNotReadIsReportedAndChangesNothing) {
    QTemporaryDir programs;
    QFile file(QDir(programs.path()).filePath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# A & B\n# Labels: A BAD\nLBL A\nNOPE\n");
    file.close();
    auto* other = new clsHelpMenu(*window, programs.path(), QDir(programs.path()).filePath("none"));
    emit other->examples()->aboutToShow();  // the list opens
    ASSERT_EQ(other->examples()->actions().size(), 1);
    EXPECT_EQ(other->examples()->actions()[0]->text(), "A && B");
    QString strTitle, strText;
    modals.Expect(ReadMessage(&strTitle, &strText));
    other->examples()->actions()[0]->trigger();
    EXPECT_EQ(strTitle, "Error");
    EXPECT_TRUE(strText.endsWith("line 4: unknown instruction \"NOPE\"")) << strText.toStdString();
    EXPECT_EQ(window->engine().used(), 0);

    // Without the documents the guide says so.
    modals.Expect(ReadMessage(&strTitle, &strText));
    other->mnuGuide->trigger();
    EXPECT_TRUE(strText.contains("The guide is not installed")) << strText.toStdString();
}

// A read that fails (here the process's own memory, which gives EIO from address 0) is told
// with its cause, and changes nothing.
TEST_F(HelpMenu, AnExampleOrTheGuideThatCannotBeReadIsToldWithItsCause) {
    QTemporaryDir folder;
    const QDir place(folder.path());
    ASSERT_TRUE(place.mkdir(QStringLiteral("programs")));
    ASSERT_TRUE(place.mkdir(QStringLiteral("docs")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), place.filePath("programs/mem.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), place.filePath("docs/guide.md")));
    auto* other = new clsHelpMenu(*window, place.filePath("programs"), place.filePath("docs"));
    emit other->examples()->aboutToShow();  // the list opens
    ASSERT_EQ(other->examples()->actions().size(), 1);
    QString strTitle, strText;
    modals.Expect(ReadMessage(&strTitle, &strText));
    other->examples()->actions()[0]->trigger();
    EXPECT_EQ(strTitle, "Error");
    EXPECT_TRUE(strText.endsWith("mem.txt: Input/output error.")) << strText.toStdString();
    EXPECT_TRUE(strText.contains("Cannot read ")) << strText.toStdString();
    EXPECT_EQ(window->engine().used(), 0);

    modals.Expect(ReadMessage(&strTitle, &strText));
    other->mnuGuide->trigger();
    EXPECT_TRUE(strText.contains("Cannot read guide.md\n")) << strText.toStdString();
}

TEST_F(HelpMenu, TheGuideShowsTheMarkdownWithItsLinksWorking) {
    help->mnuGuide->trigger();
    frmGuide* guide = help->guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    QTextDocument& document = *guide->browser().document();
    EXPECT_TRUE(document.toPlainText().startsWith("Orvane user's guide"));
    // The panel's picture beside the guide is found.
    EXPECT_FALSE(guide->browser()
                     .loadResource(QTextDocument::ImageResource,
                                   guide->document().resolved(QUrl(QStringLiteral("panel.png"))))
                     .isNull());
    EXPECT_TRUE(guide->hasHeading(QStringLiteral("the-pc-keyboard")));
    EXPECT_FALSE(guide->hasHeading(QStringLiteral("no-such-heading")));

    // Every link inside the guide leads somewhere that exists.
    const QStringList links = Links(document);
    EXPECT_GE(links.size(), 20);
    const QUrl source = guide->document();
    for (const QString& strHref : links) {
        const QUrl target = source.resolved(QUrl(strHref));
        if (strHref.startsWith('#')) {
            EXPECT_TRUE(guide->hasHeading(target.fragment())) << strHref.toStdString();
        } else {
            EXPECT_TRUE(QFileInfo::exists(target.toLocalFile())) << strHref.toStdString();
        }
    }

    // A heading link scrolls to it; a link to the reference opens it, and back again.
    guide->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(guide->Follow(QUrl(QStringLiteral("#error-messages"))));
    EXPECT_GT(guide->browser().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(guide->Follow(QUrl(QStringLiteral("reference.md"))));
    EXPECT_TRUE(guide->document().toLocalFile().endsWith("reference.md"));
    EXPECT_TRUE(document.isEmpty() ||
                guide->browser().document()->toPlainText().startsWith("Orvane key reference"));
    EXPECT_EQ(guide->browser().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(guide->Follow(QUrl(QStringLiteral("guide.md#the-pc-keyboard"))));
    EXPECT_TRUE(guide->document().toLocalFile().endsWith("guide.md"));
    EXPECT_GT(guide->browser().verticalScrollBar()->value(), 0);
}

TEST(GuideSlugs, HeadingsGiveTheAnchorsLinksUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"The PC keyboard", "the-pc-keyboard"},
        {"RPN and the stack", "rpn-and-the-stack"},
        {"The two programs: orvane and orvane-cli", "the-two-programs-orvane-and-orvane-cli"},
        {"Loops with ISZ and DSZ", "loops-with-isz-and-dsz"},
        {"Row 2: Σ+, GTO, DSP, (i), SST", "row-2-σ-gto-dsp-i-sst"},
    };
    for (const auto& [strHeading, strSlug] : cases)
        EXPECT_EQ(HeadingSlug(QString::fromUtf8(strHeading)), QString::fromUtf8(strSlug));
}

}  // namespace
}  // namespace orvane::testing
