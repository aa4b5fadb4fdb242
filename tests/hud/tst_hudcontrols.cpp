// The looks of the kit's painted controls, probed on offscreen renders.

#include "BuiltPicture.h"
#include "Fonts.h"
#include "HUDButton.h"
#include "HUDCheckBox.h"
#include "HUDCloseButton.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "HudTestApp.h"
#include "Rendered.h"
#include "StringFunctions.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Compares the four channels one by one, alpha included. The tolerance takes up the rounding that
// blending and premultiplied alpha bring in.
bool near(QRgb actual, QRgb expected, int tolerance = 2)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance && qAbs(qAlpha(actual) - qAlpha(expected)) <= tolerance;
}

// A macro, so that a failure is reported at the test's own line and returns from the test. Both
// arguments appear twice in it and should have no side effects. The message shows the pixels in
// hexadecimal, alpha first.
#define QVERIFY_NEAR(actual, expected)                                                                                 \
    QVERIFY2(near(actual, expected), qPrintable(QStringLiteral("%1 is not %2").arg(actual, 8, 16).arg(expected, 8, 16)))

// The columns that hold a white pixel, between the rows given.
QList<int> whiteColumns(const QImage &image, int top, int bottom, int threshold = 230)
{
    // The bottom row is exclusive, and a column is listed once, in rising order. Pixels at alpha
    // 60 or less are left out, as their colour means little. A lower threshold lets grey text
    // count too: 128 passes at 100 but not at 230.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > threshold && qGreen(pixel) > threshold && qBlue(pixel) > threshold
                && qAlpha(pixel) > 60) {
                columns << x;
                break;
            }
        }
    return columns;
}

// Gives 0 when the whole area is transparent. The area's last row and column are included, and it
// must lie inside the image.
int strongestAlpha(const QImage &image, const QRect &area)
{
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
    return strongest;
}

// A shown window, active when asked, for the controls that look at it.
struct Window
{
    // With active false the widget is never shown, so it cannot be the active window; that is how
    // the tests get the inactive look.
    explicit Window(bool active = true)
    {
        widget.resize(400, 100);
        if (active) {
            widget.show();
            widget.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&widget));
        }
    }
    QWidget widget;
};

} // namespace

