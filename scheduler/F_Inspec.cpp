// The panel's construction: its controls, their texts and their events.

#include "F_Inspec.h"

#include "AgentRegeneration.h"
#include "DayTable.h"
#include "Fonts.h"
#include "HUDButton.h"
#include "HUDCheckBox.h"
#include "HUDCloseButton.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "LocalizedText.h"
#include "PanelBottomBar.h"
#include "PlacedControl.h"
#include "Strings.h"
#include "TransparentListbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Each field starts disabled, since no profile is selected yet; SetEnablings enables it later. The
// mask goes in before the text, so that the text is laid out by it; a null mask, as for NameField,
// leaves the input free.
QLineEdit *field(QWidget *parent, const char *name, const QRect &geometry, const QString &inputMask,
                 const QString &text)
{
    auto *control = placed(new QLineEdit(parent), name, geometry);
    control->setInputMask(inputMask);
    control->setText(text);
    control->setEnabled(false);
    return control;
}

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *control = placed(new QLabel(parent), name, geometry);
    control->setFont(Fonts::named(QStringLiteral("System"), 13));
    control->setAlignment(alignment | Qt::AlignVCenter);
    // ScheduleProblemText shows a reason put together at run time; as plain text, a "<" in it
    // shows as typed instead of starting markup.
    control->setTextFormat(Qt::PlainText);
    return control;
}

// The bottom bar's buttons stand in it; their places are given in the panel's coordinates.
const QPoint bottomBarPlace(0, 372);

} // namespace

F_Inspec::F_Inspec(App &app, AgentRegeneration &regeneration)
    : m_app(app)
    , m_regeneration(regeneration)
{
    setObjectName(QStringLiteral("F_Inspec"));
    // Closing deletes the object, so the panel must be created with new, and a plain pointer kept
    // to it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(panelSize);
    // The panel paints its title in its header; the Window menu lists it by it.
    setWindowTitle(Strings::ProfileStr());
    // The controls must exist before the _Open methods fill them, and the signals are connected
    // last: the starting text set by NameField_Open would otherwise already reach
    // NameField_TextChange.
    CreateControls();
    DeleteButton_Open();
    AddButton_Open();
    NameField_Open();
    StaticText1_Open();
    CheckBox1_Open();
    RadioButton1_Open();
    HoursText_Open();
    PopupMenu1_Open();
    ContextualMenu1_Open();
    HourText_Open();
    connectControls();
}

void F_Inspec::CreateControls()
{
    ListBox1 = placed(new TransparentListbox(this), "ListBox1", QRect(0, 20, 330, 209));

    Canvas2 = placed(new PanelBottomBar(this), "Canvas2", QRect(bottomBarPlace, QSize(330, 46)));
    // The subtraction turns panel coordinates into the bar's own: (200, 386) less (0, 372) puts
    // the button at (200, 14) inside Canvas2.
    DeleteButton = placed(new HUDButton(Canvas2), "DeleteButton", QRect(QPoint(200, 386) - bottomBarPlace, QSize(110, 20)));
    DeleteButton->setEnabled(false);
    AddButton = placed(new HUDButton(Canvas2), "AddButton", QRect(QPoint(20, 386) - bottomBarPlace, QSize(110, 20)));

    NameField = field(this, "NameField", QRect(170, 241, 140, 22), QString(), QString());
    StaticText1 = label(this, "StaticText1", QRect(20, 242, 140, 20), Qt::AlignRight);
    // Two optional digits.
    HoursField = field(this, "HoursField", QRect(170, 305, 24, 16), QStringLiteral("00"), QStringLiteral("1"));
    HoursText = label(this, "HoursText", QRect(200, 304, 58, 20), Qt::AlignLeft);
    HoursText->setEnabled(false);

    CheckBox1 = placed(new HUDCheckBox(this), "CheckBox1", QRect(14, 275, 296, 20));
    CheckBox1->setEnabled(false);
    RadioButton1 = placed(new HUDRadioButton(this), "RadioButton1", QRect(44, 304, 116, 20));
    RadioButton1->setEnabled(false);
    // This radio has no caption: it is 17 wide and ends at x 61, and the day menu beside it, from
    // 65, serves as its text.
    RadioButton2 = placed(new HUDRadioButton(this), "RadioButton2", QRect(44, 333, 17, 20));
    RadioButton2->setEnabled(false);

    ContextualMenu1 = new QMenu(this);
    ContextualMenu1->setObjectName(QStringLiteral("ContextualMenu1"));
    PopupMenu1 = placed(new HUDPopupMenu(this), "PopupMenu1", QRect(65, 333, 100, 20));
    PopupMenu1->setEnabled(false);
    // The mask alone would let 27:75 in; HourField_TextChange bounds it to 23:59 through
    // TimeText::clamped.
    HourField = field(this, "HourField", QRect(192, 331, 50, 20), QStringLiteral("99:99"), QStringLiteral("00:00"));
    HourField->setAlignment(Qt::AlignCenter);
    HourText = label(this, "HourText", QRect(172, 331, 12, 20), Qt::AlignHCenter);
    HourText->setEnabled(false);

    Canvas3 = placed(new QWidget(this), "Canvas3", QRect(0, 0, 330, 20));
    Canvas1 = placed(new HUDCloseButton(Canvas3), "Canvas1", QRect(4, 4, 13, 13));
    // Between the day's row and the bottom bar.
    ScheduleProblemText = label(this, "ScheduleProblemText", QRect(14, 353, 302, 18), Qt::AlignLeft);
    ScheduleProblemText->setFont(Fonts::named(QStringLiteral("System"), 11));
    ScheduleProblemText->hide();

    // Each field is read with the label beside it.
    StaticText1->setBuddy(NameField);
    HoursText->setBuddy(HoursField);
    HourText->setBuddy(HourField);
    RadioButton2->setAccessibleName(localizedText("F_Inspec.OnADayNameStr", "On a day"));
    PopupMenu1->setAccessibleName(localizedText("F_Inspec.DayNameStr", "Day"));

    setTabOrder(NameField, HoursField);
    setTabOrder(HoursField, HourField);
}

