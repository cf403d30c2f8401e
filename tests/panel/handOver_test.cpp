// A file opened while the calculator runs on the same state file is handed to the running
// window over a local socket instead of being refused.
#include <QFile>
#include <future>

#include "platform/clsHandOver.h"
#include "windowFixture.h"

namespace orvane::testing {
namespace {

// The second copy's side, in a thread of its own: the running window answers from this
// thread's event loop.
bool SendWhileServing(const QString& strState, const QString& strFile) {
    std::future<bool> sent = std::async(std::launch::async, [strState, strFile] {
        return clsHandOver::Send(strState, strFile, 3000);
    });
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    const bool blnTaken = sent.get();
    for (int n = 0; n < 10; ++n)
        QCoreApplication::processEvents();  // the load waits for the answer to be sent
    return blnTaken;
}

TEST_F(WindowTest, AFileOpenedAgainGoesToTheRunningWindow) {
    const QString strCard = FilePath("queens.crd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_TEST_DATA "/../../bench/queens.crd"), strCard));
    frmOrvane second;
    ASSERT_FALSE(second.Start(StateFile()));  // the first window holds the state file
    EXPECT_EQ(window->engine().used(), 0);
    EXPECT_TRUE(SendWhileServing(StateFile(), strCard));
    EXPECT_GT(window->engine().used(), 20);
    EXPECT_EQ(window->lblLabel(11)->text(), "A");  // loaded as a program card
}

TEST_F(WindowTest, NoFileIsHandedWhereNoWindowRuns) {
    EXPECT_FALSE(SendWhileServing(FilePath("other.ini"), FilePath("card.crd")));
}

TEST(HandOverTest, OnlyTheStateFileNamesTheSocket) {
    EXPECT_EQ(clsHandOver::SocketFor(QStringLiteral("/a/orvane.ini")),
              clsHandOver::SocketFor(QStringLiteral("/a/../a/orvane.ini")));
    EXPECT_NE(clsHandOver::SocketFor(QStringLiteral("/a/orvane.ini")),
              clsHandOver::SocketFor(QStringLiteral("/b/orvane.ini")));
}

}  // namespace
}  // namespace orvane::testing
