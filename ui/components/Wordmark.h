#pragma once

#include <QWidget>

// The two-colour name: "Sor" in the primary colour and "vane" in the brand red, heavy weight.
class Wordmark : public QWidget {
    Q_OBJECT
public:
    explicit Wordmark(qreal points = 19, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont font_;
};
