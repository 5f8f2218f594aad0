#include "PY111.Acumulacio.h"

#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <QHash>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The totals in PYVIR's order: work income, activities, image rights, prizes; in each class the
// count, the amount and the withholding, in cash and then in kind (image rights once for both).
enum tTotal111 {
    kTreballDiners = 0,
    kTreballEspecie = 3,
    kActivitatsDiners = 6,
    kActivitatsEspecie = 9,
    kImatge = 12,
    kPremisDiners = 15,
    kPremisEspecie = 18,
    kNombreTotals = 21
};
using tSumes111 = std::array<Money, kNombreTotals>;

const M61EstrucCamp kCampsComunsPYVIR[] = {
    {QStringLiteral("L_ORDRE"), 3, 3, 0},     {QStringLiteral("L_NIF"), 1, 9, 0},       {QStringLiteral("L_NUMERO"), 3, 3, 0},
    {QStringLiteral("L_TRADINUM"), 3, 4, 0},  {QStringLiteral("L_TRADISUM"), 3, 13, 2}, {QStringLiteral("L_TRADIRET"), 3, 12, 2},
    {QStringLiteral("L_TRAESNUM"), 3, 4, 0},  {QStringLiteral("L_TRAESSUM"), 3, 13, 2}, {QStringLiteral("L_TRAESRET"), 3, 12, 2},
    {QStringLiteral("L_PRODINUM"), 3, 4, 0},  {QStringLiteral("L_PRODISUM"), 3, 13, 2}, {QStringLiteral("L_PRODIRET"), 3, 12, 2},
    {QStringLiteral("L_PROESNUM"), 3, 4, 0},  {QStringLiteral("L_PROESSUM"), 3, 13, 2}, {QStringLiteral("L_PROESRET"), 3, 12, 2},
    {QStringLiteral("L_IMAGENUM"), 3, 4, 0},  {QStringLiteral("L_IMAGESUM"), 3, 13, 2}, {QStringLiteral("L_IMAGERET"), 3, 12, 2},
    {QStringLiteral("L_PREDINUM"), 3, 4, 0},  {QStringLiteral("L_PREDISUM"), 3, 13, 2}, {QStringLiteral("L_PREDIRET"), 3, 12, 2},
    {QStringLiteral("L_PREESNUM"), 3, 4, 0},  {QStringLiteral("L_PREESSUM"), 3, 13, 2}, {QStringLiteral("L_PREESRET"), 3, 12, 2},
};
// The fields before the totals: L_ORDRE, L_NIF, L_NUMERO.
constexpr int kPrimerTotal = 3;

QList<M61EstrucCamp> CampsPYVIR(const QString& parCampClau)
{
    QList<M61EstrucCamp> camps{{parCampClau, 1, 1, 0}};
    for (const M61EstrucCamp& camp : kCampsComunsPYVIR)
        camps.append(camp);
    return camps;
}

// Where one variant reads its workers' amounts: the accumulations (or salaries) table's fields and
// the name of PYVIR's first field. The names are made once, so that the loops over the records
// find their fields by the text's address (TM61Taula::DonaCampMotor).
struct tFontIRPF {
    explicit tFontIRPF(const QString& parPrefix, const QString& parCampClau)
        : Numero(parPrefix + QStringLiteral("NUMERO")), NumVar(parPrefix + QStringLiteral("NUMVAR")),
          MesIRPF(parPrefix + QStringLiteral("MES_IRPF")), Diners(parPrefix + QStringLiteral("BREN_PDI")),
          Retencio(parPrefix + QStringLiteral("RREN_PDI")), Especie(parPrefix + QStringLiteral("BREN_PES")),
          IngresCompte(parPrefix + QStringLiteral("RREN_PES")), CampClau(parCampClau)
    {
    }
    QString Numero, NumVar, MesIRPF, Diners, Retencio, Especie, IngresCompte;
    QString CampClau;
};

const tFontIRPF& FontTRX()
{
    static const tFontIRPF font(QStringLiteral("A_"), QStringLiteral("L_CLV110"));
    return font;
}

const tFontIRPF& FontSAL()
{
    static const tFontIRPF font(QStringLiteral("S_"), QStringLiteral("L_CLV111"));
    return font;
}

