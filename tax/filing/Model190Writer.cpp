#include "Model190Writer.h"

#include "FilingRecordHelpers.h"
#include "InformativeReturnHead.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Errors.h"
#include "PY.Calcul190.h"
#include "SelfAssessmentFrame.h"

#include <array>
#include <memory>

namespace {

// A field name of the layout or of the return's table written as a UTF-16 literal, read in place.
QString Nom(const char16_t* parNom)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(parNom), qsizetype(std::char_traits<char16_t>::length(parNom)));
}

QString Alternativa(const tTXFilaTelematic& f, const char* parFiscal, const char* parGeneral)
{
    const QString fiscal = f.Text(QLatin1String(parFiscal));
    return fiscal.trimmed().isEmpty() ? f.Text(QLatin1String(parGeneral)) : fiscal;
}

tPYTipusCampsFitxerEmpresa Declarant(const tTXFilaTelematic& f)
{
    tPYTipusCampsFitxerEmpresa e;
    // The legal name, as every other model files it; the trade name when there is none.
    e.E_NOMBRE = Alternativa(f, "E_NOM_FIS", "E_NOMBRE");
    e.E_NIF = f.Text(QStringLiteral("E_NIF"));
    e.E_TELEFONO = f.Text(QStringLiteral("E_TELEFONO"));
    e.E_REPNOMBR = f.Text(QStringLiteral("E_REPNOMBR"));
    e.E_REPCARGO = f.Text(QStringLiteral("E_CAR_REP"));
    e.E_DOMICILI = Alternativa(f, "E_DOM_FIS", "E_DOMICIL");
    e.E_LOCALIDA = Alternativa(f, "E_LOC_FIS", "E_LOCALID");
    e.E_E_MAIL = f.Text(QStringLiteral("E_E_MAIL"));
    e.E_CL_ADM = f.Text(QStringLiteral("E_ADM_FIS"));
    return e;
}

// A row of the payroll layout as its memory table would give it back: the values of its
// fields in their positions, whole numbers as qint64, NULL for a field not set.
class FilaLayout {
public:
    explicit FilaLayout(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms)
        : fFila(parNoms, QVariantList(parNoms->size()))
    {
    }
    void Posa(const QString& parCamp, const QVariant& parValor)
    {
        const int i = fFila.IndexNoms()->Posicio(parCamp);
        if (i < 0)
            throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parCamp));
        fFila.PosaA(i, parValor);
    }
    void Posa(const QString& parCamp, int parValor) { Posa(parCamp, QVariant(qint64(parValor))); }
    void Posa(const QString& parCamp, qint64 parValor) { Posa(parCamp, QVariant(parValor)); }
    void Posa(const QString& parCamp, const QString& parValor) { Posa(parCamp, QVariant(parValor)); }
    const tTXFilaTelematic& Fila() const { return fFila; }

private:
    tTXFilaTelematic fFila;
};

tTXFilaTelematic Capcalera(const std::shared_ptr<tTXFilaTelematic::Noms>& parNoms, const tTXFilaTelematic& f)
{
    FilaLayout t(parNoms);
    t.Posa(QStringLiteral("L_NIFEMP"), f.Text(QStringLiteral("E_NIF")));
    t.Posa(QStringLiteral("L_NUMEMP"), f.Enter(QStringLiteral("E_NUMERO")));
    if (f.Enter(QStringLiteral("D_NUM_DEC")) >= 1) {
        t.Posa(QStringLiteral("L_COM_SUS"), f.Text(QStringLiteral("D_COM_SUS")));
        // Whole: the writer refuses an identifier longer than its 13 positions.
        t.Posa(QStringLiteral("L_DECSUST"), f.Text(QStringLiteral("D_REF_COMP")).trimmed());
    }
    t.Posa(QStringLiteral("L_NUMPERC"), f.Enter(QStringLiteral("D_001")));
    t.Posa(QStringLiteral("L_SUMAPERC"), f.Import(QStringLiteral("D_002")).toVariant());
    t.Posa(QStringLiteral("L_RET_PERC"), f.Import(QStringLiteral("D_003")).toVariant());
    t.Posa(QStringLiteral("L_NUMENTI"), 0);
    t.Posa(QStringLiteral("L_NUMPERT"), 0);
    return t.Fila();
}

