#include "ui/window/SettingsRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

SettingsRow::SettingsRow(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("sidebar.settings"));
    setFocusPolicy(Qt::NoFocus);
    setText(QStringLiteral("Settings"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    layout->addWidget(new QLabel(text(), this), 1);
    layout->addWidget(new QLabel(QStringLiteral("Ctrl+,"), this));
}

void SettingsRow::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

void SettingsRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    QColor fill = selected_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::WindowText);
    fill.setAlphaF(selected_ ? 0.18 : 0.06);
    painter.fillPath(path, fill);
}
