#include "ui/sheet/SheetHost.h"
#include "support/LoopWait.h"
#include "ui/sheet/ReturnPress.h"
#include "ui/sheet/Sheet.h"
#include "ui/style/Motion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A sheet with two buttons and a field; whether it may be dismissed is up to the test.
class TestSheet : public Sheet {
public:
    explicit TestSheet(int width = 400)
        : width_(width)
    {
        auto *layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        other = new QPushButton(QStringLiteral("Other"), this);
        layout->addWidget(field);
        layout->addWidget(ok);
        layout->addWidget(other);
        connect(ok, &QPushButton::clicked, this, [this] { ++okPressed; });
    }
    int sheetWidth() const override { return width_; }
    bool isDismissable() const override { return dismissable; }
    QAbstractButton *defaultButton() const override { return ok; }

    bool dismissable = true;
    int okPressed = 0;
    QLineEdit *field = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *other = nullptr;

private:
    int width_;
};

class SheetHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Motion::setEnabled(false);
        window.resize(900, 600);
        auto *layout = new QVBoxLayout(&window);
        beneath = new QPushButton(QStringLiteral("Beneath"), &window);
        layout->addWidget(beneath);
        host = new SheetHost(&window);
        host->setGeometry(window.rect());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        beneath->setFocus();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, k, modifiers);
        QApplication::processEvents();
    }
    void clickAt(QPoint point)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
        QApplication::processEvents();
    }

    QWidget window;
    QPushButton *beneath = nullptr;
    SheetHost *host = nullptr;
};

TEST_F(SheetHostTest, PanelIsCentredAtTheSheetsWidthAndTakesTheFocus)
{
    QSignalSpy presenting(host, &SheetHost::presentingChanged);
    auto *sheet = new TestSheet(560);
    host->present(sheet);
    EXPECT_EQ(host->current(), sheet);
    EXPECT_EQ(presenting.count(), 1);
    const QRect panel = host->panelRect();
    EXPECT_EQ(panel.width(), 560);
    EXPECT_EQ(panel.center().x(), host->rect().center().x());
    EXPECT_EQ(sheet->geometry(), panel);
    // The panel itself, no control of it: Return means the default button, Escape the cancel one.
    EXPECT_EQ(QApplication::focusWidget(), sheet);

    // Too narrow a window: the panel keeps a margin and shrinks.
    window.resize(500, 600);
    host->setGeometry(window.rect());
    EXPECT_LT(host->panelRect().width(), 500);
    EXPECT_GT(host->panelRect().left(), 0);
}

TEST_F(SheetHostTest, EscapeAndClicksOutsideCloseOnlyADismissableSheet)
{
    QPointer<TestSheet> sheet = new TestSheet;
    sheet->dismissable = false;
    host->present(sheet);
    key(Qt::Key_Escape);
    clickAt(QPoint(5, 5));
    EXPECT_EQ(host->current(), sheet);

    // The same sheet may become dismissable later (a clean that ended).
    sheet->dismissable = true;
    clickAt(QPoint(5, 5));
    EXPECT_EQ(host->current(), nullptr);
    EXPECT_FALSE(host->isVisible());
    // Focus goes back where it was before the sheet.
    EXPECT_TRUE(beneath->hasFocus());

    QPointer<TestSheet> second = new TestSheet;
    host->present(second);
    // A click inside the panel is the sheet's, not a dismissal.
    clickAt(host->mapTo(&window, host->panelRect().center()) + QPoint(0, 0));
    EXPECT_EQ(host->current(), second);
    key(Qt::Key_Escape);
    EXPECT_EQ(host->current(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(second.isNull());
}

TEST_F(SheetHostTest, ReturnPressesTheFocusedButtonElseTheDefaultOneWhenEnabled)
{
    auto *sheet = new TestSheet;
    int otherPressed = 0;
    QObject::connect(sheet->other, &QPushButton::clicked, [&] { ++otherPressed; });
    host->present(sheet);
    // From the panel.
    key(Qt::Key_Return);
    EXPECT_EQ(sheet->okPressed, 1);
    // A focused button is pressed itself, by Return and by Enter.
    sheet->other->setFocus();
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(otherPressed, 2);
    EXPECT_EQ(sheet->okPressed, 1);
    // The repeats of a held key press nothing more.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(sheet->other, &repeat);
    EXPECT_EQ(otherPressed, 2);
    EXPECT_EQ(sheet->okPressed, 1);
    // From inside a text field, the default button.
    sheet->field->setFocus();
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sheet->okPressed, 2);
    // With a modifier, nothing.
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sheet->okPressed, 2);
    sheet->ok->setEnabled(false);
    key(Qt::Key_Return);
    EXPECT_EQ(sheet->okPressed, 2);
    EXPECT_EQ(otherPressed, 2);
}