const QString kTNumEmp = QStringLiteral("T_NUMEMP");
const QString kTNif = QStringLiteral("T_NIF");
const QString kTNumero = QStringLiteral("T_NUMERO");
const QString kTNumVar = QStringLiteral("T_NUMVAR");
const QString kPNumEmp = QStringLiteral("P_NUMEMP");
const QString kPNif = QStringLiteral("P_NIF");
const QString kPClau = QStringLiteral("P_CLV_IRPF");
const QString kENif = QStringLiteral("E_NIF");
const QString kEClave110 = QStringLiteral("E_CLAVE110");
const QString kLOrdre = QStringLiteral("L_ORDRE");
const QString kLNif = QStringLiteral("L_NIF");
const QString kLNumero = QStringLiteral("L_NUMERO");

// The perceptor's monthly fields "P_BR_PDI"n, "P_RR_PDI"n, "P_BR_PES"n and "P_RR_PES"n, n = 1..12.
struct tCampsMes {
    QString Diners, Retencio, Especie, IngresCompte;
};
const std::array<tCampsMes, 12>& CampsMesosPerceptor()
{
    static const std::array<tCampsMes, 12> camps = [] {
        std::array<tCampsMes, 12> mesos;
        for (int mes = 1; mes <= 12; ++mes) {
            const QString n = QString::number(mes);
            mesos[size_t(mes - 1)] = {QStringLiteral("P_BR_PDI") + n, QStringLiteral("P_RR_PDI") + n,
                                      QStringLiteral("P_BR_PES") + n, QStringLiteral("P_RR_PES") + n};
        }
        return mesos;
    }();
    return camps;
}

// An income class of PYPER: the list suffix and where its cash and in-kind figures go.
struct tClassePerceptor {
    const char* Sufix;
    int Diners;
    int Especie;
};
constexpr tClassePerceptor kActivitats{"GHI", kActivitatsDiners, kActivitatsEspecie};
constexpr tClassePerceptor kPremis{"K", kPremisDiners, kPremisEspecie};
constexpr tClassePerceptor kImatges{"J", kImatge, kImatge};
constexpr tClassePerceptor kTreball{"Z", kTreballDiners, kTreballEspecie};

// The class of the perceptor key; none for "L", whose rows are not taken.
const tClassePerceptor* ClassePerceptor(const QString& parClau)
{
    // The first-character test looks at the key with a blank after it: an empty key fails it.
    const QChar primer = (parClau + u' ').at(0);
    if (primer == u'G' || primer == u'H' || primer == u'I')
        return &kActivitats;
    if (parClau == QLatin1String("K"))
        return &kPremis;
    if (parClau == QLatin1String("J"))
        return &kImatges;
    if (parClau == QLatin1String("L"))
        return nullptr;
    return &kTreball;
}

// One perceptor counted once per return in its list, and its amount and withholding added.
void AfegeixPerceptor(tSumes111& parTotals, int parPrimer, tPY111NIFsComptats& parLlista, const QString& parEntrada,
                      const Money& parImport, const Money& parRetencio)
{
    if (!parLlista.Conte(parEntrada)) {
        parTotals[size_t(parPrimer)] += Money(1);
        parLlista.Afegeix(parEntrada);
    }
    parTotals[size_t(parPrimer + 1)] += parImport;
    parTotals[size_t(parPrimer + 2)] += parRetencio;
}

void SumaIRPFTreballador(const tFontIRPF& parFont, TM61Taula& parPYTRA, TM61Taula& parAcumulats, int parPrimerMes,
                         int parDarrerMes, tPY111Imports& parImports)
{
    const qint64 numero = parPYTRA.FieldByName(kTNumero).AsInteger();
    const qint64 variacio = parPYTRA.FieldByName(kTNumVar).AsInteger();
    BuscaRegistreAproximat(parAcumulats, QStringLiteral("TAG1"), {parFont.Numero, parFont.NumVar},
                           {QString::number(numero), QString::number(variacio)});
    while (!parAcumulats.Eof() && parAcumulats.FieldByName(parFont.Numero).AsInteger() == numero
           && parAcumulats.FieldByName(parFont.NumVar).AsInteger() == variacio) {
        // The row belongs to the period by its IRPF month, not by the month of its key.
        const qint64 mes = parAcumulats.FieldByName(parFont.MesIRPF).AsInteger();
        if (parPrimerMes <= mes && mes <= parDarrerMes) {
            parImports.Diners += parAcumulats.FieldByName(parFont.Diners).AsMoney();
            parImports.Retencio += parAcumulats.FieldByName(parFont.Retencio).AsMoney();
            parImports.Especie += parAcumulats.FieldByName(parFont.Especie).AsMoney();
            parImports.IngresCompte += parAcumulats.FieldByName(parFont.IngresCompte).AsMoney();
        }
        parAcumulats.Next();
    }
}

