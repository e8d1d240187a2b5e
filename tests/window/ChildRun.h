#pragma once

// For tests of what must end the program: the test program runs one of its
// own test functions again in a child process, with a marker in the child's
// environment that tells that function to do the fatal part.

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace tessaro::testing {

struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString output; // what the child wrote, standard error included
};

inline bool inChildRun(const char* marker)
{
    return qEnvironmentVariableIsSet(marker);
}

// Runs test function `function` (a name, or "name:data tag") in a child.
inline ChildRun runInChild(const char* marker, const QString& function)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    // The crash is the point: no stack trace and no core file for it.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    ChildRun run;
    // A generous bound: a sanitizer's report on a busy machine takes its time.
    run.finished = child.waitForFinished(60000);
    run.status = child.exitStatus();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

} // namespace tessaro::testing
