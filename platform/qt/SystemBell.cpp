#include "SystemBell.h"

#include "CanberraPlayer.h"

#include <QApplication>
#include <QEvent>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace tessaro {

namespace {

// Rings waiting for the sound thread beyond these are dropped.
constexpr int kMaxWaiting = 3;

// How long the program waits at its end for a sound thread that is stuck on
// an unanswering sound server before leaving it behind.
constexpr std::chrono::seconds kStopWait{2};

// Whether the one line about a missing sound has been written in this run.
std::atomic<bool> told{false};

} // namespace

// Rings the platform's beep on the thread it lives on (the application's),
// when the sound thread asks it to.
class PlatformBeeper : public QObject {
public:
    static QEvent::Type beepEvent()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != beepEvent())
            return QObject::event(event);
        QApplication::beep();
        return true;
    }
};

struct SystemBell::Shared {
    std::string appName;
    std::string appId;
    std::mutex mutex;
    std::condition_variable wake;
    int waiting = 0;
    bool stopping = false;
    bool finished = false;
    std::condition_variable done;
    // The platform's beep for the sound thread; gone once the bell is.
    PlatformBeeper* beeper = nullptr;
    // Set once no sound can play: rings go to the platform's beep at once.
    std::atomic<bool> soundless{false};
};

SystemBell::SystemBell(std::string appName, std::string appId)
    : shared_(std::make_shared<Shared>()),
      beeper_(std::make_unique<PlatformBeeper>())
{
    shared_->appName = std::move(appName);
    shared_->appId = std::move(appId);
    shared_->beeper = beeper_.get();
}

SystemBell::~SystemBell()
{
    std::unique_lock lock(shared_->mutex);
    shared_->beeper = nullptr;
    if (!thread_.joinable())
        return;
    shared_->stopping = true;
    shared_->wake.notify_one();
    if (shared_->done.wait_for(lock, kStopWait, [this] { return shared_->finished; })) {
        lock.unlock();
        thread_.join();
    } else {
        // The thread holds its own share of the state and ends on its own
        // once the sound server answers, or with the program.
        lock.unlock();
        thread_.detach();
    }
}

void SystemBell::ring()
{
    if (shared_->soundless) {
        QApplication::beep();
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        if (!thread_.joinable())
            thread_ = std::thread(run, shared_);
        if (shared_->waiting < kMaxWaiting)
            ++shared_->waiting;
    }
    shared_->wake.notify_one();
}

void SystemBell::run(const std::shared_ptr<Shared>& shared)
{
    {
        CanberraPlayer player(shared->appName, shared->appId);
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->wake.wait(lock, [&] { return shared->stopping || shared->waiting > 0; });
            if (shared->stopping)
                break;
            --shared->waiting;
            lock.unlock();
            const CanberraPlayer::Outcome outcome =
                shared->soundless ? CanberraPlayer::Outcome{} : player.play(CanberraPlayer::kBell);
            if (!outcome.played) {
                if (outcome.lasting)
                    shared->soundless = true;
                if (!outcome.reason.empty() && !told.exchange(true)) {
                    qWarning("No bell sound from the desktop (%s); the platform's beep instead",
                             outcome.reason.c_str());
                }
            }
            lock.lock();
            if (!outcome.played && shared->beeper)
                QCoreApplication::postEvent(shared->beeper, new QEvent(PlatformBeeper::beepEvent()));
        }
    } // the player hangs up on the sound server here, before the thread says it is done
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->done.notify_all();
}

} // namespace tessaro
