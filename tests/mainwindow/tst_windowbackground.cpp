#include "BackgroundGeometry.h"
#include "F_Princ.h"
#include "FillGradiant.h"
#include "WindowBackground.h"

#include "PaintedWindow.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

QWidget &content(class F_Princ &window)
{
    return *window.findChild<QWidget *>(QStringLiteral("content"));
}

// The left and right ends of the strip text: the columns of row `y` where
// it is nearly white.
QPair<int, int> textEnds(const QImage &image, int y)
{
    int first = -1;
    int last = -1;
    for (int x = 205; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) > 200) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// The widest reach of the strip text over the rows it stands on.
QPair<int, int> textReach(const QImage &image)
{
    QPair<int, int> reach{image.width(), -1};
    for (int y = 228; y < 245; ++y) {
        const QPair<int, int> ends = textEnds(image, y);
        if (ends.first >= 0)
            reach = {qMin(reach.first, ends.first), qMax(reach.second, ends.second)};
    }
    return reach;
}

} // namespace

class TestWindowBackground : public QObject
{
    Q_OBJECT

private slots:
    void fillGradiant_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::addColumn<QList<QColor>>("expected"); // each column, or each row
        QTest::newRow("two columns, black to white")
            << QSize(2, 3) << true << QColor(0, 0, 0) << QColor(255, 255, 255)
            << QList<QColor>{QColor(0, 0, 0), QColor(127, 127, 127)};
        QTest::newRow("one colour") << QSize(3, 2) << true << QColor(50, 60, 70) << QColor(50, 60, 70)
                                    << QList<QColor>{QColor(50, 60, 70), QColor(50, 60, 70), QColor(50, 60, 70)};
        QTest::newRow("four rows, falling channels")
            << QSize(2, 4) << false << QColor(200, 100, 0) << QColor(0, 0, 255)
            << QList<QColor>{QColor(200, 100, 0), QColor(150, 75, 63), QColor(100, 50, 127), QColor(50, 25, 191)};
    }

    // Each column (or row) i of n takes the colour at i / n, truncated: the
    // end colour itself is never reached.
    void fillGradiant()
    {
        QFETCH(QSize, size);
        QFETCH(bool, horizontal);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QFETCH(QList<QColor>, expected);
        QImage image(size + QSize(2, 2), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter g(&image);
            FillGradiant(g, 1, 1, size.width(), size.height(), start, end, horizontal);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 1 && y >= 1 && x <= size.width() && y <= size.height();
                const QColor colour = inside ? expected[horizontal ? x - 1 : y - 1] : QColor(Qt::magenta);
                QCOMPARE(image.pixelColor(x, y), colour);
            }
        }
    }

    void layout_data()
    {
        QTest::addColumn<int>("chooserWidth");
        QTest::addColumn<QPoint>("addButton");
        QTest::addColumn<int>("textLeft"); // for a text 100 pixels wide
        QTest::newRow("drawer closed") << 520 << QPoint(731, 228) << 415;
        QTest::newRow("drawer open") << 320 << QPoint(531, 228) << 315;
        QTest::newRow("drawer moving, a half pixel") << 441 << QPoint(652, 228) << 375;
    }

    // The window's own layout: the strip from row 222 to 252 and the guide
    // from 254 to 386, with the step pictures centred over their captions.
    void layout()
    {
        QFETCH(int, chooserWidth);
        QFETCH(QPoint, addButton);
        QFETCH(int, textLeft);
        const QRect chooser(205, -1, chooserWidth, 223);
        const BackgroundGeometry::Layout at = BackgroundGeometry::layout(chooser, QSize(725, 419), 32);
        QCOMPARE(at.strip, QRect(205, 222, 520, 31));
        QCOMPARE(at.textBaseline, 241);
        QCOMPARE(at.addButton.topLeft(), addButton);
        QCOMPARE(at.guide, QRect(205, 254, 520, 133));
        QList<QPoint> steps;
        for (const QPoint &step : at.steps)
            steps.append(step + at.guide.topLeft());
        QCOMPARE(steps, (QList<QPoint>{{263, 267}, {431, 267}, {599, 267}}));
        QCOMPARE(BackgroundGeometry::textLeft(chooser, 100.0), textLeft);
    }

    // The strip's rows, the guide's gradient, and the window's own colour in
    // the rows between them.
    void stripAndGuide()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        const QImage image = painted(content(window));
        const int x = 210;
        QCOMPARE(image.pixelColor(x, 221), QColor(Qt::black)); // the chooser's last row
        QCOMPARE(image.pixelColor(x, 222), QColor(26, 26, 26));
        QCOMPARE(image.pixelColor(x, 223), QColor(66, 66, 66));
        QCOMPARE(image.pixelColor(x, 250), QColor(40, 40, 40));
        QCOMPARE(image.pixelColor(x, 251), QColor(45, 45, 45));
        QCOMPARE(image.pixelColor(x, 252), QColor(236, 236, 236));
        QCOMPARE(image.pixelColor(x, 253), QColor(230, 230, 230));
        QCOMPARE(image.pixelColor(x, 254), QColor(255, 255, 255));
        QCOMPARE(image.pixelColor(x, 386), QColor(214, 214, 214));
        QCOMPARE(image.pixelColor(x, 387), QColor(230, 230, 230));
    }

    void steps_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("at start") << false << 0 << false << QStringList{"n1.png", "n2.png", "n3.png"};
        QTest::newRow("a source ticked") << true << 0 << false << QStringList{"Check.png", "n2.png", "n3.png"};
        QTest::newRow("a kind chosen") << false << 2 << false << QStringList{"n1.png", "Check.png", "n3.png"};
        QTest::newRow("a destination selected")
            << false << 2 << true << QStringList{"n1.png", "Check.png", "Check.png"};
        QTest::newRow("everything done") << true << 1 << true << QStringList{"Check.png", "Check.png", "Check.png"};
    }

    void steps()
    {
        QFETCH(bool, ticked);
        QFETCH(int, kind);
        QFETCH(bool, selected);
        QFETCH(QStringList, pictures);
        TestHome home;
        StartedApp started;
        started.app.AppToDo[3] = ticked;
        started.app.IPs = {"10.0.0.7"};
        started.app.DestFoldersNames = {"Disk"};
        started.app.DestFoldersPaths = {"47 "};
        class F_Princ window;
        if (kind)
            showOpenDrawer(window, kind);
        window.Listbox2().setListIndex(selected ? 0 : -1);
        window.CheckPB1Enabling();
        const QImage image = painted(content(window));
        const QList<QPoint> corners{{263, 267}, {431, 267}, {599, 267}};
        for (int step = 0; step < 3; ++step)
            QVERIFY2(showsPicture(image, corners[step], builtPicture(pictures[step])), qPrintable(pictures[step]));
    }

    void stripText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("centre");
        QTest::newRow("nothing selected, under the whole chooser") << 0 << 465;
        QTest::newRow("a computer, under the narrowed chooser") << 2 << 365;
    }

    // The text stands centred under the chooser, whatever the strip's width.
    void stripText()
    {
        QFETCH(int, kind);
        QFETCH(int, centre);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        if (kind)
            showOpenDrawer(window, kind);
        const QPair<int, int> reach = textReach(painted(content(window)));
        QVERIFY2(reach.second > reach.first + 50, "no text in the strip");
        QVERIFY2(qAbs((reach.first + reach.second) / 2 - centre) <= 2,
                 qPrintable(QStringLiteral("%1 to %2").arg(reach.first).arg(reach.second)));
    }

    // Beyond the chooser's right edge, seen once the drawer is open.
    void addDestinationButton()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showOpenDrawer(window, 2);
        const QPoint corner(531, 228);
        QVERIFY(showsPicture(painted(content(window)), corner, builtPicture(QStringLiteral("AddDark-N.png"))));
        window.AddDarkPushed = true;
        QVERIFY(showsPicture(painted(content(window)), corner, builtPicture(QStringLiteral("AddDark-P.png"))));
    }

    // A missing picture leaves its place to the background.
    void paintingWithoutPictures()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        started.app.MyResourcesFolder = QDir::tempPath() + QStringLiteral("/no such folder");
        const QImage image = painted(content(window));
        QCOMPARE(image.pixelColor(263 + 34, 267 + 34), image.pixelColor(210, 267 + 34));
        QCOMPARE(image.pixelColor(210, 222), QColor(26, 26, 26));
    }

    void adjustSTFontSize_data()
    {
        QTest::addColumn<int>("widthAtOneLess"); // the label's width, less the text's width a pixel smaller
        QTest::addColumn<int>("size");           // the label's size, and what it becomes
        QTest::addColumn<int>("fitted");
        QTest::newRow("fits already") << 100 << 12 << 12;
        QTest::newRow("fits a pixel smaller") << 0 << 12 << 11;
        QTest::newRow("never fits") << -10000 << 12 << 8;
    }

    // A label's text fits it once its size has gone down a pixel at a time,
    // measured in the window's font as ISO Latin-1.
    void adjustSTFontSize()
    {
        QFETCH(int, widthAtOneLess);
        QFETCH(int, size);
        QFETCH(int, fitted);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QLabel label(QStringLiteral("Sélectionner les données"), &window);
        QFont font = label.font();
        font.setPixelSize(size);
        label.setFont(font);
        const QString text = QString::fromLatin1(label.text().toLatin1());
        const auto widthAt = [&](int at) {
            QFont measured = window.font();
            measured.setPixelSize(at);
            return int(std::ceil(QFontMetricsF(measured, &window).horizontalAdvance(text)));
        };
        // Just too narrow at its size; at one less, as wide as the row says.
        label.resize(widthOfRow(widthAt, size, widthAtOneLess), 20);
        window.AdjustSTFontSize(label);
        QCOMPARE(QFontInfo(label.font()).pixelSize(), fitted);
        QCOMPARE(label.font().family(), font.family());
    }

    // No window-server transition exists here: the window is repainted.
    void transition1Repaints()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        PaintCounter counter(window);
        window.Transition1();
        QVERIFY(counter.paints > 0);
    }

private:
    // A label width: the text's width at one pixel less plus `extra`, or,
    // when `extra` is positive, room enough at `size` itself.
    static int widthOfRow(const std::function<int(int)> &widthAt, int size, int extra)
    {
        if (extra > 0)
            return widthAt(size) + extra;
        return std::max(1, widthAt(size - 1) + extra);
    }

    // Counts the paint events of the window's content.
    struct PaintCounter : QObject
    {
        explicit PaintCounter(class F_Princ &window)
        {
            for (QWidget *widget : window.findChildren<QWidget *>())
                widget->installEventFilter(this);
            window.installEventFilter(this);
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int paints = 0;
    };
};

QTEST_MAIN(TestWindowBackground)
#include "tst_windowbackground.moc"
