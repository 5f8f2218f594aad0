#include "OldDataFixture.h"

#include "DataServer.h"
#include "LanguageTexts.h"
#include "TempInstallRoot.h"
#include "TimingWindows.h"

#include <QDir>
#include <QFile>

OldDataFixture::OldDataFixture() : fArrel(std::make_unique<TempInstallRoot>())
{
    QDir().mkpath(Local(QString()));
    PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
    m61::PosaRellotge([this] { return Ara += Pas; }, [this](int) { ++Pauses; });
    m61::PosaProcessadorMissatges([] {});
    CreaM61GLOB();
    M61GLOB->PosaModul(QStringLiteral("TX"));
    M61GLOB->CarpetaPrograma = Carpeta();
    M61GLOB->PosaCarpetaArrel(Carpeta());
    M61GLOB->CarpetaEmpresa = Carpeta();
    M61GLOB->CodiEmpresa = QStringLiteral("01");
    CreaConnexionsCB();
    // One engine attempt per lock: a lock held elsewhere answers at once, and the retry
    // windows run on the clock above instead of real waits.
    for (const char* nom : {"Q9DBCS1", "Q9DBCS2", "Q9DBSA1", "Q9DBSA2"})
        if (tConnexioCB* connexio = DonaConnexio(QString::fromLatin1(nom)))
            connexio->PosaIntentsBloqueig(1);
}

OldDataFixture::~OldDataFixture()
{
    AlliberaM61GLOB();
    AlliberaConnexionsCB();
    m61::RestauraRellotge();
}

QString OldDataFixture::Local(const QString& parNom) const
{
    return CamiLocal(Carpeta() + parNom);
}

void OldDataFixture::Copia(const QString& parFixture, const QString& parNom) const
{
    const QString desti = Local(parNom.isEmpty() ? parFixture : parNom);
    QFile::remove(desti);
    QFile::copy(QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(parFixture), desti);
    QFile::setPermissions(desti, QFile::ReadOwner | QFile::WriteOwner);
}

void OldDataFixture::CarregaTextsConvertidor(int parIdioma)
{
    TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
    M61GLOB->CodiComplement = QStringLiteral("TX");
    M61GLOB->Idioma->ObraLlibreria(QStringLiteral("TR"), false, parIdioma);
}
