#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The program's open windows, frontmost first. Qt does not tell the stacking
// order of windows, so the order is the order of activation: the windows
// activated most recently first, then the open windows never activated, in
// the order Qt lists them.
//
// A window is open while it is visible (a minimised window stays open). Menus,
// tool tips and other transient pop-ups are not windows here.
class OpenWindows : public QObject
{
    Q_OBJECT

public:
    explicit OpenWindows(QObject *parent = nullptr);

    QList<QWidget *> list() const;
    // The frontmost open window that is neither floating (a tool window) nor
    // minimised; null when there is none.
    QWidget *frontNonFloatingWindow() const;

signals:
    // Another window became the active one, or none is active any more.
    void changed();

private:
    void noteActiveWindow();

    QList<QPointer<QWidget>> m_activated;
};

// A document window: an ordinary top-level window, not a dialog, sheet or tool window.
bool isDocumentWindow(const QWidget &window);

// Makes the window visible, out of its minimised state, in front and active.
void bringToFront(QWidget &window);
