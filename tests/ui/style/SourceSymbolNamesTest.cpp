/*
 * Runs the source reader over C++ text held in strings and compares what it returns with sets
 * written by hand. One block of declarations is the shared background: callees() learns its
 * symbol-taking functions and undotted() adds its struct shapes, then applies both to a snippet.
 * The first test fixes what is learned from that block, the second sends snippets through
 * undotted(), and the third reads dotted literals, which need neither functions nor structs.
 */
#include "SourceSymbolNames.h"

#include <gtest/gtest.h>

namespace {

// Declarations as the window's headers write them: the functions and structs that take a
// symbol, next to parameters and fields that take other strings.
const char *const declarations = R"(
class SymbolView : public QWidget {
public:
    SymbolView(std::string_view symbol, int size, Tone tone, QWidget *parent = nullptr);
    void setSymbol(std::string_view symbol);
};
class Chip {
public:
    Chip(const QString &title, std::string symbol, bool active);
};
namespace Symbols {
void paint(QPainter &painter, const QRectF &rect, std::string_view name, const QColor &color);
}
void drawSymbol(QPainter &painter, const QRectF &box, const QString &name, const QColor &color);
void drawLine(QPainter &painter, const QPointF &start, const QString &name, const QColor &color);
QPushButton *standardButton(const QString &text, const char *symbol, const QString &name, QWidget *parent);
struct Row {
    QString title;
    QString symbol;
    int size = 0;
};
struct Part {
    QString name;
    QString icon; // symbol name
    std::int64_t bytes = 0;
    bool operator==(const Part &) const = default;
};
)";

// Starts from an empty map on each call, because learnCallees adds to the map it is given; no test
// sees entries left by another.
SourceSymbolNames::Callees callees()
{
    SourceSymbolNames::Callees learned;
    SourceSymbolNames::learnCallees(QString::fromUtf8(declarations), learned);
    return learned;
}

// The struct shapes come from the shared declarations, not from the snippet, so a brace list is
// matched against Row and Part, which both hold their symbol at position 1.
std::set<std::string> undotted(const char *source)
{
    return SourceSymbolNames::undottedSymbolLiterals(QString::fromUtf8(source), callees(),
                                                     SourceSymbolNames::structShapes(QString::fromUtf8(declarations)));
}

} // namespace

