#include "CompanyOpening.h"

#include "AccessLevels.h"
#include "BlobStreams.h"
#include "DataServer.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TableList.h"

#include <QDate>

TM61FinestresEmpresa M61FinestresEmpresa;

namespace {

int estatObertura = 0;
const QString kSenseEmpresa = QStringLiteral("  ");
// The process window of the conversion to the current index and memo format.
constexpr int kTextConversioFitxers = 4215;
constexpr int kTextMissatgeConversio = 109;

TM61GLOB& Glob()
{
    return *M61GLOB;
}

bool HiHaEmpresa()
{
    return !Glob().CodiEmpresa.trimmed().isEmpty();
}

bool EsModulPantallaPetita()
{
    return Glob().CodiModul == u"RH" || Glob().CodiModul == u"RJ";
}

void Avisa(int parText, int parTipus, int parTitol)
{
    MostraMissatgeIdiomaM61(parText, parTipus, m61b::Ok, 0, parTitol);
}

void MostraEtiquetes(const QMap<QString, QString>& parEtiquetes)
{
    if (M61FinestresEmpresa.MostraEtiquetes)
        M61FinestresEmpresa.MostraEtiquetes(parEtiquetes);
}

bool TeCamp(const TM61Taula& parTaula, const QString& parCamp)
{
    return parTaula.DonaCampMotor(parCamp) != nullptr;
}

QString CarpetaINom(const QString& parTaula, const QString& parExtensio)
{
    return Glob().CarpetaEmpresa + parTaula + Glob().CodiEmpresa + parExtensio;
}

// Data-version texts: the first digit re-coded so that "0x" and "1x" (year-based) sort after
// "2x" and older.
QString RecodificaVersio(const QString& parVersio)
{
    QString text = parVersio.trimmed();
    if (!text.isEmpty()) {
        const QChar primer = text.at(0);
        if (primer == '2')
            text[0] = '3';
        else if (primer == '0')
            text[0] = '4';
        else if (primer == '1')
            text[0] = '5';
    }
    return text;
}

bool ComprovaTaulesModul(bool parAvisa, bool& parIndexErroni)
{
    bool completa = true;
    bool provaIndexs = true;
    for (int slot = 21; slot < kNombreFitxers && !Glob().Fitxers[size_t(slot)].Nom.isEmpty(); ++slot) {
        const M61DefFitx& definicio = Glob().Fitxers[size_t(slot)];
        const QString taula = CarpetaINom(definicio.Nom, QString());
        if (!ExisteixFitxer(taula + QStringLiteral(".DBF"), true)) {
            completa = false;
            if (parAvisa)
                MostraMissatgeM61(Glob().Texte(36020) + taula, m61Informacio, m61b::Ok, 0, Glob().Texte(170));
            continue;
        }
        if (provaIndexs && !ComprovaIndexTaula(definicio, true)) {
            parIndexErroni = true;
            provaIndexs = false;
        }
    }
    return completa;
}

// The header table's file is free when it can be taken for exclusive use for a moment.
bool CapcaleraLliure()
{
    const QString dbf = CarpetaINom(Glob().Fitxers[17].Nom, QStringLiteral(".DBF"));
    if (DadesClientServidor) {
        const QString temporal = Glob().CarpetaEmpresa + Glob().CodiModulFitxers + QStringLiteral("_FOX_") + Glob().LletraUsuari +
                                 QStringLiteral(".TMP");
        EsborraFitxer(temporal, true);
        MouFitxer(dbf, temporal, true);
        MouFitxer(temporal, dbf, true);
        return ExisteixFitxer(dbf, true) && !ExisteixFitxer(temporal, true);
    }
    TM61Taula capcalera;
    capcalera.SetSubdir(Glob().CarpetaEmpresa);
    capcalera.SetTableName(Glob().Fitxers[17].Nom + Glob().CodiEmpresa + QStringLiteral(".DBF"));
    capcalera.Exclusive = true;
    capcalera.SenseReintents = true;
    try {
        capcalera.Obre();
    } catch (const EM72Error&) {
        return false;
    }
    capcalera.Close();
    return true;
}

// The mail-settings table and its memo under a name.
struct TFitxersINC {
    QString Dbf, Fpt;
    bool Existeixen() const { return ExisteixFitxer(Dbf, true); }
    void Esborra() const
    {
        EsborraFitxer(Dbf, true);
        EsborraFitxer(Fpt, true);
    }
    bool MouA(const TFitxersINC& parDesti) const
    {
        if (!MouFitxer(Dbf, parDesti.Dbf, true))
            return false;
        if (ExisteixFitxer(Fpt, true) && !MouFitxer(Fpt, parDesti.Fpt, true)) {
            MouFitxer(parDesti.Dbf, Dbf, true);
            return false;
        }
        return true;
    }
    bool CopiaA(const TFitxersINC& parDesti) const
    {
        return CopiaFitxer(Dbf, false, parDesti.Dbf, true) && CopiaFitxer(Fpt, false, parDesti.Fpt, true);
    }
};

TFitxersINC FitxersINCEmpresa()
{
    const QString base = Glob().CarpetaEmpresa + Glob().CodiModul + QStringLiteral("INC") + Glob().CodiEmpresa;
    return {base + QStringLiteral(".DBF"), base + QStringLiteral(".FPT")};
}

TFitxersINC FitxersINCAntics()
{
    const QString base = Glob().CarpetaEmpresa + Glob().CodiModul + QStringLiteral("INC__");
    return {base + QStringLiteral(".DBF"), base + QStringLiteral(".FPT")};
}

TFitxersINC FitxersINCPlantilla()
{
    const QString base = Glob().CarpetaPrograma + Glob().CodiModulFitxers + QStringLiteral("INCNN");
    return {base + QStringLiteral(".DBF"), base + QStringLiteral(".FPT")};
}

void AssignaINC(TM61Taula& parTaula, const TFitxersINC& parFitxers)
{
    parTaula.SetSubdir(Glob().CarpetaEmpresa);
    parTaula.SetTableName(parFitxers.Dbf.mid(Glob().CarpetaEmpresa.size()));
}

// The memo fields of the old table's record go into the new table's record.
void CopiaConfiguracioCorreu(const TFitxersINC& parAntics, const TFitxersINC& parNous)
{
    TM61Taula antiga, nova;
    AssignaINC(antiga, parAntics);
    AssignaINC(nova, parNous);
    antiga.Obre();
    antiga.First();
    nova.Obre();
    nova.First();
    nova.Edit();
    QStringList camps{QStringLiteral("I_CINFORME"), QStringLiteral("I_CPAGINA")};
    if (TeCamp(antiga, QStringLiteral("I_CPFAX")))
        camps << QStringLiteral("I_CPFAX") << QStringLiteral("I_CPCARTA");
    for (const QString& camp : std::as_const(camps))
        CopiaCampBlob(antiga.FieldByName(camp), nova.FieldByName(camp));
    nova.Post();
    nova.Close();
    antiga.Close();
}

// An old mail-settings table is kept under the "__" names until its contents are in the new
// one: on any failure it is put back, so the user's mail settings are never lost.
void ActualitzaEstructuraINC()
{
    const TFitxersINC empresa = FitxersINCEmpresa();
    const TFitxersINC antics = FitxersINCAntics();
    if (!empresa.MouA(antics))
        return;
    bool copiat = false;
    try {
        copiat = FitxersINCPlantilla().CopiaA(empresa);
        if (copiat)
            CopiaConfiguracioCorreu(antics, empresa);
    } catch (const EM72Error&) {
        copiat = false;
    }
    if (!copiat) {
        empresa.Esborra();
        antics.MouA(empresa);
        return;
    }
    antics.Esborra();
}

// An upgrade that was interrupted left the old table under the "__" names: it goes back in
// place of whatever the upgrade had copied, and the upgrade starts again.
void RecuperaINCInterromput()
{
    const TFitxersINC antics = FitxersINCAntics();
    if (!antics.Existeixen())
        return;
    const TFitxersINC empresa = FitxersINCEmpresa();
    empresa.Esborra();
    antics.MouA(empresa);
}

void PreparaTaulaACU()
{
    const QString modul = Glob().CodiModul;
    const QString acu = CarpetaINom(modul + QStringLiteral("ACU"), QStringLiteral(".DBF"));
    bool copiada = false;
    if (!ExisteixFitxer(acu, true))
        copiada = CopiaFitxer(Glob().CarpetaPrograma + Glob().CodiModulFitxers + QStringLiteral("ACUNN.DBF"), false, acu, true);
    if (copiada || !ComprovaIndexTaula(Glob().Fitxers[19], true)) {
        M61DefFitx definicio;
        definicio.Nom = modul + QStringLiteral("ACU");
        definicio.Claus = QStringLiteral("A_CODIGO");
        RegeneraIndexs(acu, true, definicio, Glob().CarpetaEmpresa, false);
    }
}

void PreparaTaulaINC()
{
    RecuperaINCInterromput();
    const TFitxersINC empresa = FitxersINCEmpresa();
    if (!empresa.Existeixen())
        FitxersINCPlantilla().CopiaA(empresa);
    bool actual = false;
    {
        TM61Taula inc;
        AssignaINC(inc, empresa);
        inc.Obre();
        actual = TeCamp(inc, QStringLiteral("I_CPFAX")) && TeCamp(inc, QStringLiteral("I_PPEMAIL"));
        inc.Close();
    }
    if (!actual)
        ActualitzaEstructuraINC();
}

// The user's record in the users table, positioned; false when the user is not there.
bool BuscaUsuari(TM61Taula& parUsuaris)
{
    ObreTaula(parUsuaris, 0);
    return BuscaRegistre(parUsuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(Glob().LletraUsuari)});
}

