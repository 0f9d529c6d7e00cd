#pragma once

#include <QWidget>

class AppModel;
class GradientButton;
class TextLabel;
class QPushButton;

// The strip under the overview and the category pages: what the application is doing, or
// how many items are selected and what would be free after cleaning them; on the right the
// Clean button, the window's default action. Clicking it (or Return, through the window)
// emits `cleanRequested`; the window then presents the confirmation sheet.
class CleanBar : public QWidget {
    Q_OBJECT
public:
    explicit CleanBar(AppModel &model, QWidget *parent = nullptr);

    QPushButton *cleanButton() const;
    double cleanButtonOpacity() const;

signals:
    void cleanRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    AppModel &model_;
    QWidget *spinner_ = nullptr;
    TextLabel *busy_ = nullptr;  // "Cleaning…" or "Scanning <n> areas…"
    QWidget *summary_ = nullptr; // the two lines shown when idle
    TextLabel *selected_ = nullptr;
    TextLabel *after_ = nullptr;
    GradientButton *clean_ = nullptr;
};
