#include "ui/sheet/StackedSheetHost.h"

#include "ui/sheet/Sheet.h"

#include <QEvent>

StackedSheetHost::StackedSheetHost(SheetHost &below)
    : SheetHost(&below)
{
    setObjectName(QStringLiteral("stackedSheetHost"));
    setGeometry(below.rect());
    below.installEventFilter(this);
    connect(this, &SheetHost::presentingChanged, this, [this](bool presenting) {
        if (!presenting)
            deleteLater();
    });
    // The sheet beneath closed under this one (from a menu command, say): nothing is left to
    // answer.
    if (Sheet *under = below.current())
        connect(under, &QObject::destroyed, this, &QObject::deleteLater);
}

void StackedSheetHost::presentOnTop(SheetHost &below, Sheet *sheet)
{
    // A layer whose sheet has closed is on its way out (deleted later), so only a presenting
    // one counts.
    const auto presentingAbove = [](SheetHost *host) -> SheetHost * {
        for (auto *above : host->findChildren<StackedSheetHost *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (above->isPresenting())
                return above;
        }
        return nullptr;
    };
    SheetHost *top = &below;
    while (top->isPresenting()) {
        SheetHost *above = presentingAbove(top);
        if (!above)
            break;
        top = above;
    }
    if (!top->isPresenting()) {
        top->present(sheet);
        return;
    }
    (new StackedSheetHost(*top))->present(sheet);
}

bool StackedSheetHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return SheetHost::eventFilter(watched, event);
}
