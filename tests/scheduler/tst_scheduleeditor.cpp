// The inspector's schedule editor: the activation box and its test, the two
// modes, the hours, the day and the time; every edit saved and followed by
// one regeneration over the latest table, which a restart reads back.

#include "HUDButton.h"
#include "HUDCloseButton.h"
#include "LaunchAgent.h"

#include "InspectorFixture.h"

#include <functional>

using namespace StandartMethods;

namespace {

// The scheduled agents on disk: label and schedule.
QStringList installedSchedules()
{
    // Each file in the agents' folder gives one line, so a leftover or broken agent shows up in a
    // comparison instead of being passed over. An agent that holds both kinds of schedule would be
    // listed by its interval only.
    QStringList schedules;
    for (const QString &name : namesIn(AgentRegeneration::LaunchAgents())) {
        const std::optional<LaunchAgent> agent = LaunchAgent::read(AgentRegeneration::LaunchAgents() + '/' + name);
        if (!agent) {
            schedules.append(name + QStringLiteral(" unreadable"));
        } else if (agent->startInterval) {
            // The interval is in seconds: a profile that runs every 3 hours is listed as "every
            // 10800 s".
            schedules.append(QStringLiteral("%1 every %2 s").arg(agent->label).arg(*agent->startInterval));
        } else if (const auto &time = agent->startCalendarInterval) {
            // Keys the agent leaves out stay visible: no weekday reads "any", and a missing hour
            // or minute reads -1. Only the minute is padded to two digits, so midnight reads
            // "0:00" and half past seven "7:30".
            schedules.append(QStringLiteral("%1 day %2 at %3:%4")
                                 .arg(agent->label)
                                 .arg(time->weekday ? QString::number(*time->weekday) : QStringLiteral("any"))
                                 .arg(time->hour.value_or(-1))
                                 .arg(time->minute.value_or(-1), 2, 10, QLatin1Char('0')));
        } else {
            schedules.append(agent->label + QStringLiteral(" unscheduled"));
        }
    }
    return schedules;
}

// What the panel shows of each profile, selected from the first to the last.
QStringList everyProfileShown(Panel &panel)
{
    // The panel shows one profile at a time, so each row is clicked before it is read. This moves
    // the selection: the last profile stays selected afterwards, and a caller that needs another
    // one must click it again.
    QStringList lines;
    for (int row = 0; row <= panel.ListBox1->LastIndex(); ++row) {
        clickRow(*panel.ListBox1, row);
        lines.append(shown(panel).join(QStringLiteral(" | ")));
    }
    return lines;
}

// Types over the time from its first digit. The digits go in as separate key presses, so the
// field's change handling runs between them as it would for a user; "0730" leaves 7:30.
void typeTime(Panel &panel, const QString &digits)
{
    panel.HourField->setCursorPosition(0);
    QTest::keyClicks(panel.HourField, digits);
}

} // namespace

// Each test fills the global profile arrays, opens the panel on them and works it with clicks and
// keys. A row of ListBox1 is an index into AutoSyncMode, EveryHours and EveryDay. The arrays, the
// panel and the saved file are checked right after the edit. The agents on disk come later, from a
// regeneration that runs through the event loop, so a test must wait for its finished signal
// before it reads installedSchedules().
class TestScheduleEditor : public QObject
{
    Q_OBJECT

private slots:
    void activation_data()
    {
        // Mode 0 is off, 1 is every N hours and 2 is a time of day, on one weekday or on any. The
        // columns up to hours describe the profile before the click, and the two ending in After
        // what must be stored once it is over.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("apps");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("shownBefore"); // the mode of the profile selected before; -1 none
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("hoursAfter");
        const QString backup = QStringLiteral("backup");
        QTest::newRow("no destination kind") << 0 << "Mail" << backup << 0 << 1 << 1 << false << 0 << 1;
        QTest::newRow("no source") << 1 << "" << backup << 0 << 1 << 1 << false << 0 << 1;
        QTest::newRow("no destination") << 1 << "Mail" << "" << 0 << 1 << 1 << false << 0 << 1;
        // An interval of 0 hours would never make a schedule, so switching on in mode 1 raises it
        // to 1. Modes 0 and 2 don't use the hours, and the rows further down keep them as they
        // were, even 0.
        QTest::newRow("every 0 hours: starts at one hour") << 1 << "Mail" << backup << 0 << 0 << 1 << true << 1 << 1;
        QTest::newRow("every 2 hours") << 1 << "Mail" << backup << 0 << 2 << 1 << true << 1 << 2;
        // A profile that is off has no mode of its own to show, so the radios keep what the
        // profile selected before left there, and the activation takes the mode from them. With
        // "Before" in mode 2 the tested profile starts in mode 2.
        QTest::newRow("on a day, as the radios showed") << 1 << "Mail" << backup << 0 << 0 << 2 << true << 2 << 0;
        QTest::newRow("first activation: neither radio, on a day") << 1 << "Mail" << backup << 0 << 0 << -1 << true << 2 << 0;
        QTest::newRow("cleared, keeping hours and day") << 1 << "Mail" << backup << 2 << 3 << -1 << true << 0 << 3;
        // The test runs for a click that clears the box too. A profile without a destination kind
        // fails it, so the click changes nothing and mode 1 stays.
        QTest::newRow("cleared, failing the test: stays on") << 0 << "Mail" << backup << 1 << 3 << -1 << false << 1 << 3;
    }