void EscriuEmpresaUsuari(TM61Taula& parUsuaris)
{
    if (!Glob().CodiComplement.trimmed().isEmpty() || !PosaEnEdicio(parUsuaris, 0))
        return;
    parUsuaris.FieldByName(QStringLiteral("U_EMPRESA")).SetAsString(Glob().CodiEmpresa);
    parUsuaris.FieldByName(QStringLiteral("U_SUBDAT")).SetAsString(RelativitzaRuta(Glob().CarpetaEmpresa, true));
    if (parUsuaris.FieldByName(QStringLiteral("U_CAM_FE")).AsString().trimmed() == u"S")
        parUsuaris.FieldByName(QStringLiteral("U_FECHA")).SetAsDate(Glob().DataTreball.date());
    parUsuaris.Post();
}

void DerivaValorsEmpresa()
{
    TM61GLOB& glob = Glob();
    TM61Taula& empresa = glob.TaulaEmpresa();
    glob.EmpresaNomesLectura = empresa.FieldByName(QStringLiteral("I_AGENDA")).AsString().trimmed().startsWith('.');
    glob.DecimalsMoneda = qint32(empresa.FieldByName(QStringLiteral("I_DEC_MON")).AsInteger());
    glob.Euros = glob.EurosInforme = glob.DecimalsMoneda != 0;

    auto enter = [&](const char* parCamp) {
        return TeCamp(empresa, QString::fromLatin1(parCamp)) ? qint64(empresa.FieldByName(QString::fromLatin1(parCamp)).AsInteger()) : -1;
    };
    auto text = [&](const char* parCamp) {
        return TeCamp(empresa, QString::fromLatin1(parCamp)) ? empresa.FieldByName(QString::fromLatin1(parCamp)).AsString().trimmed() : QString();
    };
    const qint64 anterior = enter("I_NUM_ANT");
    glob.CarpetaExerciciAnterior = anterior != -1 && !text("I_RUTA_ANT").isEmpty() ? AbsolutitzaRuta(text("I_RUTA_ANT")) : glob.CarpetaEmpresa;
    const bool teSeguent = enter("I_NUM_SIG") != -1 || enter("I_EMP_SIG") != -1;
    glob.CarpetaExerciciSeguent = teSeguent && !text("I_RUTA_SIG").isEmpty() ? AbsolutitzaRuta(text("I_RUTA_SIG")) : DonaCarpetaExerciciSeguent();

    glob.EurosExerciciAnterior = glob.Euros;
    if (anterior == -1)
        return;
    try {
        TM61Taula previ;
        previ.SetSubdir(glob.CarpetaExerciciAnterior);
        previ.SetTableName(glob.CodiModul + QStringLiteral("INI") + m61::NormalitzaCodiEmpresa(QString::number(anterior)) + QStringLiteral(".DBF"));
        previ.SetReadOnly(true);
        if (!ExisteixFitxer(previ.DonaNomComplet(), true))
            return;
        previ.Obre();
        glob.EurosExerciciAnterior = previ.FieldByName(QStringLiteral("I_DEC_MON")).AsInteger() != 0;
        previ.Close();
    } catch (const EM72Error&) {
        // The previous year's currency stays that of this year.
    }
}

