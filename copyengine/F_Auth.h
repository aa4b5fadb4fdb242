#pragma once

#include <QDialog>

class App;
class CopyEngine;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;

// The credentials window: asks for the account and the password with which a
// copy to another computer, or to another account of this computer, logs in.
// It prefills them from the keychain, can keep the password there, gives them
// to the copy and starts its next step. It is modal, and ends when it closes;
// closing it without Connect ends the copy.
//
// F_Auth.cpp builds it and paints its picture, F_Auth_Open.cpp fills it as it
// opens, F_Auth_Buttons.cpp answers its buttons.
class F_Auth : public QDialog
{
    Q_OBJECT

public:
    F_Auth(CopyEngine &engine, App &app, QWidget *parent);

    // Opens the window over its parent and returns at once: the copy goes on
    // from its buttons.
    void Show();

    // The texts of the controls, and the window's own Open: its layout for
    // the language, the name and the password it shows.
    void StaticText1_Open();
    void StaticText2_Open();
    void StaticText3_Open();
    void CheckBox1_Open();
    void PushButton1_Open();
    void PushButton2_Open();
    void RadioButton1_Open();
    void RadioButton2_Open();
    void StaticText4_Open();
    void Event_Open();
    void Canvas1_Paint(QPainter &g);
    // Cancel: the copy ends.
    void PushButton1_Action();
    // Connect: the copy goes on with the name and the password typed.
    void PushButton2_Action();

    // The controls, in creation order, which is also the tab order; each has
    // its name as its object name.
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *EditField1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLineEdit *EditField2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QWidget *Canvas1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QLabel *StaticText4 = nullptr;

public slots:
    // Escape and the window's close box answer as Cancel does.
    void reject() override;

private:
    void CreateControls();
    // Makes the window `width` wide; the controls locked to both its sides
    // keep their margins.
    void setContentWidth(int width);
    void prefill();
    void forgetTypedPassword();

    CopyEngine &m_engine;
    App &m_app;
};
