#pragma once

#include "OSXWindow.h"

#include <QImage>
#include <QPointer>

class QPropertyAnimation;

// A dark translucent floating panel without a system title bar. It paints its
// own body (a black rounded rectangle, about 85 % opaque), a 20-pixel grey
// header with the window title, and a light frame round each visible text
// field; it gives its labels and text fields colours that read on the dark
// body. Dragging any point of the panel that no control takes moves it, and
// closing it fades it out over 0.3 s, unless the program is quitting.
//
// A subclass builds its controls in its constructor and connects to Open,
// which the panel raises once, when it is first shown, after its own opening
// (colours of the controls, first panel picture) and before it appears.
class WNDOSXFloatingWindow : public OSXWindow
{
    Q_OBJECT

public:
    explicit WNDOSXFloatingWindow(QWidget *parent = nullptr);

    // Rebuilds the panel picture (always when `force`, otherwise only when
    // there is none or the size changed) and repaints the whole panel. The
    // field frames and the title belong to the picture: call DoRefresh(true)
    // after showing, hiding, moving or resizing a text field or retitling.
    void DoRefresh(bool force);

    // A fade-out after a close is under way; when it ends the panel is closed.
    bool isFading() const;

    void setVisible(bool visible) override;

signals:
    // The panel's own opening has ended.
    void Open();
    // A press on the panel's own surface, in the panel's coordinates, after
    // the panel took the focus and noted the drag origin.
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) final;
    void mousePressEvent(QMouseEvent *event) final;
    void mouseMoveEvent(QMouseEvent *event) final;
    void closeEvent(QCloseEvent *event) final;

    // Height of the painted header: 0 until the panel has opened, then 20.
    qint32 headerHeight = 0;
    // Where the last press on the panel was, from its top-left corner.
    qint32 DownX = 0;
    qint32 DownY = 0;

private:
    void Event_Open();
    void redrawBackground(bool force);
    void startFade();
    void endFade();

    QImage p;
    bool m_opened = false;
    QPointer<QPropertyAnimation> m_fade;
    // The opacity before the fade, given back once the panel is closed.
    qreal m_opacityBeforeFade = 1.0;
    bool m_fadeEnded = false;
};
