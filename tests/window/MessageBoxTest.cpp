// The Qt message box service on its own: title, lines, buttons, icon, and the
// codes it answers with.

#include "ChildRun.h"
#include "QtRuntime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Opens a box through the service and, once it shows, hands it to `act`,
// which must close it. Returns the service's answer.
Answer openAndAct(QtRuntime& runtime, const std::string& text, BoxStyle style, const std::string& title,
                  const std::function<void(QMessageBox*)>& act)
{
    // The service call blocks until the box closes, so a 5 ms timer polls for the open box from
    // inside it. Once the box is a visible modal QMessageBox, `act` runs, and `acted` keeps it
    // from running again while the timer goes on firing. The timer dies with this function, and a
    // box that never shows only gives a warning; the answer is still returned.
    bool acted = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (acted || !box || !box->isVisible())
            return;
        acted = true;
        act(box);
    });
    poll.start();
    const Answer answer = runtime.messageBox(text, style, title);
    if (!acted)
        qWarning("the box never showed");
    return answer;
}

// The '&' that marks an access key is removed, so "&Yes" compares as "Yes".
QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    return texts;
}

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void okBox();
    void yesNo_data();
    void yesNo();
    void informationWithLoneCarriageReturns();
    void windowIsBroughtUpToDateFirst();
    void unknownStyleEndsTheProgram();
};

void MessageBoxTest::okBox()
{
    QtRuntime runtime;
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon{};
    bool modal = false;
    // The service turns "\r\n" into "\n" and keeps the double space; OkOnly gives one OK button,
    // no icon and a modal box.
    const Answer answer = openAndAct(runtime, "You guessed right in  3 tries.\r\n", BoxStyle::OkOnly, "Right",
                                     [&](QMessageBox* box) {
                                         title = box->windowTitle();
                                         text = box->text();
                                         buttons = buttonTexts(box);
                                         icon = box->icon();
                                         modal = box->isModal();
                                         box->button(QMessageBox::Ok)->click();
                                     });
    QCOMPARE(answer, Answer::Ok);
    QCOMPARE(title, QStringLiteral("Right"));
    QCOMPARE(text, QStringLiteral("You guessed right in  3 tries.\n"));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QCOMPARE(buttons, QStringList{"OK"});
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
}

void MessageBoxTest::yesNo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Yes") << "Yes" << Answer::Yes;
    QTest::newRow("No") << "No" << Answer::No;
    // Escape and closing the box by its frame both answer No.
    QTest::newRow("Escape") << "Escape" << Answer::No;
    QTest::newRow("closed") << "close" << Answer::No;
}

void MessageBoxTest::yesNo()
{
    QFETCH(QString, how);
    QFETCH(Answer, answer);
    QtRuntime runtime;
    QStringList buttons;
    QString text;
    // Warning is set first so that only the box itself can make the NoIcon check pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    const Answer got = openAndAct(runtime, "If you chance level, you have to restart.\r\nAre you sure ?",
                                  BoxStyle::YesNo, "New Game ?", [&](QMessageBox* box) {
                                      buttons = buttonTexts(box);
                                      text = box->text();
                                      icon = box->icon();
                                      if (how == "Yes")
                                          box->button(QMessageBox::Yes)->click();
                                      else if (how == "No")
                                          box->button(QMessageBox::No)->click();
                                      else if (how == "Escape")
                                          QTest::keyClick(box, Qt::Key_Escape);
                                      else
                                          box->close();
                                  });
    QCOMPARE(got, answer);
    QCOMPARE(buttons, (QStringList{"Yes", "No"}));
    QCOMPARE(text, QStringLiteral("If you chance level, you have to restart.\nAre you sure ?"));
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void MessageBoxTest::informationWithLoneCarriageReturns()
{
    QtRuntime runtime;
    QString text;
    QMessageBox::Icon icon{};
    // A lone "\r" also becomes a line break, and the Information style brings its icon.
    openAndAct(runtime, "one\rtwo\rthree\rfour", BoxStyle::Information, "About Tessaro",
               [&](QMessageBox* box) {
                   text = box->text();
                   icon = box->icon();
                   box->button(QMessageBox::Ok)->click();
               });
    QCOMPARE(text, QStringLiteral("one\ntwo\nthree\nfour"));
    QCOMPARE(icon, QMessageBox::Information);
}

void MessageBoxTest::windowIsBroughtUpToDateFirst()
{
    // The flag starts true, so the check also fails if the hook never runs; the hook must run
    // before any box opens.
    bool boxOpenWhenHookRan = true;
    QtRuntime runtime(nullptr, [&] { boxOpenWhenHookRan = QApplication::activeModalWidget() != nullptr; });
    openAndAct(runtime, "x", BoxStyle::OkOnly, "t",
               [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    QVERIFY(!boxOpenWhenHookRan);
}

// The child run of unknownStyleEndsTheProgram asks for a box of style 1,
// which is no style; it says so should a box be about to open or the call
// come back.
constexpr const char* kUnknownStyleChild = "TESSARO_UNKNOWN_STYLE_CHILD";

void MessageBoxTest::unknownStyleEndsTheProgram()
{
    // In the child run, style 1 must end the process before the hook or the return writes its
    // line.
    if (inChildRun(kUnknownStyleChild)) {
        QtRuntime runtime(nullptr, [] { std::fputs("a box was about to open\n", stderr); });
        openAndAct(runtime, "x", static_cast<BoxStyle>(1), "t", [](QMessageBox* box) { box->close(); });
        std::fputs("the call came back\n", stderr);
        return;
    }
    // The parent runs this same test again in a child process and reads its output: a crash exit
    // with the service's message, and neither marker line.
    const ChildRun child = runInChild(kUnknownStyleChild, QStringLiteral("unknownStyleEndsTheProgram"));
    QVERIFY(child.finished);
    QCOMPARE(child.status, QProcess::CrashExit);
    QVERIFY2(child.output.contains(QStringLiteral("1 is no message box style")), qPrintable(child.output));
    QVERIFY2(!child.output.contains(QStringLiteral("a box was about to open")), qPrintable(child.output));
    QVERIFY2(!child.output.contains(QStringLiteral("the call came back")), qPrintable(child.output));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
