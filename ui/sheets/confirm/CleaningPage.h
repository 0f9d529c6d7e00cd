#pragma once

#include <QWidget>
#include <cstdint>

class AppModel;
class CleaningRing;
class QProgressBar;
class TextLabel;

// The second page of the confirmation sheet: follows the running clean through the model's
// progress.
class CleaningPage : public QWidget {
    Q_OBJECT
public:
    CleaningPage(AppModel &model, QWidget *parent = nullptr);

    // The selection's size fixed when the clean started.
    void setPlannedSize(std::int64_t plannedSize);

    CleaningRing *ring() const { return ring_; }
    QProgressBar *bar() const { return bar_; }

private:
    void redraw();

    AppModel &model_;
    CleaningRing *ring_;
    TextLabel *title_;
    TextLabel *position_;
    QProgressBar *bar_;
};
