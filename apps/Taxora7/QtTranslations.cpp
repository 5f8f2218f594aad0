#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool InstallaTraduccionsQt(int parIdioma)
{
    static std::unique_ptr<QTranslator> traductor;
    static QString catalegInstallat;
    const QString cataleg = parIdioma == 2 ? QStringLiteral("qtbase_ca") : QStringLiteral("qtbase_es");
    // The log-in asks again for the user's language: the same catalogue stays as it is, without
    // reading its file again nor telling every window that the language changed.
    if (traductor && catalegInstallat == cataleg)
        return true;
    if (traductor) {
        QCoreApplication::removeTranslator(traductor.get());
        traductor.reset();
        catalegInstallat.clear();
    }
    auto nou = std::make_unique<QTranslator>();
    if (!nou->load(cataleg, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(nou.get());
    traductor = std::move(nou);
    catalegInstallat = cataleg;
    return true;
}
