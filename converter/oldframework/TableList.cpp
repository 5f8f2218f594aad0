#include "TableList.h"

#include "OldUtilities.h"

std::function<QString(int, int)> OnDonaTitolCamp;

namespace {

// parNom is parPrefix followed by parSufix, without building the joined name: every seek of
// the payroll tables asks a table's slot.
bool EsNomCompost(const QString& parNom, const QString& parPrefix, QLatin1StringView parSufix)
{
    return parNom.size() == parPrefix.size() + parSufix.size() && parNom.startsWith(parPrefix) && parNom.endsWith(parSufix);
}

// A slot's name as the upper-case one given (the old file names are plain ASCII).
bool EsNomFitxer(const QString& parNomFitxer, const QString& parNom)
{
    return !parNomFitxer.isEmpty() && parNomFitxer.size() == parNom.size()
           && parNomFitxer.compare(parNom, Qt::CaseInsensitive) == 0;
}

}  // namespace

int DonaIndexFitxer(const QString& parNom)
{
    if (!M61GLOB)
        throw EM72Error(QStringLiteral("M61QTE : Nombre de fichero incorrecto : ") + parNom);
    const TM61GLOB& glob = *M61GLOB;
    QString nom = parNom.toUpper();
    nom = nom.mid(nom.lastIndexOf('\\') + 1);
    if (!glob.CodiComplement.isEmpty() && nom.left(7) == glob.CodiModulFitxers + glob.CodiComplement + QStringLiteral("LRM"))
        nom = glob.CodiModulFitxers + QStringLiteral("LRM");
    nom = TreuExtensio(nom).left(5);
    if (glob.CodiModul == QLatin1String("QX") && nom == QLatin1String("TABLA"))
        nom.clear();
    if (nom.isEmpty() || nom == glob.NomPrograma.left(5).toUpper())
        return 0;
    if (EsNomCompost(nom, glob.CodiModul, QLatin1StringView("DSP")))
        return 2000;
    if (EsNomCompost(nom, glob.CodiModul, QLatin1StringView("GEF")))
        return 5;
    if (EsNomCompost(nom, glob.CodiModulFitxers, QLatin1StringView("LRM")))
        return 1;
    if (EsNomCompost(nom, glob.CodiModul, QLatin1StringView("LRD")))
        return 2;
    if (EsNomCompost(nom, glob.CodiModul, QLatin1StringView("LRU")))
        return 3;
    if (EsNomCompost(nom, glob.CodiModul, QLatin1StringView("LFD")))
        return 4;
    // Slot 71 is never searched.
    for (int slot = 0; slot < kNombreFitxers - 1; ++slot) {
        const M61DefFitx& fitxer = glob.Fitxers[size_t(slot)];
        if (EsNomFitxer(fitxer.Nom, nom) || EsNomFitxer(fitxer.NomAlternatiu, nom))
            return slot;
    }
    throw EM72Error(QStringLiteral("M61QTE : Nombre de fichero incorrecto : ") + nom);
}

TM61Taula& DonaTaulaFitxer(int parFitxer)
{
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers)
        throw EM72Error(QStringLiteral("M61QTE : Nombre de fichero incorrecto : %1").arg(parFitxer));
    M61DefFitx& fitxer = M61GLOB->Fitxers[size_t(parFitxer)];
    if (!fitxer.Taula) {
        M61GLOB->fTaulesFitxers.push_back(std::make_unique<TM61Taula>());
        fitxer.Taula = M61GLOB->fTaulesFitxers.back().get();
        fitxer.Taula->Name = fitxer.Nom;
    }
    if (!fitxer.Taula->Active())
        ObreTaula(*fitxer.Taula, parFitxer);
    return *fitxer.Taula;
}

void TancaTaulesFitxers()
{
    if (!M61GLOB)
        return;
    try {
        for (int slot = 0; slot <= 70; ++slot)
            if (TM61Taula* taula = M61GLOB->Fitxers[size_t(slot)].Taula; taula && taula->Active())
                taula->Close();
    } catch (const EM72Error&) {
        // The old framework stopped at the first table that would not close.
    }
}

QString DonaTitolCamp(int parFitxer, int parCamp)
{
    if (!M61GLOB || parFitxer < 0 || parFitxer >= kNombreFitxers)
        return QString();
    const QString texte = M61GLOB->Texte(M61GLOB->Fitxers[size_t(parFitxer)].TextTaula + parCamp + 1);
    return texte.section('|', 0, 0);
}

