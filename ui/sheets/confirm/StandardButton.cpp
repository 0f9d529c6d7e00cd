#include "ui/sheets/confirm/StandardButton.h"

#include <QFontMetrics>
#include <QPushButton>

void StandardButton::fit(QPushButton *button)
{
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(button->text()) + 2 * 14;
    button->setMinimumSize(std::max(width, 80), metrics.height() + 2 * 6);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}
