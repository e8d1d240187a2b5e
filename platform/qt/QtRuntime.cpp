/*
 * The game's runtime on Qt: message boxes, the bell and random numbers. messageBox first runs the
 * optional beforeBox callback. It then shows an application-modal plain-text box and maps the
 * button pressed back to an Answer. beep uses Qt's own beep except on Wayland, where it creates a
 * SystemBell at the first ring and reuses it after that. reseed and nextRandom pass straight
 * through to the random_ member.
 */
#include "QtRuntime.h"

#include "SystemBell.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace tessaro {

// beforeBox may be empty; messageBox checks it before calling.
QtRuntime::QtRuntime(QWidget* parent, std::function<void()> beforeBox)
    : parent_(parent),
      beforeBox_(std::move(beforeBox))
{
}

// Defined here, where SystemBell.h is included, so the std::unique_ptr holding the bell can delete
// a complete type.
QtRuntime::~QtRuntime() = default;

QString QtRuntime::boxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    // "\r\n" is replaced first; otherwise the lone-"\r" step would turn it into two line breaks.
    // Both "a\r\nb" and "a\rb" end up as "a\nb".
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

Answer QtRuntime::messageBox(const std::string& text, BoxStyle style, const std::string& title)
{
    // A value outside the three styles stops the program instead of showing a box with no buttons.
    if (!isBoxStyle(style))
        qFatal("QtRuntime::messageBox: %d is no message box style", static_cast<int>(style));
    if (beforeBox_)
        beforeBox_();

    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(title));
    // Plain text, so a caption containing markup characters is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(boxText(text));
    box.setWindowModality(Qt::ApplicationModal);
    switch (style) {
    case BoxStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter answers Yes and Escape answers No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case BoxStyle::OkOnly:
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::NoIcon);
        break;
    case BoxStyle::Information:
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        // Closed without a button where a Yes/No box can only mean No.
        return style == BoxStyle::YesNo ? Answer::No : Answer::Ok;
    }
}

void QtRuntime::beep()
{
    // Qt's Wayland plugins are "wayland", "wayland-egl" and the like.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QApplication::beep();
        return;
    }
    // The bell is created only at the first ring on Wayland and kept until the runtime is
    // destroyed.
    if (!bell_) {
        QString appId = QGuiApplication::desktopFileName();
        // Without a desktop file name, the application name identifies the sound to the sound
        // server.
        if (appId.isEmpty())
            appId = QCoreApplication::applicationName();
        bell_ = std::make_unique<SystemBell>(QGuiApplication::applicationDisplayName().toStdString(),
                                             appId.toStdString());
    }
    bell_->ring();
}

void QtRuntime::reseed()
{
    random_.reseed();
}

double QtRuntime::nextRandom()
{
    return random_.next();
}

} // namespace tessaro
