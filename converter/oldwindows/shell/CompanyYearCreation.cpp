// Company year creation from the module's template tables.

#include "CompanyYearCreation.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "TM61FDLG.Regles.h"
#include "TimingWindows.h"

namespace {

constexpr int kTaulaNivellsUsuaris = 19;

QString MemoDe(const QString& parDbf)
{
    return TreuExtensio(parDbf) + DonaExtensioMemo();
}

// Every module table copied and indexed; the files made are added to parFets.
bool CopiaTaulesModul(const QString& parCarpeta, const QString& parEmpresa, const QString& parPlantilles, QStringList& parFets)
{
    TM61GLOB& glob = *M61GLOB;
    for (int n = glob.PrimerFitxerModul; n < kNombreFitxers && !glob.Fitxers[size_t(n)].Nom.isEmpty(); ++n) {
        m61::ProcessaMissatgesPendents();
        const M61DefFitx& entrada = glob.Fitxers[size_t(n)];
        const QString desti = parCarpeta + entrada.Nom + parEmpresa + QStringLiteral(".DBF");
        const QString plantilla = parPlantilles + NomPlantillaTaula(glob.CodiModulFitxers, entrada.Nom);
        // A copy that failed leaves whatever file was there alone: it is neither used nor removed.
        if (!CopiaFitxer(plantilla, true, desti, true) || !ExisteixFitxer(desti, true))
            return false;
        parFets << desti;
        if (ExisteixFitxer(MemoDe(plantilla), true)) {
            if (!CopiaFitxer(MemoDe(plantilla), true, MemoDe(desti), true))
                return false;
            parFets << MemoDe(desti);
        }
        parFets << DonaNomIndex(desti);
        if (!RegeneraIndexs(entrada.Nom + parEmpresa + QStringLiteral(".DBF"), true, entrada, parCarpeta, false))
            return false;
    }
    return true;
}

QString CodiPrimerUsuari()
{
    try {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        usuaris.SetIndexName(QString());
        usuaris.First();
        const QString codi = usuaris.Eof() ? QStringLiteral("X") : usuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed();
        usuaris.Close();
        return codi;
    } catch (const EM72Error&) {
        return QStringLiteral("X");
    }
}

void ObreNivells(TM61Taula& parTaula, const QString& parCarpeta, const QString& parEmpresa)
{
    AssignaTaula(parTaula, kTaulaNivellsUsuaris);
    parTaula.SetSubdir(parCarpeta);
    parTaula.SetTableName(M61GLOB->Fitxers[kTaulaNivellsUsuaris].Nom + parEmpresa + QStringLiteral(".DBF"));
    parTaula.Obre();
}

// The current user's level of the source company given to the new one; the first user gets
// none (the supervisor needs no row).
void CopiaNivellUsuari(const QString& parCarpeta, const QString& parEmpresa, const QString& parOrigen)
{
    TM61GLOB& glob = *M61GLOB;
    const QString usuari(glob.LletraUsuari);
    if (usuari.trimmed().isEmpty() || usuari == CodiPrimerUsuari())
        return;
    TM61Taula origen, desti;
    ObreNivells(origen, glob.CarpetaEmpresa, parOrigen);
    ObreNivells(desti, parCarpeta, parEmpresa);
    if (BuscaRegistre(origen, QStringLiteral("TAG1"), {QStringLiteral("A_CODIGO")}, {usuari})) {
        const QString nivell = origen.FieldByName(QStringLiteral("A_GRUPO")).AsString();
        desti.Append();
        desti.FieldByName(QStringLiteral("A_CODIGO")).SetAsString(usuari);
        desti.FieldByName(QStringLiteral("A_GRUPO")).SetAsString(nivell);
        desti.Post();
    }
    origen.Close();
    desti.Close();
}

void EsborraFets(const QStringList& parFets)
{
    for (const QString& fitxer : parFets)
        if (ExisteixFitxer(fitxer, true))
            EsborraFitxer(fitxer, true);
}

}  // namespace

QString NomPlantillaTaula(const QString& parPrefix, const QString& parEntrada)
{
    return parPrefix + parEntrada.mid(2, 3) + QStringLiteral("NN.DBF");
}

QString DonaCarpetaPlantilles(const QString& parCarpetaPrograma, const QString& parPrograma, const QString& parVersio, int parAny)
{
    if (parPrograma != u"TAXORA7")
        return parCarpetaPrograma;
    bool ok = false;
    const int anyVersio = 2000 + parVersio.left(2).toInt(&ok);
    int any = parAny;
    if (ok && any > anyVersio)
        any = anyVersio;
    if (any < 2009)
        any = 2009;
    return parCarpetaPrograma + QStringLiteral("NN") + QString::number(any) + QLatin1Char('\\');
}

bool CreaEmpresaACarpeta(const QString& parCarpeta, const QString& parEmpresa, int parAny, const QString& parEmpresaOrigen)
{
    TM61GLOB& glob = *M61GLOB;
    const QString plantilles = DonaCarpetaPlantilles(glob.CarpetaPrograma, glob.NomPrograma, glob.VersionsPrograma[0], parAny);
    QStringList fets;
    bool creada = false;
    try {
        creada = CopiaTaulesModul(parCarpeta, parEmpresa, plantilles, fets);
        if (creada && !parEmpresaOrigen.trimmed().isEmpty())
            CopiaNivellUsuari(parCarpeta, parEmpresa, parEmpresaOrigen);
    } catch (const EM72Error&) {
        creada = false;
    }
    if (!creada) {
        // A half-made year would open as a company with tables missing.
        EsborraFets(fets);
        MostraMissatgeIdiomaM61(432, m61Informacio, m61b::Ok, 0, 419);
        return false;
    }
    const QString empresa = glob.CodiEmpresa;
    const QString carpeta = glob.CarpetaEmpresa;
    glob.CodiEmpresa = parEmpresa;
    glob.CarpetaEmpresa = parCarpeta;
    ComprovaVersioDadesEmpresa();
    glob.CodiEmpresa = empresa;
    glob.CarpetaEmpresa = carpeta;
    return true;
}