TEST(SourceSymbolNames, LearnsWhichArgumentsTakeASymbol)
{
    const SourceSymbolNames::Callees learned = callees();
    // Positions count from zero. at() throws for a name that was not learned, so a missed
    // declaration fails the test.
    EXPECT_EQ(learned.at("SymbolView"), std::set<int>{0});
    EXPECT_EQ(learned.at("setSymbol"), std::set<int>{0});
    EXPECT_EQ(learned.at("Chip"), std::set<int>{1});
    // The parameter is called `name`, which counts here because the function's own name speaks of
    // a symbol: painter is 0, box 1, name 2.
    EXPECT_EQ(learned.at("drawSymbol"), std::set<int>{2});
    EXPECT_EQ(learned.count("drawLine"), 0u);                  // a name, but not of a symbol
    EXPECT_EQ(learned.at("standardButton"), std::set<int>{1}); // not the object name
    const auto shapes = SourceSymbolNames::structShapes(QString::fromUtf8(declarations));
    // Row and Part, in that order; the lines below index both, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].symbolFields, std::set<int>{1});
    // Row holds title, symbol and size: two strings, then an int. The extra parentheses keep the
    // macro from splitting the list at its commas.
    EXPECT_EQ(shapes[0].stringFields, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(shapes[1].stringFields.size(), 3u); // the operator is no field
}

TEST(SourceSymbolNames, FindsUndottedNamesWhereTheyReachASymbolAndNowhereElse)
{
    // `names` is the whole expected result, so a surplus name fails a case just as a missing one
    // does.
    struct Case {
        const char *what;
        const char *source;
        std::set<std::string> names;
    };
    // Several cases turn on one detail. In the `groups` list the shape fits Row, but the string at
    // position 1 is "Apps", which is not lowercase, and "apps" stands at the title. The `ids` list
    // has a third string where both structs hold a number. `iconName` does not end in `Icon`, so
    // "folder" is left out while `defaultIcon` gives "house". In the last case neither the quote
    // in 86'400 nor the bracket in '(' may swallow the setSymbol call that follows.
    const Case cases[] = {
        {"constructor argument", "auto *v = new SymbolView(\"trash\", 12, tone);", {"trash"}},
        {"setter, through QStringLiteral", "v->setSymbol(QStringLiteral(\"sparkles\"));", {"sparkles"}},
        {"only the symbol argument", "new Chip(QStringLiteral(\"title\"), \"house\", true);", {"house"}},
        {"both ends of a choice",
         "Symbols::paint(p, r, isDir ? QStringLiteral(\"folder\") : QStringLiteral(\"doc\"), c);",
         {"folder", "doc"}},
        {"any string of a Symbols function", "const QPixmap p = Symbols::pixmap(\"cpu\", 16, c, 2);", {"cpu"}},
        {"a name given to a symbol function", "drawSymbol(p, box, QStringLiteral(\"lock\"), c);", {"lock"}},
        {"strings searched or compared",
         "if (text.contains(\"cache\") || path.find(\"trash\") != npos || name == \"plus\")\n    return;",
         {}},
        {"not the object name", "standardButton(QStringLiteral(\"Open\"), \"lock\", \"toggle\", this);", {"lock"}},
        {"struct field in a table",
         "const Row rows[] = {{QStringLiteral(\"caches\"), QStringLiteral(\"cpu\")}, {\"apps\", \"plus\"}};",
         {"cpu", "plus"}},
        {"other fields of a struct", "groups = {\"apps\", QStringLiteral(\"Apps\"), 3};", {}},
        {"a list of strings that fits no struct", "const QStringList ids{\"safe\", \"review\", \"caution\"};", {}},
        {"designated field", "Row r{.title = QStringLiteral(\"x\"), .symbol = \"trash\"};", {"trash"}},
        {"returned by a symbol function",
         "const char *checkSymbol(State s)\n{\n    switch (s) {\n    case State::none:\n        return \"square\";\n"
         "    }\n    return QStringLiteral(\"xmark\");\n}",
         {"square", "xmark"}},
        {"returned by another function",
         "QString title(State s)\n{\n    if (s)\n        return \"apps\";\n"
         "    return QStringLiteral(\"delete\");\n}",
         {}},
        {"pushed into a list of icons", "t->tagIcons.push_back(\"clock\");\nids.push_back(\"cmd\");", {"clock"}},
        {"assigned to a symbol",
         "item.symbol = \"cpu\";\niconName = QStringLiteral(\"folder\");\nconst char *defaultIcon = \"house\";",
         {"cpu", "house"}},
        {"comments and object names",
         "// new SymbolView(\"bogus\", 1, t);\nb->setObjectName(\"toggle\"); /* v->setSymbol(\"nothing\"); */",
         {}},
        {"after digit separators and characters",
         "const int day = 86'400;\nconst QChar c('(');\nv->setSymbol(\"plus\");",
         {"plus"}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and `what` tells which one failed.
    for (const Case &c : cases)
        EXPECT_EQ(undotted(c.source), c.names) << c.what;
}

TEST(SourceSymbolNames, DottedLiteralsSkipObjectNamesOtherNamesAndComments)
{
    // One dotted string per line, each for a different reason: a symbol, an object name, a
    // reverse-domain name, a file name and a comment. The line breaks matter, since object names
    // are recognised by the line they are on.
    const char *source = "v->setSymbol(\"gearshape.fill\");\n"
                         "b->setObjectName(\"sidebar.caches\");\n"
                         "const QString service = \"org.freedesktop.appearance\";\n"
                         "load(\"state.json\");\n"
                         "// like \"doc.on.doc\"\n";
    EXPECT_EQ(SourceSymbolNames::dottedLiterals(QString::fromUtf8(source)), std::set<std::string>{"gearshape.fill"});
}
