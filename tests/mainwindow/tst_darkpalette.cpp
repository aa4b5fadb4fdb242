// Under a dark desktop palette, the controls that stand on the program's own
// light areas stay readable, and so do those on the desktop's own background.
// With BRIVEL_DARK_SHOT set to a file name stem, the test also saves the
// windows it looks at as <stem>-main.png and <stem>-prefs.png.
#include "F_NewVersion.h"
#include "F_Prefs.h"
#include "F_Princ.h"

#include "StartedApp.h"
#include "TestHome.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// A dark palette as a desktop's dark theme gives one.
QPalette darkPalette()
{
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    return dark;
}

int lightness(QRgb colour)
{
    return qGray(colour);
}

// How far the most different pixel of `area` lies from its most frequent
// one, in grey levels: the text against its background.
int contrast(const QImage &area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int furthest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        furthest = std::max(furthest, std::abs(lightness(it.key()) - lightness(background)));
    return furthest;
}

// `control` as it shows in its window.
QImage shown(QWidget &window, const QWidget &control)
{
    const QImage whole = window.grab().toImage();
    const qreal ratio = whole.devicePixelRatio();
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    return whole.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
}

void save(QWidget &window, const char *suffix)
{
    const QString stem = qEnvironmentVariable("BRIVEL_DARK_SHOT");
    if (!stem.isEmpty())
        QVERIFY(window.grab().save(stem + QLatin1String(suffix)));
}

constexpr int readable = 100;
// A box's outline stands out less than text does, about 70 grey levels on a
// light window.
constexpr int outlined = 50;

} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setPalette(darkPalette());
    }

    // The menu bar and the labels stand on the window's own light grey.
    void mainWindow()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QMenuBar *bar = window.findChild<QMenuBar *>();
        QVERIFY(bar);
        QVERIFY2(contrast(shown(window, *bar)) >= readable, "the menu titles do not stand out from the menu bar");
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(contrast(shown(window, *label)) >= readable, qPrintable(label->objectName()));
        }
        save(window, "-main.png");
    }

    // The labels on the desktop's background take the desktop's text colour;
    // what stands on the grey band takes colours for a light background.
    void preferencesWindow()
    {
        TestHome home;
        StartedApp started;
        class F_Prefs window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char *name : {"StaticText1", "StaticText2", "StaticText3", "CheckBox1", "CheckBox2", "CheckBox3",
                                 "CheckBox4"}) {
            const QWidget *control = window.findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control, name);
            QVERIFY2(contrast(shown(window, *control)) >= readable, name);
        }
        // The boxes themselves, ticked or not, stand out from what they stand on.
        for (QCheckBox *box : window.findChildren<QCheckBox *>()) {
            for (const bool ticked : {false, true}) {
                box->setChecked(ticked);
                QStyleOptionButton option;
                option.initFrom(box);
                const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
                const QImage whole = shown(window, *box);
                const qreal ratio = whole.devicePixelRatio();
                const QImage area = whole.copy(QRect(indicator.topLeft() * ratio, indicator.size() * ratio));
                QVERIFY2(contrast(area) >= outlined, qPrintable(box->objectName() + (ticked ? " ticked" : "")));
            }
        }
        save(window, "-prefs.png");
    }

    // The update window's texts stand on the desktop's background.
    void updateWindow()
    {
        TestHome home;
        StartedApp started;
        auto *window = new class F_NewVersion;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const char *name : {"StaticText1", "VersionText", "StaticText3"}) {
            const QWidget *control = window->findChild<QWidget *>(QLatin1String(name));
            QVERIFY2(control, name);
            QVERIFY2(contrast(shown(*window, *control)) >= readable, name);
        }
        window->close();
    }
};

QTEST_MAIN(TestDarkPalette)
#include "tst_darkpalette.moc"
