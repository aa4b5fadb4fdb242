#pragma once

#include <QAccessible>

#include <optional>

#include <QWidget>

// The press tracking of the kit's painted controls. A press sets Down and
// repaints; while the button is held, Down follows whether the pointer is
// strictly inside the control; a release while Down is a click. A release
// after the pointer left (and did not come back) does nothing. Disabled
// controls get no mouse events from Qt, so nothing here tests Enabled.
class PressTrackingControl : public QWidget
{
    Q_OBJECT

public:
    explicit PressTrackingControl(QWidget *parent = nullptr);

    // Strictly inside: the left column, the top row, x = width and y = height
    // are outside.
    static bool isInside(QPoint point, QSize size);

    // A press is under way and the pointer is inside the control.
    bool Down = false;

    // Does what a click does, for assistive technology; nothing while disabled.
    void Press();

    // How assistive technology sees the control: its role, its name unless an
    // accessible name is set, and its state when it can be checked.
    virtual QAccessible::Role accessibleRole() const { return QAccessible::Button; }
    virtual QString accessibleCaption() const { return {}; }
    virtual std::optional<bool> accessibleChecked() const { return std::nullopt; }

protected:
    // After the press has set Down and asked for a repaint.
    virtual void pressed() {}
    // A click: the release came while Down, which is still true here.
    virtual void clicked() {}
    // Ends the press: Down false, and a repaint.
    void endPress();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The looks follow the window's activation.
    bool event(QEvent *event) override;
};
