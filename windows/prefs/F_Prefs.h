#pragma once

#include "AuxiliaryWindows.h"

#include <QMainWindow>

class App;
class QAction;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QToolBar;

// The preferences window: one General page, chosen by the one button of its
// toolbar, with four check boxes bound to preferences of the application
// object. A toggle sets its preference and rewrites the preferences file at
// once; the window keeps no values of its own. It is listed in the Window
// menu under its title.
//
// Its content, below the menu bar and the toolbar, is 500 x 136, placed
// across the middle of the main screen with a third of the spare height
// above it.
class F_Prefs : public QMainWindow, public AuxiliaryWindow
{
    Q_OBJECT

public:
    F_Prefs();

    // Brings the window to the front where it stands, as it is.
    void Show() override;

    // The General button; it stays pushed.
    QAction *GenButton = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr QSize contentSize{500, 136};

    // The boxes on the desktop's background keep an outline that shows.
    void outlineBoxes();

    void Event_Open();
    // The boxes take the preferences' values.
    void DisplayPrefs();
    void PrefsToolbar1_Open();
    void PrefsToolbar1_Action(QAction *item);
    // The box's preference takes its new value, and the file is rewritten.
    void CheckBox_Action(bool App::*preference, bool value);
    // The window as tall as its menu bar and toolbar, with content of that size.
    void resizeContent(QSize content);

    App &m_app;
    QWidget *m_content;
    QToolBar *PrefsToolbar1;
    QStackedWidget *PP_Page;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    // Each box with its preference.
    struct Binding
    {
        QCheckBox *box;
        bool App::*preference;
    };
    QList<Binding> m_bindings;
};
