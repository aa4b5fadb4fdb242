#pragma once

#include <QString>
#include <QWidget>

// A window whose system attributes can be changed: title bar, shadow,
// opacity, and a few looks the desktop does not have. Each attribute reads
// back the last value assigned through it on this object (false, or 0.0 for
// the transparency, before any), whatever the window's real state. Every
// operation records its status in LastErrorCode (0 for success); none
// reports a failure otherwise.
//
// A drawer is a child widget of its parent window that slides in at one of
// the window's inner edges; a sheet is a window of type Qt::Sheet.
class OSXWindow : public QWidget
{
    Q_OBJECT

public:
    // Edges of a window, for drawers.
    enum DrawerEdge : qint32 {
        EdgeDefault = 0,
        EdgeTop = 1,
        EdgeLeft = 2,
        EdgeBottom = 4,
        EdgeRight = 8,
    };
    // The status of a sheet whose parent window cannot be found.
    static constexpr qint32 NoParentWindow = -1;

    explicit OSXWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    qint32 LastErrorCode = 0;

    // The window's opacity, 1.0 opaque to 0.0 invisible.
    float Transparency() const { return mTransparency; }
    void setTransparency(float alpha);
    // True hides the system title bar: the window becomes frameless.
    bool HideTitleBar() const { return mHasTitleBar; }
    void setHideTitleBar(bool hide);
    // The metal look and the unified title and tool bar: kept, no effect here.
    bool IsMetalWindow() const { return mIsMetalWindow; }
    void setIsMetalWindow(bool metal);
    bool IsUnified() const { return misUnified; }
    void setIsUnified(bool unified);
    // False asks the window system to draw no drop shadow under the window.
    bool HasShadow() const { return mHasShadow; }
    void setHasShadow(bool shadow);
    // Kept, no effect here: the Window menu decides by the kind of window.
    bool IncludeInWindowMenu() const { return mIncludeInWindowMenu; }
    void setIncludeInWindowMenu(bool include);
    // A second title for lists of windows: not kept, no effect here.
    void setAlternateTitle(const QString &title);

    // The window that holds this one when it is a drawer or a sheet; null
    // otherwise, and for a sheet without a parent.
    QWidget *GetWindowParent();
    // Slides `drawer`, a child widget of this window, in at `edge`; beeps
    // first when the drawer stands open at another edge.
    void ShowDrawer(QWidget *drawer, qint32 edge);
    // Stops and restarts the painting of every window of the program.
    void DisableScreenUpdates();
    void EnableScreenUpdates();
    // The window system follows the painted shape by itself: nothing to do.
    void InvalidateShadow();
    void ReshapeCustomWindow();

private:
    // Sets or clears one window flag, keeping the window shown if it was.
    void changeFlag(Qt::WindowType flag, bool on);

    float mTransparency = 0.0f;
    bool mHasTitleBar = false;
    bool mIsMetalWindow = false;
    bool misUnified = false;
    bool mHasShadow = false;
    bool mIncludeInWindowMenu = false;
};
