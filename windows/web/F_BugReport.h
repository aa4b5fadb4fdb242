#pragma once

#include "AuxiliaryWindows.h"
#include "WindowMenuWindow.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The bug-report window: an optional reply address and a description, posted
// as a form to the maker's web server. The status line tells whether the
// server took the report; the fields keep their text either way. It is never
// listed in the Window menu.
class F_BugReport : public QWidget, public AuxiliaryWindow, public WindowMenuWindow
{
    Q_OBJECT

public:
    F_BugReport();

    void Show() override;

    bool ShowInMenu() const override { return false; }
    void setShowInMenu(bool) override {}

    // The window's texts in the user's language.
    static QString SubmitStr();
    static QString MailAddressStr();
    static QString OptionalFieldStr();
    static QString DescriptionStr();
    static QString MailSentStr();
    static QString MailNotSentStr();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void PushButton1_Action();
    void PushButton2_Action();
    // The address field shows the placeholder, in grey, until the user types
    // there; its colour alone tells the placeholder from typed text.
    void EditField4_GotFocus();
    void EditField4_LostFocus();
    QColor addressColour() const;
    void setAddress(const QString &text, const QColor &colour);
    // The text of the report, from both fields and the running version.
    QString report() const;

    QLabel *StaticText3;
    QPlainTextEdit *EditField3;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    QLineEdit *EditField4;
    QLabel *StaticText5;
    QLabel *StatusText;
};
