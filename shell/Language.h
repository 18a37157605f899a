// The player's language: the game's own texts and Qt's, each loaded for a locale where a translation is
// installed. Where the game has none, its texts stay English, and so do the system's texts it quotes in
// its messages: a message reads in one language.
#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace snake {

class Language {
 public:
  // Installs the translations for `locale` into the application, which must exist, until destroyed.
  explicit Language(const QLocale& locale = QLocale::system());
  ~Language();
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  // Whether the game's own texts are in the locale's language, not English.
  bool GameTranslated() const { return translated_; }
  bool QtTranslated() const { return qt_.isEmpty() == false; }

  // The system's description of `error` (an errno value) in the language of the game's texts.
  static QString SystemErrorText(int error);

 private:
  QTranslator game_, qt_;
  bool translated_ = false;
};

}  // namespace snake