void F_Inspec::connectControls()
{
    connect(this, &WNDOSXFloatingWindow::Open, this, &F_Inspec::Event_Open);
    connect(ListBox1, &TransparentListbox::Change, this, &F_Inspec::ListBox1_Change);
    connect(ListBox1, &TransparentListbox::CellAction, this, &F_Inspec::ListBox1_CellAction);
    connect(DeleteButton, &HUDButton::Action, this, &F_Inspec::DeleteButton_Action);
    connect(AddButton, &HUDButton::Action, this, &F_Inspec::AddButton_Action);
    // textChanged also fires when code sets a text, unlike textEdited. HourField_TextChange relies
    // on that, its bounded text being stored by the second signal; the text handlers in turn
    // return early while DontReadBDD is set, or loading a profile would store it again.
    connect(NameField, &QLineEdit::textChanged, this, &F_Inspec::NameField_TextChange);
    connect(HoursField, &QLineEdit::textChanged, this, &F_Inspec::HoursField_TextChange);
    // HoursField_TextChange ignores an empty text or 0, so the end of editing puts the stored
    // hours back. The signal comes even for an emptied field, because the mask's digits are
    // optional.
    connect(HoursField, &QLineEdit::editingFinished, this, &F_Inspec::HoursField_LostFocus);
    connect(CheckBox1, &HUDCheckBox::Action, this, &F_Inspec::CheckBox1_Action);
    connect(RadioButton1, &HUDRadioButton::Action, this, &F_Inspec::RadioButton1_Action);
    connect(RadioButton2, &HUDRadioButton::Action, this, &F_Inspec::RadioButton2_Action);
    // The item's text is all the handler gets: DayTable::dayNumber turns it back into a day, so
    // the menu must show the captions unchanged.
    connect(ContextualMenu1, &QMenu::triggered, this,
            [this](const QAction *item) { ContextualMenu1_Action(item->text()); });
    connect(HourField, &QLineEdit::textChanged, this, &F_Inspec::HourField_TextChange);
    // A regeneration switches off the schedule of a profile whose folder is gone.
    connect(&m_regeneration, &AgentRegeneration::scheduleSwitchedOff, this, &F_Inspec::SetEnablings);
    // A rename, or a computer announced meanwhile, may change what stands in the way.
    connect(&m_regeneration, &AgentRegeneration::finished, this, &F_Inspec::showScheduleProblem);
}

void F_Inspec::DeleteButton_Open()
{
    DeleteButton->Caption = Strings::DeleteStr();
}

void F_Inspec::AddButton_Open()
{
    AddButton->Caption = Strings::AddStr();
}

void F_Inspec::NameField_Open()
{
    NameField->setText(Strings::NothingSelectedStr());
}

void F_Inspec::StaticText1_Open()
{
    StaticText1->setText(Strings::ProfileNameStr() + QStringLiteral(" :"));
}

void F_Inspec::CheckBox1_Open()
{
    CheckBox1->Caption = Strings::ActivateScheduledCopyStr();
}

// The radio as wide as its caption; the hours field and its label after it.
void F_Inspec::RadioButton1_Open()
{
    RadioButton1->Caption = Strings::EveryStr();
    // Each place follows from the one before, so the order matters. With a caption 40 wide the
    // radio is 65 wide and ends at 109; the field goes to 114 and ends at 138, and the label goes
    // to 144.
    RadioButton1->resize(HUDToggleControl::captionWidth(RadioButton1->Caption) + 22 + 3, RadioButton1->height());
    HoursField->move(RadioButton1->x() + RadioButton1->width() + 5, HoursField->y());
    HoursText->move(HoursField->x() + HoursField->width() + 6, HoursText->y());
}

void F_Inspec::HoursText_Open()
{
    HoursText->setText(Strings::HeuresStr());
}

void F_Inspec::PopupMenu1_Open()
{
    // A starting caption: SetEnablings later puts the selected profile's day here, or clears the
    // caption when none is selected.
    PopupMenu1->Caption = Strings::MondayStr();
    PopupMenu1->ContextMenu = ContextualMenu1;
}

// Every day, a separator, then Monday to Sunday.
void F_Inspec::ContextualMenu1_Open()
{
    const QStringList days = DayTable::captions();
    ContextualMenu1->addAction(days.first());
    ContextualMenu1->addSeparator();
    for (qsizetype day = 1; day < days.size(); ++day)
        ContextualMenu1->addAction(days[day]);
    PopupMenu1->update();
}

void F_Inspec::HourText_Open()
{
    HourText->setText(Strings::AtStr());
}
