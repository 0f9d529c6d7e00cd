// Rules about the window's sources that no single widget test would notice being broken.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every .cpp and .h under ui/, as (path relative to the source root, text); empty when the
// sources cannot be read here (the unprivileged pass over a clone in a private folder).
std::vector<std::pair<QString, QString>> uiSources()
{
    const QString root = QStringLiteral(SORVANE_SOURCE_DIR);
    std::vector<std::pair<QString, QString>> sources;
    for (QDirIterator it(root + "/ui", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        sources.emplace_back(QDir(root).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return sources;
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
