#include "ui/pages/settings/FormGroup.h"

#include "ui/style/Palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr qreal radius = 10;
constexpr int rowPaddingH = 14;
constexpr int rowPaddingV = 9;
constexpr int rowMinimumHeight = 40;
} // namespace

FormGroup::FormGroup(QWidget *parent)
    : QWidget(parent)
    , rows_(new QVBoxLayout(this))
{
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
}

QWidget *FormGroup::addRow(QWidget *content)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    // Centred in the row's height, the full width across.
    layout->addWidget(content, 1, Qt::AlignVCenter);
    row->setMinimumHeight(rowMinimumHeight);
    rows_->addWidget(row);
    return row;
}

QWidget *FormGroup::addRow(std::initializer_list<QWidget *> leading, std::initializer_list<QWidget *> trailing)
{
    auto *content = new QWidget(this);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // A leading widget that wants the width (a path) takes it; otherwise the space does.
    bool leadingExpands = false;
    for (QWidget *w : leading) {
        const bool expands = w->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        layout->addWidget(w, expands ? 1 : 0, Qt::AlignVCenter);
        leadingExpands = leadingExpands || expands;
    }
    if (!leadingExpands)
        layout->addStretch(1);
    for (QWidget *w : trailing)
        layout->addWidget(w, 0, Qt::AlignVCenter);
    return addRow(content);
}

void FormGroup::clearRows()
{
    // Later, not now: a row's own button may be the one whose click asked for this.
    while (QLayoutItem *item = rows_->takeAt(0)) {
        if (QWidget *row = item->widget()) {
            row->hide();
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete item;
    }
}

void FormGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &p = palette();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Palette::separator(p), 1));
    painter.setBrush(Palette::controlBackground(p));
    painter.drawRoundedRect(box, radius, radius);

    // A hairline above every visible row but the first, inset like the rows' content.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Palette::separator(p), 1));
    bool first = true;
    for (int i = 0; i < rows_->count(); ++i) {
        const QWidget *row = rows_->itemAt(i)->widget();
        if (!row || !row->isVisible())
            continue;
        if (!first)
            painter.drawLine(QPointF(rowPaddingH, row->y()), QPointF(width() - rowPaddingH, row->y()));
        first = false;
    }
}
