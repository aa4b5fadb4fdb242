#pragma once

#include "PressTrackingControl.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>

// The pop-up button of the floating panels, drawn from three pictures (a left
// cap, a stretched fill and a right cap, in a normal "-N" and a pressed "-P"
// form) with its caption at the left. A press opens ContextMenu; the choice
// goes to the menu's own signals, and the control raises nothing itself.
class HUDPopupMenu : public PressTrackingControl
{
    Q_OBJECT

public:
    explicit HUDPopupMenu(QWidget *parent = nullptr);

    QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }
    QString accessibleCaption() const override { return Caption; }

    // Where one of the three pictures goes: `source` of the picture is drawn
    // stretched over `target` of the control.
    struct Piece
    {
        QRect source;
        QRect target;
    };
    // The left cap, the fill and the right cap of a control of `size`, for
    // caps of these sizes: the caps at their own size, the fill's top-left
    // 1 x 20 pixels stretched between them.
    static QList<Piece> pieces(QSize size, QSize leftCap, QSize rightCap);

    // The text shown; assigning it does not repaint, nor is it shortened.
    QString Caption;
    // The menu a press opens; the window owns it.
    QPointer<QMenu> ContextMenu;

protected:
    void paintEvent(QPaintEvent *event) override;
    void pressed() override;
};
