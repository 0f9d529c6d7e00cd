#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

// The shadow of a painted piece (a gradient tile, the brand mark, a gradient button), drawn
// outside the piece's own rectangle. The piece is laid out at the size it is seen at, like any
// other widget, and its shadow falls around it into whatever surrounds it: no layout leaves
// room for a shadow or takes that room back.
//
// Qt clips what a widget paints to its rectangle, so the shadow is a widget of its own. It
// lies in the nearest ancestor of the piece that holds all of the shadow's reach (it never
// leaves a window or a scroll area's viewport), stacked directly under the branch of that
// ancestor that holds the piece, and it follows the piece and every widget between them as
// they move, resize, show, hide or change parents. It takes no clicks and no focus, and it
// goes when the piece goes.
class ShadowUnderlay : public QWidget {
    Q_OBJECT
public:
    // Paints the shadow of the piece, which lies at `piece` in the painter's coordinates.
    using Paint = std::function<void(QPainter &painter, const QRectF &piece)>;

    // Gives `piece` a shadow that reaches `reach` beyond its rectangle on each side.
    ShadowUnderlay(QWidget *piece, QMargins reach, Paint paint);

    void setReach(QMargins reach);
    QMargins reach() const { return reach_; }

protected:
    // The piece; none once it is gone.
    QWidget *piece() const { return piece_; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void watchAncestors();
    void place();

    QPointer<QWidget> piece_;
    QMargins reach_;
    Paint paint_;
    std::vector<QPointer<QWidget>> watched_;
};