// The period's amounts of every worker record (number and variation), added in one pass over the
// accumulations in file order instead of a seek of each worker's rows: the sums are exact, so
// their order does not matter. A worker with a row whose amounts do not read is summed again by
// its seek, which raises the error where it did.
class tIRPFTreballadors {
public:
    using tClau = std::pair<qint64, qint64>;

    tIRPFTreballadors(const tFontIRPF& parFont, TM61Taula& parAcumulats, int parPrimerMes, int parDarrerMes)
    {
        const QString index = parAcumulats.IndexName();
        parAcumulats.SetIndexName(QString());
        const auto torna = qScopeGuard([&] { parAcumulats.SetIndexName(index); });
        const TM61Camp numero = parAcumulats.FieldByName(parFont.Numero);
        const TM61Camp variacio = parAcumulats.FieldByName(parFont.NumVar);
        const TM61Camp mesIRPF = parAcumulats.FieldByName(parFont.MesIRPF);
        const TM61Camp diners = parAcumulats.FieldByName(parFont.Diners);
        const TM61Camp retencio = parAcumulats.FieldByName(parFont.Retencio);
        const TM61Camp especie = parAcumulats.FieldByName(parFont.Especie);
        const TM61Camp ingres = parAcumulats.FieldByName(parFont.IngresCompte);
        for (parAcumulats.First(); !parAcumulats.Eof(); parAcumulats.Next()) {
            const qint64 mes = mesIRPF.AsInteger();
            if (mes < parPrimerMes || mes > parDarrerMes)
                continue;
            const tClau clau{numero.AsInteger(), variacio.AsInteger()};
            if (fIllegibles.contains(clau))
                continue;
            try {
                const tPY111Imports fila{diners.AsMoney(), retencio.AsMoney(), especie.AsMoney(), ingres.AsMoney()};
                tPY111Imports& suma = fSumes[clau];
                suma.Diners += fila.Diners;
                suma.Retencio += fila.Retencio;
                suma.Especie += fila.Especie;
                suma.IngresCompte += fila.IngresCompte;
            } catch (const EM61TaulaError&) {
                fIllegibles.insert(clau);
                fSumes.remove(clau);
            }
        }
    }

    // The worker record's sums; false when they must be read by its seek.
    bool Suma(TM61Taula& parPYTRA, tPY111Imports& parImports) const
    {
        const tClau clau{parPYTRA.FieldByName(kTNumero).AsInteger(), parPYTRA.FieldByName(kTNumVar).AsInteger()};
        if (fIllegibles.contains(clau))
            return false;
        parImports = fSumes.value(clau);
        return true;
    }

private:
    QHash<tClau, tPY111Imports> fSumes;
    QSet<tClau> fIllegibles;
};

// The company's workers: one perceptor per NIF and return in each of cash and kind (a worker's
// several records, and the same NIF in several companies of the return, count once).
void AcumulaTreballadors(const tFontIRPF& parFont, TM61Taula& parPYTRA, TM61Taula& parAcumulats, int parEmpresa,
                         int parPrimerMes, int parDarrerMes, tSumes111& parTotals, tPY111Comptats& parComptats)
{
    const tIRPFTreballadors sumes(parFont, parAcumulats, parPrimerMes, parDarrerMes);
    BuscaRegistreAproximat(parPYTRA, parPYTRA.IndexName(), {kTNumEmp}, {QString::number(parEmpresa)});
    while (!parPYTRA.Eof() && parPYTRA.FieldByName(kTNumEmp).AsInteger() == parEmpresa) {
        tPY111Imports imports;
        if (!sumes.Suma(parPYTRA, imports))
            SumaIRPFTreballador(parFont, parPYTRA, parAcumulats, parPrimerMes, parDarrerMes, imports);
        const QString nif = parPYTRA.FieldByName(kTNif).AsString();
        if (!imports.Diners.isZero())
            AfegeixPerceptor(parTotals, kTreballDiners, parComptats.Treballadors, nif, imports.Diners, imports.Retencio);
        if (!imports.Especie.isZero())
            AfegeixPerceptor(parTotals, kTreballEspecie, parComptats.TreballadorsEspecie, nif, imports.Especie,
                             imports.IngresCompte);
        parPYTRA.Next();
    }
}

