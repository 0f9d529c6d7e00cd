#pragma once

#include "core/model/Appearance.h"
#include "ui/style/Tokens.h"

#include <QAbstractButton>
#include <QColor>

// One look the user can pick on the General tab: a miniature window picture (140 x 84, in
// fixed colours that do not follow the current look) framed by an accent border when
// selected, over the look's symbol and name. Pressing it runs the owner's action.
class AppearanceCard : public QAbstractButton {
    Q_OBJECT
public:
    AppearanceCard(Appearance option, bool selected, QWidget *parent = nullptr);

    Appearance option() const { return option_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    // Draws one miniature window filling `area`: the background, then a gradient title bar
    // and two rows with a short capsule each.
    static void paintMini(QPainter &painter, const QRectF &area, const Tokens::MiniWindow &colors);
    // The card's picture for `option` in `area`.
    static void paintPreview(QPainter &painter, const QRectF &area, Appearance option);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Appearance option_;
    bool selected_;
};