// How a field of the layout's payee row is made from the payee table's row.
enum class Forma : quint8 {
    Text,        // the column's text as it stands
    Import,      // the column's amount as it stands
    Enter,       // the column's whole number
    Suma,        // the whole numbers of two columns added
    Naixement,   // the column's whole number; none when it is NULL
    Zeros2,      // the column's text zero-filled on the left to two positions
    Senyal,      // "1" for a yes in the column, else "0"
    EsPerceptor, // blank for a payee whose key carries personal data, else "S"
    Declarant    // the declarant's NIF, the same for every payee
};

struct Copia {
    CampPerceptor Desti;
    Forma Com;
    const char16_t* Origen;
    const char16_t* Segon = nullptr;  // the second column of a sum
};
constexpr Copia cCopies[] = {
    {L_NIFEMP, Forma::Declarant, nullptr},     {L_NIFTRA, Forma::Text, u"R_NIF_DEC"},
    {L_NIFREP, Forma::Text, u"R_NIF_REP"},     {L_DESCTRA, Forma::Text, u"R_NOMBRE"},
    {L_CLVPERC, Forma::Text, u"R_CLAVE"},      {L_MINUSV, Forma::Text, u"R_MINUSV"},
    {L_SITUFAM, Forma::Text, u"R_SIT_FAM"},    {L_NIFCON, Forma::Text, u"R_NIF_CONY"},
    {L_CODPOS, Forma::Zeros2, u"R_PROVIN"},    {L_SUBCLAVE, Forma::Zeros2, u"R_SUBCLAVE"},
    {L_ESPERCEP, Forma::EsPerceptor, nullptr}, {L_F_NACI, Forma::Naixement, u"R_ANO_NAC"},
    {L_MOV_GEO, Forma::Senyal, u"R_MOVILI"},   {L_PRESVIV, Forma::Senyal, u"R_PRESVIV"},
    {L_TOTHIJOS, Forma::Suma, u"R_HRES", u"R_HM3A"}, {L_TOTHIENT, Forma::Suma, u"R_HRESENT", u"R_HM3AENT"},
    // The amounts paid and withheld (a row with all of them at zero is not filed), then the others.
    {L_IMP_DIN, Forma::Import, u"R_PER_DIN"},  {L_RET_DIN, Forma::Import, u"R_RET_PRAC"},
    {L_IMP_ESP, Forma::Import, u"R_PER_ESP"},  {L_RET_ESPI, Forma::Import, u"R_ING_CTA1"},
    {L_RET_ESPR, Forma::Import, u"R_ING_CTA2"}, {L_PREST_IL, Forma::Import, u"R_PREST_IL"},
    {L_RPICE_IL, Forma::Import, u"R_RPICE_IL"}, {L_PESP_IL, Forma::Import, u"R_PESP_IL"},
    {L_I_CTE_IL, Forma::Import, u"R_I_CTE_IL"}, {L_I_CTR_IL, Forma::Import, u"R_I_CTR_IL"},
    {L_REDUCCI, Forma::Import, u"R_REDUCC"},   {L_RETSS, Forma::Import, u"R_GAS_DED"},
    {L_PENCOMP, Forma::Import, u"R_PEN_COM"},  {L_ANUHIJO, Forma::Import, u"R_ANU_ALI"},
    {L_ANODEVEN, Forma::Enter, u"R_EJER_DEV"}, {L_RELACION, Forma::Enter, u"R_REL_LAB"},
    {L_HM3, Forma::Enter, u"R_HM3A"},          {L_HM3ENT, Forma::Enter, u"R_HM3AENT"},
    {L_COMPHIJ1, Forma::Enter, u"R_COMPHIJ1"}, {L_COMPHIJ2, Forma::Enter, u"R_COMPHIJ2"},
    {L_COMPHIJ3, Forma::Enter, u"R_COMPHIJ3"}, {L_HMI3365, Forma::Enter, u"R_H3365"},
    {L_HM33ENT, Forma::Enter, u"R_H3365ENT"},  {L_HMOVRED, Forma::Enter, u"R_HMOVR"},
    {L_HMVRDENT, Forma::Enter, u"R_HMOVRENT"}, {L_HMIM65, Forma::Enter, u"R_H65M"},
    {L_HMI65ENT, Forma::Enter, u"R_H65MENT"},  {L_AM75, Forma::Enter, u"R_AM75A"},
    {L_AM75ENT, Forma::Enter, u"R_AM75AENT"},  {L_A75M, Forma::Enter, u"R_A75MA"},
    {L_A75MENT, Forma::Enter, u"R_A75MAENT"},  {L_AMI3365, Forma::Enter, u"R_A3365"},
    {L_A3365ENT, Forma::Enter, u"R_A3365ENT"}, {L_AMOVRED, Forma::Enter, u"R_AMOVR"},
    {L_AMVRDENT, Forma::Enter, u"R_AMOVRENT"}, {L_AMIM65, Forma::Enter, u"R_A65M"},
    {L_AM65ENT, Forma::Enter, u"R_A65MENT"}};
