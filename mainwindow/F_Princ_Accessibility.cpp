// What assistive technology learns of the window's own painting: the step
// guide's three steps and the add-destination button.

#include "F_Princ.h"

#include "AccessibleParts.h"
#include "BackgroundGeometry.h"
#include "DestinationKindChooser.h"
#include "LocalizedText.h"
#include "Strings.h"
#include "WindowBackground.h"

#include <QLabel>
#include <QStackedWidget>

QList<AccessiblePart> F_Princ::backgroundParts()
{
    // The same layout call as in Event_Paint, so the parts lie where the pictures are drawn.
    const BackgroundGeometry::Layout at =
        BackgroundGeometry::layout(TopBar->geometry(), m_content->size(), Bottombar->height());
    QList<AccessiblePart> parts;
    if (PagePanel1->currentIndex() == 0) {
        // These conditions must stay equal to those in Event_Paint, or the spoken state would
        // differ from the check marks.
        const bool done[] = {STChecked, m_index != DestKindNone, m_listbox2->ListIndex() != -1};
        // Ordered by place from left to right, not by number: StaticText4 stands at x = 222,
        // StaticText5 at 390 and StaticText6 at 558.
        const QLabel *captions[] = {StaticText4, StaticText5, StaticText6};
        const Picture picture = m_pictures.picture(QStringLiteral("n1.png"));
        // One picture's size serves all three steps, done or not; without that picture the
        // rectangles are invalid.
        const QSize size = picture ? picture->size() : QSize();
        for (int step = 0; step < 3; ++step) {
            const QString name = (done[step] ? localizedText("F_Princ.StepDoneStr", "Step %1, done")
                                             : localizedText("F_Princ.StepToDoStr", "Step %1, to do"))
                                     .arg(step + 1);
            // Step positions are relative to the guide, hence the added corner.
            parts.append({name, captions[step]->text(), QRect(at.guide.topLeft() + at.steps[step], size),
                          QAccessible::StaticText, true, std::nullopt});
        }
    }
    // The button shows with the drawer, beyond the chooser.
    const QRect addButton = addDestinationButton() & m_content->rect();
    // With the chooser at its initial place, 205 + 520 = 725, a button to its right starts beyond
    // the 725-pixel content, so the intersection is empty and no part is reported.
    if (!addButton.isEmpty()) {
        const QString description = m_index == DestKindFolder ? localizedText("F_Princ.AddFolderDescriptionStr",
                                                                              "Add a destination folder")
                                                              : localizedText("F_Princ.AddAddressDescriptionStr",
                                                                              "Add the address of a computer");
        // Reported as disabled for the user-account kind, where Event_MouseDown refuses the press.
        parts.append({localizedText("F_Princ.AddDestinationStr", "Add a destination"), description, addButton,
                      QAccessible::Button, m_index != DestKindUserAccount, std::nullopt});
    }
    return parts;
}
