/*
 * Lays out the bug report window and keeps a grey hint in its optional address field. The hint is
 * ordinary text in EditField4, told from typed text by the colour in the field's palette, so
 * setAddress always changes text and colour together. An event filter on the field follows the
 * focus: entering clears the hint, and leaving the field empty puts it back.
 */
#include "F_BugReport.h"

#include "DefaultButton.h"
#include "OpenWindows.h"
#include "StaticText.h"
#include "Strings.h"
#include "SystemFont.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// These two colours also carry state: the focus handlers compare them with the field's text colour
// to tell the hint from typed text, so they must differ.
const QColor placeholderGrey(127, 127, 127);
const QColor typedBlack(0, 0, 0);

} // namespace

F_BugReport::F_BugReport()
    : StaticText3(makeLabel(this, "StaticText3", Qt::AlignRight))
    , EditField3(new QPlainTextEdit(this))
    , PushButton1(new QPushButton(this))
    , PushButton2(new QPushButton(this))
    , EditField4(new QLineEdit(this))
    , StaticText5(makeLabel(this, "StaticText5", Qt::AlignRight))
    , StatusText(makeLabel(this, "StatusText", Qt::AlignLeft))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setFixedSize(467, 183);

    // Created in tab order: description, Submit, Cancel, address.
    StaticText3->setGeometry(12, 45, 112, 20);
    EditField3->setObjectName(QStringLiteral("EditField3"));
    EditField3->setGeometry(127, 44, 328, 87);
    EditField3->setFont(systemFont(12));
    EditField3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(366, 143, 89, 20);
    makeDefaultButton(*PushButton1);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(282, 143, 72, 20);
    EditField4->setObjectName(QStringLiteral("EditField4"));
    EditField4->setGeometry(127, 11, 328, 22);
    EditField4->setFont(systemFont(12));
    // Focus events go to the field and not to this window; without the filter neither focus
    // handler would run.
    EditField4->installEventFilter(this);
    StaticText5->setGeometry(12, 12, 112, 20);
    StatusText->setGeometry(32, 143, 238, 20);
    connect(PushButton1, &QPushButton::clicked, this, &F_BugReport::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &F_BugReport::PushButton2_Action);

    // What the controls show when they open.
    StaticText3->setText(DescriptionStr() + QStringLiteral(" :"));
    PushButton1->setText(SubmitStr());
    PushButton2->setText(Strings::CancelStr());
    setAddress(OptionalFieldStr(), placeholderGrey);
    StaticText5->setText(MailAddressStr() + QStringLiteral(" :"));

    Event_Open();
}

// The menu command has just brought the main window forward; the report
// opens in front of it.
void F_BugReport::Event_Open()
{
    setVisible(true);
}

void F_BugReport::Show()
{
    bringToFront(*this);
}

bool F_BugReport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditField4 && event->type() == QEvent::FocusIn)
        EditField4_GotFocus();
    else if (watched == EditField4 && event->type() == QEvent::FocusOut)
        EditField4_LostFocus();
    // The handlers only act ahead of the event: the base class does not consume it, so the field
    // still gets its own focus handling.
    return QWidget::eventFilter(watched, event);
}

QColor F_BugReport::addressColour() const
{
    return EditField4->palette().color(QPalette::Text);
}

void F_BugReport::setAddress(const QString &text, const QColor &colour)
{
    QPalette palette = EditField4->palette();
    palette.setColor(QPalette::Text, colour);
    // The background is fixed because the text colours are: black text on a dark desktop's field
    // would hardly show.
    palette.setColor(QPalette::Base, Qt::white);
    EditField4->setPalette(palette);
    EditField4->setText(text);
}

void F_BugReport::EditField4_GotFocus()
{
    // Both tests are needed: someone who types the very words of the hint has them in black, and
    // they stay.
    if (EditField4->text() == OptionalFieldStr() && addressColour() == placeholderGrey)
        setAddress(QString(), typedBlack);
}

void F_BugReport::EditField4_LostFocus()
{
    // Switching to another window takes the focus too, so an empty field shows the hint meanwhile
    // and loses it on return. Typed text is left as it is.
    if (EditField4->text().isEmpty() && addressColour() == typedBlack)
        setAddress(OptionalFieldStr(), placeholderGrey);
}

void F_BugReport::PushButton2_Action()
{
    close();
}
