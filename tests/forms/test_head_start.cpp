// The start-up's look for a session bus: the D-Bus library is told there is none only where it
// could find none.

#include "forms/fast/HeadStart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Feeds made-up surroundings to the search for a session bus and checks its yes or no. Each data
// row says what exists; the test builds that in two fresh temporary directories, then passes the
// address, the runtime directory and the launcher search path as arguments. A row sets up one
// source at most, so a true result can come only from that source.
class TestHeadStart : public QObject {
    Q_OBJECT

private slots:
    void aSessionBusIsLookedForWhereTheLibraryWouldFindOne_data();
    void aSessionBusIsLookedForWhereTheLibraryWouldFindOne();
};

void TestHeadStart::aSessionBusIsLookedForWhereTheLibraryWouldFindOne_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("inRuntimeDir");
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<bool>("found");
    // A launcher is "exec" (a dbus-launch that can run) or "plain" (a file that cannot).
    QTest::newRow("nothing anywhere") << false << QString() << QString() << false;
    QTest::newRow("an address named") << true << QString() << QString() << true;
    QTest::newRow("a bus in the runtime directory") << false << QStringLiteral("bus") << QString() << true;
    QTest::newRow("something else in the runtime directory") << false << QStringLiteral("other") << QString() << false;
    QTest::newRow("a dbus-launch to run") << false << QString() << QStringLiteral("exec") << true;
    QTest::newRow("a dbus-launch that cannot run") << false << QString() << QStringLiteral("plain") << false;
}

void TestHeadStart::aSessionBusIsLookedForWhereTheLibraryWouldFindOne()
{
    QFETCH(bool, named);
    QFETCH(QString, inRuntimeDir);
    QFETCH(QString, launcher);
    QFETCH(bool, found);
    QTemporaryDir runtime;
    QTemporaryDir bin;
    QVERIFY(runtime.isValid() && bin.isValid());
    if (!inRuntimeDir.isEmpty()) {
        QFile f(runtime.filePath(inRuntimeDir));
        // Opening for writing creates an empty ordinary file, so the "bus" row expects a match by
        // name, without a listening socket.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (!launcher.isEmpty()) {
        QFile f(bin.filePath(QStringLiteral("dbus-launch")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        // "plain" stays readable and writable only; "exec" adds the owner's execute bit, the sole
        // difference between the two launcher rows.
        if (launcher == QLatin1String("exec"))
            p |= QFile::ExeOwner;
        QVERIFY(f.setPermissions(p));
    }
    const QByteArray address = named ? QByteArrayLiteral("unix:path=/run/user/1000/bus") : QByteArray();
    // The missing directory comes first, so the search has to go on past it to reach the launcher.
    const QByteArrayList places { QByteArrayLiteral("/nonexistent"), bin.path().toLocal8Bit() };
    QCOMPARE(HeadStart::sessionBusCanBeFound(address, runtime.path().toLocal8Bit(), places), found);
}

QTEST_GUILESS_MAIN(TestHeadStart)
#include "test_head_start.moc"
