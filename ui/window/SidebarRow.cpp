#include "ui/window/SidebarRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>

SidebarRow::SidebarRow(Category category, QWidget *parent)
    : QAbstractButton(parent)
    , category_(category)
{
    const QString name = QStringLiteral("sidebar.") + QString::fromUtf8(rawValue(category));
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setText(QString::fromUtf8(title(category)));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2 + 4, 8, 2 + 4);
    layout->setSpacing(10);
    auto *titleLabel = new QLabel(text(), this);
    layout->addWidget(titleLabel, 1);

    auto *busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(24, 8);
    spinner_ = busy;
    spinner_->setObjectName(name + QStringLiteral(".spinner"));
    spinner_->hide();
    layout->addWidget(spinner_);

    total_ = new QLabel(this);
    total_->setObjectName(name + QStringLiteral(".total"));
    total_->hide();
    layout->addWidget(total_);
}

void SidebarRow::setTrailing(const SidebarTrailing &trailing)
{
    spinner_->setVisible(trailing.kind == SidebarTrailing::Kind::spinner);
    total_->setVisible(trailing.kind == SidebarTrailing::Kind::total);
    total_->setText(trailing.text);
}

void SidebarRow::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
}

void SidebarRow::paintEvent(QPaintEvent *)
{
    if (!highlighted_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0, 1, 0, -1), 6, 6);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.18);
    painter.fillPath(path, fill);
}
