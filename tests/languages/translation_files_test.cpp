// Every translation in the repository keeps its source's placeholders and access keys, and
// every language holds the same texts: a translation that would show "%2" or lose a
// player's name is caught here, before it ships.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace teeroll {
namespace {

struct Message {
    QString context, source, comment;
    bool numerus = false, unfinished = false, vanished = false;
    QStringList forms;  // one, or one per plural form
};

QList<Message> ReadTs(const QByteArray& xml) {
    QList<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message m;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message();
            m.context = context;
            m.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = reader.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = reader.attributes().value(QLatin1String("type"));
            m.unfinished = type == QLatin1String("unfinished");
            m.vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            if (m.numerus) {
                while (reader.readNextStartElement()) m.forms << reader.readElementText();
            } else {
                m.forms << reader.readElementText();
            }
            messages << m;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return messages;
}

// Sorted, so that a translation may put them in its own order but must use each.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]|%n"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) found << match.captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

bool HasAccessKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral("(^|[^&])&[^& ]"));
    return key.match(text).hasMatch();
}

// What is wrong with a file's finished translations, one line each.
QStringList Faults(const QList<Message>& messages) {
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
        if (m.vanished) faults << where + QStringLiteral(": vanished");
        if (m.unfinished) continue;
        for (const QString& form : m.forms) {
            if (form.isEmpty()) {
                faults << where + QStringLiteral(": empty");
                continue;
            }
            if (Placeholders(form) != Placeholders(m.source))
                faults << where + QStringLiteral(": placeholders ") + Placeholders(form).join(QLatin1Char(',')) +
                              QStringLiteral(" in \"") + form + QLatin1Char('"');
            if (HasAccessKey(form) != HasAccessKey(m.source))
                faults << where + QStringLiteral(": access key in \"") + form + QLatin1Char('"');
        }
    }
    return faults;
}

QByteArray Ts(const QString& messages) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"de\">"
                           "<context><name>Game</name>") + messages + QStringLiteral("</context></TS>")).toUtf8();
}

TEST(TranslationFiles, TheCheckCatchesWhatWouldShowWrong) {
    const struct {
        const char* message;
        int faults;
    } cases[] = {
        {"<message><source>Die Total = %1</source><translation>Augensumme = %1</translation></message>", 0},
        {"<message><source>%1 of %2</source><translation>%2 von %1</translation></message>", 0},
        {"<message><source>Die Total = %1</source><translation>Augensumme = %2</translation></message>", 1},
        {"<message><source>%1 rolled %2.</source><translation>%1 hat gewürfelt.</translation></message>", 1},
        {"<message><source>Hole %1</source><translation>Loch %1 %1 %3</translation></message>", 1},
        {"<message><source>Roll %1</source><translation type=\"unfinished\">Wurf</translation></message>", 0},
        {"<message><source>Gone</source><translation type=\"vanished\">Weg</translation></message>", 1},
        {"<message><source>Empty</source><translation></translation></message>", 1},
        {"<message><source>&amp;View</source><translation>Ansicht</translation></message>", 1},
        {"<message><source>&amp;View</source><translation>&amp;Ansicht</translation></message>", 0},
        {"<message numerus=\"yes\"><source>%n hole(s)</source><translation>"
         "<numerusform>%n Loch</numerusform><numerusform>Löcher</numerusform></translation></message>", 1},
        {"<message numerus=\"yes\"><source>%n hole(s)</source><translation>"
         "<numerusform>%n Loch</numerusform><numerusform>%n Löcher</numerusform></translation></message>", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Faults(ReadTs(Ts(QString::fromUtf8(c.message)))).size(), c.faults) << c.message;
}

QStringList TsFiles(const QString& folder) {
    QStringList files;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        files << QDir(folder).filePath(name);
    return files;
}

QList<Message> ReadTsFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return ReadTs(file.readAll());
}

TEST(TranslationFiles, EveryTranslationKeepsItsPlaceholdersAndAccessKeys) {
    QStringList files = TsFiles(QStringLiteral(TEEROLL_TRANSLATION_SOURCES));
    ASSERT_GE(files.size(), 8);
    // The pseudo-language the build makes goes the same way.
    if (QFile::exists(QStringLiteral(TEEROLL_PSEUDO_SOURCE))) files << QStringLiteral(TEEROLL_PSEUDO_SOURCE);
    for (const QString& path : files) {
        const QStringList faults = Faults(ReadTsFile(path));
        EXPECT_TRUE(faults.isEmpty()) << path.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST(TranslationFiles, EveryLanguageHoldsTheSameTexts) {
    const QStringList files = TsFiles(QStringLiteral(TEEROLL_TRANSLATION_SOURCES));
    ASSERT_FALSE(files.isEmpty());
    auto keys = [](const QList<Message>& messages) {
        QSet<QString> set;
        for (const Message& m : messages) set << m.context + QChar(1) + m.source + QChar(1) + m.comment;
        return set;
    };
    const QSet<QString> first = keys(ReadTsFile(files.front()));
    EXPECT_GT(first.size(), 300);
    for (const QString& path : files) {
        const QSet<QString> these = keys(ReadTsFile(path));
        EXPECT_EQ(QSet<QString>(first).subtract(these).size(), 0) << path.toStdString() << " lacks texts of " << files.front().toStdString();
        EXPECT_EQ(QSet<QString>(these).subtract(first).size(), 0) << path.toStdString() << " has texts " << files.front().toStdString() << " lacks";
    }
}

}  // namespace
}  // namespace teeroll
