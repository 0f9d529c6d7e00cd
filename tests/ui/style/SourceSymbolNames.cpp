/*
 * Picks out of C++ source text the string literals that name symbols, working on characters and
 * brackets rather than on a real parse. Each scan first masks the source, so bracket and comma
 * counting is not misled by comments or by text in quotes, and offsets found in the masked text
 * hold in the source too. Dotted names are told mainly by their form; undotted ones look like
 * ordinary words and are told by where they stand. For that, learnCallees and structShapes must
 * have read the declarations first, since undottedSymbolLiterals only looks up what they gathered.
 */
#include "SourceSymbolNames.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace SourceSymbolNames {
namespace {

struct Literal {
    int start = 0; // the opening quote
    int end = 0;   // just after the closing quote
    // The characters as written between the quotes: an escape stays as its backslash and the
    // character after it.
    QString value;
};

// The source with comments and the insides of string and character literals blanked out
// (same length, line breaks kept), so brackets and commas can be counted on it; and the
// string literals found.
struct Masked {
    QString text;
    std::vector<Literal> literals;
};

// One pass over the text in which the first opener met decides what follows, so // inside a string
// is no comment and a quote inside a comment opens no string. The quotes themselves stay: f("a,b")
// becomes f("   "), one item for whoever counts commas.
Masked mask(const QString &source)
{
    Masked m{source, {}};
    QString &t = m.text;
    const int n = int(t.size());
    int i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'/' && i + 1 < n && t[i + 1] == u'/') {
            while (i < n && t[i] != u'\n')
                t[i++] = u' ';
        } else if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            while (i < n && !(t[i] == u'*' && i + 1 < n && t[i + 1] == u'/')) {
                if (t[i] != u'\n')
                    t[i] = u' ';
                ++i;
            }
            for (int k = 0; k < 2 && i < n; ++k)
                t[i++] = u' ';
        } else if (c == u'"') {
            Literal literal;
            literal.start = i++;
            while (i < n && t[i] != u'"' && t[i] != u'\n') {
                const int length = t[i] == u'\\' && i + 1 < n ? 2 : 1;
                for (int k = 0; k < length; ++k) {
                    literal.value += source[i];
                    t[i++] = u' ';
                }
            }
            literal.end = ++i;
            m.literals.push_back(literal);
        } else if (c == u'\'' && !(i > 0 && t[i - 1].isLetterOrNumber())) { // not a digit separator
            ++i;
            while (i < n && t[i] != u'\'' && t[i] != u'\n') {
                if (t[i] == u'\\' && i + 1 < n)
                    t[i++] = u' ';
                t[i++] = u' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return m;
}

bool isOpen(QChar c)
{
    return c == u'(' || c == u'{' || c == u'[';
}

bool isClose(QChar c)
{
    return c == u')' || c == u'}' || c == u']';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The innermost bracket opened before `pos` and still open there; -1 at file level.
int enclosingOpen(const QString &t, int pos)
{
    // Counts the brackets already closed on the way back. From the c in f(a, (b), c the pair
    // around b raises depth to 1 and lowers it to 0, and the next opener, the one of f, is the
    // answer.
    int depth = 0;
    for (int i = pos - 1; i >= 0; --i) {
        if (isClose(t[i])) {
            ++depth;
        } else if (isOpen(t[i])) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

// The character at open must itself be an opening bracket, which brings depth to 1. A bracket that
// is never closed gives the length of the text, so a slice up to the result runs to the end.
int matchingClose(const QString &t, int open)
{
    int depth = 0;
    for (int i = open; i < t.size(); ++i) {
        if (isOpen(t[i])) {
            ++depth;
        } else if (isClose(t[i])) {
            if (--depth == 0)
                return i;
        }
    }
    return int(t.size());
}

int matchingOpen(const QString &t, int close)
{
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        if (isClose(t[i])) {
            ++depth;
        } else if (isOpen(t[i])) {
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

// The position among the comma-separated items of the bracket opened at `open` of the item
// that holds `pos`.
int itemIndex(const QString &t, int open, int pos)
{
    // Commas inside nested brackets do not count: in f(a, g(b, c), x) the x has index 2. The
    // function items splits by the same rule, so an index from here fits its list.
    int depth = 0;
    int index = 0;
    for (int i = open + 1; i < pos; ++i) {
        if (isOpen(t[i]))
            ++depth;
        else if (isClose(t[i]))
            --depth;
        else if (t[i] == u',' && depth == 0)
            ++index;
    }
    return index;
}

// The items of the bracket opened at `open`, split at its own commas.
QStringList items(const QString &t, int open)
{
    const int close = matchingClose(t, open);
    QStringList result;
    int depth = 0;
    int start = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (isOpen(t[i])) {
            ++depth;
        } else if (isClose(t[i])) {
            --depth;
        } else if (t[i] == u',' && depth == 0) {
            result << t.mid(start, i - start);
            start = i + 1;
        }
    }
    // An empty bracket has no items, but once a comma was met the last piece is kept even when
    // blank, so the count follows the commas.
    if (!t.mid(start, close - start).trimmed().isEmpty() || !result.isEmpty())
        result << t.mid(start, close - start);
    return result;
}

// The identifier that ends just before `pos` (spaces skipped); empty when there is none.
QString wordBefore(const QString &t, int pos, int *start = nullptr)
{
    // In setIcon (x, asked at the bracket, the space is skipped, the word is setIcon and start is
    // its first letter. Without a word, start is just after the last character that is not a
    // space.
    int i = pos - 1;
    while (i >= 0 && t[i].isSpace())
        --i;
    const int end = i + 1;
    while (i >= 0 && isWordChar(t[i]))
        --i;
    if (start)
        *start = i + 1;
    return t.mid(i + 1, end - i - 1);
}

// The first character before `pos` that is not a space, or a space at the file's start.
QChar charBefore(const QString &t, int pos, int *at = nullptr)
{
    int i = pos - 1;
    while (i >= 0 && t[i].isSpace())
        --i;
    if (at)
        *at = i;
    return i >= 0 ? t[i] : QChar(u' ');
}

// Where the statement holding `pos` starts: just after the last ';', '{' or '}' before it.
int statementStart(const QString &t, int pos)
{
    for (int i = pos - 1; i >= 0; --i) {
        if (t[i] == u';' || t[i] == u'{' || t[i] == u'}')
            return i + 1;
    }
    return 0;
}

bool isSymbolName(const QString &name)
{
    return name == u"symbol" || name == u"icon" || name.endsWith(u"Symbol") || name.endsWith(u"Icon");
}

bool isSymbolFunction(const QString &name)
{
    return isSymbolName(name) || name.startsWith(u"symbol");
}

bool isSymbolList(const QString &name)
{
    return name == u"symbols" || name == u"icons" || name.endsWith(u"Symbols") || name.endsWith(u"Icons");
}

// One string, not a list of them.
bool isStringType(const QString &type)
{
    if (type.contains(u'<') || type.contains(u"List"))
        return false;
    return type.contains(u"string", Qt::CaseInsensitive) || (type.contains(u"char") && type.contains(u'*'));
}

// A declaration "type name" (a default or initializer already cut off): its type and name.
bool splitDeclaration(QString declaration, QString &type, QString &name)
{
    static const QRegularExpression trailing(QStringLiteral("\\s*(\\[[^\\]]*\\]|:\\s*\\d+)\\s*$"));
    declaration = declaration.trimmed().remove(trailing);
    int start = 0;
    name = wordBefore(declaration, int(declaration.size()), &start);
    type = declaration.left(start).trimmed();
    // A lone word has no type and is refused, which keeps a plain call such as setIcon(name) from
    // passing for a declaration.
    return !name.isEmpty() && !type.isEmpty() && !name.front().isDigit();
}

// `text` cut before its first '=' or '{' outside brackets (a default or an initializer).
QString beforeInitializer(const QString &text)
{
    // Angle brackets nest here, unlike in isOpen, so an equals sign inside template arguments does
    // not cut the text. QString icon = x gives QString icon, and QSize s{1, 2} gives QSize s.
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[' || c == u'<') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'>') {
            --depth;
        } else if (depth == 0 && (c == u'{' || (c == u'=' && (i + 1 >= text.size() || text[i + 1] != u'=')))) {
            return text.left(i);
        }
    }
    return text;
}

const QStringList &stringWrappers()
{
    static const QStringList names{"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString",    "QStringView",
                                   "QByteArray",     "string",        "string_view",       "fromLatin1", "fromUtf8"};
    return names;
}

const QStringList &controlWords()
{
    static const QStringList words{"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"};
    return words;
}

// The function whose body holds the block opened at `open`; empty when it is in none that
// has a name (file level, a class, a lambda at file level).
QString enclosingFunction(const QString &t, int open)
{
    static const QStringList qualifiers{"const", "override", "noexcept", "final", "mutable"};
    for (int f = open; f >= 0; f = enclosingOpen(t, f)) {
        if (t[f] != u'{')
            continue;
        // Steps back over qualifiers to the closing parenthesis of the parameters. For iconFor(int
        // k) const { it skips const, finds the pair and takes iconFor. A lambda's parameters have
        // no word before them, so the walk goes on to the function around it.
        int at = f;
        QString word = wordBefore(t, at);
        while (qualifiers.contains(word)) {
            int start = 0;
            wordBefore(t, at, &start);
            at = start;
            word = wordBefore(t, at);
        }
        int close = 0;
        if (charBefore(t, at, &close) != u')')
            continue;
        const QString name = wordBefore(t, matchingOpen(t, close));
        if (!name.isEmpty() && !controlWords().contains(name))
            return name;
    }
    return {};
}

// Whether the '{' at `open` starts a brace list (an initializer), not a block or a type's body.
bool isBraceList(const QString &t, int open)
{
    int at = 0;
    const QChar before = charBefore(t, open, &at);
    if (before == u'(' || before == u',' || before == u'{' || before == u'=' || before == u'>')
        return true;
    if (!isWordChar(before))
        return false;
    const QString word = wordBefore(t, open);
    static const QStringList blockWords{"else",     "do",    "try",     "const",    "override",
                                        "noexcept", "final", "mutable", "namespace"};
    if (word == u"return")
        return true;
    if (blockWords.contains(word))
        return false;
    static const QRegularExpression typeDefinition(QStringLiteral("\\b(struct|class|union|enum|namespace)\\b"));
    // A name before the brace leaves two readings: struct Row { is a type's body, Row{ a list. The
    // keyword is looked for back to the start of the statement, so a base class in between does
    // not hide it.
    const int start = statementStart(t, open);
    return !typeDefinition.match(t.mid(start, open - start)).hasMatch();
}

} // namespace

// Matches anything of the form word(, calls included; what makes it count is a parameter that
// reads as a string type and a name. symbolPixmap(const QString &name, int size) adds index 0
// under symbolPixmap. Results are added to what callees already holds, so several sources can be
// read into one map, and overloads share an entry.
void learnCallees(const QString &source, Callees &callees)
{
    const QString t = mask(source).text;
    static const QRegularExpression call(QStringLiteral("\\b(\\w+)\\s*\\("));
    for (auto match = call.globalMatch(t); match.hasNext();) {
        const auto found = match.next();
        const QString function = found.captured(1);
        const bool drawsSymbols = function.contains(u"Symbol") || function.contains(u"Icon") ||
                                  function.startsWith(u"symbol") || function.startsWith(u"icon");
        const QStringList parameters = items(t, int(found.capturedEnd() - 1));
        for (int index = 0; index < parameters.size(); ++index) {
            QString type;
            QString name;
            if (!splitDeclaration(beforeInitializer(parameters[index]), type, name) || !isStringType(type))
                continue;
            // A parameter called just name does not count by itself; the function's own name has
            // to speak of symbols or icons as well.
            if (isSymbolName(name) || (name == u"name" && drawsSymbols))
                callees[function.toStdString()].insert(index);
        }
    }
}

std::vector<StructShape> structShapes(const QString &source)
{
    const QString t = mask(source).text;
    static const QRegularExpression head(QStringLiteral("\\bstruct\\s+\\w+\\s*(?::[^{;()]*)?\\{"));
    static const QRegularExpression skipped(
        QStringLiteral("^(static|using|friend|typedef|template|enum|struct|class|union)\\b"));
    static const QRegularExpression access(QStringLiteral("^\\s*(public|private|protected)\\s*:"));
    static const QRegularExpression function(
        QStringLiteral("\\)\\s*((const|override|noexcept|final|&)\\s*)*(=\\s*(default|delete|0)\\s*)?$"));
    std::vector<StructShape> shapes;
    // A match ends at the opening brace, so the search goes on inside the body and a nested struct
    // gets a shape of its own.
    for (auto match = head.globalMatch(t); match.hasNext();) {
        const int open = int(match.next().capturedEnd() - 1);
        const int close = matchingClose(t, open);
        StructShape shape;
        // Takes one statement of the body. Positions in stringFields have to follow the fields'
        // order, so a field that is no string is recorded too, as false.
        auto member = [&](QString statement) {
            statement = statement.remove(access).trimmed();
            if (statement.isEmpty() || skipped.match(statement).hasMatch() || function.match(statement).hasMatch())
                return;
            QString type;
            QString name;
            if (!splitDeclaration(beforeInitializer(statement), type, name))
                return;
            // The size before the push is this field's own index, so the insertion has to come
            // first.
            if (isStringType(type) && isSymbolName(name))
                shape.symbolFields.insert(int(shape.stringFields.size()));
            shape.stringFields.push_back(isStringType(type));
        };
        int start = open + 1;
        int depth = 0;
        for (int i = open + 1; i < close; ++i) {
            const QChar c = t[i];
            if (c == u'{' && depth == 0) {
                // Braces after a parameter list are a function's body, which needs no semicolon,
                // so the next statement starts right after it. Other braces, as in QString icon{};
                // belong to the statement and are stepped over whole.
                const bool body = t.mid(start, i - start).trimmed().endsWith(u')') ||
                                  function.match(t.mid(start, i - start).trimmed()).hasMatch();
                i = matchingClose(t, i);
                if (body)
                    start = i + 1; // an inline member function: no field
            } else if (c == u'(' || c == u'[') {
                ++depth;
            } else if (c == u')' || c == u']') {
                --depth;
            } else if (c == u';' && depth == 0) {
                member(t.mid(start, i - start));
                start = i + 1;
            }
        }
        if (!shape.symbolFields.empty())
            shapes.push_back(shape);
    }
    return shapes;
}

std::set<std::string> dottedLiterals(const QString &source)
{
    static const QRegularExpression dotted(QStringLiteral("^[a-z][a-z0-9]*(\\.[a-z0-9]+)+$"));
    static const QStringList prefixes{QStringLiteral("org."), QStringLiteral("com."), QStringLiteral("app.sorvane")};
    static const QStringList suffixes{QStringLiteral(".json"), QStringLiteral(".svg"), QStringLiteral(".png"),
                                      QStringLiteral(".conf")};
    const Masked m = mask(source);
    std::set<std::string> names;
    for (const Literal &literal : m.literals) {
        if (!dotted.match(literal.value).hasMatch())
            continue;
        const int lineStart = int(source.lastIndexOf(u'\n', literal.start)) + 1;
        const int lineEnd = int(source.indexOf(u'\n', literal.start));
        const QString line = source.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart);
        // Names given to objects or used to find them can have the same form but are no symbols.
        // Leaving out the first letter matches both objectName and setObjectName.
        if (line.contains(QLatin1String("bjectName")) || line.contains(QLatin1String("findChild")))
            continue;
        const auto has = [&](const QStringList &parts, bool prefix) {
            return std::any_of(parts.begin(), parts.end(), [&](const QString &part) {
                return prefix ? literal.value.startsWith(part) : literal.value.endsWith(part);
            });
        };
        // File names and reverse-domain identifiers can fit the pattern as well: settings.json
        // ends in .json and is left out.
        if (!has(prefixes, true) && !has(suffixes, false))
            names.insert(literal.value.toStdString());
    }
    return names;
}

std::set<std::string> undottedSymbolLiterals(const QString &source, const Callees &callees,
                                             const std::vector<StructShape> &structs)
{
    static const QRegularExpression undotted(QStringLiteral("^[a-z][a-z0-9]*$"));
    static const QRegularExpression returns(QStringLiteral("\\breturn\\b"));
    static const QRegularExpression designated(QStringLiteral("^\\s*\\.(\\w+)\\s*=\\s*$"));
    static const QStringList appends{"push_back", "emplace_back", "append", "push_front", "prepend", "insert"};
    const Masked m = mask(source);
    const QString &t = m.text;
    std::set<std::string> names;
    for (const Literal &literal : m.literals) {
        if (!undotted.match(literal.value).hasMatch())
            continue;
        // The item that holds the literal: the literal, or a string made of it alone.
        int itemStart = literal.start;
        int open = enclosingOpen(t, itemStart);
        // Looks through a wrapper that holds the literal alone, so in
        // setIcon(QStringLiteral("gear")) the item starts at QStringLiteral and open moves to the
        // bracket of setIcon. Blanking kept the lengths, so they can be compared; QString("gear",
        // 4) holds more and is not looked through.
        while (open >= 0 && t[open] == u'(' && stringWrappers().contains(wordBefore(t, open)) &&
               t.mid(open + 1, matchingClose(t, open) - open - 1).trimmed().size() == literal.end - literal.start) {
            wordBefore(t, open, &itemStart);
            open = enclosingOpen(t, itemStart);
        }

        bool symbol = false;
        if (open >= 0 && t[open] == u'(') {
            int calleeStart = 0;
            const QString callee = wordBefore(t, open, &calleeStart);
            if (const auto found = callees.find(callee.toStdString()); found != callees.end())
                symbol = found->second.count(itemIndex(t, open, itemStart)) > 0;
            // Symbols::pixmap, Symbols::paint: the one string they take is the name.
            int at = 0;
            if (charBefore(t, calleeStart, &at) == u':' && at > 0 && t[at - 1] == u':')
                symbol = symbol || wordBefore(t, at - 1) == u"Symbols";
            if (appends.contains(callee)) {
                int at = 0;
                const QChar before = charBefore(t, calleeStart, &at);
                // The list's name ends before the dot, or before the dash of an arrow, where at
                // stands on the > and the dash is one back. toolbarIcons.append("gear") leads to
                // toolbarIcons; a call with neither gives -1.
                const int listEnd = before == u'.' ? at : (before == u'>' && at > 0 && t[at - 1] == u'-' ? at - 1 : -1);
                symbol = symbol || (listEnd >= 0 && isSymbolList(wordBefore(t, listEnd)));
            }
        } else if (open >= 0 && t[open] == u'{' && isBraceList(t, open)) {
            const int index = itemIndex(t, open, itemStart);
            const QStringList all = items(t, open);
            const int itemBegin = index == 0 ? open + 1 : int(t.lastIndexOf(u',', itemStart - 1)) + 1;
            // Reads the text between the item's start and the literal: in {.size = 16, .icon =
            // "gear"} it is .icon =, and the field named there decides instead of the position.
            if (const auto field = designated.match(t.mid(itemBegin, itemStart - itemBegin)); field.hasMatch()) {
                symbol = isSymbolName(field.captured(1));
            } else {
                // A struct whose symbol field is at this place and whose fields fit the list:
                // as many or more, and a string field wherever the list holds a bare string.
                static const QRegularExpression bareString(
                    QStringLiteral("^\\s*(\\w+\\s*\\(\\s*)?\"\\s*\"\\s*\\)?\\s*$"));
                // String fields title and icon followed by an int size give stringFields true,
                // true, false and symbolFields 1. In {"Open", "gear"} gear is at 1, two items fit
                // in three fields and both strings meet string fields, so it counts. The size test
                // also keeps the index i below within stringFields.
                symbol = std::any_of(structs.begin(), structs.end(), [&](const StructShape &shape) {
                    if (!shape.symbolFields.count(index) || all.size() > int(shape.stringFields.size()))
                        return false;
                    for (int i = 0; i < all.size(); ++i) {
                        if (bareString.match(all[i]).hasMatch() && !shape.stringFields[std::size_t(i)])
                            return false;
                    }
                    return true;
                });
            }
        } else if (open < 0 || t[open] == u'{') {
            // A statement of its own: a return from a symbol function, or a symbol assignment.
            const int start = statementStart(t, itemStart);
            const QString statement = t.mid(start, itemStart - start);
            // Looks for return anywhere before the literal in its statement, so both names in
            // return on ? "gear" : "bell" are tried.
            if (returns.match(statement).hasMatch()) {
                symbol = open >= 0 && isSymbolFunction(enclosingFunction(t, open));
            } else {
                // The character after the equals sign must not be a second one, so icon == "gear"
                // is a comparison and does not match.
                static const QRegularExpression assignment(QStringLiteral("(\\w+)\\s*(\\[[^\\]]*\\])?\\s*=[^=]"));
                const auto match = assignment.match(statement);
                symbol = match.hasMatch() && isSymbolName(match.captured(1));
            }
        }
        if (symbol)
            names.insert(literal.value.toStdString());
    }
    return names;
}

} // namespace SourceSymbolNames
