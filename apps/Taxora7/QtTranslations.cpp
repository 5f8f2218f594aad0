#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool InstallaTraduccionsQt(int parIdioma)
{
    static std::unique_ptr<QTranslator> traductor;
    if (traductor) {
        QCoreApplication::removeTranslator(traductor.get());
        traductor.reset();
    }
    auto nou = std::make_unique<QTranslator>();
    const QString cataleg = parIdioma == 2 ? QStringLiteral("qtbase_ca") : QStringLiteral("qtbase_es");
    if (!nou->load(cataleg, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(nou.get());
    traductor = std::move(nou);
    return true;
}