// Mode 0: false when the company cannot be opened (CodiEmpresa then blank).
bool ObreEmpresa()
{
    TM61GLOB& glob = Glob();
    TM61Taula& empresa = glob.TaulaEmpresa();
    auto refusa = [&](int parText) {
        if (parText)
            Avisa(parText, m61Error, 170);
        glob.CodiEmpresa = kSenseEmpresa;
        ActualitzaDadesSessio();
        return false;
    };
    try {
        ObreTaula(empresa, 17);
    } catch (const EM72Error&) {
        return refusa(0);
    }
    // The header record taken for a moment: nobody else may hold it.
    if (!PosaEnEdicio(empresa, 0))
        return refusa(433);
    empresa.Cancel();
    ObreTaula(glob.TaulaEmpresaW(), 18);
    CarregaNivellUsuari(false);
    ActualitzaDadesSessio();
    if (M61FinestresEmpresa.InicialitzaTaulaModul)
        M61FinestresEmpresa.InicialitzaTaulaModul();
    if (glob.OnEmpresaOberta)
        glob.OnEmpresaOberta();
    DerivaValorsEmpresa();
    return true;
}

void TancaTaulesEmpresa()
{
    Glob().TaulaEmpresa().Close();
    Glob().TaulaEmpresaW().Close();
}

}  // namespace

