#pragma once

#include <QAbstractButton>

// The red capsule under the brand header's subtitle while an update is known:
// "arrow.down.circle.fill" and the text, caption semibold, white, on brand red; no chrome.
class UpdateBadge : public QAbstractButton {
    Q_OBJECT
public:
    explicit UpdateBadge(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
