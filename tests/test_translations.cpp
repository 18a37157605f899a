// Every translation is complete and keeps what the program fills in or acts on: each text translated
// and finished, every %1 (and %n) of its English, and its one & shortcut.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

struct Message {
  QString context, source;
  bool numerus = false;
  QStringList translations;  // one, or one a plural form
  bool finished = true;
};

std::vector<Message> ReadTs(const QString& path, QString* language) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  const auto text = [&] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"TS") *language = xml.attributes().value("language").toString();
    if (xml.name() == u"name") context = text();
    if (xml.name() == u"message")
      messages.push_back({context, {}, xml.attributes().value("numerus") == u"yes", {}, true});
    if (xml.name() == u"source") messages.back().source = text();
    if (xml.name() == u"translation") {
      Message& m = messages.back();
      m.finished = !xml.attributes().hasAttribute("type");  // "unfinished", "vanished" or "obsolete"
      // Plural forms are <numerusform> children; a plain translation is the element's text.
      QString plain;
      while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation") && !xml.atEnd()) {
        if (xml.isCharacters()) plain += xml.text();
        if (xml.isStartElement() && xml.name() == u"numerusform") m.translations << text();
      }
      if (m.translations.isEmpty()) m.translations << plain;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QSet<QString> Placeholders(const QString& text) {
  QSet<QString> found;
  for (const auto& match : QRegularExpression("%L?(\\d+|n)").globalMatch(text)) found << match.captured();
  return found;
}

int Shortcuts(QString text) { return int(text.remove("&&").count('&')); }

TEST(Translations, EveryLanguageIsCompleteAndKeepsItsPlaceholders) {
  const QStringList languages = QString(SNAKE_LANGUAGES).split(',');
  ASSERT_GE(languages.size(), 10);
  size_t english = 0;
  for (const QString& code : languages) {
    SCOPED_TRACE(code.toStdString());
    QString language;
    const std::vector<Message> messages = ReadTs(QString(SNAKE_TRANSLATIONS_DIR "/snake_%1.ts").arg(code), &language);
    EXPECT_TRUE(language.startsWith(code.section('_', 0, 0))) << language.toStdString();
    if (english == 0) english = messages.size();
    EXPECT_EQ(messages.size(), english) << "every language has every text";
    EXPECT_GT(messages.size(), 50u);
    for (const Message& m : messages) {
      SCOPED_TRACE((m.context + " | " + m.source).toStdString());
      EXPECT_TRUE(m.finished);
      ASSERT_FALSE(m.translations.isEmpty());
      for (const QString& t : m.translations) {
        EXPECT_FALSE(t.trimmed().isEmpty());
        EXPECT_EQ(Placeholders(t), Placeholders(m.source)) << t.toStdString();
        EXPECT_EQ(Shortcuts(t), Shortcuts(m.source)) << t.toStdString();
      }
    }
  }
}

// English holds the plural forms of every text that counts, and nothing else: it is what a language
// without a translation reads ("1 second", not "1 second(s)").
TEST(Translations, EnglishHasThePluralFormsOfEveryTextThatCounts) {
  QString language;
  QSet<QString> counting, english;
  for (const Message& m : ReadTs(SNAKE_TRANSLATIONS_DIR "/snake_de.ts", &language))
    if (m.numerus) counting << m.context + " | " + m.source;
  for (const Message& m : ReadTs(SNAKE_TRANSLATIONS_DIR "/snake_en.ts", &language)) {
    SCOPED_TRACE(m.source.toStdString());
    english << m.context + " | " + m.source;
    EXPECT_TRUE(m.numerus && m.finished);
    ASSERT_EQ(m.translations.size(), 2);
    for (const QString& form : m.translations) EXPECT_EQ(Placeholders(form), Placeholders(m.source));
  }
  EXPECT_FALSE(counting.isEmpty());
  EXPECT_EQ(english, counting);
}

}  // namespace
