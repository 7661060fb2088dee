// A random pupil let loose on the whole course. The seed and the number of events come from
// VELUNDRA_MONKEY_SEED and VELUNDRA_MONKEY_EVENTS; a failure prints the events that led to it.
// A long run: VELUNDRA_MONKEY_EVENTS=1000000 build/tests/shell_test_monkey (no time limit then)

#include "forms/Application.h"
#include "shell/Course.h"
#include "tests/support/CourseSupport.h"
#include "tests/support/Monkey.h"

#include <QApplication>
#include <QTest>

#include <memory>

class TestMonkey : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        app = StartCourse();
    }

    void aRandomPupilBreaksNothing()
    {
        bool ok = false;
        std::uint64_t seed = qEnvironmentVariable("VELUNDRA_MONKEY_SEED").toULongLong(&ok);
        if (!ok)
            seed = 20261230;
        long events = qEnvironmentVariableIntValue("VELUNDRA_MONKEY_EVENTS", &ok);
        if (!ok || events <= 0)
            events = 20000;
        qInfo("monkey seed %llu, %ld events", static_cast<unsigned long long>(seed), events);
        TMonkey monkey(seed);
        bool passed = monkey.run(events);
        qInfo("pages reached: %s", qPrintable(monkey.pagesReached().join(QLatin1Char(' '))));
        if (!passed) {
            qWarning("after %ld events (seed %llu): %s", monkey.eventsRun(), static_cast<unsigned long long>(seed),
                qPrintable(monkey.failure()));
            for (const QString& e : monkey.history())
                qWarning("  %s", qPrintable(e));
        }
        QVERIFY2(passed, qPrintable(monkey.failure()));
    }
};

int main(int argc, char** argv)
{
    // A long run takes far longer than QtTest's five minutes per test function; it ends by
    // itself when its events are done.
    if (qEnvironmentVariableIsSet("VELUNDRA_MONKEY_EVENTS") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "604800000");
    QApplication application(argc, argv);
    TestMonkey test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_monkey.moc"
