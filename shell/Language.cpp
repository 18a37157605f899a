#include "shell/Language.h"

#include <cstring>
#include <locale.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace snake {
namespace {

// The locale the system's texts are asked in: the player's while the game's texts are translated,
// else C, whose texts are English. Its character set comes with it, or the texts would lose their
// accents to C's ASCII.
locale_t messages = nullptr;

void UseMessagesOf(const char* name) {
  locale_t chosen = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name, nullptr);
  if (!chosen) chosen = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "C", nullptr);
  if (messages) ::freelocale(messages);
  messages = chosen;
}

}  // namespace

Language::Language(const QLocale& locale) {
  // English holds the plural forms of the game's English texts: the fallback of a language without a
  // translation of its own.
  const QString folder = QStringLiteral(":/i18n");
  translated_ = game_.load(locale, QStringLiteral("snake"), QStringLiteral("_"), folder) &&
                !game_.language().startsWith(QLatin1String("en"));
  if (translated_ || game_.load(QStringLiteral("snake_en"), folder)) QCoreApplication::installTranslator(&game_);
  if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
  UseMessagesOf(translated_ ? "" : "C");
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