void CanviaEmpresaActiva(const QString& parCodi)
{
    SeleccionaEmpresa(parCodi, true);
}

void SeleccionaEmpresa(const QString& parCodi, bool parAvisa)
{
    TM61GLOB& glob = Glob();
    glob.CodiEmpresa = parCodi;
    if (!glob.CodiComplement.trimmed().isEmpty())
        return;
    if (!ComprovaFormatFitxersEmpresa(true))
        return;
    try {
        PreparaTaulesEmpresa();
    } catch (const EM72Error&) {
        // The company opens with the tables as they are.
    }
    CarregaNivellUsuari(false);
    if (glob.NivellUsuari == u"Sin Acceso") {
        if (parAvisa)
            Avisa(11106, m61Error, 170);
        glob.CodiEmpresa = kSenseEmpresa;
        return;
    }
    MostraEtiquetes({{QStringLiteral("NumEmp"), QString()}, {QStringLiteral("NomEmp"), QString()}});
    bool indexErroni = false;
    if (!ComprovaTaulesModul(parAvisa, indexErroni)) {
        glob.CodiEmpresa = kSenseEmpresa;
        return;
    }
    if (indexErroni && M61FinestresEmpresa.ReindexaEmpresa && M61FinestresEmpresa.ReindexaEmpresa() == m61r::Cancel) {
        glob.CodiEmpresa = kSenseEmpresa;
        return;
    }
    ComprovaVersioDadesEmpresa();
}

bool ComprovaFormatFitxersEmpresa(bool parAvisa)
{
    TM61GLOB& glob = Glob();
    if (ExisteixFitxer(CarpetaINom(glob.Fitxers[17].Nom, QStringLiteral(".FPT")), true))
        return true;
    if (parAvisa && MostraMissatgeIdiomaM61(4216, m61Informacio, m61b::Ok | m61b::Cancel, 0, 4215) != m61r::Ok) {
        glob.CodiEmpresa = kSenseEmpresa;
        return false;
    }
    if (!CapcaleraLliure()) {
        if (parAvisa)
            Avisa(550, m61Error, 551);
        glob.CodiEmpresa = kSenseEmpresa;
        return false;
    }
    ExecutaSotaFinestraProces(kTextConversioFitxers, kTextMissatgeConversio, false, ConverteixTaulesEmpresa);
    return true;
}

void PreparaTaulesEmpresa()
{
    if (EsModulPantallaPetita())
        return;
    PreparaTaulaACU();
    PreparaTaulaINC();
}

