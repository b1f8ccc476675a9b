// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation in the repository keeps its source's placeholders and access keys, and
// every language holds the same texts: a translation that would show "%2" or lose a
// player's name is caught here, before it ships. Each glossary's required terms are held to
// as well: one word for one thing, in every text that names it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Messages are read from start elements only. The context is taken from the latest name element
// and copied into each message. A message is appended only when its translation element is read,
// so source and comment must come before it in the file, and a message with no translation is
// never listed.
QList<Message> ReadTs(const QByteArray& xml) {
    QList<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message m;
    while (!reader.atEnd()) {
        reader.readNext();
        // End elements, text and comments carry nothing this reader needs.
        if (!reader.isStartElement()) continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh Message here keeps the previous message's source, comment or forms from
            // leaking into this one.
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
            // Vanished and obsolete are treated alike, and Faults reports either one even when it
            // is also unfinished.
            m.vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // Each numerusform child is read in order; readNextStartElement returns false at the
            // closing translation tag, which ends the loop.
            if (m.numerus) {
                while (reader.readNextStartElement()) m.forms << reader.readElementText();
            } else {
                m.forms << reader.readElementText();
            }
            messages << m;
        }
    }
    // A malformed file fails the test here, but the messages read before the error are still
    // returned.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return messages;
}

// Sorted, so that a translation may put them in its own order but must use each.
QStringList Placeholders(const QString& text) {
    // Matches %1 to %9, optionally as %L1 to %L9, and %n.
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]|%n"));
    QStringList found;
    // The L is dropped so that %L1 and %1 count as the same placeholder: "%L1 of %2" gives %1, %2.
    for (const auto& match : placeholder.globalMatch(text)) found << match.captured().remove(QLatin1Char('L'));
    // Sorting makes "%2 von %1" equal to "%1 of %2". Duplicates are kept, so "Loch %1 %1 %3"
    // against "Hole %1" differs and counts as one fault.
    found.sort();
    return found;
}

bool HasAccessKey(const QString& text) {
    // A single & followed by anything but & or a space, at the start or after a non-&: "&View" has
    // a key, while "Tom && Jerry" and "A & B" have none.
    static const QRegularExpression key(QStringLiteral("(^|[^&])&[^& ]"));
    return key.match(text).hasMatch();
}

// What is wrong with a file's finished translations, one line each.
QStringList Faults(const QList<Message>& messages) {
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
        if (m.vanished) faults << where + QStringLiteral(": vanished");
        // Unfinished translations are not yet shown to players, so only their vanished state is
        // reported.
        if (m.unfinished) continue;
        for (const QString& form : m.forms) {
            if (form.isEmpty()) {
                faults << where + QStringLiteral(": empty");
                // An empty form gets one fault and no further checks, which would only add
                // mismatches of their own.
                continue;
            }
            if (Placeholders(form) != Placeholders(m.source))
                faults << where + QStringLiteral(": placeholders ") + Placeholders(form).join(QLatin1Char(',')) +
                              QStringLiteral(" in \"") + form + QLatin1Char('"');
            // Only whether a key exists is compared, not which letter carries it, so "&Ansicht"
            // satisfies "&View".
            if (HasAccessKey(form) != HasAccessKey(m.source))
                faults << where + QStringLiteral(": access key in \"") + form + QLatin1Char('"');
        }
    }
    return faults;
}

// Wraps message XML in a minimal German TS document with one context named Game, so test cases
// read as a real file would.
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
    // Each case gives its fault count: the numerus case whose "Löcher" lacks %n yields exactly one
    // fault, for that form alone.
    for (const auto& c : cases) EXPECT_EQ(Faults(ReadTs(Ts(QString::fromUtf8(c.message)))).size(), c.faults) << c.message;
}

QStringList TsFiles(const QString& folder) {
    QStringList files;
    // Sorted by name, so files.front() is the same file on every run.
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
    // At least eight translation sources must be found, so a wrong folder cannot pass by finding
    // nothing.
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
        // QChar(1) separates the fields so ("ab", "c") and ("a", "bc") give different keys. The
        // translation is not part of the key.
        for (const Message& m : messages) set << m.context + QChar(1) + m.source + QChar(1) + m.comment;
        return set;
    };
    const QSet<QString> first = keys(ReadTsFile(files.front()));
    EXPECT_GT(first.size(), 300);
    // The first file is compared with itself too, which always passes.
    for (const QString& path : files) {
        const QSet<QString> these = keys(ReadTsFile(path));
        // subtract changes its set in place, hence the copies of first and these.
        EXPECT_EQ(QSet<QString>(first).subtract(these).size(), 0) << path.toStdString() << " lacks texts of " << files.front().toStdString();
        EXPECT_EQ(QSet<QString>(these).subtract(first).size(), 0) << path.toStdString() << " has texts " << files.front().toStdString() << " lacks";
    }
}

// A glossary's required term: a whole text always translated alike ("text"), or a word whose
// every text carries the glossary's word ("word").
struct Term {
    QString english, required;
    bool wholeText = false;
};

// The rows of the table under "## Required terms": | English | Required | text or word |.
QList<Term> RequiredTerms(const QString& glossary) {
    QList<Term> terms;
    // Set at each "## " heading and true only under "## Required terms", so tables under other
    // headings, like "| In | In | text |" under Golf in the test, are never read.
    bool inSection = false;
    for (const QString& line : glossary.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("## "))) inSection = line.trimmed() == QLatin1String("## Required terms");
        if (!inSection || !line.startsWith(QLatin1Char('|'))) continue;
        // "| In | 1–9 | text |" splits into "", " In ", " 1–9 ", " text ", "", five cells with the
        // term in cells 1 to 3.
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 5) continue;
        const QString kind = cells[3].trimmed();
        if (kind != QLatin1String("text") && kind != QLatin1String("word")) continue;  // the head and its rule
        terms << Term{cells[1].trimmed(), cells[2].trimmed(), kind == QLatin1String("text")};
    }
    return terms;
}