QString ConstrueixClauIndexComuna(TM61Taula& parTaula, const QString& parTag, const QStringList& parValors)
{
    if (parTaula.TableName().left(8).toUpper() != QLatin1String("PSSPOOL2"))
        return QString();
    auto valor = [&](int parIndex) { return parIndex < parValors.size() ? parValors.at(parIndex) : QString(); };
    auto donat = [&](int parIndex) { return parIndex < parValors.size(); };
    if (parTag == QLatin1String("TAG1")) {
        QString clau = valor(0);
        if (donat(1))
            clau += valor(1);
        if (donat(2))
            clau += m61::OmpleDreta(valor(2), 12).left(12);
        return clau;
    }
    if (parTag == QLatin1String("TAG2")) {
        QString clau = valor(0);
        if (donat(1))
            clau += valor(1);
        if (donat(2))
            clau += valor(2);
        if (donat(3))
            clau += m61::OmpleDreta(valor(3), 12).left(12);
        return clau;
    }
    return valor(0).left(30);
}

void ObreTaulesFormats()
{
    // The converter always runs as a complement: the format tables are not its own.
    if (!M61GLOB || !M61GLOB->CodiComplement.isEmpty())
        return;
    TM61Taula& formats = M61GLOB->TaulaFormats();
    if (!formats.Active()) {
        formats.SetSubdir(M61GLOB->CarpetaArrel);
        formats.SetTableName(M61GLOB->CodiModul + QStringLiteral("LFD.DBF"));
        formats.Obre();
    }
    TM61Taula& dissenys = M61GLOB->TaulaLlibreriaDissenys();
    if (!dissenys.Active()) {
        dissenys.SetSubdir(M61GLOB->CarpetaArrel);
        dissenys.SetTableName(M61GLOB->CodiModul + QStringLiteral("LRD.DBF"));
        dissenys.Obre();
    }
}

void ObreLlibreriaInformes()
{
    TM61Taula& taula = M61GLOB->TaulaLlibreriaInformes();
    if (taula.Active())
        return;
    taula.SetSubdir(M61GLOB->DonaCarpetaDades());
    taula.AssignaServidor(true);
    taula.SetTableName(M61GLOB->CodiModulFitxers + QStringLiteral("LRM.DBF"));
    if (!M61GLOB->CodiComplement.isEmpty()) {
        const QString propia = M61GLOB->CodiModulFitxers + M61GLOB->CodiComplement + QStringLiteral("LRM.DBF");
        if (ExisteixFitxer(taula.Subdir() + propia, taula.ServidorDades))
            taula.SetTableName(propia);
    }
    taula.Obre();
}

void ObreTaulesUsuarisInforme(TM61Taula& parTaula, TM61Taula* parComuna)
{
    if (parTaula.Active() && (!parComuna || parComuna->Active()))
        return;
    const TM61GLOB& glob = *M61GLOB;
    const QString nom = glob.CodiModul + QStringLiteral("LRU");
    if (!parTaula.Active()) {
        if (!ExisteixFitxer(glob.CarpetaArrel + nom + QStringLiteral(".DBF"), parTaula.ServidorDades)) {
            EsborraIndexsTaula(glob.CarpetaArrel + nom + QStringLiteral(".DBF"), parTaula.ServidorDades);
            parTaula.SetSubdir(glob.CarpetaArrel);
            parTaula.SetTableName(nom + QStringLiteral(".DBF"));
            parTaula.BuidaCamps();
            parTaula.AfegeixCamp(QStringLiteral("NOMBRE"), 'C', 50, 0);
            parTaula.AfegeixCamp(QStringLiteral("INFORME"), 'M', 10, 0);
            parTaula.AfegeixCamp(QStringLiteral("ACCESO"), 'C', 2, 0);
            parTaula.AfegeixCamp(QStringLiteral("CONDICION"), 'C', 100, 0);
            parTaula.CreaTaulaFisica();
        }
        parTaula.SetSubdir(glob.CarpetaArrel);
        parTaula.SetTableName(nom + QStringLiteral(".DBF"));
        parTaula.Obre();
        if (!parTaula.DonaCampMotor(QStringLiteral("CONDICION"))) {
            parTaula.Close();
            const QList<M61EstrucCamp> camps = {{QStringLiteral("NOMBRE"), 1, 50, 0},
                                                {QStringLiteral("INFORME"), 16, 10, 0},
                                                {QStringLiteral("ACCESO"), 1, 2, 0},
                                                {QStringLiteral("CONDICION"), 1, 100, 0}};
            ActualitzaEstructuraTaula(nom, -1, 4, camps, {}, QStringLiteral("NOMBRE"));
            parTaula.Obre();
        }
    }
    if (parComuna && !parComuna->Active()) {
        parComuna->SetSubdir(glob.CarpetaPrograma);
        parComuna->SetTableName(glob.CodiModulFitxers + QStringLiteral("LRUNN.DBF"));
        parComuna->AssignaServidor(false);
        parComuna->SetReadOnly(true);
        parComuna->Obre();
    }
}