// Every field of the payee row made once.
constexpr bool CadaCampUnCop()
{
    std::array<int, cCampsPerceptor> cops{};
    for (const Copia& c : cCopies)
        ++cops[std::size_t(c.Desti)];
    for (const int n : cops)
        if (n != 1)
            return false;
    return true;
}
static_assert(std::size(cCopies) == cCampsPerceptor && CadaCampUnCop());
// The first ten amounts of the list are those paid and withheld.
constexpr std::size_t cPrimerImportPagat = 16;
constexpr std::size_t cImportsPagats = 10;

// The columns of the payee table each field is made from, looked up once for the rows that
// share the table's index of names (-1: the table has no such column).
struct PosicionsLinia {
    struct Camp {
        Forma Com = Forma::Text;
        int Origen = -1;
        int Segon = -1;
    };
    explicit PosicionsLinia(const tTXFilaTelematic::Noms* parTaula) : Taula(parTaula)
    {
        const auto origen = [&](const char16_t* parCamp) {
            return parTaula && parCamp ? parTaula->Posicio(Nom(parCamp)) : -1;
        };
        for (const Copia& c : cCopies)
            Camps[std::size_t(c.Desti)] = {c.Com, origen(c.Origen), origen(c.Segon)};
        Clau = origen(u"R_CLAVE");
        Subclau = origen(u"R_SUBCLAVE");
        for (std::size_t i = 0; i < cImportsPagats; ++i)
            ImportsPagats[i] = Camps[std::size_t(cCopies[cPrimerImportPagat + i].Desti)].Origen;
    }
    const tTXFilaTelematic::Noms* Taula;
    std::array<Camp, cCampsPerceptor> Camps;
    std::array<int, cImportsPagats> ImportsPagats{};
    int Clau, Subclau;
};

bool TotZero(const PosicionsLinia& p, const tTXFilaTelematic& f)
{
    for (const int origen : p.ImportsPagats)
        if (f.ImportA(origen).units() != 0)
            return false;
    return true;
}

// A payee table's row read as the layout's payee row made from it would read: each field made
// from its columns when the record builder asks for it. The values are those the layout's
// memory table would give back (texts, whole numbers as qint64, amounts as Money, NULL for a
// birth year not set), read as a row of them reads.
class PerceptorDeTaula final : public Model190PayeeRow {
public:
    PerceptorDeTaula(const PosicionsLinia& parPosicions, const QString& parNIFDeclarant)
        : fPosicions(parPosicions), fNIFDeclarant(parNIFDeclarant)
    {
    }
    void Posa(const tTXFilaTelematic& parFila) { fFila = &parFila; }

