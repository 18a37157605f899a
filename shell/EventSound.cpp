// GLib's headers first: Qt's `signals` keyword would break a member of that name in GIO's.
#include <canberra.h>
#include <dconf.h>

#include "shell/EventSound.h"

#include "engine/ProgramName.h"

namespace snake {

EventSound::EventSound() {
  idle_.setSingleShot(true);
  idle_.setInterval(5000);
  QObject::connect(&idle_, &QTimer::timeout, [this] { Disconnect(); });
}

EventSound::~EventSound() {
  Disconnect();
  if (settings_) g_object_unref(settings_);
}

void EventSound::Bell() {
  // GNOME's switch for event sounds, read from dconf's files: GSettings would keep a D-Bus thread of its
  // own for the rest of the run. Unset, or another desktop: on.
  if (!settings_) settings_ = dconf_client_new();
  if (GVariant* on = dconf_client_read(settings_, "/org/gnome/desktop/sound/event-sounds")) {
    const bool off = g_variant_is_of_type(on, G_VARIANT_TYPE_BOOLEAN) && !g_variant_get_boolean(on);
    g_variant_unref(on);
    if (off) return;
  }
  if (!context_) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, kProgramName, CA_PROP_APPLICATION_ID, kCommandName,
                            CA_PROP_APPLICATION_ICON_NAME, kCommandName, nullptr);
  }
  idle_.start();
  ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Food eaten", nullptr);
}

void EventSound::Disconnect() {
  idle_.stop();
  if (context_) ca_context_destroy(context_);
  context_ = nullptr;
}

}  // namespace snake
