#include "tools/gallery/Gallery.h"
#include "tools/gallery/PopupOverlay.h"
#include "ui/components/Card.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/settings/LargeFileRow.h"
#include "ui/style/Tokens.h"
#include "ui/style/Translucency.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString tipText = QStringLiteral("Review these items in Caches");

// Popups are windows of their own and the gallery renders one widget: this scene opens the real
// ones (the drop-down's list, a context menu, a tooltip) and the overlay paints them where they
// lie over it. `cut`: as an X11 desktop without a compositor shows them, cut to their shape.
class PopupStage : public QWidget {
public:
    enum class Shown { listAndMenu, toolTip };

    explicit PopupStage(Shown shown, bool cut = false)
        : cut_(cut)
        , translucentBefore_(Translucency::available())
    {
        if (cut_)
            Translucency::setOverride(false);
        // A tooltip that fades in is not there yet when the picture is taken.
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding);
        column->setSpacing(10);
        QString caption = shown == Shown::toolTip ? QStringLiteral("A tooltip")
                                                  : QStringLiteral("The drop-down's list and a context menu "
                                                                   "with the pointer on its first item");
        if (cut_)
            caption += QStringLiteral(", cut to their shape as on a desktop without a compositor");
        column->addWidget(new TextLabel(caption, Type::font(TextStyle::caption), Tones::secondary(), this));
        auto *card = new Card(std::nullopt, this);
        row_ = new LargeFileRow(card);
        row_->setFixedWidth(330);
        card->contentLayout()->addWidget(row_);
        card->setFixedWidth(400);
        column->addWidget(card, 0, Qt::AlignLeft);
        column->addStretch(1);

        menu_ = new QMenu(this);
        QAction *reveal = menu_->addAction(QStringLiteral("Reveal in File Manager"));
        menu_->addAction(QStringLiteral("Copy Path"));
        menu_->addSeparator();
        auto *disabled = menu_->addAction(QStringLiteral("Move to Trash"));
        disabled->setEnabled(false);
        menu_->setActiveAction(reveal);
        // Once shown: the list open and the menu up, or the tooltip (which a popup would close).
        QTimer::singleShot(0, this, [this, shown] {
            if (shown == Shown::toolTip) {
                showTip();
                return;
            }
            row_->findChild<QComboBox *>()->showPopup();
            menu_->popup(mapToGlobal(QPoint(470, 40)));
            menu_->setActiveAction(menu_->actions().front());
        });
    }

    ~PopupStage() override
    {
        QToolTip::hideText();
        if (cut_)
            Translucency::setOverride(translucentBefore_);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
    }

    bool event(QEvent *event) override
    {
        // A tooltip keeps the palette it was made with: show it anew in the new appearance.
        if (event->type() == QEvent::PaletteChange && QToolTip::isVisible()) {
            QToolTip::hideText();
            QTimer::singleShot(0, this, [this] { showTip(); });
        }
        return QWidget::event(event);
    }

    void showTip() { QToolTip::showText(mapToGlobal(QPoint(60, 150)), tipText, this, QRect(), 600'000); }

private:
    bool cut_;
    bool translucentBefore_;
    LargeFileRow *row_ = nullptr;
    QMenu *menu_ = nullptr;
};

QWidget *stage(PopupStage::Shown shown, bool cut = false)
{
    auto *stage = new PopupStage(shown, cut);
    new PopupOverlay(stage);
    return stage;
}

} // namespace

GALLERY_SCENE(components_popups, 720, 300)
{
    return stage(PopupStage::Shown::listAndMenu);
}

GALLERY_SCENE(components_popups_no_compositor, 720, 300)
{
    return stage(PopupStage::Shown::listAndMenu, true);
}

GALLERY_SCENE(components_tooltip, 480, 220)
{
    return stage(PopupStage::Shown::toolTip);
}
