#include "OldDataFixture.h"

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