// The company's other perceptors, each NIF once per class and return in cash and in kind.
void AcumulaPerceptors(TM61Taula& parPYPER, int parEmpresa, int parPrimerMes, int parDarrerMes, tSumes111& parTotals,
                       tPY111Comptats& parComptats)
{
    for (parPYPER.First(); !parPYPER.Eof(); parPYPER.Next()) {
        if (parPYPER.FieldByName(kPNumEmp).AsInteger() != parEmpresa)
            continue;
        const tClassePerceptor* classe = ClassePerceptor(parPYPER.FieldByName(kPClau).AsString());
        if (!classe)
            continue;
        tPY111Imports imports;
        SumaIRPFPerceptor(parPYPER, parPrimerMes, parDarrerMes, imports);
        const QString entrada = parPYPER.FieldByName(kPNif).AsString() + QLatin1String(classe->Sufix);
        if (!imports.Diners.isZero())
            AfegeixPerceptor(parTotals, classe->Diners, parComptats.PerceptorsDiners, entrada, imports.Diners,
                             imports.Retencio);
        if (!imports.Especie.isZero())
            AfegeixPerceptor(parTotals, classe->Especie, parComptats.PerceptorsEspecie, entrada, imports.Especie,
                             imports.IngresCompte);
    }
}

// The totals into the PYVIR row of the kind, order and company NIF: added to a row there is, or
// a new row that keeps the company's number.
void EscriuTotals(const tFontIRPF& parFont, TM61Taula& parPYVIR, TM61Taula& parPYEMP, const QString& parTipus,
                  int parEmpresa, int parOrdre, const tSumes111& parTotals)
{
    const QList<QString>& camps = CampsTotalsPYVIR();
    const QString nif = parPYEMP.FieldByName(kENif).AsString();
    if (BuscaRegistre(parPYVIR, parPYVIR.IndexName(), {parFont.CampClau, kLOrdre, kLNif},
                      {parTipus, QString::number(parOrdre), nif})) {
        PosaEnEdicio(parPYVIR, 0);
        for (int i = 0; i < kNombreTotals; ++i) {
            TM61Camp camp = parPYVIR.FieldByName(camps[i]);
            camp.SetAsMoney(camp.AsMoney() + parTotals[size_t(i)]);
        }
    } else {
        parPYVIR.Append();
        parPYVIR.FieldByName(parFont.CampClau).SetAsString(parTipus);
        parPYVIR.FieldByName(kLOrdre).SetAsInteger(parOrdre);
        parPYVIR.FieldByName(kLNif).SetAsString(nif);
        parPYVIR.FieldByName(kLNumero).SetAsInteger(parEmpresa);
        for (int i = 0; i < kNombreTotals; ++i)
            parPYVIR.FieldByName(camps[i]).SetAsMoney(parTotals[size_t(i)]);
    }
    parPYVIR.Post();
}

void AcumulaRetencions111(const tFontIRPF& parFont, TM61Taula& parPYVIR, TM61Taula& parPYTRA, TM61Taula& parPYEMP,
                          TM61Taula& parPYPER, TM61Taula& parAcumulats, int parEmpresa, int parDarrerMes, int parOrdre,
                          tPY111Comptats& parComptats)
{
    const QString tipus = DonaClau110Empresa(parPYEMP);
    const int primerMes = tipus == QLatin1String("M") ? parDarrerMes : parDarrerMes - 2;
    tSumes111 totals{};
    AcumulaTreballadors(parFont, parPYTRA, parAcumulats, parEmpresa, primerMes, parDarrerMes, totals, parComptats);
    AcumulaPerceptors(parPYPER, parEmpresa, primerMes, parDarrerMes, totals, parComptats);
    if (std::any_of(totals.begin(), totals.end(), [](const Money& parTotal) { return !parTotal.isZero(); }))
        EscriuTotals(parFont, parPYVIR, parPYEMP, tipus, parEmpresa, parOrdre, totals);
}

}  // namespace

