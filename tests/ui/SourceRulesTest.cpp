// Rules about the window's sources that no single widget test would notice being broken.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every .cpp and .h under `folder` of the source tree, as (path relative to the source root,
// text); empty when the sources cannot be read here (the unprivileged pass over a clone in a
// private folder).
std::vector<std::pair<QString, QString>> sourcesIn(const QString &folder)
{
    const QString root = QStringLiteral(SORVANE_SOURCE_DIR);
    std::vector<std::pair<QString, QString>> sources;
    for (QDirIterator it(root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        sources.emplace_back(QDir(root).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return sources;
}

std::vector<std::pair<QString, QString>> uiSources()
{
    return sourcesIn(QStringLiteral("ui"));
}

} // namespace

TEST(SourceRules, NoStockPushButtonOrScrollBarIsBuiltInTheWindow)
{
    const auto sources = uiSources();
    if (sources.empty())
        GTEST_SKIP() << "the source tree cannot be read here";
    // Plain actions take SecondaryButton; scroll bars come from the application style.
    const QRegularExpression stock(QStringLiteral(R"(new\s+Q(PushButton|ToolButton|ScrollBar)\s*[({;])"));
    for (const auto &[path, text] : sources) {
        const QRegularExpressionMatch match = stock.match(text);
        EXPECT_FALSE(match.hasMatch()) << path.toStdString() << ": " << match.captured(0).toStdString();
    }
}

TEST(SourceRules, TheRoomsBelowTheWindowIncludeNothingFromIt)
{
    const auto sources = uiSources();
    if (sources.empty())
        GTEST_SKIP() << "the source tree cannot be read here";
    // The window composes the pages, the sheets and the Space Map, which reach it only through
    // the sheet frame (SheetWindow); the frame itself knows none of them, nor do the shared
    // components they are all built from, nor the desktop services those use (the window hands
    // the services what they need from above). The pages and the Space Map are rooms side by
    // side: what both use lives below them.
    struct Room {
        const char *folder;
        std::vector<const char *> above;
    };
    const Room rooms[] = {
        {"ui/pages/", {"ui/window/", "ui/spacemap/"}},
        {"ui/sheets/", {"ui/window/"}},
        {"ui/spacemap/", {"ui/window/"}},
        {"ui/sheet/", {"ui/window/", "ui/pages/", "ui/sheets/", "ui/spacemap/"}},
        {"ui/components/", {"ui/window/", "ui/pages/", "ui/sheets/", "ui/spacemap/"}},
        {"ui/services/", {"ui/window/", "ui/pages/", "ui/sheets/", "ui/sheet/", "ui/spacemap/"}},
    };
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"),
                                     QRegularExpression::MultilineOption);
    int checked = 0;
    for (const auto &[path, text] : sources) {
        for (const Room &room : rooms) {
            if (!path.startsWith(QLatin1String(room.folder)))
                continue;
            ++checked;
            for (auto it = include.globalMatch(text); it.hasNext();) {
                const QString included = it.next().captured(1);
                for (const char *above : room.above)
                    EXPECT_FALSE(included.startsWith(QLatin1String(above)))
                        << path.toStdString() << " includes " << included.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(SourceRules, TestsWaitInsideTheEventLoop)
{
    const auto sources = sourcesIn(QStringLiteral("tests"));
    if (sources.empty())
        GTEST_SKIP() << "the source tree cannot be read here";
    // QTest's waits, and loops of timed passes, sleep outside the loop between passes, which
    // background walks take for a long turn of the window and give way to: tests wait through
    // LoopWait instead, asleep in the loop's dispatcher as the program is. (Waiting for a window
    // to be shown is short.) Written in parts, so that these lines are no match themselves.
    const QRegularExpression sleeping(QStringLiteral("QTest::qWait") + QStringLiteral(R"((For)?\s*\(|)") +
                                      QStringLiteral("processEvents") + QStringLiteral(R"(\(QEventLoop::AllEvents,)"));
    for (const auto &[path, text] : sources) {
        const QRegularExpressionMatch match = sleeping.match(text);
        EXPECT_FALSE(match.hasMatch()) << path.toStdString() << ": " << match.captured(0).toStdString();
    }
}
