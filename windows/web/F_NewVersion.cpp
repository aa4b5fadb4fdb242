#include "F_NewVersion.h"

#include "AboutField.h"
#include "ApplicationIconCanvas.h"
#include "ApplicationInfo.h"
#include "DefaultButton.h"
#include "OpenWindows.h"
#include "ScreenPlace.h"
#include "StaticText.h"
#include "SystemFont.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

namespace {

constexpr int layoutWidth = 639;
constexpr int layoutHeight = 441;
// The headline keeps 96 pixels on its left and 20 on its right.
constexpr int headlineMargins = 116;

// The texts stand on the desktop's own background: they take its text
// colour, the version line a softer shade of it (dark grey on a light
// background, light grey on a dark one).
QColor textColour(const QWidget &window)
{
    return window.palette().color(QPalette::WindowText);
}

QColor softerTextColour(const QWidget &window)
{
    const QColor text = textColour(window);
    const QColor background = window.palette().color(QPalette::Window);
    return QColor((3 * text.red() + background.red()) / 4, (3 * text.green() + background.green()) / 4,
                  (3 * text.blue() + background.blue()) / 4);
}

} // namespace

F_NewVersion::F_NewVersion()
    : Canvas1(new ApplicationIconCanvas(this))
    , StaticText1(makeStaticText(this, "StaticText1", systemFont(16, true), textColour(*this)))
    , VersionText(makeStaticText(this, "VersionText", systemFont(11), softerTextColour(*this)))
    , StaticText3(makeStaticText(this, "StaticText3", systemFont(), textColour(*this)))
    , EditField1(new AboutField(this))
    , PushButton1(new QPushButton(this))
    , PushButton2(new QPushButton(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Software Update"));

    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    StaticText1->setWordWrap(true);
    VersionText->setText(QStringLiteral("Version xxx"));
    EditField1->setObjectName(QStringLiteral("EditField1"));
    // The news is plain text, and the user may edit it.
    EditField1->setAcceptRichText(false);
    EditField1->setReadOnly(false);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    makeDefaultButton(*PushButton1);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    connect(PushButton1, &QPushButton::clicked, this, &F_NewVersion::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &F_NewVersion::PushButton2_Action);
    layOut(layoutWidth);

    // What the controls show when they open.
    StaticText1->setText(ANewVersionOfStr() + QLatin1Char(' ') + ApplicationInfo::displayName() + QLatin1Char(' ')
                         + IsAvailableStr());
    StaticText3->setText(WhatsNewStr() + QStringLiteral(" :"));
    PushButton1->setText(DownloadStr());
    PushButton2->setText(CancelStr());

    Event_Open();
}

void F_NewVersion::layOut(int width)
{
    setFixedSize(width, layoutHeight);
    Canvas1->setGeometry(20, 14, 64, 64);
    StaticText1->setGeometry(96, 31, width - headlineMargins, 19);
    VersionText->setGeometry(96, 46, width - headlineMargins, 20);
    StaticText3->setGeometry(20, 90, width - 40, 20);
    EditField1->setGeometry(20, 114, width - 40, 275);
    PushButton1->setGeometry(width - 125, 401, 105, 20);
    PushButton2->setGeometry(width - 217, 401, 80, 20);
}

// Wide enough for the headline, titled, and placed across the middle of the
// screen with a third of the spare height above it.
void F_NewVersion::Event_Open()
{
    const qreal headline = QFontMetricsF(StaticText1->font()).horizontalAdvance(StaticText1->text());
    const int needed = qCeil(headline) + headlineMargins;
    if (width() < needed)
        layOut(needed);
    setWindowTitle(SoftwareUpdateStr());
    setGeometry(QRect(highOnMainScreen(size()), size()));
}

void F_NewVersion::Show()
{
    bringToFront(*this);
}

std::optional<QUrl> F_NewVersion::downloadPage() const
{
    const QUrl page(HomePage, QUrl::StrictMode);
    if (page.isValid() && !page.host().isEmpty()
        && (page.scheme() == QLatin1String("http") || page.scheme() == QLatin1String("https")))
        return page;
    return std::nullopt;
}

void F_NewVersion::PushButton1_Action()
{
    if (const std::optional<QUrl> page = downloadPage())
        QDesktopServices::openUrl(*page);
}

void F_NewVersion::PushButton2_Action()
{
    hide();
    close();
}
