#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

// A piece of text painted in one font and one colour that follows the palette:
// the primary, secondary or tertiary text colour, or a fixed colour. One line
// (elided when short of room) or wrapped onto as many lines as the width needs.
class TextBlock : public QWidget {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, tertiary };
    enum class Wrap { oneLine, wrap };

    TextBlock(const QString &text, const QFont &font, Tone tone = Tone::primary, Wrap wrap = Wrap::oneLine,
              QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return text_; }
    void setColor(std::optional<QColor> color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wrap_ == Wrap::wrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    QFont font_;
    Tone tone_;
    Wrap wrap_;
    std::optional<QColor> color_;
};