void ComprovaVersioDadesEmpresa()
{
    TM61GLOB& glob = Glob();
    try {
        TM61Taula capcalera;
        ObreTaula(capcalera, glob.PrimerFitxerModul);
        const QString dades = capcalera.FieldByName(QStringLiteral("I_VERDAT")).AsString();
        const QString programa = glob.VersionsPrograma[2];
        if (EsVersioAnterior(programa, dades)) {
            Avisa(435, m61Error, 170);
            glob.CodiEmpresa = kSenseEmpresa;
        } else if (EsVersioAnterior(dades, programa)) {
            if (programa.trimmed().startsWith('2'))
                MostraMissatgeM61(QStringLiteral("Falta implementar a partir 2020"), m61Error, m61b::Ok, 0, glob.Texte(170));
            capcalera.Edit();
            capcalera.FieldByName(QStringLiteral("I_VERDAT")).SetAsString(RecodificaVersio(programa));
            capcalera.Post();
        }
        capcalera.Close();
    } catch (const EM72Error&) {
        glob.CodiEmpresa = kSenseEmpresa;
    }
}

QString DonaVersioDadesEmpresa()
{
    try {
        TM61Taula capcalera;
        ObreTaula(capcalera, 17);
        if (!TeCamp(capcalera, QStringLiteral("I_VERDAT")))
            return QString();
        return capcalera.FieldByName(QStringLiteral("I_VERDAT")).AsString();
    } catch (const EM72Error&) {
        return QString();
    }
}

bool EsVersioAnterior(const QString& parA, const QString& parB)
{
    const QString a = RecodificaVersio(parA).left(11);
    const QString b = RecodificaVersio(parB).left(11);
    if (a == b)
        return false;
    const QString majA = a.toUpper();
    const QString majB = b.toUpper();
    if (majA != majB)
        return majA < majB;
    // Only the case differs: the one written in capitals is the newer.
    return b == majB;
}

bool VersionsIguals(const QString& parA, const QString& parB)
{
    return RecodificaVersio(parA) == RecodificaVersio(parB);
}

int DonaEstatObertura()
{
    return estatObertura;
}

bool ObreTancaEmpresa(int parMode, bool)
{
    // The windows ignore the events of their tables' reopening while it runs, also when it fails.
    struct TObertura {
        TObertura() { estatObertura = 1; }
        ~TObertura() { estatObertura = 0; }
    } obertura;
    bool resultat = true;
    if (HiHaEmpresa()) {
        if (parMode == 0)
            resultat = ObreEmpresa();
        else if (parMode == 1 || parMode == 2) {
            CarregaNivellUsuari(true);
            TancaTaulesEmpresa();
        }
        if (resultat && M61FinestresEmpresa.ObreTancaFinestres)
            resultat = M61FinestresEmpresa.ObreTancaFinestres(parMode);
    }
    if (parMode == 1 || parMode == 2) {
        if (M61FinestresEmpresa.AlliberaTreballImpressio)
            M61FinestresEmpresa.AlliberaTreballImpressio();
        TancaTaulesFitxers();
    } else if (parMode == 0 && M61FinestresEmpresa.MissatgeFinestraPrincipal) {
        M61FinestresEmpresa.MissatgeFinestraPrincipal(1252);
    }
    if (parMode == 2) {
        if (M61FinestresEmpresa.BuidaFinestraPrincipal)
            M61FinestresEmpresa.BuidaFinestraPrincipal();
        if (Glob().OnEmpresaTancada)
            Glob().OnEmpresaTancada();
    }
    return resultat;
}

void CarregaNivellUsuari(bool parSenseEmpresa)
{
    TM61GLOB& glob = Glob();
    QString nivell = glob.UsuariSupervisor ? QStringLiteral("Supervisor") : QStringLiteral("Predeterminado");
    if (!parSenseEmpresa && HiHaEmpresa()) {
        TM61Taula nivells;
        ObreTaula(nivells, 19);
        if (BuscaRegistre(nivells, QStringLiteral("TAG1"), {QStringLiteral("A_CODIGO")}, {QString(glob.LletraUsuari)}))
            nivell = nivells.FieldByName(QStringLiteral("A_GRUPO")).AsString().trimmed();
        nivells.Close();
    }
    CarregaAccessosNivell(nivell);
    glob.NivellUsuari = nivell;
}

