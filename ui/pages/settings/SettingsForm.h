#pragma once

#include <QScrollArea>

class FormGroup;
class QVBoxLayout;

// A tab's grouped form: sections of a header over a rounded group of rows, one below the
// other, scrolling when they do not fit.
class SettingsForm : public QScrollArea {
    Q_OBJECT
public:
    explicit SettingsForm(QWidget *parent = nullptr);

    // Adds a section under `header` (taken over) and returns its empty group.
    FormGroup *addSection(QWidget *header);
    // A caption under the last section's group.
    void addFooter(const QString &text);
    // Any other content at the end.
    void addWidget(QWidget *widget);

private:
    QWidget *content_;
    QVBoxLayout *layout_;
};