    bool TeValor(CampPerceptor parCamp) const override
    {
        const PosicionsLinia::Camp& c = Camp(parCamp);
        return c.Com != Forma::Naixement || ValorTaula(c.Origen);
    }
    QString Text(CampPerceptor parCamp) const override
    {
        const PosicionsLinia::Camp& c = Camp(parCamp);
        switch (c.Com) {
        case Forma::Text:
            return fFila->TextA(c.Origen);
        case Forma::Zeros2:
            return OmpleEsquerra(fFila->TextA(c.Origen), 2, QStringLiteral("0"));
        case Forma::Senyal:
            return EsValorS(fFila->TextA(c.Origen)) ? QStringLiteral("1") : QStringLiteral("0");
        case Forma::EsPerceptor:
            return Personals() ? QString() : QStringLiteral("S");
        case Forma::Declarant:
            return fNIFDeclarant;
        case Forma::Import:
            return fFila->ImportA(c.Origen).toString();
        case Forma::Naixement:
            if (!ValorTaula(c.Origen))
                return QString();
            break;
        case Forma::Enter:
        case Forma::Suma:
            break;
        }
        return QString::number(EnterDe(c));
    }
    qint64 Enter(CampPerceptor parCamp) const override
    {
        const PosicionsLinia::Camp& c = Camp(parCamp);
        switch (c.Com) {
        case Forma::Enter:
        case Forma::Suma:
        case Forma::Naixement:
            return EnterDe(c);
        case Forma::Import:
            return fFila->ImportA(c.Origen).units() / Money::UnitsPerWhole;
        default:
            return QVariant(Text(parCamp)).toLongLong();
        }
    }
    Money Import(CampPerceptor parCamp) const override
    {
        const PosicionsLinia::Camp& c = Camp(parCamp);
        switch (c.Com) {
        case Forma::Import:
            return fFila->ImportA(c.Origen);
        case Forma::Enter:
        case Forma::Suma:
            return Money::fromVariant(QVariant(EnterDe(c)));
        case Forma::Naixement:
            return ValorTaula(c.Origen) ? Money::fromVariant(QVariant(EnterDe(c))) : Money::fromVariant(QVariant());
        default:
            return Money::fromVariant(QVariant(Text(parCamp)));
        }
    }

private:
    const PosicionsLinia::Camp& Camp(CampPerceptor parCamp) const { return fPosicions.Camps[std::size_t(parCamp)]; }
    bool ValorTaula(int parOrigen) const
    {
        const QVariant* valor = fFila->ValorA(parOrigen);
        return valor && valor->isValid() && !valor->isNull();
    }
    qint64 EnterDe(const PosicionsLinia::Camp& c) const
    {
        if (c.Com == Forma::Naixement && !ValorTaula(c.Origen))
            return 0;
        return fFila->EnterA(c.Origen) + (c.Com == Forma::Suma ? fFila->EnterA(c.Segon) : 0);
    }
    // Keys A and C, and B of subkeys 1 and 3, carry the payee's personal data.
    bool Personals() const
    {
        const QString clau = fFila->TextA(fPosicions.Clau).trimmed().toUpper();
        const qint64 subclau = fFila->EnterA(fPosicions.Subclau);
        return clau.startsWith(u'A') || clau.startsWith(u'C')
               || (clau == QLatin1String("B") && (subclau == 1 || subclau == 3));
    }

    const PosicionsLinia& fPosicions;
    QString fNIFDeclarant;
    const tTXFilaTelematic* fFila = nullptr;
};

}  // namespace

QByteArray tTXT190::ConstrueixDeclaracio(const tTXFilaTelematic& parFila, const QString& parPeriode, bool) const
{
    // Held whole in the layout: a declarant NIF the record cannot carry is refused there. The
    // name is checked against the code page under the field it comes from.
    const tPYTipusCampsFitxerEmpresa declarant = Declarant(parFila);
    tTXRegistreTelematic comprovacio(EmpresaTelematic(parFila));
    comprovacio.Registre(QStringLiteral("del registro de tipo 1 (declarante)"));
    for (const char* camp : {"E_NOM_FIS", "E_NOMBRE"})
        comprovacio.ComprovaCodePage(QLatin1String(camp), parFila.Text(QLatin1String(camp)));
    // The rows go to the payroll layout's writer as its tables would give them back; nothing
    // else reads those tables here. Each payee row becomes its layout row, and its record, as
    // it is read; the layout row is made again in the same place for the next one.
    Model190RecordBuilder registres(declarant);
    registres.Declarant(Capcalera(tPYCalcul190::NomsCapcaleres(), parFila));
    // Each payee row becomes its record as it is read, through the fields the layout's row
    // would hold; nothing else reads the layout's tables here.
    const QString nifDeclarant = parFila.Text(QStringLiteral("E_NIF"));
    std::unique_ptr<PosicionsLinia> posicions;
    std::unique_ptr<PerceptorDeTaula> perceptor;
    bool mesPerceptors = true;
    RecorreLiniesInformativa(QStringLiteral("TX190A"), parFila, parPeriode, QStringLiteral("R_NIF_DEC,R_CLAVE,R_SUBCLAVE,R_EJER_DEV"),
                             [&](const tTXFilaTelematic& linia) {
                                 if (!mesPerceptors)
                                     return;
                                 if (!posicions || posicions->Taula != linia.IndexNoms()) {
                                     posicions = std::make_unique<PosicionsLinia>(linia.IndexNoms());
                                     perceptor = std::make_unique<PerceptorDeTaula>(*posicions, nifDeclarant);
                                 }
                                 if (TotZero(*posicions, linia))
                                     return;
                                 perceptor->Posa(linia);
                                 mesPerceptors = registres.Perceptor(*perceptor);
                             });
    return registres.Bytes();
}
