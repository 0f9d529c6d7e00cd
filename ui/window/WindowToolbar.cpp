/*
 * Sets up a fixed bar with a title, a stretching gap and a Rescan action, and paints its own
 * background. Callers reach the action through rescan(), as nothing here connects it to a scan.
 * The icon is drawn in palette colours, so changeEvent rebuilds it whenever the palette changes.
 */
#include "ui/window/WindowToolbar.h"

#include "ui/components/TextLabel.h"
#include "ui/style/Palette.h"
#include "ui/style/Symbols.h"
#include "ui/style/TypeScale.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QToolButton>

WindowToolbar::WindowToolbar(QWidget *parent)
    : QToolBar(QStringLiteral("Toolbar"), parent)
{
    setObjectName(QStringLiteral("toolbar"));
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setVisible(false);
    // Stops a right click from passing to the parent, where a main window would offer its menu for
    // hiding toolbars.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setContentsMargins(12, 6, 12, 6);

    title_ = new TextLabel(QString(), Type::font(TextStyle::title3, Weight::semibold), Tones::primary(), this);
    title_->setObjectName(QStringLiteral("toolbar.title"));
    title_->setContentsMargins(8, 0, 0, 0);
    addWidget(title_);
    // Takes all spare width, which pushes Rescan to the trailing end.
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);

    rescan_ = addAction(QStringLiteral("Rescan"));
    rescan_->setToolTip(QStringLiteral("Scan again (Ctrl+R)"));
    // The tool bar creates this button when the action is added, so the lookup must follow
    // addAction.
    auto *button = qobject_cast<QToolButton *>(widgetForAction(rescan_));
    button->setObjectName(QStringLiteral("toolbar.rescan"));
    button->setFont(Type::font(TextStyle::body));
    button->setAutoRaise(true);
    // A tool bar's buttons take no focus of their own accord; this one is a Tab stop.
    button->setFocusPolicy(Qt::TabFocus);
    refreshIcon();
}

void WindowToolbar::setTitle(const QString &title)
{
    title_->setFullText(title);
}

void WindowToolbar::refreshIcon()
{
    const int side = Symbols::sizeForFont(Type::pixelSize(TextStyle::body));
    const qreal dpr = devicePixelRatioF();
    QIcon icon;
    icon.addPixmap(Symbols::pixmap("arrow.clockwise", side, Palette::primary(palette()), dpr), QIcon::Normal);
    // Supplying a disabled pixmap keeps Qt from deriving a greyed one from the normal icon.
    icon.addPixmap(Symbols::pixmap("arrow.clockwise", side, Palette::tertiary(palette()), dpr), QIcon::Disabled);
    rescan_->setIcon(icon);
    setIconSize(QSize(side, side));
}

void WindowToolbar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshIcon();
}

void WindowToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Palette::barBackground(palette()));
    painter.fillRect(QRect(0, height() - 1, width(), 1), Palette::separator(palette()));
}
