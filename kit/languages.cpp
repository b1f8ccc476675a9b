// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "engine/local_text.h"

namespace teeroll {
namespace {

QString& InUse() {
    static QString language;
    return language;
}

// The translators in use, the program's and Qt's, taken away before others come.
std::unique_ptr<QTranslator>& Own() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
std::unique_ptr<QTranslator>& Qts() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void RemoveTranslators() {
    for (std::unique_ptr<QTranslator>* t : {&Own(), &Qts()}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

// "de_AT.UTF-8@euro" -> "de_AT".
QString Bare(QString name) {
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsCLocale(const QString& locale) {
    const QString bare = Bare(locale);
    return bare.isEmpty() || bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// The engine's texts through Qt's translators; a plural no translation holds reads as English.
std::string TranslateWithQt(const char* context, const char* source, const char* disambiguation, int n) {
    const QString text = QCoreApplication::translate(context, source, disambiguation, n);
    if (n >= 0 && text == QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(n)))
        return EnglishText(source, n);
    return text.toStdString();
}

QLocale& NumberLocale() {
    static QLocale locale = QLocale::c();
    return locale;
}

// The engine's decimals as the language writes them: "0,25" in German, "0.25" in Japanese.
std::string DecimalWithQt(double value, int decimals, bool sign) {
    const QLocale& locale = NumberLocale();
    QString text = locale.toString(value, 'f', decimals);
    if (sign && value >= 0) text.prepend(locale.positiveSign());
    return text.toStdString();
}

}  // namespace

QStringList DesktopLanguages(const ReadVariable& read) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = read(name);
        if (!locale.isEmpty()) break;
    }
    if (IsCLocale(locale)) return {};
    QStringList asked;
    for (const QString& language : read("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) asked << language;
    asked << locale;
    return asked;
}

QString MatchLanguage(const QStringList& asked, const QStringList& shipped) {
    for (const QString& name : asked) {
        const QString full = Bare(name);
        const QString language = full.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") && !shipped.contains(full)) return {};
        if (shipped.contains(full)) return full;
        if (shipped.contains(language)) return language;
        // Another country's form of the language reads better than English: Portugal's
        // Portuguese speakers get Brazil's.
        for (const QString& other : shipped)
            if (other.section(QLatin1Char('_'), 0, 0) == language) return other;
    }
    return {};
}

QStringList ShippedLanguages(const QString& folder) {
    QStringList languages;
    // Matched by hand: a name filter would compile a regular expression, which costs start-up
    // some 0.4 MiB of memory and its compile time.
    const QString prefix = QStringLiteral("teeroll_"), suffix = QStringLiteral(".qm");
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

QString TranslationsFolder(const QString& programDir) {
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/" TEEROLL_DATA_RELDIR "/translations"));
    if (QFileInfo(installed).isDir()) return installed;
    return QDir(programDir).filePath(QStringLiteral("translations"));
}

QString InstallTranslations(QCoreApplication&, const QString& folder, const QString& language) {
    InUse().clear();
    SetTextTranslator(nullptr);
    SetDecimalFormatter(nullptr);
    RemoveTranslators();
    if (language.isEmpty()) return {};
    auto own = std::make_unique<QTranslator>();
    // A missing, cut or damaged file does not load, or loads empty: English then.
    if (!own->load(QStringLiteral("teeroll_") + language, folder) || own->isEmpty()) return {};
    // Qt's own texts (standard buttons, file dialogs) where Debian ships them: qtbase_de, or
    // the country's file (qtbase_pt_BR) first.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Qts() = std::move(qt);
    }
    QCoreApplication::installTranslator(own.get());
    Own() = std::move(own);
    SetTextTranslator(&TranslateWithQt);
    NumberLocale() = QLocale(language);
    NumberLocale().setNumberOptions(QLocale::OmitGroupSeparator);
    SetDecimalFormatter(&DecimalWithQt);
    InUse() = language;
    return language;
}

QString CurrentLanguage() { return InUse(); }

QString InstallDesktopLanguage(QCoreApplication& app, const QString& programDir) {
    const QString folder = TranslationsFolder(programDir);
    const QStringList asked = DesktopLanguages([](const char* name) { return qEnvironmentVariable(name); });
    return InstallTranslations(app, folder, MatchLanguage(asked, ShippedLanguages(folder)));
}

}  // namespace teeroll
