#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <deque>

class Sheet;

// The in-window modal layer of one window. While a sheet is presented it covers the window,
// dims it, shows the sheet on a centred panel of the width the sheet asks for, swallows every
// click and key meant for the window beneath and keeps the keyboard focus inside the sheet.
// A sheet opens with the focus on its panel and no control ringed, and takes no Return or Space
// held down since before it appeared (HeldKeys); Tab goes round its controls in the order they
// are seen. Return presses the focused button, else the sheet's default
// button (ReturnPress); Escape and a click outside the panel close the sheet only while it says
// it may be dismissed. Showing and hiding fade a snapshot of the panel over 0.25 s, ease-in-out,
// and then show the live sheet (at once with motion off).
//
// When the last sheet closes, the focus goes back to what had it before, ringed when the keyboard
// closed the sheet; when that cannot take it any more (it went, or was hidden or disabled), to
// the window beneath, which passes it on (ContentView). The hidden layer never keeps it.
//
// A sheet presented while another is up waits until that one is closed.
class SheetHost : public QWidget {
    Q_OBJECT
public:
    explicit SheetHost(QWidget *parent);
    ~SheetHost() override;

    // Takes ownership of `sheet`.
    void present(Sheet *sheet);
    // Closes the current sheet; nothing when none is up.
    void dismiss();
    // The sheet shown (also while it animates in or out); null when none.
    Sheet *current() const { return current_; }
    bool isPresenting() const { return current_ != nullptr; }

    // Where the panel is, in the host's coordinates.
    QRect panelRect() const;

signals:
    void presentingChanged(bool presenting);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNext();
    void layoutSheet();
    void focusSheet();
    void finishShowing();
    void finishHiding();
    // Gives the focus back to what had it before the sheet, else to the window beneath.
    void handFocusBack();
    void animateTo(double end);
    void keepFocusInside(QWidget *now);
    QPixmap panelSnapshot();
    void paintPanel(QPainter &painter, const QRect &rect) const;

    QPointer<Sheet> current_;
    std::deque<QPointer<Sheet>> waiting_;
    QPointer<QWidget> focusBefore_;
    QVariantAnimation animation_;
    QPixmap snapshot_;
    double progress_ = 0; // 0 hidden, 1 fully shown
    bool closing_ = false;
    bool pressedOutside_ = false;
};
