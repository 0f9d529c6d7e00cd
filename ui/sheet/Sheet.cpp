#include "ui/sheet/Sheet.h"

#include "ui/style/Tokens.h"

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