    // A click on the box: the test decides; what is stored shows, is saved
    // and is followed by the agents.
    void activation()
    {
        QFETCH(int, kind);
        QFETCH(QString, apps);
        QFETCH(QString, dest);
        QFETCH(int, mode);
        QFETCH(int, hours);
        QFETCH(int, shownBefore);
        QFETCH(bool, accepted);
        QFETCH(int, modeAfter);
        QFETCH(int, hoursAfter);
        InspectorScene scene;
        // "Before" must be added first: it takes index 0 and row 0, and the tested profile follows
        // at index 1. Without it the tested profile is at index 0, which is why its index is
        // worked out from the size of SaveNames.
        if (shownBefore >= 0)
            scene.addCopyProfile(QStringLiteral("Before"), shownBefore, 3);
        // The day is stored as weekday and minute of the day: "4-90" is Thursday, 90 minutes after
        // midnight, so 1:30. No row of this test may change it.
        addProfile({.name = QStringLiteral("Tested"), .kind = kind, .dest = dest.isEmpty() ? dest : backupDest(scene.home),
                    .appsPath = QStringLiteral("Library/Mail"), .mode = mode, .hours = hours,
                    .day = QStringLiteral("4-90"), .apps = apps});
        const int tested = int(SaveNames.size()) - 1;
        Panel &panel = scene.open();
        if (shownBefore >= 0)
            clickRow(*panel.ListBox1, 0);
        // This click comes after the one on "Before", so that the radios still carry the mode of
        // "Before" when the tested profile is off.
        clickRow(*panel.ListBox1, tested);
        // The spy is made after the rows are selected and before the box is clicked, so the count
        // of 1 further down stands for this click alone.
        QSignalSpy finished(&scene.regeneration, &AgentRegeneration::finished);

        click(*panel.CheckBox1);
        QCOMPARE(AutoSyncMode[tested], modeAfter);
        QCOMPARE(panel.CheckBox1->Value, modeAfter != 0);
        // When the profile ends up off, the first radio is still on if "Before" was in mode 1.
        // That is the state of all the refused rows that started from mode 0.
        QCOMPARE(panel.RadioButton1->Value, modeAfter == 1 || (modeAfter == 0 && shownBefore == 1));
        QCOMPARE(panel.HourField->isEnabled(), modeAfter != 0);
        QCOMPARE(EveryHours[tested], hoursAfter);
        QCOMPARE(panel.HoursField->text(), QString::number(hoursAfter));
        QCOMPARE(EveryDay[tested], QStringLiteral("4-90"));
        // A refused click must not even ask for a regeneration. An accepted one has asked for it
        // by the time the click returns, though the agents are not written yet.
        QCOMPARE(scene.regeneration.isBusy(), accepted);
        QVERIFY(scene.prompt.messages.isEmpty());
        if (!accepted)
            return;
        QVERIFY(readFile(scene.profilesFile()).contains(QStringLiteral("autosyncmode=\"%1\"").arg(modeAfter).toUtf8()));
        QTRY_COMPARE(finished.size(), 1);
        // The agents of both profiles are rewritten, so "Before" is expected as well: 3 hours make
        // 10800 seconds, and in mode 2 its default day gives midnight on any day.
        const QString before = shownBefore == 1 ? QStringLiteral("com.brivel.Before every 10800 s")
            : shownBefore == 2                 ? QStringLiteral("com.brivel.Before day any at 0:00")
                                               : QString();
        const QString agent = modeAfter == 1 ? QStringLiteral("com.brivel.Tested every %1 s").arg(hoursAfter * 3600)
            : modeAfter == 2                 ? QStringLiteral("com.brivel.Tested day 4 at 1:30")
                                             : QString();
        // A profile that is off has no agent at all, and an absent "Before" has none either. Their
        // empty strings are taken out so that only the agents really expected are compared.
        QStringList expected{before, agent};
        expected.removeAll(QString());
        QCOMPARE(installedSchedules(), expected);
    }

