#pragma once

#include <QAbstractButton>
#include <string>

// One breadcrumb: an optional symbol and a title on a capsule, brand-tinted while it is the
// shown level.
class CrumbButton : public QAbstractButton {
    Q_OBJECT
public:
    CrumbButton(const QString &title, std::string symbol, bool active, QWidget *parent = nullptr);
    bool isActive() const { return active_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;
    QColor foreground() const;

    std::string symbol_;
    bool active_;
};