void ActualitzaDadesSessio()
{
    TM61GLOB& glob = Glob();
    TM61Taula& empresa = glob.TaulaEmpresa();
    QString codi, nom;
    if (HiHaEmpresa() && empresa.Active()) {
        codi = glob.CodiEmpresa;
        empresa.Refresh();
        nom = empresa.FieldByName(QStringLiteral("I_EMPRESA")).AsString().trimmed();
    }
    if (empresa.Active() && PosaEnEdicio(empresa, 0)) {
        empresa.FieldByName(QStringLiteral("I_FECHA")).SetAsDate(QDate::currentDate());
        empresa.Post();
    }
    QString lletra, usuari;
    try {
        TM61Taula usuaris;
        if (BuscaUsuari(usuaris)) {
            EscriuEmpresaUsuari(usuaris);
            lletra = usuaris.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed();
            usuari = usuaris.FieldByName(QStringLiteral("U_NOMBRE")).AsString().trimmed();
        }
        usuaris.Close();
    } catch (const EM72Error&) {
        // Without a users table the session has no user name.
    }
    glob.NomUsuari = usuari;
    const QString data = m61::DataATexteDDMMAAAA(m61::DataADies(glob.DataTreball.date()));
    MostraEtiquetes({{QStringLiteral("NumEmp"), codi},
                     {QStringLiteral("NomEmp"), nom},
                     {QStringLiteral("Data"), data.left(6) + data.right(2)},
                     {QStringLiteral("LlUsu"), lletra},
                     {QStringLiteral("NomUsu"), usuari}});
    if (M61FinestresEmpresa.ActualitzaFinestraPrincipal)
        M61FinestresEmpresa.ActualitzaFinestraPrincipal();
}

void GravaEmpresaUsuari()
{
    TM61Taula usuaris;
    if (BuscaUsuari(usuaris))
        EscriuEmpresaUsuari(usuaris);
    usuaris.Close();
}

bool ObreTaulesExclusiu(const QList<TM61Taula*>& parTaules)
{
    return ObreTaulesExclusiuAmbAvis(parTaules, true);
}

namespace {

void FesCompartida(TM61Taula& parTaula)
{
    parTaula.Close();
    parTaula.Exclusive = false;
}

}  // namespace

bool ObreTaulesExclusiuAmbAvis(const QList<TM61Taula*>& parTaules, bool parAvisa)
{
    TM61GLOB& glob = Glob();
    ObreTancaEmpresa(1);
    TM61Taula& empresa = glob.TaulaEmpresa();
    empresa.Close();
    empresa.SetSubdir(glob.CarpetaEmpresa);
    empresa.SetTableName(glob.Fitxers[17].Nom + glob.CodiEmpresa + QStringLiteral(".DBF"));
    empresa.Exclusive = true;
    try {
        empresa.Obre();
    } catch (const EM72Error&) {
        FesCompartida(empresa);
        ObreTancaEmpresa(0);
        if (parAvisa)
            Avisa(550, m61Personalitzat, 170);
        return false;
    }
    if (M61FinestresEmpresa.AlliberaTreballImpressio)
        M61FinestresEmpresa.AlliberaTreballImpressio();
    for (qsizetype i = 0; i < parTaules.size(); ++i) {
        TM61Taula& taula = *parTaules[i];
        try {
            taula.Close();
            taula.Exclusive = true;
            AssignaTaula(taula, 1000);
            taula.Obre();
        } catch (const EM72Error&) {
            for (qsizetype j = 0; j <= i; ++j)
                FesCompartida(*parTaules[j]);
            // The header table is shared again too, so that the company reopens as it was.
            FesCompartida(empresa);
            if (parAvisa)
                MostraMissatgeM61(glob.Texte(550) + QStringLiteral(" (") + taula.Name + ')', m61Personalitzat, m61b::Ok, 0,
                                  glob.Texte(170));
            ObreTancaEmpresa(0);
            return false;
        }
    }
    return true;
}

bool AlliberaTaulesExclusiu(const QList<TM61Taula*>& parTaules)
{
    ObreTancaEmpresa(1);
    FesCompartida(Glob().TaulaEmpresa());
    for (TM61Taula* taula : parTaules)
        FesCompartida(*taula);
    return ObreTancaEmpresa(0);
}