    void radios_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<int>("hoursAfter");
        // The radio clicked makes no difference: in mode 1 a click on either gives mode 2, and in
        // mode 2 a click on either gives mode 1. A click on the radio already selected thus acts
        // as a switch instead of doing nothing.
        QTest::newRow("the selected radio of mode 1") << 1 << 2 << 1 << 2 << 2;
        QTest::newRow("the other radio of mode 1") << 1 << 2 << 2 << 2 << 2;
        QTest::newRow("the selected radio of mode 2") << 2 << 2 << 2 << 1 << 2;
        QTest::newRow("the other radio of mode 2") << 2 << 2 << 1 << 1 << 2;
        // Going to mode 1 with 0 hours stores 1, since an interval of 0 is no schedule. The next
        // row goes the other way and keeps the 0, which mode 2 doesn't use.
        QTest::newRow("to every N hours with no interval yet: one hour") << 2 << 0 << 1 << 1 << 1;
        QTest::newRow("to a day with no interval: the hours kept") << 1 << 0 << 2 << 2 << 0;
    }

    // Either click switches the mode; a copy every N hours runs at least every hour.
    void radios()
    {
        QFETCH(int, mode);
        QFETCH(int, hours);
        QFETCH(int, clicked);
        QFETCH(int, modeAfter);
        QFETCH(int, hoursAfter);
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Tested"), mode, hours, QStringLiteral("1-60"));
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        click(clicked == 1 ? *panel.RadioButton1 : *panel.RadioButton2);
        QCOMPARE(AutoSyncMode[0], modeAfter);
        QCOMPARE(EveryHours[0], hoursAfter);
        QCOMPARE(panel.HoursField->text(), QString::number(hoursAfter));
        // Both radios are compared with the stored mode, not with the click: after a click on the
        // selected radio it must be off and the other one on.
        QCOMPARE(panel.RadioButton1->Value, modeAfter == 1);
        QCOMPARE(panel.RadioButton2->Value, modeAfter == 2);
        QVERIFY(panel.CheckBox1->Value);
        QVERIFY(scene.regeneration.isBusy());
        // The file is read without waiting for the regeneration, so the edit has to be saved
        // before the click returns.
        const QByteArray file = readFile(scene.profilesFile());
        QVERIFY(file.contains(QStringLiteral("autosyncmode=\"%1\"").arg(modeAfter).toUtf8()));
        QVERIFY(file.contains(QStringLiteral("everyhours=\"%1\"").arg(hoursAfter).toUtf8()));
    }

    // The hours stay at least one: emptied or brought to 0, the field stores
    // nothing, and shows the stored hours again once the focus leaves it.
    void hours_data()
    {
        // The profile starts at 3 hours. "stored" is what EveryHours must hold after the typing,
        // and "shown" is the text once the focus has gone. A valid number keeps the text as typed:
        // "07" stores 7 and still reads "07".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("shown");
        QTest::newRow("emptied") << "" << 3 << false << "3";
        QTest::newRow("zero") << "0" << 3 << false << "3";
        QTest::newRow("two zeros") << "00" << 3 << false << "3";
        QTest::newRow("a leading zero") << "07" << 7 << true << "07";
        QTest::newRow("two digits") << "12" << 12 << true << "12";
    }

    void hours()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(bool, edited);
        QFETCH(QString, shown);
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Tested"), 1, 3);
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        panel.HoursField->setFocus();
        // With the file gone before the typing, its presence afterwards proves that this edit
        // saved it, and its absence that a refused text saved nothing.
        QFile::remove(scene.profilesFile());
        typeOver(*panel.HoursField, typed);
        QCOMPARE(EveryHours[0], stored);
        QCOMPARE(scene.regeneration.isBusy(), edited);
        if (edited)
            QVERIFY(readFile(scene.profilesFile()).contains(QStringLiteral("everyhours=\"%1\"").arg(stored).toUtf8()));
        else
            QVERIFY(!QFile::exists(scene.profilesFile()));
        // A refused text is put back only when the focus leaves the field, so the test moves on
        // with Tab and waits for the next field to have the focus before it reads the text.
        QTest::keyClick(panel.HoursField, Qt::Key_Tab);
        QTRY_VERIFY(panel.HourField->hasFocus());
        QCOMPARE(panel.HoursField->text(), shown);
        QCOMPARE(EveryHours[0], stored);
    }

    // While the box is ticked, the panel says why no copy would run on the
    // schedule; a profile that can be scheduled shows nothing.
    void whyNotScheduledShows_data()
    {
        // An empty dest stands for the backup folder of the scene, whose path is known only once
        // the scene exists. An empty "why" means that nothing may be shown.
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("dest");
        QTest::addColumn<QString>("appsPath");
        QTest::addColumn<QString>("why");
        const QString mail = QStringLiteral("Library/Mail");
        QTest::newRow("a folder") << 1 << "" << mail << "";
        QTest::newRow("an announced computer") << 2 << "Office\\Bonjour" << mail << "";
        // The computer is looked up by the name before the backslash. The test announces only
        // "Office", so "Attic" has no address to copy to.
        QTest::newRow("a computer not announced")
            << 2 << "Attic\\Bonjour" << mail << "no address is known for the computer \"Attic\"";
        QTest::newRow("no such account")
            << 3 << "nobody-here" << mail << "\"nobody-here\" is not another user account of this computer";
        QTest::newRow("a source that is its own copy")
            << 1 << "" << "Backup/Work"
            << "\"Mail\" and its copy would be the same folder, or one would lie inside the other.";
    }

    void whyNotScheduledShows()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, dest);
        QFETCH(QString, appsPath);
        QFETCH(QString, why);
        InspectorScene scene;
        // Announces "Office" at 10.0.0.7. It has to be in the list before the box is ticked, or
        // the row for an announced computer would show a problem as well.
        scene.window.BonjourList().AddRow({"Office - 10.0.0.7", "Office", "10.0.0.7"});
        addProfile({.name = QStringLiteral("Tested"),
                    .kind = kind,
                    .dest = dest.isEmpty() ? backupDest(scene.home) : dest,
                    .appsPath = appsPath,
                    .mode = 0,
                    .apps = QStringLiteral("Mail")});
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        QVERIFY(!panel.ScheduleProblemText->isVisible());
        click(*panel.CheckBox1);
        // The box stays ticked even when no copy can run: these profiles pass the activation test,
        // and the obstacle is only reported beside the schedule. A profile without source or
        // destination is refused at the click instead.
        QVERIFY(panel.CheckBox1->Value);
        QCOMPARE(panel.ScheduleProblemText->isVisible(), !why.isEmpty());
        if (!why.isEmpty())
            QCOMPARE(panel.ScheduleProblemText->toolTip(), "Not scheduled: " + why);
        // The reason belongs to a ticked box only, so clearing the box hides it although the
        // obstacle is still there.
        click(*panel.CheckBox1);
        QVERIFY(!panel.CheckBox1->Value);
        QVERIFY(!panel.ScheduleProblemText->isVisible());
    }

    // Typed digit by digit, the time never shows beyond 23:59, and what each
    // change stores is what it shows.
    void timeIsKeptWithinTheDay()
    {
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Tested"), 2, 1, QStringLiteral("3-0"));
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        QStringList seen;
        // Notes the time shown together with the value stored at the moment of each change.
        // Comparing only the end result would miss a time that was wrong for one key press.
        connect(panel.HourField, &QLineEdit::textChanged, &panel, [&] {
            seen.append(panel.HourField->displayText() + QStringLiteral(" = ") + EveryDay[0]);
        });
        QSignalSpy finished(&scene.regeneration, &AgentRegeneration::finished);
        typeTime(panel, QStringLiteral("9999"));
        QCOMPARE(panel.HourField->displayText(), QStringLiteral("23:59"));
        QCOMPARE(EveryDay[0], QStringLiteral("3-1439"));
        seen.removeDuplicates();
        // The hours stop at 23, which is 23 * 60 = 1380, and the minutes then bring it to 1380 +
        // 59 = 1439. Repeats are dropped first, because a key may change the text without changing
        // the time that results.
        QCOMPARE(seen, (QStringList{"23:00 = 3-1380", "23:59 = 3-1439"}));
        // The four key presses lead to a single regeneration, and the agent holds the final time,
        // not one passed through on the way.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(installedSchedules(), QStringList{"com.brivel.Tested day 3 at 23:59"});
    }

    // A day chosen in mode 1 is stored with the time shown, the mode kept.
    void dayChosen()
    {
        InspectorScene scene;
        // Weekday 0 means no particular day, and 615 is 10:15. Choosing Wednesday may replace only
        // the part before the dash, which gives "3-615".
        scene.addCopyProfile(QStringLiteral("Tested"), 1, 1, QStringLiteral("0-615"));
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        chooseDay(panel, QStringLiteral("Wednesday"));
        QCOMPARE(panel.PopupMenu1->Caption, QStringLiteral("Wednesday"));
        QCOMPARE(EveryDay[0], QStringLiteral("3-615"));
        QCOMPARE(AutoSyncMode[0], 1);
        QVERIFY(scene.regeneration.isBusy());
        QVERIFY(readFile(scene.profilesFile()).contains("everyday=\"3-615\""));
    }

    // Without a user service manager the user hears once that the schedule
    // is kept but not installed.
    void toldOnceWithoutAScheduleService()
    {
        InspectorScene scene;
        // The service manager has to be gone before the panel is opened and the boxes are clicked,
        // so that both activations meet the same state.
        scene.systemctl.goOffline();
        scene.addCopyProfile(QStringLiteral("First"), 0);
        scene.addCopyProfile(QStringLiteral("Second"), 0);
        Panel &panel = scene.open();
        for (int row : {0, 1}) {
            clickRow(*panel.ListBox1, row);
            click(*panel.CheckBox1);
            QCOMPARE(AutoSyncMode[row], 2);
        }
        // Two schedules were switched on and both are stored, but there is only one message: the
        // second activation must not repeat it.
        QCOMPARE(scene.prompt.messages.size(), 1);
        QVERIFY(scene.prompt.messages[0].contains(QStringLiteral("no systemd user session")));
    }

    // A folder profile whose folder is gone: the regeneration switches its
    // schedule off, and the panel shows it off.
    void aScheduleSwitchedOffShows()
    {
        InspectorScene scene;
        const QString gone = scene.home.home() + QStringLiteral("/Gone");
        QDir().mkpath(gone);
        addProfile({.name = QStringLiteral("Lost"), .dest = QStringLiteral("Gone\\") + Code(FolderReference::save(gone)),
                    .appsPath = QStringLiteral("Library/Mail"), .mode = 0, .apps = QStringLiteral("Mail")});
        // The folder has to exist while its reference is saved, and is removed only then. The
        // profile so holds a reference that was good once and now leads nowhere.
        QVERIFY(QDir(gone).removeRecursively());
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 0);
        click(*panel.CheckBox1);
        // The click itself is accepted and the box is on. Only the regeneration that follows finds
        // the folder missing, so the next line waits for the box to go off again.
        QVERIFY(panel.CheckBox1->Value);
        QTRY_VERIFY(!panel.CheckBox1->Value);
        QCOMPARE(AutoSyncMode[0], 0);
        QCOMPARE(scene.prompt.messages, QStringList{QStringLiteral("The file \"Gone\" doesn't seem to exist.")});
        QVERIFY(!panel.HourField->isEnabled());
    }

    void everyEditEndsInOneRegeneration_data()
    {
        using Edit = std::function<void(Panel &)>;
        // Each row carries its edit as a function, so one test body can run them all on the same
        // three profiles. The second column lists all the agents that must be installed
        // afterwards.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("schedules");
        // Mail runs every 2 hours, Weekly (selected) on Wednesdays at 10:05, Off never.
        const QString mail = QStringLiteral("com.brivel.Mail every 7200 s");
        QTest::newRow("a rename") << Edit([](Panel &panel) { QTest::keyClicks(panel.NameField, QStringLiteral("2")); })
                                  << QStringList{mail, "com.brivel.Weekly2 day 3 at 10:05"};
        QTest::newRow("the box cleared") << Edit([](Panel &panel) { click(*panel.CheckBox1); }) << QStringList{mail};
        // The five hours stored with Weekly come into use with the mode: 5 * 3600 = 18000 seconds.
        QTest::newRow("the other mode") << Edit([](Panel &panel) { click(*panel.RadioButton1); })
                                        << QStringList{mail, "com.brivel.Weekly every 18000 s"};
        // Weekly runs on a day, so new hours leave its agent as it was. The edit is still followed
        // by a regeneration like any other.
        QTest::newRow("the hours") << Edit([](Panel &panel) { typeOver(*panel.HoursField, QStringLiteral("8")); })
                                   << QStringList{mail, "com.brivel.Weekly day 3 at 10:05"};
        QTest::newRow("the day") << Edit([](Panel &panel) { chooseDay(panel, QStringLiteral("Friday")); })
                                 << QStringList{mail, "com.brivel.Weekly day 5 at 10:05"};
        QTest::newRow("the time") << Edit([](Panel &panel) { typeTime(panel, QStringLiteral("0730")); })
                                  << QStringList{mail, "com.brivel.Weekly day 3 at 7:30"};
        QTest::newRow("a deletion") << Edit([](Panel &panel) { click(*panel.DeleteButton); }) << QStringList{mail};
        // Adding the profile and typing the five letters of its name are several edits in a row,
        // and they too must end in one regeneration. The new profile has no schedule, so the
        // agents stay the same.
        QTest::newRow("a new profile, then its name")
            << Edit([](Panel &panel) {
                   click(*panel.AddButton);
                   QTest::keyClicks(panel.NameField, QStringLiteral("Fresh"));
               })
            << QStringList{mail, "com.brivel.Weekly day 3 at 10:05"};
    }

    // Each edit ends in one regeneration over the table as the edit left it,
    // and the saved file brings back the same panel after a restart.
    void everyEditEndsInOneRegeneration()
    {
        QFETCH(std::function<void(Panel &)>, edit);
        QFETCH(QStringList, schedules);
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Mail"), 1, 2);
        // "3-605" is Wednesday at 10:05, as 605 = 10 * 60 + 5.
        scene.addCopyProfile(QStringLiteral("Weekly"), 2, 5, QStringLiteral("3-605"));
        scene.addCopyProfile(QStringLiteral("Off"), 0);
        Panel &panel = scene.open();
        clickRow(*panel.ListBox1, 1);
        // Puts the cursor behind the name without selecting it, so that the rename adds its "2"
        // and gives "Weekly2" instead of replacing the name.
        panel.NameField->end(false);

        QSignalSpy finished(&scene.regeneration, &AgentRegeneration::finished);
        edit(panel);
        QTRY_COMPARE(finished.size(), 1);
        // A second regeneration would start only after the request delay. Waiting for twice that
        // time gives it the chance to appear before the count is checked again.
        QTest::qWait(2 * AgentRegeneration::requestDelayMs);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!scene.regeneration.isBusy());
        QCOMPARE(installedSchedules(), schedules);

        const QStringList before = everyProfileShown(panel);
        // This click closes the window, and scene.made is empty once it is gone. The panel
        // reference must not be used after that; the comparison below takes a new one from
        // scene.open().
        click(*panel.Canvas1);
        QTRY_VERIFY(!scene.made);
        // Without emptying the arrays, the profiles shown next could come from memory. Cleared
        // first, they can only come from the saved file.
        clearProfiles();
        scene.started.app.ChargeProfiles();
        QCOMPARE(everyProfileShown(scene.open()), before);
    }
};

// The tests need real widgets with focus and key events, so a full application object is made, not
// the one without a user interface.
QTEST_MAIN(TestScheduleEditor)
#include "tst_scheduleeditor.moc"
