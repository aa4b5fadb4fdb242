// The credentials window's construction: the window, its controls and its picture.

#include "F_Auth.h"

#include "App.h"
#include "PaintedCanvas.h"
#include "PlacedControl.h"
#include "StoredPictures.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel *label(QWidget *window, const char *name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *text = placed(new QLabel(window), name, geometry);
    // A QLabel left to itself guesses whether its text is rich text; a destination's name shown
    // here must appear as it is, even with angle brackets in it.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(alignment);
    return text;
}

} // namespace

F_Auth::F_Auth(CopyEngine &engine, App &app, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_app(app)
{
    // The window deletes itself once closed, so it has to be created with new and not used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(500, 271);
    // Must come before the Open calls, which use the control pointers; these are null until then.
    CreateControls();
    // The controls open, then the window.
    StaticText1_Open();
    StaticText2_Open();
    StaticText3_Open();
    CheckBox1_Open();
    PushButton1_Open();
    PushButton2_Open();
    RadioButton1_Open();
    RadioButton2_Open();
    StaticText4_Open();
    Event_Open();
}

void F_Auth::CreateControls()
{
    StaticText1 = label(this, "StaticText1", QRect(100, 14, 375, 55), Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    StaticText2 = label(this, "StaticText2", QRect(100, 128, 93, 20), Qt::AlignRight | Qt::AlignVCenter);
    EditField1 = placed(new QLineEdit(this), "EditField1", QRect(200, 127, 275, 22));
    StaticText3 = label(this, "StaticText3", QRect(100, 160, 93, 20), Qt::AlignRight | Qt::AlignVCenter);
    EditField2 = placed(new QLineEdit(this), "EditField2", QRect(200, 159, 275, 22));
    EditField2->setEchoMode(QLineEdit::Password);
    CheckBox1 = placed(new QCheckBox(this), "CheckBox1", QRect(100, 194, 375, 20));
    PushButton1 = placed(new QPushButton(this), "PushButton1", QRect(242, 231, 111, 20));
    // In a dialog a focused auto-default button takes over the Enter key; without this, Enter
    // could cancel the copy instead of pressing Connect.
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &F_Auth::PushButton1_Action);
    PushButton2 = placed(new QPushButton(this), "PushButton2", QRect(365, 231, 110, 20));
    PushButton2->setDefault(true);
    connect(PushButton2, &QPushButton::clicked, this, &F_Auth::PushButton2_Action);
    Canvas1 = placed(new PaintedCanvas(this, [this](QPainter &g) { Canvas1_Paint(g); }), "Canvas1",
                     QRect(20, 14, 64, 64));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    RadioButton1 = placed(new QRadioButton(this), "RadioButton1", QRect(252, 96, 223, 20));
    RadioButton1->setChecked(true);
    // With this one disabled, the checked RadioButton1 is the only choice the user has.
    RadioButton2 = placed(new QRadioButton(this), "RadioButton2", QRect(252, 73, 223, 20));
    RadioButton2->setEnabled(false);
    StaticText4 = label(this, "StaticText4", QRect(100, 73, 147, 20), Qt::AlignRight | Qt::AlignVCenter);
}

void F_Auth::setContentWidth(int width)
{
    // Measured before setFixedSize changes the width. From 500 to 430 the change is -70:
    // EditField1 shrinks from 275 to 205 and ends at 405 instead of 475, still 25 pixels from the
    // edge. The two push buttons are not moved here; Event_Open places them afterwards.
    const int change = width - this->width();
    for (QWidget *control : std::initializer_list<QWidget *>{StaticText1, EditField1, EditField2, CheckBox1,
                                                              RadioButton1, RadioButton2})
        control->resize(control->width() + change, control->height());
    setFixedSize(width, height());
}

void F_Auth::Show()
{
    // Set before show, because a change of modality does not take effect on a window already
    // visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
}

// Nothing is drawn when the picture is missing.
void F_Auth::Canvas1_Paint(QPainter &g)
{
    // Drawn unscaled from the canvas's top left corner; what exceeds its 64 by 64 pixels is cut
    // off.
    if (const Picture picture = OpenAsPictureWithMask(QDir(m_app.MyResourcesFolder).filePath(QStringLiteral("Computer6464.png"))))
        g.drawImage(0, 0, *picture);
}
