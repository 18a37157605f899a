// GLib's headers first: Qt's `signals` keyword would break a member of that name in GIO's. Only their
// types and names are taken: the libraries are opened when the first bell rings.
#include <canberra.h>
#include <dconf.h>
#include <dlfcn.h>
#include <pthread.h>

#include "shell/EventSound.h"

#include <QtGlobal>
#include <chrono>
#include <system_error>

#include "engine/ProgramName.h"

namespace snake {

namespace {

// A function of a library opened at run time, of the type its header declares.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// libcanberra and dconf are opened by the first bell, so a game whose platform has a bell of its own
// (X11) maps neither, nor what they bring with them (GIO, Vorbis, the sound server's client...). Never
// closed: the sound server's client keeps threads and handlers of its own.
struct SoundLibrary {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_change_props) changeProps = nullptr;
  decltype(&ca_context_play) play = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  bool found = false;

  static const SoundLibrary& Get() {
    static const SoundLibrary library = [] {
      SoundLibrary l;
      void* handle = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
      l.found = handle && Find(handle, "ca_context_create", l.create) &&
                Find(handle, "ca_context_change_props", l.changeProps) &&
                Find(handle, "ca_context_play", l.play) && Find(handle, "ca_context_destroy", l.destroy);
      if (!l.found) {
        const char* error = dlerror();
        qWarning("No bell on Wayland without libcanberra: %s", error ? error : "libcanberra.so.0 is incomplete");
      }
      return l;
    }();
    return library;
  }
};

// Without dconf, or on another desktop, event sounds are on.
struct SettingsLibrary {
  decltype(&dconf_client_new) newClient = nullptr;
  decltype(&dconf_client_read) read = nullptr;
  decltype(&g_variant_is_of_type) isOfType = nullptr;
  decltype(&g_variant_get_boolean) boolean = nullptr;
  decltype(&g_variant_unref) unref = nullptr;
  decltype(&g_object_unref) unrefObject = nullptr;
  bool found = false;

  static const SettingsLibrary& Get() {
    static const SettingsLibrary library = [] {
      SettingsLibrary l;
      // GLib's functions are found through dconf, which depends on them.
      void* handle = dlopen("libdconf.so.1", RTLD_NOW | RTLD_LOCAL);
      l.found = handle && Find(handle, "dconf_client_new", l.newClient) &&
                Find(handle, "dconf_client_read", l.read) && Find(handle, "g_variant_is_of_type", l.isOfType) &&
                Find(handle, "g_variant_get_boolean", l.boolean) && Find(handle, "g_variant_unref", l.unref) &&
                Find(handle, "g_object_unref", l.unrefObject);
      return l;
    }();
    return library;
  }
};

}  // namespace

EventSound::EventSound() = default;

EventSound::~EventSound() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  asked_.notify_one();
  if (thread_.joinable()) thread_.join();
  if (settings_) SettingsLibrary::Get().unrefObject(settings_);
}

void EventSound::Bell() {
  std::unique_lock lock(mutex_);
  ++bells_;
  if (running_) {
    lock.unlock();  // the thread woken takes the lock at once
    asked_.notify_one();
    return;
  }
  // A thread that has taken its last look at bells_ is only returning.
  if (thread_.joinable()) thread_.join();
  try {
    thread_ = std::thread([this] { Run(); });  // it waits for the lock held here
    running_ = true;
  } catch (const std::system_error&) {
    bells_ = 0;  // no thread to be had now: this bell goes unheard, the next one tries again
  }
}

void EventSound::Run() {
  pthread_setname_np(pthread_self(), "bell");
  ca_context* connection = nullptr;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (bells_ > 0 && !ending_) {
      --bells_;
      lock.unlock();
      connection = Play(connection);
      lock.lock();
    } else if (connection && !ending_ &&
               asked_.wait_for(lock, std::chrono::seconds(5), [this] { return bells_ > 0 || ending_; })) {
      // the next bell, or the end
    } else if (connection) {
      lock.unlock();
      SoundLibrary::Get().destroy(connection);
      connection = nullptr;
      lock.lock();
    } else {
      running_ = false;
      return;
    }
  }
}

ca_context* EventSound::Play(ca_context* connection) {
  if (!EventSoundsOn()) return connection;
  const SoundLibrary& sound = SoundLibrary::Get();
  if (!sound.found) return connection;
  if (!connection) {
    if (sound.create(&connection) != CA_SUCCESS) return nullptr;
    sound.changeProps(connection, CA_PROP_APPLICATION_NAME, kProgramName, CA_PROP_APPLICATION_ID, kCommandName,
                      CA_PROP_APPLICATION_ICON_NAME, kCommandName, nullptr);
  }
  sound.play(connection, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Food eaten", nullptr);
  return connection;
}

bool EventSound::EventSoundsOn() {
  // GNOME's switch for event sounds, read from dconf's files, at each bell: GSettings would keep a D-Bus
  // thread of its own for the rest of the run. Unset: on.
  const SettingsLibrary& dconf = SettingsLibrary::Get();
  if (!dconf.found) return true;
  if (!settings_) settings_ = dconf.newClient();
  GVariant* on = dconf.read(settings_, "/org/gnome/desktop/sound/event-sounds");
  if (!on) return true;
  const bool off = dconf.isOfType(on, G_VARIANT_TYPE_BOOLEAN) && !dconf.boolean(on);
  dconf.unref(on);
  return !off;
}

}  // namespace snake
