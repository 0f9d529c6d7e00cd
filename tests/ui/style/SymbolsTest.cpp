/*
 * Checks the symbol table against its embedded pictures and against the names the program uses.
 * The first test goes from each table row to its SVG. The second gathers names from the category
 * and safety tables and from the sources, then asks for a row and visible pixels for each;
 * sourceText() and withIncludes() supply it with file texts and the headers a file can see. The
 * last test covers size, tint and the picture drawn for an unknown name.
 */
#include "ui/style/Symbols.h"
#include "core/model/Category.h"
#include "ui/logic/SafetyPresentation.h"
#include "ui/style/SymbolTable.h"

#include "SourceSymbolNames.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Keeps each text for the life of the process, because the include walk starts anew for every
// source and meets the same headers again. A file that cannot be opened gives an empty text, which
// is kept too.
QString sourceText(const QString &file)
{
    static QHash<QString, QString> texts;
    if (const auto found = texts.constFind(file); found != texts.constEnd())
        return *found;
    QFile source(file);
    const QString text = source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
    texts.insert(file, text);
    return text;
}

// `file` and every file of the source tree it includes, directly or not.
void withIncludes(const QString &root, const QString &file, QSet<QString> &files)
{
    if (files.contains(file))
        return;
    // Marked before its includes are followed, so headers that include each other end the
    // recursion.
    files.insert(file);
    static const QRegularExpression include(QStringLiteral("#include\\s+\"([^\"]+)\""));
    for (auto match = include.globalMatch(sourceText(file)); match.hasNext();) {
        const QString name = match.next().captured(1);
        // The source root is tried first, then the folder of the including file. The first that
        // exists wins, and a name found in neither place is passed over.
        for (const QString &candidate : {root + u'/' + name, QFileInfo(file).absolutePath() + u'/' + name}) {
            if (QFileInfo::exists(candidate)) {
                withIncludes(root, QFileInfo(candidate).absoluteFilePath(), files);
                break;
            }
        }
    }
}

bool drawsSomething(std::string_view name)
{
    // One pixel that is not fully transparent is enough. An empty image has no rows to visit and
    // gives false.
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
    // A set, so a name used in many places is checked and reported once.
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
    const QStringList tables{root + "/app/Insight.cpp", root + "/core/model/Category.cpp"};
    QStringList files = tables;
    for (QDirIterator it(root + "/ui", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        // The table's own header is left out, as names read from it would say nothing about where
        // symbols are used.
        if (!file.endsWith(QLatin1String("/SymbolTable.h")))
            files << QFileInfo(file).absoluteFilePath();
    }
    // All files are learned from before any literal is judged, since a function declared in one
    // file is called in others; a single pass would depend on the order of the files.
    SourceSymbolNames::Callees callees;
    for (const QString &file : files)
        SourceSymbolNames::learnCallees(sourceText(file), callees);
    for (const QString &file : files) {
        const auto dotted = SourceSymbolNames::dottedLiterals(sourceText(file));
        // These two files are expected to hold dotted names, so finding none means the reader
        // missed them and the checks below would pass unearned.
        if (tables.contains(file)) {
            EXPECT_FALSE(dotted.empty()) << file.toStdString();
        }
        names.insert(dotted.begin(), dotted.end());
        // Structs are matched by shape, so only those of this file and its includes are offered; a
        // similar struct elsewhere could turn plain strings into symbol names.
        QSet<QString> visible;
        withIncludes(root, file, visible);
        std::vector<SourceSymbolNames::StructShape> structs;
        for (const QString &header : visible) {
            const auto shapes = SourceSymbolNames::structShapes(sourceText(header));
            structs.insert(structs.end(), shapes.begin(), shapes.end());
        }
        const auto undotted = SourceSymbolNames::undottedSymbolLiterals(sourceText(file), callees, structs);
        names.insert(undotted.begin(), undotted.end());
    }
    for (const std::string &name : names) {
        // Both checks are needed: an unknown name still draws something, so only contains()
        // notices a missing row, while drawing notices a blank picture.
        EXPECT_TRUE(Symbols::contains(name)) << "no symbol table row for \"" << name << "\"";
        EXPECT_TRUE(drawsSomething(name)) << name;
    }
}

TEST(Symbols, PixmapsAreTintedSizedForTheRatioAndUnknownNamesStillShow)
{
    const QPixmap twice = Symbols::pixmap("gearshape.fill", 20, QColor(0, 0, 255), 2);
    // 20 logical pixels at ratio 2 make 40 device pixels a side.
    EXPECT_EQ(twice.size(), QSize(40, 40));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2);
    const QImage image = twice.toImage();
    bool anyInk = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // Only opaque pixels must match the tint exactly; blended edges may be rounded.
            // `anyInk` keeps the test from passing when no pixel was compared.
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