// The window's rule (ReturnPress with Place::window): a focused button is pressed, a text field
// keeps Return, anything else passes it to the default button while that can be pressed.
TEST_F(SheetHostTest, ReturnInTheWindowPressesTheFocusedButtonElseTheDefaultOne)
{
    auto *defaultButton = new QPushButton(QStringLiteral("Clean"), &window);
    auto *button = new QPushButton(QStringLiteral("Open"), &window);
    auto *check = new QCheckBox(QStringLiteral("Option"), &window);
    auto *field = new QLineEdit(&window);
    auto *list = new QListView(&window);
    auto *combo = new QComboBox(&window);
    for (QWidget *widget : std::initializer_list<QWidget *>{defaultButton, button, check, field, list, combo}) {
        window.layout()->addWidget(widget);
        widget->show();
    }
    int buttonPressed = 0, defaultPressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonPressed; });
    QObject::connect(defaultButton, &QPushButton::clicked, [&] { ++defaultPressed; });

    struct Case {
        const char *what;
        QWidget *focus;
        bool defaultEnabled;
        bool pressed;
        int byButton, byDefault; // presses counted after the case
        bool checked;
    };
    const Case cases[] = {
        {"a button", button, true, true, 1, 0, false},
        {"a check box, which turns", check, true, true, 1, 0, true},
        {"a text field", field, true, false, 1, 0, true},
        {"a list", list, true, true, 1, 1, true},
        {"a drop-down", combo, true, true, 1, 2, true},
        {"nothing", nullptr, true, true, 1, 3, true},
        {"a list, with the default disabled", list, false, false, 1, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        defaultButton->setEnabled(c.defaultEnabled);
        EXPECT_EQ(ReturnPress::press(c.focus, defaultButton, ReturnKey::Place::window), c.pressed);
        EXPECT_EQ(buttonPressed, c.byButton);
        EXPECT_EQ(defaultPressed, c.byDefault);
        EXPECT_EQ(check->isChecked(), c.checked);
    }
    // A hidden default button is no default.
    defaultButton->setEnabled(true);
    defaultButton->hide();
    EXPECT_FALSE(ReturnPress::press(list, defaultButton, ReturnKey::Place::window));
    EXPECT_FALSE(ReturnPress::press(list, nullptr, ReturnKey::Place::window));
    // In a sheet a text field lets Return through to the default button.
    defaultButton->show();
    EXPECT_TRUE(ReturnPress::press(field, defaultButton, ReturnKey::Place::sheet));
    EXPECT_EQ(defaultPressed, 4);
}

TEST_F(SheetHostTest, InputNeverReachesTheWindowBeneath)
{
    int beneathClicks = 0;
    QObject::connect(beneath, &QPushButton::clicked, [&] { ++beneathClicks; });
    auto *sheet = new TestSheet;
    sheet->dismissable = false;
    host->present(sheet);
    clickAt(beneath->geometry().center());
    EXPECT_EQ(beneathClicks, 0);

    // Tab walks round the sheet's own widgets and never leaves it.
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << i;
    }
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << i;
    }
    // Something beneath grabbing the focus gets it taken back, to the panel.
    beneath->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), sheet);
}

TEST_F(SheetHostTest, ASecondSheetWaitsForTheFirst)
{
    QSignalSpy presenting(host, &SheetHost::presentingChanged);
    auto *first = new TestSheet;
    auto *second = new TestSheet;
    host->present(first);
    host->present(second);
    EXPECT_EQ(host->current(), first);
    emit first->dismissRequested();
    EXPECT_EQ(host->current(), second);
    EXPECT_TRUE(second->isVisible());
    host->dismiss();
    EXPECT_EQ(host->current(), nullptr);
    // One "up" and one "down" for the whole run.
    ASSERT_EQ(presenting.count(), 2);
    EXPECT_TRUE(presenting.at(0).at(0).toBool());
    EXPECT_FALSE(presenting.at(1).at(0).toBool());
}

TEST_F(SheetHostTest, WithMotionOnTheSheetAnimatesInAndOut)
{
    Motion::setEnabled(true);
    auto *sheet = new TestSheet;
    host->present(sheet);
    EXPECT_FALSE(sheet->isVisible()); // a snapshot stands in while it fades in
    EXPECT_TRUE(LoopWait::until([&] { return sheet->isVisible(); }));
    // Keys during the fade out go nowhere.
    host->dismiss();
    EXPECT_EQ(host->current(), sheet);
    EXPECT_TRUE(LoopWait::until([&] { return host->current() == nullptr; }));
    EXPECT_FALSE(host->isVisible());
    Motion::setEnabled(false);
}

} // namespace
