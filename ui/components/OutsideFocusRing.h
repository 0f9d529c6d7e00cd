#pragma once

#include "ui/components/ShadowUnderlay.h"

// The keyboard focus ring of a borderless piece, a button that is only its text, whose own
// rectangle leaves no room for a ring: drawn `reach` pixels outside the piece's edges, under it
// (as a ShadowUnderlay), while the piece shows its focus ring (showsFocusRing).
class OutsideFocusRing : public ShadowUnderlay {
    Q_OBJECT
public:
    OutsideFocusRing(QWidget *piece, QMargins reach, qreal radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
