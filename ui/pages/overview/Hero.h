#pragma once

#include "ui/style/PaintCache.h"

#include <QWidget>
#include <array>
#include <functional>

class AppModel;
class HeadlineRow;
class HeroHeadline;
class HeroTileView;
class MacIdentity;
class SmartCleanButton;
class StorageBar;

// The Overview's top card: the computer, how full its disk is, the Smart Clean
// button, the storage bar and three figures. Everything is read from the model
// at each refresh.
class Hero : public QWidget {
    Q_OBJECT
public:
    Hero(AppModel &model, std::function<void()> smartClean, QWidget *parent = nullptr);

    void refresh();

    HeadlineRow *headlineRow() const { return headlineRow_; }
    SmartCleanButton *smartCleanButton() const { return button_; }

    // The card's corner radius and shadow, which the page paints behind it (the
    // shadow falls outside the card).
    static constexpr qreal radius = 20;
    static void paintShadow(QPainter &painter, const QRectF &card);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PaintCache card_;
    AppModel &model_;
    MacIdentity *identity_;
    HeroHeadline *headline_;
    SmartCleanButton *button_;
    HeadlineRow *headlineRow_;
    StorageBar *storage_;
    std::array<HeroTileView *, 3> tiles_{};
};
