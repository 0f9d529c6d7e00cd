#pragma once

#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

// Reads C++ sources for the symbol names they use, so a test can check that each one has a
// row in the symbol table.
//
// Dotted lowercase literals ("gearshape.fill") are symbol names almost everywhere they appear.
// An undotted one ("trash", "sparkles") is only one where the code hands it to a symbol: as
// the symbol argument of a function or constructor that takes one (or of Symbols::pixmap and
// Symbols::paint), in a brace list at the position of a struct's symbol field, pushed into a
// list of icons, assigned to a symbol variable, or returned by a function named for symbols.
// Which functions and struct fields take a symbol is read from their declarations: a
// parameter or field of a string type named `symbol` or `icon` (or ending in `Symbol` /
// `Icon`), or the `name` parameter of a function named for symbols ("drawSymbol").
namespace SourceSymbolNames {

// Function and constructor names, each with the argument positions that take a symbol.
using Callees = std::map<std::string, std::set<int>>;

// Adds the functions declared (or defined) in `source` that take a symbol.
void learnCallees(const QString &source, Callees &callees);

// A struct with a symbol field: which of its fields hold one string, and which a symbol.
struct StructShape {
    std::vector<bool> stringFields;
    std::set<int> symbolFields;
};

// The structs `source` declares that have a symbol field.
std::vector<StructShape> structShapes(const QString &source);

// The dotted lowercase literals of `source`, except object names (on lines that set or find
// one), reverse-domain names and file names.
std::set<std::string> dottedLiterals(const QString &source);

// The undotted lowercase literals of `source` that reach a symbol, given the functions that
// take one and the structs `source` can see (its own and those of the files it includes).
std::set<std::string> undottedSymbolLiterals(const QString &source, const Callees &callees,
                                             const std::vector<StructShape> &structs);

} // namespace SourceSymbolNames
