#include "shell/Language.h"

#include <clocale>
#include <cstring>
#include <locale.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace snake {
namespace {

// The locale the system's texts are asked in: the player's while the game's texts are translated,
// else C, whose texts are English.
locale_t messages = nullptr;

void UseMessagesOf(const char* name) {
  locale_t chosen = ::newlocale(LC_MESSAGES_MASK, name, nullptr);
  if (!chosen) chosen = ::newlocale(LC_MESSAGES_MASK, "C", nullptr);
  if (messages) ::freelocale(messages);
  messages = chosen;
}

}  // namespace

Language::Language(const QLocale& locale) {
  if (game_.load(locale, QStringLiteral("snake"), QStringLiteral("_"), QStringLiteral(":/i18n")))
    QCoreApplication::installTranslator(&game_);
  if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
  UseMessagesOf(GameTranslated() ? "" : "C");
  // The windows keep their left-to-right layout under every language: the game has no translation into
  // a right-to-left one, so its texts read left to right, and half a mirror (Qt's menus and sliders
  // turned round about the game's fixed layout) helps no one.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

Language::~Language() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&game_);
  UseMessagesOf("C");
}

QString Language::SystemErrorText(int error) {
  if (!messages) UseMessagesOf("C");
  return QString::fromLocal8Bit(::strerror_l(error, messages));
}

}  // namespace snake
