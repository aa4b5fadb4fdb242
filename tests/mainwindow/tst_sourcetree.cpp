/*
 * Builds the main window on a temporary home and checks its source list: which rows it holds,
 * where they lie and what is painted in them. A test sets up the home, then the started
 * application, and fills that application's tables either before the window is made or before a
 * header is expanded, since those are the moments at which rows are read from them. Row contents
 * are compared as text. Looks are compared as pixels grabbed from the viewport, against pictures
 * composed here on the fill colour of an active or inactive window.
 */
#include "F_Princ.h"
#include "SourceIcons.h"
#include "StoredPictures.h"

#include "SourceTreeTesting.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>


namespace {

// A row is written as name|kind|index|tick. Kind is -1 for a built-in application, 0 for one from
// the catalogue and 1 for a folder; a ticked row ends in x, and a header has only its name.
const QStringList builtInRows{"Contacts|-1|0|", "Calendars|-1|1|", "Keyrings|-1|2|", "Thunderbird|-1|3|",
                              "Firefox|-1|4|"};

// The list as painted, in its own coordinates.
QImage painted(SourceTree &tree)
{
    // The expected pictures are RGB32 too, so whole images can be compared without a difference in
    // format or alpha.
    return tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `picture` drawn over `fill`, as the tree draws it.
QImage over(const QColor &fill, const QImage &picture)
{
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(fill);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is returned.
    QPainter(&expected).drawImage(0, 0, picture);
    return expected;
}

// Allows each channel to be off by 2, for rounding when a gradient is stretched: 180 against 182
// passes, 180 against 183 does not.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// The fill and the check boxes depend on which window is active, so a grab must wait until
// activation has really happened. A timeout is recorded as a failure but returns from this helper
// alone.
void activate(QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// What the list shows behind its rows and below the last one, by the state of its window.
const QColor activeFill(214, 221, 229);
const QColor inactiveFill(232, 232, 232);

} // namespace

// Row numbers in the tests count from the APPLICATIONS header at 0. The built-in applications are
// rows 1 to 5, catalogue applications follow, then come the OTHERS header and the folders.
class TestSourceTree : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QStringList>("catalogue");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("built-in applications alone")
            << QStringList() << QStringList() << (QStringList{"APPLICATIONS|||"} + builtInRows + QStringList{"OTHERS|||"});
        // Catalogue applications continue the numbering of the built-in ones, 0 to 4, so Notes has
        // index 5. Folders have a table of their own and start again at 0.
        QTest::newRow("catalogue and folders")
            << QStringList{"Notes", "Music Box"} << QStringList{"Work", "Photos"}
            << (QStringList{"APPLICATIONS|||"} + builtInRows
                + QStringList{"Notes|0|5|", "Music Box|0|6|", "OTHERS|||", "Work|1|0|", "Photos|1|1|"});
        QTest::newRow("folders without catalogue")
            << QStringList() << QStringList{"Work"}
            << (QStringList{"APPLICATIONS|||"} + builtInRows + QStringList{"OTHERS|||", "Work|1|0|"});
    }

    void layout()
    {
        QFETCH(QStringList, catalogue);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        TestHome home;
        StartedApp started;
        addCatalogueApps(started.app, catalogue);
        addFolders(started.app, folders);
        // The word class makes the name mean the type even where a variable or function of the
        // same name hides it.
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        QCOMPARE(rows(tree), expected);
        QVERIFY(tree.Expanded(0));
        // Finds the OTHERS header from the end. With two catalogue applications and two folders
        // there are 11 rows, and 11 - 1 - 2 = 8 is the header.
        QVERIFY(tree.Expanded(tree.ListCount() - 1 - int(folders.size())));
        // Only folder names can be edited in place.
        for (int row = 0; row < tree.ListCount(); ++row)
            QCOMPARE(bool(tree.itemOfRow(row)->flags() & Qt::ItemIsEditable), tree.Cell(row, 1) == QLatin1String("1"));
    }

    // A header row holds its rows only while expanded; expanding builds them
    // anew from the tables, ticks included.
    void collapseAndExpand()
    {
        TestHome home;
        StartedApp started;
        App &app = started.app;
        addFolders(app, {"Work", "Photos"});
        app.FolderToDo[1] = true;
        class F_Princ window;
        SourceTree &tree = window.ListBox3();

        tree.setExpanded(0, false);
        QVERIFY(!tree.Expanded(0));
        QCOMPARE(rows(tree), (QStringList{"APPLICATIONS|||", "OTHERS|||", "Work|1|0|", "Photos|1|1|x"}));

        // Both tables change while the applications are collapsed, so the tick on Keyrings and the
        // row for Notes can only come from the rebuild on expanding.
        app.AppToDo[2] = true;
        addCatalogueApps(app, {"Notes"}); // as the catalogue window adds one
        tree.setExpanded(0, true);
        QCOMPARE(rows(tree), (QStringList{"APPLICATIONS|||", "Contacts|-1|0|", "Calendars|-1|1|",
                                          "Keyrings|-1|2|x", "Thunderbird|-1|3|", "Firefox|-1|4|", "Notes|0|5|",
                                          "OTHERS|||", "Work|1|0|", "Photos|1|1|x"}));
    }

