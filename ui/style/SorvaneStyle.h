#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;
class QStyleOptionMenuItem;

// The application style: Fusion for the few stock controls, with Sorvane's thin scroll bars
// for every scroll area, list and popup at once: no arrow buttons, a transparent groove and a
// rounded handle in the primary colour that widens while the pointer is over the bar
// (ScrollBarHover). Flat tool buttons show a rounded tint under the pointer instead of
// Fusion's bevelled panel, and drop-downs the secondary button's field. Menus, drop-down lists
// and tooltips are rounded cards over a soft shadow (PopupPanel), the item under the pointer on
// a tint of the brand colour, as is a menu bar's title while its menu is open; their windows
// are made see-through where the desktop composites (Translucency), else cut to their rounded
// shape. Installed by Style::install.
class SorvaneStyle : public QProxyStyle {
    Q_OBJECT
public:
    SorvaneStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // The handle's rectangle as drawn: `slider` (its place along the bar) narrowed across the
    // bar to the width for `widening` (0 thin, 1 wide) and inset from the bar's ends.
    static QRectF handleRect(const QRect &slider, Qt::Orientation orientation, qreal widening);

protected:
    // Places a menu so that its panel, not its window's shadow room, starts where it was asked
    // to open (at the pointer, under a menu bar's title), and paints the panel of a drop-down's
    // list that is cut to its shape.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A menu bar's title: its text in the window's text colour, on a rounded tint while its menu
    // is open or it is current, never Fusion's square highlight.
    void drawMenuBarItem(const QStyleOptionMenuItem &item, QPainter &painter, const QWidget *widget) const;
    // A drop-down that is not editable: the secondary button's field with up and down chevrons.
    void drawDropDown(const QStyleOptionComboBox &combo, QPainter &painter, const QWidget *widget) const;
};
