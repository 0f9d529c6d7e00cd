#pragma once

#include <QWidget>

class QVBoxLayout;

// The welcome sheet's card: content on a rounded panel of the primary colour at 4 %, with a
// hairline drawn across the card at the place of each divider added.
class WelcomeCard : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeCard(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    void addDivider();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *layout_;
    QList<QWidget *> dividers_;
};