    // Expanding a header of many rows lists each of them below it, at its
    // place.
    void expandingAHeaderOfManyRows()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        QStringList folders;
        for (int row = 0; row < 8000; ++row)
            folders.append(QStringLiteral("Folder %1").arg(row));
        // The window already exists, so these folders get their rows only when the header is
        // closed and opened again. It starts expanded, hence the collapse first.
        addFolders(started.app, folders);
        const int others = 1 + int(started.app.Noms.size()); // below the expanded applications
        tree.setExpanded(others, false);
        tree.setExpanded(others, true);
        // With five applications the header is row 6, Folder 0 is row 7 and Folder 7999 is row
        // 8006. Checking both ends along with the count shows rows that are lost or reversed.
        QCOMPARE(tree.ListCount(), others + 1 + 8000);
        QCOMPARE(tree.Cell(others + 1, 0), QStringLiteral("Folder 0"));
        QCOMPARE(tree.Cell(others + 8000, 0), QStringLiteral("Folder 7999"));
    }

    // Painting and the mouse both place row r at (r - first row shown) x 20.
    void rowGeometry()
    {
        TestHome home;
        StartedApp started;
        // Fifteen more applications make 22 rows, 440 pixels in all. The list must be taller than
        // its viewport, or the scroll bar would refuse the value 3 set below.
        addCatalogueApps(started.app, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O"});
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        QCOMPARE(tree.ScrollPosition(), 0);
        const auto band = [](const QRect &rect) { return std::pair(rect.top(), rect.bottom()); };
        for (int row : {0, 1, 7})
            QCOMPARE(band(tree.visualItemRect(tree.itemOfRow(row))), band(tree.rowRect(row)));
        // The scroll bar counts rows, not pixels. After this, row 12 starts at (12 - 3) x 20 =
        // 180.
        tree.verticalScrollBar()->setValue(3);
        QCOMPARE(tree.ScrollPosition(), 3);
        for (int row : {3, 4, 12})
            QCOMPARE(band(tree.visualItemRect(tree.itemOfRow(row))), band(tree.rowRect(row)));
        // The loops only compare two calculations with each other; this ties them to a fixed
        // position.
        QCOMPARE(tree.rowRect(3).top(), 0);
    }

    // The selected row carries a gradient, blue in an active window and grey in an inactive one,
    // while the space below the rows keeps the plain fill. The samples at x = 150 need a column
    // that no text reaches.
    void selectionBackground()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        tree.setListIndex(4);
        const int width = tree.viewport()->width();

        activate(window);
        QImage image = painted(tree);
        QImage expected(width, 20, QImage::Format_RGB32);
        {
            QPainter g(&expected);
            // The gradient picture is stretched to the row's width, so it is smoothed here; near()
            // takes up the small differences that remain.
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(QRect(0, 0, width, 20), *BlueGradientFinder());
        }
        const QRect mail = tree.rowRect(4);
        for (int y : {0, 10, 19})
            QVERIFY(near(image.pixelColor(150, mail.top() + y), expected.pixelColor(150, y)));
        // Seven rows end at 140 pixels, so the viewport has to be taller than that for this sample
        // to hit empty space.
        QCOMPARE(image.pixelColor(150, image.height() - 2), activeFill); // below the last row

        QWidget other;
        other.show();
        activate(other);
        image = painted(tree);
        QVERIFY(near(image.pixelColor(150, mail.top()), QColor(180, 180, 180)));
        QVERIFY(near(image.pixelColor(150, mail.top() + 19), QColor(132, 132, 132)));
        QCOMPARE(image.pixelColor(150, image.height() - 2), inactiveFill);

        // A selected header row shows the fill alone.
        tree.setListIndex(0);
        QCOMPARE(painted(tree).pixelColor(150, tree.rowRect(0).top() + 10), inactiveFill);
    }

    // Inactivity outranks pressing: a ticked box that is pressed in an inactive window still shows
    // the disabled picture.
    void checkBoxPicture_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("picture");
        QTest::newRow("ticked") << true << true << false << "CB/Check.png";
        QTest::newRow("ticked, pressed") << true << true << true << "CB/Check_Press.png";
        QTest::newRow("not ticked") << true << false << false << "CB/UnCheck.png";
        QTest::newRow("not ticked, pressed") << true << false << true << "CB/UnCheck_Press.png";
        QTest::newRow("inactive, ticked, pressed") << false << true << true << "CB/Check_Disabled.png";
        QTest::newRow("inactive, not ticked") << false << false << false << "CB/UnCheck_Disabled.png";
    }

    void checkBoxPicture()
    {
        QFETCH(bool, active);
        QFETCH(bool, ticked);
        QFETCH(bool, pressed);
        QFETCH(QString, picture);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QWidget other;
        SourceTree &tree = window.ListBox3();
        tree.setCellCheck(3, 0, ticked);
        // A "1" in column 2 draws the box as pressed, so no mouse event is needed.
        tree.setCell(3, 2, pressed ? QStringLiteral("1") : QString());
        activate(window);
        if (!active) {
            other.show();
            activate(other);
        }

        const QImage box(QDir(started.app.MyResourcesFolder).filePath(picture));
        const QRect where = tree.checkBoxRect(3);
        // The box is centred in its 20-pixel row by whole-number division. A picture 14 high in
        // row 3, which starts at 60, would lie at 60 + 3 = 63.
        QCOMPARE(where, QRect(QPoint(9, tree.rowRect(3).top() + (20 - box.height()) / 2), box.size()));
        QCOMPARE(painted(tree).copy(where), over(active ? activeFill : inactiveFill, box));
    }

    // Without an icon of their own from the theme, a built-in application
    // shows its own drawn picture, another application the stand-in
    // application picture, and a folder that is not there FolderImg.
    void standInIcons()
    {
        TestHome home;
        StartedApp started;
        addCatalogueApps(started.app, {"No Such Program"});
        addFolders(started.app, {"Missing"});
        class F_Princ window;
        SourceTree &tree = window.ListBox3();
        activate(window);
        const QDir resources(started.app.MyResourcesFolder);
        const QImage image = painted(tree);
        // Place of the icon within a row: 16 high in 20 leaves 2 pixels above it. For row 6 the
        // rectangle moves down by 120.
        const QRect icon(30, 2, 16, 16);
        const auto shown = [&](int row) { return image.copy(icon.translated(0, tree.rowRect(row).top())); };
        const auto picture = [&](const QString &name) { return over(activeFill, QImage(resources.filePath(name))); };
        // Names by which the icons are looked up, not those displayed. They must keep the order of
        // the built-in rows, because entry + 1 is taken as the row, past the header.
        const QStringList keyNames{"Address Book", "iCal", "Keychain Access", "Mail", "Safari"};
        for (int entry = 0; entry < keyNames.size(); ++entry) {
            // The machine's theme may supply an icon for this application; its row is then left
            // out, as the drawn picture is not expected there.
            if (SourceIcons::application(keyNames[entry], 16).isNull())
                QCOMPARE(shown(entry + 1), picture(QStringLiteral("BuiltIn/") + keyNames[entry] + QStringLiteral(".png")));
        }
        // Row 6 is the unknown program, after the header and five built-in applications; row 7 is
        // the OTHERS header and row 8 the missing folder.
        QCOMPARE(shown(6), picture(QStringLiteral("Application1616.png")));
        QCOMPARE(shown(8), picture(QStringLiteral("Folder1616.png")));
    }

    // A built-in application shows its desktop counterpart's icon from the
    // icon theme where the theme has one, else the freedesktop icon of what
    // it holds.
    void builtInThemeIcons_data()
    {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("themeIcon");
        QTest::newRow("contacts") << "Address Book" << "x-office-address-book";
        QTest::newRow("calendars") << "iCal" << "x-office-calendar";
        QTest::newRow("keyrings") << "Keychain Access" << "dialog-password";
        QTest::newRow("mail") << "Mail" << "mail-unread";
        QTest::newRow("web") << "Safari" << "web-browser";
    }

    void builtInThemeIcons()
    {
        QFETCH(QString, keyName);
        QFETCH(QString, themeIcon);
        // The test home hides the machine's data folders: the themes are looked up there.
        const QString theme = QIcon::themeName();
        // Theme name and search paths belong to the whole process, so they are kept and put back
        // after the comparison.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("Adwaita"));
        const QIcon expected = QIcon::fromTheme(themeIcon);
        // Without the theme both sides could be empty pictures, and those would compare equal.
        QVERIFY2(!expected.isNull(), "the Adwaita icon theme is missing (package adwaita-icon-theme)");
        QCOMPARE(SourceIcons::application(keyName, 16).toImage(), expected.pixmap(16).toImage());
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(searchPaths);
    }
};

// Runs the private slots in the order of their declaration. A slot ending in _data is not a test
// itself but supplies the rows for the slot it is named after.
QTEST_MAIN(TestSourceTree)
#include "tst_sourcetree.moc"
