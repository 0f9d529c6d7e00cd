#include "tools/gallery/Gallery.h"
#include "ui/components/Card.h"
#include "ui/components/TextLabel.h"
#include "ui/pages/settings/LargeFileRow.h"
#include "ui/style/Tokens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString tipText = QStringLiteral("Review these items in Caches");

// Popups are windows of their own and the gallery renders one widget: this scene opens the real
// ones (the drop-down's list, a context menu, a tooltip) and paints them where they lie over it.
class PopupStage : public QWidget {
public:
    enum class Shown { listAndMenu, toolTip };

    explicit PopupStage(Shown shown)
    {
        // A tooltip that fades in is not there yet when the picture is taken.
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding, Tokens::pagePadding);
        column->setSpacing(10);
        column->addWidget(new TextLabel(shown == Shown::toolTip
                                            ? QStringLiteral("A tooltip")
                                            : QStringLiteral("The drop-down's list and a context menu "
                                                             "with the pointer on its first item"),
                                        Type::font(TextStyle::caption), Tones::secondary(), this));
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

    ~PopupStage() override { QToolTip::hideText(); }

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

public:
    // Paints the open popups over the scene, as the screen shows them.
    void paintPopups(QPainter &painter) const
    {
        QList<QWidget *> popups;
        if (auto *combo = row_->findChild<QComboBox *>())
            popups << combo->view()->parentWidget();
        popups << menu_;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel"))
                popups << top;
        }
        for (QWidget *popup : popups) {
            if (popup && popup->isVisible())
                popup->render(&painter, popup->mapToGlobal(QPoint()) - mapToGlobal(QPoint()), QRegion(),
                              QWidget::DrawChildren);
        }
    }

private:
    LargeFileRow *row_ = nullptr;
    QMenu *menu_ = nullptr;
};

// Lies over the stage, last of its children, so the popups come out on top.
class PopupLayer : public QWidget {
public:
    explicit PopupLayer(PopupStage *stage)
        : QWidget(stage)
        , stage_(stage)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        stage_->paintPopups(painter);
    }

private:
    PopupStage *stage_;
};

QWidget *stage(PopupStage::Shown shown, QSize size)
{
    auto *stage = new PopupStage(shown);
    auto *layer = new PopupLayer(stage);
    layer->setGeometry(QRect(QPoint(), size));
    layer->raise();
    return stage;
}

} // namespace

GALLERY_SCENE(components_popups, 720, 300)
{
    return stage(PopupStage::Shown::listAndMenu, QSize(720, 300));
}

GALLERY_SCENE(components_tooltip, 480, 220)
{
    return stage(PopupStage::Shown::toolTip, QSize(480, 220));
}
