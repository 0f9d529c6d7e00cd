#pragma once

#include <QScrollArea>

class FormGroup;
class QVBoxLayout;

// A tab's grouped form: sections of a header over a rounded group of rows, one below the
// other, scrolling when they do not fit. The form takes the page's whole width, so its scroll
// bar lies at the window's edge, and keeps its sections in a column of at most
// `setColumnWidth` centred in that width.
class SettingsForm : public QScrollArea {
    Q_OBJECT
public:
    explicit SettingsForm(QWidget *parent = nullptr);

    // The widest the column gets; unlimited until set.
    void setColumnWidth(int maximum);
    int columnWidth() const { return columnWidth_; }

    // Adds a section under `header` (taken over) and returns its empty group.
    FormGroup *addSection(QWidget *header);
    // A caption under the last section's group.
    void addFooter(const QString &text);
    // Any other content at the end.
    void addWidget(QWidget *widget);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    // Pads the content so the column sits centred in the form's whole width (scroll bar
    // included), never under the scroll bar.
    void placeColumn();

    int columnWidth_ = QWIDGETSIZE_MAX;
    QWidget *content_;
    QVBoxLayout *layout_;
};
