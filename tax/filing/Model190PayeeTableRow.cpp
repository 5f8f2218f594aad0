#include "Model190PayeeTableRow.h"

#include "M72.Defs.Funcions.h"

#include <array>

namespace {

// A column name of the return's table written as a UTF-16 literal, read in place.
QString Nom(const char16_t* parNom)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(parNom), qsizetype(std::char_traits<char16_t>::length(parNom)));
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
    explicit PosicionsLinia(const tTXFilaTelematic::Noms* parTaula)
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
    std::array<Camp, cCampsPerceptor> Camps;
    std::array<int, cImportsPagats> ImportsPagats{};
    int Clau, Subclau;
};

// A payee table's row read as the layout's payee row made from it would read: each field made
// from its columns when the record builder asks for it. The values are those the layout's
// memory table would give back (texts, whole numbers as qint64, amounts as Money, NULL for a
// birth year not set), read as a row of them reads.
class PerceptorDeTaula final : public PerceptorDeTaula190 {
public:
    PerceptorDeTaula(const tTXNomsFila* parTaula, const QString& parNIFDeclarant)
        : fPosicions(parTaula), fNIFDeclarant(parNIFDeclarant)
    {
    }
    bool TotZero(const tTXFilaTelematic& parFila) const override
    {
        for (const int origen : fPosicions.ImportsPagats)
            if (parFila.ImportA(origen).units() != 0)
                return false;
        return true;
    }
    void Posa(const tTXFilaTelematic& parFila) override { fFila = &parFila; }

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

    const PosicionsLinia fPosicions;
    QString fNIFDeclarant;
    const tTXFilaTelematic* fFila = nullptr;
};

}  // namespace

std::unique_ptr<PerceptorDeTaula190> PerceptorDeTaula190::Crea(const tTXNomsFila* parTaula,
                                                               const QString& parNIFDeclarant)
{
    return std::make_unique<PerceptorDeTaula>(parTaula, parNIFDeclarant);
}
