#pragma once

#include <QWidget>

// Holds one widget at most `maximumColumnWidth` wide, centred in its own full width and
// stretched to its full height. A SettingsForm gets the full width and keeps its own column
// at that width, so that its scroll bar lies at the edge.
class CenteredColumn : public QWidget {
    Q_OBJECT
public:
    explicit CenteredColumn(int maximumColumnWidth, QWidget *parent = nullptr);

    // Replaces the shown widget (the old one is deleted); takes ownership.
    void setContent(QWidget *content);
    QWidget *content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    int maximumColumnWidth_;
    QWidget *content_ = nullptr;
};