// The tests of looks set a control's public fields, draw it with rendered() and probe chosen
// pixels. HudTestApp comes first in each test so that it outlives the widgets.
class TestHudControls : public QObject
{
    Q_OBJECT

private slots:
    void buttonLooks_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QRgb>("middle");
        // Row 10 of 20: halfway between the gradient's ends, at the look's opacity.
        const QRgb normal = qRgba(44, 44, 44, 238);
        const QRgb pressed = qRgba(135, 137, 140, 255);
        const QRgb dimmed = qRgba(135, 137, 140, 102);
        QTest::newRow("normal") << false << true << true << normal;
        QTest::newRow("down") << true << true << true << pressed;
        QTest::newRow("disabled") << false << false << true << dimmed;
        QTest::newRow("inactive window") << false << true << false << dimmed;
        QTest::newRow("down while disabled") << true << false << true << pressed;
        QTest::newRow("down in an inactive window") << true << true << false << pressed;
    }

    void buttonLooks()
    {
        QFETCH(bool, down);
        QFETCH(bool, enabled);
        QFETCH(bool, active);
        QFETCH(QRgb, middle);
        HudTestApp program;
        Window window(active);
        // The button is declared after its parent window and so is destroyed before it. The other
        // way round, the parent would delete an object that lives on the stack.
        HUDButton button(&window.widget);
        button.setGeometry(10, 10, 110, 20);
        button.Down = down;
        button.setEnabled(enabled);
        const QImage image = rendered(button);
        QVERIFY_NEAR(image.pixel(55, 10), middle);
        // Transparent outside the pill; the border is inside its edge.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(109, 19)), 0);
        // The normal look alone has its own border colour; pressed and dimmed share the other one.
        const QRgb border = down ? qRgb(187, 188, 197) : enabled && active ? qRgb(184, 187, 193) : qRgb(187, 188, 197);
        const int alpha = qAlpha(middle);
        // The border has the opacity of the body, so the expected pixel joins the border's colour
        // with the alpha of the middle: 238 when normal, 102 when dimmed.
        QVERIFY_NEAR(image.pixel(55, 0), (border & 0xFFFFFF) | (alpha << 24));
        QVERIFY_NEAR(image.pixel(1, 10), (border & 0xFFFFFF) | (alpha << 24));
    }

    // Active and inactive looks differ: the button repaints when its
    // window comes to the front or goes behind another.
    void buttonRepaintsOnActivation()
    {
        // Counts the paint events and passes them on, so the button still draws as usual.
        struct CountingButton : HUDButton
        {
            using HUDButton::HUDButton;
            int paints = 0;
            void paintEvent(QPaintEvent *event) override
            {
                ++paints;
                HUDButton::paintEvent(event);
            }
        };
        HudTestApp program;
        Window window;
        auto *button = new CountingButton(&window.widget);
        button->setGeometry(10, 10, 110, 20);
        // The window is already on screen, and a child added after that stays hidden until it is
        // shown itself.
        button->show();
        QTRY_VERIFY(button->paints > 0);
        QWidget other;
        other.show();
        // The count is read again before each activation, so only later paints can satisfy the
        // check. The tests ask for more paints, not for an exact number, as the window system may
        // cause some of its own.
        const int before = button->paints;
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(button->paints > before);
        const int inactive = button->paints;
        window.widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.widget));
        QTRY_VERIFY(button->paints > inactive);
    }

    // The caption is shortened to Width - 8 in the normal look, to the full
    // width when pressed or disabled: a caption between the two is drawn as
    // its shortened text in the one, whole in the others.
    void buttonCaptionLimit_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("shortened");
        // The third column tells whether the drawing should match that of the shortened caption.
        QTest::newRow("normal") << false << true << true;
        QTest::newRow("down") << true << true << false;
        QTest::newRow("disabled") << false << false << false;
    }

    void buttonCaptionLimit()
    {
        QFETCH(bool, down);
        QFETCH(bool, enabled);
        QFETCH(bool, shortened);
        HudTestApp program;
        Window window;
        const QString caption = QStringLiteral("Activate scheduled copy");
        const QString system = QStringLiteral("System");
        // Measured in the font and size that are also given to TruncString below, so that both
        // work from the same text width.
        const int captionWidth = int(QFontMetricsF(Fonts::named(system, 11)).horizontalAdvance(caption));
        HUDButton button(&window.widget);
        // Wider than the caption by less than 8 pixels.
        const int width = captionWidth + 4;
        button.setGeometry(10, 10, width, 20);
        button.Down = down;
        button.setEnabled(enabled);
        const QString cut = StringFunctions::TruncString(caption, width - 8, true, system, 11);
        // Guards the test itself: if the caption were not really shortened, the comparison below
        // would prove nothing.
        QVERIFY(cut != caption && cut.contains(QStringLiteral("...")));
        // Draws the same button with another text, so that two images can differ in nothing but
        // the caption.
        const auto showing = [&button](const QString &text) {
            button.Caption = text;
            return rendered(button);
        };
        const QImage drawn = showing(caption);
        // If the button shortens the caption itself, both images are identical; if it draws the
        // caption whole, they differ.
        QCOMPARE(drawn == showing(cut), shortened);
    }

    void buttonWithoutRoomOrCaptionDrawsNoText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::newRow("empty caption") << QString() << 110;
        // Less the 8 pixels of the normal look, a width of 14 leaves 6 for the text.
        QTest::newRow("not even \"...\" fits") << QStringLiteral("Delete") << 14;
    }

    void buttonWithoutRoomOrCaptionDrawsNoText()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        HudTestApp program;
        Window window;
        HUDButton button(&window.widget);
        button.setGeometry(10, 10, width, 20);
        button.Caption = caption;
        // The normal border reaches 193 at most, below the threshold of 230, so it is not taken
        // for text.
        QVERIFY(whiteColumns(rendered(button), 4, 16).isEmpty());
    }

    void popupLooks_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("whiteCaption");
        QTest::newRow("normal") << false << true << "-N" << true;
        QTest::newRow("down") << true << true << "-P" << true;
        // The disabled popup keeps the normal pictures and only its caption turns grey. When it is
        // down as well, it has the pressed pictures and a white caption, as if it were enabled.
        QTest::newRow("disabled: grey caption") << false << false << "-N" << false;
        QTest::newRow("down while disabled") << true << false << "-P" << true;
    }

    void popupLooks()
    {
        QFETCH(bool, down);
        QFETCH(bool, enabled);
        QFETCH(QString, suffix);
        QFETCH(bool, whiteCaption);
        HudTestApp program;
        Window window;
        HUDPopupMenu popup(&window.widget);
        popup.setGeometry(10, 10, 100, 20);
        popup.Caption = QStringLiteral("Monday");
        popup.Down = down;
        popup.setEnabled(enabled);
        const QImage image = rendered(popup);
        // The expected pixels come from the picture files themselves, so redrawn pictures do not
        // call for new numbers here.
        const QImage left = builtPicture(QStringLiteral("hud_popupLeft") + suffix + QStringLiteral(".png"));
        const QImage fill = builtPicture(QStringLiteral("hud_popupFill") + suffix + QStringLiteral(".png"));
        const QImage right = builtPicture(QStringLiteral("hud_popupRight") + suffix + QStringLiteral(".png"));
        QVERIFY_NEAR(image.pixel(2, 10), left.pixel(2, 10));
        // The fill has the same colour all along a row, so its column 0 stands for any x between
        // the caps. Row 18 is below the caption.
        QVERIFY_NEAR(image.pixel(70, 18), fill.pixel(0, 18));
        // The right cap starts at x 81 of the 100, so column 9 of its picture lands at x 90.
        QVERIFY_NEAR(image.pixel(81 + 9, 10), right.pixel(9, 10));
        QCOMPARE(qAlpha(image.pixel(0, 0)), qAlpha(left.pixel(0, 0)));
        // The caption from x 7: white, or RGB(128, 128, 128) when dimmed.
        const QImage captionArea = image.copy(7, 0, 53, 20);
        QCOMPARE(!whiteColumns(captionArea, 2, 18).isEmpty(), whiteCaption);
        // Holds for white and grey alike; it shows that a dimmed caption is drawn at all and is
        // not merely absent.
        QVERIFY(!whiteColumns(captionArea, 2, 18, 100).isEmpty());
    }

    // Taller than its pictures, the fill stretches while the caps keep their
    // own size; a long caption runs on over the right cap.
    void popupStretchesItsFill()
    {
        HudTestApp program;
        Window window;
        HUDPopupMenu popup(&window.widget);
        popup.setGeometry(10, 10, 100, 30);
        popup.Caption = QStringLiteral("Wednesday and a long way after it");
        const QImage image = rendered(popup);
        // Row 27 is near the bottom of the 30. The fill in the middle reaches it, while the right
        // cap at x 95 has already ended.
        QVERIFY(qAlpha(image.pixel(50, 27)) > 0);
        QCOMPARE(qAlpha(image.pixel(95, 27)), 0);
        // The right cap begins at x 81, so white beyond 85 means the caption was not cut off at
        // the cap.
        QVERIFY(whiteColumns(image, 0, 30).last() > 85);
    }

    void popupOpensItsMenuOnPress()
    {
        HudTestApp program;
        Window window;
        HUDPopupMenu popup(&window.widget);
        popup.setGeometry(10, 10, 100, 20);
        popup.show();
        QMenu days;
        days.addAction(QStringLiteral("Monday"));
        popup.ContextMenu = &days;
        // The checks below run while the menu is open, so the press must open it without waiting
        // for it to close; a blocking call would hang the test here.
        QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(50, 10));
        QVERIFY(days.isVisible());
        QVERIFY(popup.Down);
        // The release goes to the menu; the press ends when the menu closes.
        days.close();
        QVERIFY(!popup.Down);
    }

    void togglePictures_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("file");
        // The picture depends on the kind of control, Value and Down, which makes eight files; the
        // disabled look has no file of its own.
        QTest::newRow("radio off") << true << false << false << "HUDRadioOffN.png";
        QTest::newRow("radio off, pressed") << true << false << true << "HUDRadioOffP.png";
        QTest::newRow("radio on") << true << true << false << "HUDRadioOnN.png";
        QTest::newRow("radio on, pressed") << true << true << true << "HUDRadioOnP.png";
        QTest::newRow("box off") << false << false << false << "HUD-Checkbox_Off-N.png";
        QTest::newRow("box off, pressed") << false << false << true << "HUD-Checkbox_Off-P.png";
        QTest::newRow("box on") << false << true << false << "HUD-Checkbox_On-N.png";
        QTest::newRow("box on, pressed") << false << true << true << "HUD-Checkbox_On-P.png";
    }

    // The state picture at x 3, centred; enabled, the caption fully white,
    // disabled, picture and caption at about half strength.
    void togglePictures()
    {
        QFETCH(bool, radio);
        QFETCH(bool, value);
        QFETCH(bool, down);
        QFETCH(QString, file);
        HudTestApp program;
        Window window;
        // Held by the base type so that one test body serves both kinds. It is declared after the
        // window, so the control goes before its parent does.
        std::unique_ptr<HUDToggleControl> toggle;
        if (radio)
            toggle = std::make_unique<HUDRadioButton>(&window.widget);
        else
            toggle = std::make_unique<HUDCheckBox>(&window.widget);
        toggle->setGeometry(10, 10, 120, 21);
        toggle->Caption = QStringLiteral("Every");
        toggle->Value = value;
        toggle->Down = down;
        const QImage picture = builtPicture(file);
        // Centres the picture in the height of 21, rounded down: one 14 high would start at row 3.
        const int top = (21 - picture.height()) / 2;
        const QPoint centre(picture.width() / 2, picture.height() / 2);

        QImage image = rendered(*toggle);
        QVERIFY_NEAR(image.pixel(centre + QPoint(3, top)), picture.pixel(centre));
        // The picture starts at x 3, so the strip to its left must stay clear.
        QCOMPARE(qAlpha(image.pixel(1, 10)), 0);
        // Starts to the right of the picture, so the strongest alpha found in it belongs to the
        // caption.
        const QRect caption(22, 0, 40, 21);
        QCOMPARE(strongestAlpha(image, caption), 255);
        QVERIFY(!whiteColumns(image, 0, 21).isEmpty());

        toggle->setEnabled(false);
        image = rendered(*toggle);
        // Half of 255 is about 128. The picture may be partly transparent itself, so its pixel is
        // compared with half of its own alpha.
        QVERIFY(qAbs(strongestAlpha(image, caption) - 128) <= 2);
        QVERIFY(qAbs(qAlpha(image.pixel(centre + QPoint(3, top))) - qAlpha(picture.pixel(centre)) / 2) <= 2);
    }

    void radioWidthFollowsItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("caption") << QStringLiteral("Every");
        QTest::newRow("no caption") << QString();
    }

    void radioWidthFollowsItsCaption()
    {
        QFETCH(QString, caption);
        HudTestApp program;
        Window window;
        HUDRadioButton radio(&window.widget);
        HUDCheckBox box(&window.widget);
        // Both kinds start at 116 wide and are drawn once. The radio button sets its width while
        // drawing, so the widths can be checked only after that.
        for (HUDToggleControl *toggle :
             {static_cast<HUDToggleControl *>(&radio), static_cast<HUDToggleControl *>(&box)}) {
            toggle->setGeometry(10, 10, 116, 20);
            toggle->Caption = caption;
            rendered(*toggle);
        }
        // The 25 pixels are added to the width of the caption, and they are all that remains when
        // it is empty. The check box keeps the width it was given.
        QCOMPARE(radio.width(), HUDToggleControl::captionWidth(caption) + 25);
        QCOMPARE(box.width(), 116);
        if (caption.isEmpty())
            QCOMPARE(radio.width(), 25);
    }

    // With the width its caption gives it, a right-aligned radio button
    // draws everything 3 pixels further right.
    void rightAlignedRadio()
    {
        HudTestApp program;
        Window window;
        HUDRadioButton radio(&window.widget);
        radio.setGeometry(10, 10, 116, 20);
        radio.Caption = QStringLiteral("Every");
        // The first drawing brings the button to its final width. The image to compare is taken
        // from the second, so both images have the same size.
        rendered(radio);
        const QImage left = rendered(radio);
        radio.RightAlign = true;
        const QImage right = rendered(radio);
        // Compares each pixel with the one 3 to the right. The loop stops 3 columns short of the
        // edge so that x + 3 stays inside the image.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x + 3 < radio.width(); ++x)
                QCOMPARE(right.pixel(x + 3, y), left.pixel(x, y));
    }

    void closeBoxLooks()
    {
        HudTestApp program;
        Window window;
        HUDCloseButton box(&window.widget);
        // Larger than the picture on purpose: the clear pixel at (15, 15) shows that the picture
        // keeps its own size and is not stretched to the control.
        box.setGeometry(10, 10, 20, 20);
        const QImage picture = builtPicture(QStringLiteral("CloseButton.png"));
        QImage image = rendered(box);
        QVERIFY_NEAR(image.pixel(6, 2), picture.pixel(6, 2));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(15, 15)), 0);

        // Pressed: black at a third over the colours; transparency kept.
        box.Down = true;
        image = rendered(box);
        const QRgb face = picture.pixel(6, 2);
        // A third of black leaves two thirds of each colour, and 170 / 255 is that share: 150
        // becomes 100. Alpha is left as it was.
        QVERIFY_NEAR(image.pixel(6, 2),
                     qRgba(qRed(face) * 170 / 255, qGreen(face) * 170 / 255, qBlue(face) * 170 / 255, qAlpha(face)));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    // Without their pictures the controls draw nothing of them, and go on working.
    void missingPictures()
    {
        HudTestApp program;
        QTemporaryDir empty;
        // Points the search for pictures at an empty folder. This is done before any control
        // exists, so none can have found its picture already.
        program.app.MyResourcesFolder = empty.path();
        Window window;
        HUDCloseButton box(&window.widget);
        box.setGeometry(0, 0, 13, 13);
        HUDPopupMenu popup(&window.widget);
        popup.setGeometry(0, 20, 100, 20);
        HUDRadioButton radio(&window.widget);
        radio.setGeometry(0, 50, 116, 20);
        radio.Caption = QStringLiteral("Every");
        QCOMPARE(strongestAlpha(rendered(box), QRect(0, 0, 13, 13)), 0);
        const QImage popupImage = rendered(popup);
        QCOMPARE(strongestAlpha(popupImage, QRect(0, 0, 100, 20)), 0);
        QCOMPARE(strongestAlpha(rendered(radio), QRect(0, 0, 116, 20)), 0);
        // Without its pictures the radio button does not fit its width to the caption, unlike in
        // the width test above.
        QCOMPARE(radio.width(), 116);
        int actions = 0;
        connect(&radio, &HUDToggleControl::Action, &radio, [&actions] { ++actions; });
        // The click falls on the empty drawing and still turns the button on, with Action raised
        // exactly once.
        QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(actions, 1);
        QVERIFY(radio.Value);
    }

    // Action is for the user's clicks. Code can set Value and Caption to show a state without
    // setting off the handlers connected to it.
    void assigningValueRaisesNothing()
    {
        HudTestApp program;
        HUDCheckBox box;
        int actions = 0;
        connect(&box, &HUDToggleControl::Action, &box, [&actions] { ++actions; });
        box.Value = true;
        box.Caption = QStringLiteral("Activate scheduled copy");
        QCOMPARE(actions, 0);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots in turn. The moc
// output is included below since the class is declared in this source file.
QTEST_MAIN(TestHudControls)
#include "tst_hudcontrols.moc"