const QList<M61EstrucCamp>& CampsPYVIRTRX()
{
    static const QList<M61EstrucCamp> camps = CampsPYVIR(FontTRX().CampClau);
    return camps;
}

const QList<M61EstrucCamp>& CampsPYVIRSAL()
{
    static const QList<M61EstrucCamp> camps = CampsPYVIR(FontSAL().CampClau);
    return camps;
}

QString ClauPYVIRTRX()
{
    return FontTRX().CampClau + QStringLiteral("+STR(L_ORDRE,3)+L_NIF");
}

QString ClauPYVIRSAL()
{
    return FontSAL().CampClau + QStringLiteral("+STR(L_ORDRE,3)+L_NIF");
}

const QList<QString>& CampsTotalsPYVIR()
{
    static const QList<QString> camps = [] {
        QList<QString> noms;
        for (size_t i = kPrimerTotal; i < std::size(kCampsComunsPYVIR); ++i)
            noms.append(kCampsComunsPYVIR[i].Nom);
        return noms;
    }();
    return camps;
}

void SumaIRPFTreballadorTRX(TM61Taula& parPYTRA, TM61Taula& parPYTRX, int parPrimerMes, int parDarrerMes,
                            tPY111Imports& parImports)
{
    SumaIRPFTreballador(FontTRX(), parPYTRA, parPYTRX, parPrimerMes, parDarrerMes, parImports);
}

void SumaIRPFTreballadorSAL(TM61Taula& parPYTRA, TM61Taula& parPYSAL, int parPrimerMes, int parDarrerMes,
                            tPY111Imports& parImports)
{
    SumaIRPFTreballador(FontSAL(), parPYTRA, parPYSAL, parPrimerMes, parDarrerMes, parImports);
}

void SumaIRPFPerceptor(TM61Taula& parPYPER, int parPrimerMes, int parDarrerMes, tPY111Imports& parImports)
{
    const std::array<tCampsMes, 12>& mesos = CampsMesosPerceptor();
    // A quarter's first month before January (a kind other than "M" or "T" in January or
    // February) reaches no month the table has.
    for (int mes = std::max(parPrimerMes, 1); mes <= std::min(parDarrerMes, 12); ++mes) {
        const tCampsMes& camps = mesos[size_t(mes - 1)];
        parImports.Diners += parPYPER.FieldByName(camps.Diners).AsMoney();
        parImports.Retencio += parPYPER.FieldByName(camps.Retencio).AsMoney();
        parImports.Especie += parPYPER.FieldByName(camps.Especie).AsMoney();
        parImports.IngresCompte += parPYPER.FieldByName(camps.IngresCompte).AsMoney();
    }
}

QString DonaClau110Empresa(TM61Taula& parPYEMP)
{
    const QString clau = parPYEMP.FieldByName(kEClave110).AsString();
    return m61::TreuEspais(clau).isEmpty() ? QStringLiteral("T") : clau;
}

void AcumulaRetencions111DeTRX(TM61Taula& parPYVIR, TM61Taula& parPYTRA, TM61Taula& parPYEMP, TM61Taula& parPYPER,
                               TM61Taula& parPYTRX, int parEmpresa, int parDarrerMes, int parOrdre,
                               tPY111Comptats& parComptats)
{
    AcumulaRetencions111(FontTRX(), parPYVIR, parPYTRA, parPYEMP, parPYPER, parPYTRX, parEmpresa, parDarrerMes, parOrdre,
                         parComptats);
}

void AcumulaRetencions111DeSAL(TM61Taula& parPYVIR, TM61Taula& parPYTRA, TM61Taula& parPYEMP, TM61Taula& parPYPER,
                               TM61Taula& parPYSAL, int parEmpresa, int parDarrerMes, int parOrdre,
                               tPY111Comptats& parComptats)
{
    AcumulaRetencions111(FontSAL(), parPYVIR, parPYTRA, parPYEMP, parPYPER, parPYSAL, parEmpresa, parDarrerMes, parOrdre,
                         parComptats);
}
