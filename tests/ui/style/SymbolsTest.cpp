#include "ui/style/Symbols.h"
#include "core/model/Category.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/style/SymbolTable.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Dotted lowercase literals ("gearshape.fill", "doc.on.doc") are symbol names in the window's
// code, except object names ("sidebar.caches", on lines that set or find one) and the few
// other dotted literals named here.
bool isOtherDottedLiteral(const QString &literal)
{
    static const QStringList prefixes{QStringLiteral("org."), QStringLiteral("com."), QStringLiteral("app.sorvane")};
    for (const QString &prefix : prefixes) {
        if (literal.startsWith(prefix))
            return true;
    }
    return literal.endsWith(QLatin1String(".json")) || literal.endsWith(QLatin1String(".svg")) ||
           literal.endsWith(QLatin1String(".png")) || literal.endsWith(QLatin1String(".conf"));
}

std::set<std::string> dottedLiterals(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression literal(QStringLiteral("\"([a-z][a-z0-9]*(?:\\.[a-z0-9]+)+)\""));
    std::set<std::string> names;
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("bjectName")) || line.contains(QLatin1String("findChild")))
            continue;
        for (auto match = literal.globalMatch(line); match.hasNext();) {
            const QString name = match.next().captured(1);
            if (!isOtherDottedLiteral(name))
                names.insert(name.toStdString());
        }
    }
    return names;
}

bool drawsSomething(std::string_view name)
{
    const QImage image = Symbols::pixmap(name, 16, Qt::red, 1).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Symbols, EveryTableRowIsAnEmbeddedRenderableSvg)
{
    for (const Symbols::TableRow &row : Symbols::table) {
        const QString path = Symbols::resourcePath(row.name);
        ASSERT_TRUE(QFile::exists(path)) << row.name << " -> " << row.file;
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << row.name;
    }
}

TEST(Symbols, EveryNameTheWindowAndTheModelTablesUseResolves)
{
    std::set<std::string> names;
    for (Category category : Categories::all())
        names.insert(std::string(icon(category)));
    for (Safety safety : Safeties::all)
        names.insert(std::string(presentation(safety).symbol));
    const QString root = QStringLiteral(SORVANE_SOURCE_DIR);
    // The sources are read where the build found them; a user who cannot reach them (the
    // unprivileged pass over a clone in a private folder) has nothing to check here.
    if (QFile probe(root + "/app/Insight.cpp"); !probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the source tree cannot be read here";
    for (const QString &file : {root + "/app/Insight.cpp", root + "/core/model/Category.cpp"}) {
        const auto found = dottedLiterals(file);
        EXPECT_FALSE(found.empty()) << file.toStdString();
        names.insert(found.begin(), found.end());
    }
    for (QDirIterator it(root + "/ui", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String("/SymbolTable.h")))
            continue;
        const auto found = dottedLiterals(file);
        names.insert(found.begin(), found.end());
    }
    for (const std::string &name : names) {
        EXPECT_TRUE(Symbols::contains(name)) << "no symbol table row for \"" << name << "\"";
        EXPECT_TRUE(drawsSomething(name)) << name;
    }
}

TEST(Symbols, PixmapsAreTintedSizedForTheRatioAndUnknownNamesStillShow)
{
    const QPixmap twice = Symbols::pixmap("gearshape.fill", 20, QColor(0, 0, 255), 2);
    EXPECT_EQ(twice.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2);
    const QImage image = twice.toImage();
    bool anyInk = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 255) {
                anyInk = true;
                EXPECT_EQ(c.rgb(), QColor(0, 0, 255).rgb());
            }
        }
    }
    EXPECT_TRUE(anyInk);
    EXPECT_FALSE(Symbols::contains("no.such.symbol"));
    EXPECT_TRUE(drawsSomething("no.such.symbol"));
}
