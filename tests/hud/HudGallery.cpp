/*
 * Fills one floating panel with hand-placed controls, all of it in the constructor. The controls
 * are children of the panel, so Qt deletes them with it and no pointer to them is kept. Looks are
 * set by assigning the controls' public fields and the enabled flag, with no input events
 * involved. Loop counters give both the look and the position, so adding a look also means
 * checking the coordinates against the 330 x 520 size.
 */
#include "HudGallery.h"

#include "HUDButton.h"
#include "HUDCheckBox.h"
#include "HUDCloseButton.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "TransparentListbox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Creates a control as a child of the panel, which owns it; the returned pointer is for further
// setup. Names repeat between controls of one kind, so a name does not pick out a single control.
template <typename Control>
Control *place(QWidget *panel, const char *name, QRect geometry)
{
    auto *control = new Control(panel);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

HudGallery::HudGallery()
{
    setWindowTitle(QStringLiteral("Controls"));
    resize(330, 520);

    place<HUDCloseButton>(this, "CloseBox", QRect(4, 4, 13, 13));

    // 14 rows of 26 pixels come to 364, more than the list's 209, so the list has rows out of
    // view.
    auto *list = place<TransparentListbox>(this, "List", QRect(0, 20, 330, 209));
    list->RowHeight = 26;
    for (int row = 1; row <= 14; ++row)
        list->AddRow(QStringLiteral("Profile %1").arg(row));
    list->ScrollingIndex = 3;
    list->ListIndex = 5;

    auto *label = place<QLabel>(this, "Label", QRect(14, 240, 100, 20));
    label->setText(QStringLiteral("Profile name :"));
    auto *field = place<QLineEdit>(this, "Field", QRect(120, 241, 190, 18));
    field->setText(QStringLiteral("Nightly copy"));

    const char *const looks[] = {"normal", "down", "disabled"};
    for (int look = 0; look < 3; ++look) {
        const int left = 14 + look * 104;
        auto *button = place<HUDButton>(this, "Button", QRect(left, 272, 96, 20));
        button->Caption = QLatin1String(looks[look]);
        button->Down = look == 1;
        button->setEnabled(look != 2);

        auto *popup = place<HUDPopupMenu>(this, "Popup", QRect(left, 302, 96, 20));
        popup->Caption = QStringLiteral("Monday");
        // The three popups point to one shared menu, so the actions added after the loop belong to
        // all of them.
        popup->ContextMenu = &m_days;
        popup->Down = look == 1;
        popup->setEnabled(look != 2);
    }
    m_days.addAction(QStringLiteral("Every day"));
    m_days.addAction(QStringLiteral("Monday"));

    // The bits of state are value (1), down (2) and disabled (4). State 5 is thus "on dim": row 1
    // of the right column, with its radio button at y 356 and its check box at y 446.
    for (int state = 0; state < 8; ++state) {
        const bool value = state & 1;
        const bool down = state & 2;
        const bool enabled = !(state & 4);
        const QString caption = QStringLiteral("%1%2%3").arg(value ? QStringLiteral("on") : QStringLiteral("off"),
                                                             down ? QStringLiteral(" down") : QString(),
                                                             enabled ? QString() : QStringLiteral(" dim"));
        const int row = state % 4;
        const int left = state < 4 ? 14 : 170;
        auto *radio = place<HUDRadioButton>(this, "Radio", QRect(left, 334 + row * 22, 140, 20));
        auto *check = place<HUDCheckBox>(this, "Check", QRect(left, 424 + row * 22, 140, 20));
        // The casts give both list entries one type, which a braced list in a range-for needs.
        for (HUDToggleControl *toggle :
             {static_cast<HUDToggleControl *>(radio), static_cast<HUDToggleControl *>(check)}) {
            toggle->Caption = caption;
            toggle->Value = value;
            toggle->Down = down;
            toggle->setEnabled(enabled);
        }
    }
}
