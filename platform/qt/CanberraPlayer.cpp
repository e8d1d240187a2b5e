#include "CanberraPlayer.h"

#include <cstdint>
#include <dlfcn.h>
#include <utility>

namespace tessaro {

namespace {

// The few functions of libcanberra's C interface the game uses, as
// canberra.h declares them (a context is opaque; every call returns 0 or a
// negative error code). The property lists end with a null pointer.
using CreateFn = int (*)(void** context);
using DestroyFn = int (*)(void* context);
using SetDriverFn = int (*)(void* context, const char* driver);
using OpenFn = int (*)(void* context);
using ChangePropsFn = int (*)(void* context, ...);
using PlayFn = int (*)(void* context, std::uint32_t id, ...);
using StrerrorFn = const char* (*)(int code);

// Property names from canberra.h.
constexpr const char* kApplicationName = "application.name";
constexpr const char* kApplicationId = "application.id";
constexpr const char* kEventId = "event.id";
constexpr const char* kEventDescription = "event.description";

// Only the sound server: libcanberra would otherwise fall back to ALSA, which
// on a desktop with a sound server plays past its volume controls, and
// without one may wait on a busy sound card.
constexpr const char* kDriver = "pulse";

template <typename Fn>
Fn symbol(void* handle, const char* name)
{
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

} // namespace

struct CanberraPlayer::Library {
    void* handle = nullptr;
    CreateFn create = nullptr;
    DestroyFn destroy = nullptr;
    SetDriverFn setDriver = nullptr;
    OpenFn open = nullptr;
    ChangePropsFn changeProps = nullptr;
    PlayFn play = nullptr;
    StrerrorFn strerror = nullptr;

    std::string error(const char* step, int code) const { return std::string(step) + ": " + strerror(code); }
};

CanberraPlayer::CanberraPlayer(std::string appName, std::string appId)
    : appName_(std::move(appName)),
      appId_(std::move(appId))
{
}

CanberraPlayer::~CanberraPlayer()
{
    // Stops the sounds still playing and the library's thread. The library
    // stays loaded: the sound server's client library does not expect to be
    // unloaded while the program runs on.
    if (context_)
        library_->destroy(context_);
}

CanberraPlayer::Outcome CanberraPlayer::connect()
{
    if (libraryMissing_)
        return {false, true, "no libcanberra"};
    if (!library_) {
        void* handle = dlopen(kLibrary, RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            libraryMissing_ = true;
            const char* why = dlerror();
            return {false, true, why ? why : kLibrary};
        }
        auto library = std::make_unique<Library>();
        library->handle = handle;
        library->create = symbol<CreateFn>(handle, "ca_context_create");
        library->destroy = symbol<DestroyFn>(handle, "ca_context_destroy");
        library->setDriver = symbol<SetDriverFn>(handle, "ca_context_set_driver");
        library->open = symbol<OpenFn>(handle, "ca_context_open");
        library->changeProps = symbol<ChangePropsFn>(handle, "ca_context_change_props");
        library->play = symbol<PlayFn>(handle, "ca_context_play");
        library->strerror = symbol<StrerrorFn>(handle, "ca_strerror");
        if (!library->create || !library->destroy || !library->setDriver || !library->open ||
            !library->changeProps || !library->play || !library->strerror) {
            libraryMissing_ = true;
            return {false, true, std::string(kLibrary) + " lacks the functions of libcanberra"};
        }
        library_ = std::move(library);
    }

    const Library& ca = *library_;
    void* context = nullptr;
    if (const int code = ca.create(&context); code < 0)
        return {false, true, ca.error("ca_context_create", code)};
    int code = ca.setDriver(context, kDriver);
    const char* step = "ca_context_set_driver";
    if (code >= 0) {
        code = ca.changeProps(context, kApplicationName, appName_.c_str(), kApplicationId, appId_.c_str(),
                              static_cast<const char*>(nullptr));
        step = "ca_context_change_props";
    }
    if (code >= 0) {
        // Connects to the sound server.
        code = ca.open(context);
        step = "ca_context_open";
    }
    if (code < 0) {
        ca.destroy(context);
        return {false, true, ca.error(step, code)};
    }
    context_ = context;
    return {true, false, {}};
}

CanberraPlayer::Outcome CanberraPlayer::play(const char* eventId)
{
    if (!context_) {
        Outcome connected = connect();
        if (!connected.played)
            return connected;
    }
    const Library& ca = *library_;
    const int code =
        ca.play(context_, 0, kEventId, eventId, kEventDescription, "Bell", static_cast<const char*>(nullptr));
    if (code < 0) {
        // Whatever went wrong, the next sound starts from a new connection.
        ca.destroy(context_);
        context_ = nullptr;
        return {false, false, ca.error("ca_context_play", code)};
    }
    return {true, false, {}};
}

} // namespace tessaro
