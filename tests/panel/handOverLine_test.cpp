// The line a later copy sends to the running one, as the running one's event loop takes it:
// the name comes back byte for byte, it is answered before it is given on, and a line too long
// to be a name is refused without an answer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <optional>
#include <string>

#include "modLocalSocket.h"
#include "platform/clsHandOver.h"
#include "qtApplication.h"

namespace orvane {
namespace {

constexpr size_t Longest = 64 * 1024;

// A later copy's line sent from a thread of its own, while this one's event loop runs: the
// answer, or nothing when the connection ended without one.
std::optional<std::string> Call(const QString& strState, const std::string& strLine) {
    std::future<std::optional<std::string>> answer = std::async(std::launch::async, [&] {
        const Deadline deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const clsSocket caller = ConnectLocal(
            QFile::encodeName(clsHandOver::SocketFor(strState)).toStdString(), deadline);
        if (!caller.open() || !WriteAll(caller.fd(), strLine, deadline))
            return std::optional<std::string>();
        return ReadLine(caller.fd(), Longest, deadline);
    });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

TEST(HandOverLineTest, TheRunningCopyTakesANameAndRefusesAnythingLonger) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString strState = folder.filePath(QStringLiteral("orvane.ini"));
    std::vector<QString> received;
    {
        clsHandOver handOver;
        ASSERT_TRUE(handOver.Listen(strState,
                                    [&](const QString& strFile) { received.push_back(strFile); }));
        const struct {
            std::string strLine;
            std::optional<std::string> answer;
            std::optional<QString> received;
        } cases[] = {
            {"/tmp/a%20b%25%0A%C3%A9.crd\n", "taken", QString::fromUtf8("/tmp/a b%\n\xC3\xA9.crd")},
            {"/" + std::string(Longest - 1, 'a') + "\n", "taken", "/" + QString(Longest - 1, 'a')},
            {"/" + std::string(Longest, 'a') + "\n", std::nullopt, std::nullopt},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.strLine.substr(0, 20) + "... " + std::to_string(c.strLine.size()));
            received.clear();
            EXPECT_EQ(Call(strState, c.strLine), c.answer);
            // The name is given on only once the caller has its answer.
            EXPECT_TRUE(received.empty());
            for (int n = 0; n < 10; ++n)
                QCoreApplication::processEvents();
            ASSERT_EQ(received.size(), c.received ? 1u : 0u);
            if (c.received) {
                EXPECT_EQ(received.front(), *c.received);
            }
        }
        EXPECT_TRUE(QFile::exists(clsHandOver::SocketFor(strState)));
    }
    // The socket goes with the copy that listened.
    EXPECT_FALSE(QFile::exists(clsHandOver::SocketFor(strState)));
    EXPECT_FALSE(clsHandOver::Send(strState, QStringLiteral("/tmp/a.crd"), 1000));
}

}  // namespace
}  // namespace orvane