QStringList TermFaults(const QList<Message>& messages, const QList<Term>& terms) {
    QStringList faults;
    for (const Term& term : terms) {
        // Escaped and bounded by \b, case-insensitive: "Seed all made" uses "seed", while "Seeds,
        // seeded" does not.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(term.english)),
                                      QRegularExpression::CaseInsensitiveOption);
        int uses = 0;
        for (const Message& m : messages) {
            // A whole-text term needs the source to equal the English exactly; a word term needs
            // the word anywhere in the source.
            if (m.unfinished || (term.wholeText ? m.source != term.english : !word.match(m.source).hasMatch())) continue;
            ++uses;
            for (const QString& form : m.forms) {
                // A whole-text term's form must equal the required text; a word term's form must
                // contain it, ignoring case.
                const bool kept = term.wholeText ? form == term.required : form.contains(term.required, Qt::CaseInsensitive);
                if (!kept)
                    faults << m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": \"") + form +
                                  QStringLiteral("\" without \"") + term.required + QLatin1Char('"');
            }
        }
        // A term no finished text uses is itself a fault, so a glossary row naming a text the
        // program no longer has is reported.
        if (uses == 0) faults << QStringLiteral("no text holds \"") + term.english + QLatin1Char('"');
    }
    return faults;
}

TEST(GlossaryTerms, TheCheckCatchesATermTranslatedTwoWays) {
    const QString glossary = QStringLiteral(
        "# Glossary\n\n## Golf\n\n| In | In | text |\n\n## Required terms\n\n| English | Required | Where |\n|---|---|---|\n"
        "| In | 1–9 | text |\n| seed | startwaarde | word |\n\n## Dice\n\n| Out | Uit | text |\n");
    const QList<Term> terms = RequiredTerms(glossary);
    // The Golf and Dice rows lie outside the section, and the header and rule rows have no kind of
    // text or word, so only the In and seed rows count.
    ASSERT_EQ(terms.size(), 2);
    const struct {
        const char* messages;
        int faults;
    } cases[] = {
        {"<message><source>In</source><translation>1–9</translation></message>"
         "<message><source>The seed</source><translation>De startwaarde</translation></message>", 0},
        {"<message><source>In</source><translation>In</translation></message>"
         "<message><source>The seed</source><translation>De startwaarde</translation></message>", 1},
        {"<message><source>In</source><translation>1–9</translation></message>"
         "<message><source>Seed all made</source><translation>Het zaad</translation></message>"
         "<message><source>The seed</source><translation>De startwaarde</translation></message>", 1},
        // Another word that holds the term is not the term.
        {"<message><source>In</source><translation>1–9</translation></message>"
         "<message><source>Seeds, seeded</source><translation>Zaden</translation></message>", 1},
        {"<message><source>Inside</source><translation>Binnen</translation></message>", 2},
    };
    // In the last case "Inside" is neither "In" nor holds the word seed, so both terms report no
    // use, giving two faults.
    for (const auto& c : cases)
        EXPECT_EQ(TermFaults(ReadTs(Ts(QString::fromUtf8(c.messages))), terms).size(), c.faults) << c.messages;
}

TEST(GlossaryTerms, EveryLanguageKeepsItsGlossarysRequiredTerms) {
    const QDir folder(QStringLiteral(TEEROLL_TRANSLATION_SOURCES));
    const QStringList found = QDir(folder.filePath(QStringLiteral("glossary"))).entryList({QStringLiteral("*.md")}, QDir::Files);
    ASSERT_GE(found.size(), 8);
    for (const QString& name : found) {
        // chopped(3) drops ".md", so glossary "de.md" is checked against "teeroll_de.ts".
        const QString language = name.chopped(3);
        QFile file(folder.filePath(QStringLiteral("glossary/") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        const QList<Term> terms = RequiredTerms(QString::fromUtf8(file.readAll()));
        EXPECT_FALSE(terms.isEmpty()) << name.toStdString() << " names no required terms";
        const QStringList faults = TermFaults(ReadTsFile(folder.filePath(QStringLiteral("teeroll_%1.ts").arg(language))), terms);
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// A software centre lists the program's languages from its metainfo: every translation there
// is, and the catalogue that holds them.
TEST(TranslationFiles, TheMetainfoNamesEveryLanguage) {
    // The metainfo file is found beside the translation folder, under desktop.
    QFile file(QStringLiteral(TEEROLL_TRANSLATION_SOURCES "/../desktop/org.example.teeroll.metainfo.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QStringList listed, catalogues;
    while (!reader.atEnd()) {
        // readNext returns the token type, so anything but a start element is skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("lang")) listed << reader.readElementText();
        else if (reader.name() == QLatin1String("translation") &&
                 reader.attributes().value(QLatin1String("type")) == QLatin1String("qt"))
            catalogues << reader.readElementText();
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    QStringList shipped;
    for (const QString& path : TsFiles(QStringLiteral(TEEROLL_TRANSLATION_SOURCES)))
        shipped << QFileInfo(path).completeBaseName().mid(int(qstrlen("teeroll_")));
    // Both lists are sorted, so the metainfo may list languages in any order, but each shipped
    // language must appear exactly once.
    listed.sort();
    shipped.sort();
    EXPECT_EQ(listed, shipped);
    // Exactly one catalogue of type qt, named teeroll, must be declared.
    EXPECT_EQ(catalogues, QStringList{QStringLiteral("teeroll")});
}

}  // namespace
}  // namespace teeroll
