#include "ui/sheet/Sheet.h"

#include "ui/style/Tokens.h"

#include <QAbstractScrollArea>
#include <QLayout>

Sheet::Sheet(QWidget *parent)
    : QWidget(parent)
{
}

int Sheet::sheetWidth() const
{
    return Tokens::sheetWidth;
}

void Sheet::escapePressed()
{
    emit dismissRequested();
}

int Sheet::heightAt(const QWidget *widget, int width)
{
    const QLayout *layout = widget->layout();
    return layout && layout->hasHeightForWidth() ? layout->heightForWidth(width) : widget->sizeHint().height();
}

void Sheet::fitScrollBar(QAbstractScrollArea *area, int contentHeight, int room)
{
    area->setVerticalScrollBarPolicy(contentHeight <= room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
