/*
 * Builds one of two centred columns, chosen once by the kind given to the constructor: a spinner
 * over the category's scanning label, or a gradient icon over a title and a line of text. Nothing
 * is rebuilt afterwards, so CategoryView makes one view of each kind and shows or hides them as
 * its rows change. The view is the parent of its widgets and deletes them with itself.
 */
#include "ui/pages/category/CategoryStateView.h"

#include "ui/components/GradientIcon.h"
#include "ui/components/Spinner.h"
#include "ui/components/TextLabel.h"
#include "ui/logic/category/CategoryContent.h"
#include "ui/style/TypeScale.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int spacing = 10;
constexpr qreal emptyIconSize = 56;
constexpr int spinnerSize = 20;

QLabel *centredLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

CategoryStateView::CategoryStateView(Kind kind, Category category, QWidget *parent)
    : QWidget(parent)
    , kind_(kind)
{
    auto *column = new QVBoxLayout(this);
    // CategoryView already insets this widget by the page's side padding, so margins here would
    // add to it.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->setAlignment(Qt::AlignHCenter);
    if (kind == Kind::scanning) {
        setObjectName(QStringLiteral("category.scanning"));
        // The alignment keeps the spinner at its own size when the label makes the column wider.
        column->addWidget(new Spinner(spinnerSize, this), 0, Qt::AlignHCenter);
        column->addWidget(centredLabel(scanningLabel(category), Type::font(TextStyle::body), this));
    } else {
        setObjectName(QStringLiteral("category.empty"));
        column->addWidget(new GradientIcon("sparkles", Tokens::gradient(category), emptyIconSize, this), 0,
                          Qt::AlignHCenter);
        column->addWidget(centredLabel(QStringLiteral("Nothing to clean here"),
                                       Type::font(TextStyle::title3, Weight::semibold), this));
        auto *tidy = new TextLabel(QStringLiteral("This area is already tidy."), Type::font(TextStyle::body),
                                   Tones::secondary(), this);
        tidy->setAlignment(Qt::AlignHCenter);
        column->addWidget(tidy);
    }
}
