#include "PY190.Importacio.h"

#include "ConverterHooks.h"
#include "PY111.Importacio.h"
#include "PY190.Linies.h"
#include "PY190.Salaris.h"
#include "PYVAR.Claus.h"
#include "PYVAR.h"

#include "DbRowView.h"
#include "DbTransactionScope.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Money.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRTRAR.Regles.h"
#include "TemporaryTables.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

constexpr int kTextExerciciInexistent190 = 19300;
constexpr int kTextExerciciDiferent190 = 19301;
constexpr int kTextSenseNIF190 = 19302;
constexpr int kTitolAvis190 = 170;
constexpr int kPrimerExerciciSalaris190 = 2018;

void AvisaImportacio190(const QString& parText)
{
    MostraMissatgeM61(parText, m61Error, m61b::Ok, 0, M61GLOB->Texte(kTitolAvis190));
}

void AvisaTextImportacio190(int parText, const QString& parValor = QString())
{
    AvisaImportacio190(OmpleTexteTraspas(M61GLOB->Texte(parText), {parValor}));
}

// An open annual return of the tax program.
struct tDeclaracio190 {
    int Empresa = 0;
    int NumDec = 0;
    bool Presentada = false;
    QVariant D001, D002, D003;
};

QList<tDeclaracio190> Declaracions190(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltre)
{
    std::unique_ptr<DbQuery> consulta;
    if (!parFiltre.isEmpty())
        consulta = parConnexio.Open(QStringLiteral("SELECT * FROM TX190 WHERE (D_EMPRESA=:empresa) AND (D_PERIODO=:periodo) "
                                                   "and (D_NUM_DEC=:numdec) AND (D_FECHA IS NULL)"),
                                    DbParams({{"empresa", m61::TexteAEnter(parFiltre)},
                                              {"periodo", "AN"},
                                              {"numdec", parComplementaria ? 1 : 0}}));
    else
        consulta = parConnexio.Open(
            QStringLiteral("SELECT * FROM TX190 WHERE (D_PERIODO=:periodo) AND (D_NUM_DEC=0) ORDER BY D_EMPRESA"),
            DbParams({{"periodo", "AN"}}));
    QList<tDeclaracio190> declaracions;
    while (consulta->Next()) {
        tDeclaracio190 d;
        d.Empresa = consulta->Value(QStringLiteral("D_EMPRESA")).toInt();
        d.NumDec = consulta->Value(QStringLiteral("D_NUM_DEC")).toInt();
        d.Presentada = !consulta->Value(QStringLiteral("D_FECHA")).isNull();
        d.D001 = consulta->Value(QStringLiteral("D_001"));
        d.D002 = consulta->Value(QStringLiteral("D_002"));
        d.D003 = consulta->Value(QStringLiteral("D_003"));
        declaracions << d;
    }
    return declaracions;
}

// The old data set's tables for the whole run; the previous year's are opened by the computation.
struct tTaulesImportacio190 {
    explicit tTaulesImportacio190(bool parSalaris) : Salaris(parSalaris) {}
    bool Salaris;
    TM61Taula PYINI, PYEMP, PYTRA, Mensuals, PYLCS, PYPER, PYIRP, PYCON, PYINT;
    TM61Taula PYINIAnterior, PYTRAAnterior, PYINTAnterior;
    tRegistresTreballador190 RegistresPYTRA;
};

void ObreTaules190(tTaulesImportacio190& t)
{
    ObreTaulesINIEmpreses(t.PYINI, t.PYEMP);
    ObreTaula(t.PYTRA, kSlotPYTRA);
    if (t.Salaris) {
        ObreTaula(t.Mensuals, kSlotPYSAL);
        ObreTaula(t.PYLCS, kSlotPYLCS);
    } else {
        ObreTaula(t.Mensuals, kSlotPYTRX);
    }
    ObreTaula(t.PYPER, kSlotPYPER);
    ObreTaula(t.PYIRP, kSlotPYIRP);
    ObreTaula(t.PYCON, kSlotPYCON);
    ObreTaula(t.PYINT, kSlotPYINT);
}

const char* const kCampsAmbDades190[][2] = {
    {"R_ANO_NAC", "L_F_NACI"},     {"R_HM3A", "L_HM3"},          {"R_HM3AENT", "L_HM3ENT"},     {"R_COMPHIJ1", "L_COMPHIJ1"},
    {"R_COMPHIJ2", "L_COMPHIJ2"},  {"R_COMPHIJ3", "L_COMPHIJ3"}, {"R_H3365", "L_HMI3365"},      {"R_H3365ENT", "L_HM33ENT"},
    {"R_HMOVR", "L_HMOVRED"},      {"R_HMOVRENT", "L_HMVRDENT"}, {"R_H65M", "L_HMIM65"},        {"R_H65MENT", "L_HMI65ENT"},
    {"R_AM75A", "L_AM75"},         {"R_AM75AENT", "L_AM75ENT"},  {"R_A75MA", "L_A75M"},         {"R_A75MAENT", "L_A75MENT"},
    {"R_A3365", "L_AMI3365"},      {"R_A3365ENT", "L_A3365ENT"}, {"R_AMOVR", "L_AMOVRED"},      {"R_AMOVRENT", "L_AMVRDENT"},
    {"R_A65M", "L_AMIM65"},        {"R_A65MENT", "L_AM65ENT"},
};
// The personal columns whose value is a text, a one-letter number or a computed count.
const QStringList kColumnesPersonals190{QStringLiteral("R_SIT_FAM"),  QStringLiteral("R_NIF_CONY"), QStringLiteral("R_MINUSV"),
                                        QStringLiteral("R_MOVILI"),   QStringLiteral("R_PRESVIV"),  QStringLiteral("R_PEN_COM"),
                                        QStringLiteral("R_ANU_ALI"),  QStringLiteral("R_HRES"),     QStringLiteral("R_HRESENT")};
const QStringList kColumnesAfegides190{QStringLiteral("R_PER_DIN"),  QStringLiteral("R_RET_PRAC"), QStringLiteral("R_PER_ESP"),
                                       QStringLiteral("R_ING_CTA1"), QStringLiteral("R_ING_CTA2"), QStringLiteral("R_PREST_IL"),
                                       QStringLiteral("R_RPICE_IL"), QStringLiteral("R_I_CTR_IL"), QStringLiteral("R_GAS_DED")};
const QStringList kColumnesSubstituides190{QStringLiteral("R_NIF_REP"), QStringLiteral("R_NOMBRE"), QStringLiteral("R_PROVIN"),
                                           QStringLiteral("R_CEU_MEL")};

QStringList ColumnesPersonals190()
{
    QStringList columnes = kColumnesPersonals190;
    for (const auto& parella : kCampsAmbDades190)
        columnes << QString::fromLatin1(parella[0]);
    return columnes;
}

QString SentenciaInsercio190()
{
    QStringList columnes{QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC"),
                         QStringLiteral("R_NIF_DEC"), QStringLiteral("R_CLAVE"),   QStringLiteral("R_SUBCLAVE"),
                         QStringLiteral("R_EJER_DEV"), QStringLiteral("R_REDUCC"), QStringLiteral("R_REL_LAB")};
    columnes << kColumnesSubstituides190 << kColumnesAfegides190 << ColumnesPersonals190();
    return QStringLiteral("INSERT INTO TX190A (%1) VALUES (:%2)").arg(columnes.join(u','), columnes.join(QStringLiteral(",:")));
}

const QString kClauFila190 = QStringLiteral(" WHERE (R_EMPRESA=:R_EMPRESA) AND (R_PERIODO='AN') AND (R_NUM_DEC=:R_NUM_DEC) AND "
                                            "(R_NIF_DEC=:R_NIF_DEC) AND (R_CLAVE=:R_CLAVE) AND (R_SUBCLAVE=:R_SUBCLAVE) AND "
                                            "(R_EJER_DEV=:R_EJER_DEV)");

// A stored relation 1 is kept whatever the old data say.
const QString kAssignacioRelacio190 =
    QStringLiteral("R_REL_LAB=CASE WHEN (R_REL_LAB IS NULL) OR (R_REL_LAB<>1) THEN :R_REL_LAB ELSE R_REL_LAB END");

// The update adds the amounts and replaces the name; a row with additional data also replaces the
// personal columns and adds its reduction.
QString SentenciaActualitzacio190(bool parAdicionals)
{
    QStringList assignacions;
    for (const QString& columna : kColumnesSubstituides190)
        assignacions << columna + QStringLiteral("=:") + columna;
    for (const QString& columna : kColumnesAfegides190)
        assignacions << QStringLiteral("%1=%1+:%1").arg(columna);
    if (parAdicionals) {
        assignacions << QStringLiteral("R_REDUCC=R_REDUCC+:R_REDUCC");
        for (const QString& columna : ColumnesPersonals190())
            assignacions << columna + QStringLiteral("=:") + columna;
        assignacions << kAssignacioRelacio190;
    }
    return QStringLiteral("UPDATE TX190A SET ") + assignacions.join(u',') + kClauFila190;
}


int NumeroLletra(const QString& parText)
{
    return m61::TexteAEnter(m61::TreuEspais(parText));
}

template <std::size_t N>
consteval int Posicio190(const std::string_view (&parNoms)[N], std::string_view parNom)
{
    for (std::size_t i = 0; i < N; ++i)
        if (parNoms[i] == parNom)
            return int(i);
    throw "unknown name";
}

// The values of a payee row, in the order a row holds them: the columns of the personal data
// (kCampsAmbDades190) follow these, and the mark of a row with additional data ends it.
constexpr std::string_view kValorsFila190[] = {
    "R_EMPRESA",  "R_PERIODO",  "R_NUM_DEC",  "R_NIF_DEC",  "R_CLAVE",    "R_SUBCLAVE", "R_EJER_DEV", "R_NIF_REP",
    "R_NOMBRE",   "R_PROVIN",   "R_CEU_MEL",  "R_PER_DIN",  "R_RET_PRAC", "R_PER_ESP",  "R_ING_CTA1", "R_ING_CTA2",
    "R_PREST_IL", "R_RPICE_IL", "R_I_CTR_IL", "R_GAS_DED",  "R_REDUCC",   "R_SIT_FAM",  "R_NIF_CONY", "R_MINUSV",
    "R_REL_LAB",  "R_MOVILI",   "R_PRESVIV",  "R_PEN_COM",  "R_ANU_ALI",  "R_HRES",     "R_HRESENT"};
consteval int Valor190(std::string_view parNom)
{
    return Posicio190(kValorsFila190, parNom);
}
constexpr int kPrimerAmbDades190 = int(std::size(kValorsFila190));
constexpr int kMarcaAdicionals190 = kPrimerAmbDades190 + int(std::size(kCampsAmbDades190));

// A row with every name and no values: a payee's row is filled by position.
const QList<tM72Opcio>& PlantillaFila190()
{
    static const QList<tM72Opcio> plantilla = [] {
        QList<tM72Opcio> noms;
        for (const std::string_view nom : kValorsFila190)
            noms.append({QString::fromLatin1(nom.data(), qsizetype(nom.size())), QVariant()});
        for (const auto& parella : kCampsAmbDades190)
            noms.append({QString::fromLatin1(parella[0]), QVariant()});
        noms.append({QStringLiteral("CAMPOS_ADICIONALES"), QVariant()});
        return noms;
    }();
    return plantilla;
}

// A payee row's values by position, as PlantillaFila190 names them.
using tValorsFila190 = std::array<QVariant, size_t(kMarcaAdicionals190 + 1)>;

// A statement written with named parameters, run with "?" in their place and the row's values
// taken by position: the names are resolved once for every row of the return.
class tSentenciaFila190 {
public:
    explicit tSentenciaFila190(const QString& parSQL)
    {
        const QList<tM72Opcio>& noms = PlantillaFila190();
        qsizetype i = 0;
        while (i < parSQL.size()) {
            if (parSQL[i] != u':') {
                fSQL += parSQL[i++];
                continue;
            }
            qsizetype fi = i + 1;
            while (fi < parSQL.size() && (parSQL[fi].isLetterOrNumber() || parSQL[fi] == u'_'))
                ++fi;
            const QStringView nom = QStringView(parSQL).mid(i + 1, fi - i - 1);
            const auto trobat = std::find_if(noms.begin(), noms.end(), [&nom](const tM72Opcio& o) { return o.Clau == nom; });
            Q_ASSERT(trobat != noms.end());
            fPosicions.push_back(int(trobat - noms.begin()));
            fSQL += u'?';
            i = fi;
        }
        // A value is moved to its last mark; a mark before takes a copy.
        for (size_t p = 0; p < fPosicions.size(); ++p)
            fMou.push_back(std::find(fPosicions.begin() + qsizetype(p) + 1, fPosicions.end(), fPosicions[p]) == fPosicions.end());
    }
    // The values in the order of the marks, moved out of the row: it is filled again for the next.
    QVariantList Parametres(tValorsFila190& parFila) const
    {
        QVariantList valors;
        valors.reserve(qsizetype(fPosicions.size()));
        for (size_t p = 0; p < fPosicions.size(); ++p) {
            QVariant& valor = parFila[size_t(fPosicions[p])];
            if (fMou[p])
                valors.append(std::move(valor));
            else
                valors.append(valor);
        }
        return valors;
    }
    void Executa(DbConnection& parConnexio, const QVariantList& parValors) const { parConnexio.ExecSQLPositional(fSQL, parValors); }

private:
    QString fSQL;
    std::vector<int> fPosicions;
    std::vector<bool> fMou;
};

// The fields of REGIS a payee row is made of, found once for the return's lines.
constexpr std::string_view kCampsFilaREGIS[] = {
    "L_CLVPERC",  "L_SUBCLAVE", "L_CODPOS",   "L_NIFTRA",   "L_ANODEVEN", "L_NIFREP",  "L_DESCTRA",  "L_IMP_DIN",
    "L_RET_DIN",  "L_IMP_ESP",  "L_RET_ESPI", "L_RET_ESPR", "L_PREST_IL", "L_RPICE_IL", "L_I_CTR_IL", "L_RETSS",
    "L_REDUCCI",  "L_SITUFAM",  "L_NIFCON",   "L_MINUSV",   "L_RELACION", "L_MOV_GEO", "L_PRESVIV",  "L_PENCOMP",
    "L_ANUHIJO",  "L_TOTHIJOS", "L_HM3",      "L_TOTHIENT", "L_HM3ENT"};
consteval int CampREGIS190(std::string_view parNom)
{
    return Posicio190(kCampsFilaREGIS, parNom);
}

// A field's text as AsString reads it. A text field of the record whose bytes are those of the
// row before reads as the same text, kept and shared: the rows of a return mostly repeat their
// key, their province, their marks and their blanks.
class tTextCamp190 {
public:
    explicit tTextCamp190(const TM61Camp& parCamp) : fCamp(parCamp), fPerBytes(!parCamp.IsMemo() && parCamp.DataType() == u'C') {}
    const QString& Text()
    {
        if (fPerBytes) {
            const QByteArrayView bytes = fCamp.BytesDelRegistre();
            if (fLlegit && bytes == QByteArrayView(fBytes))
                return fText;
            fBytes.assign(bytes.data(), size_t(bytes.size()));
            fLlegit = true;
        }
        fText = fCamp.AsString();
        return fText;
    }

private:
    TM61Camp fCamp;
    bool fPerBytes;
    bool fLlegit = false;
    std::string fBytes;
    QString fText;
};

class tCampsREGIS190 {
public:
    explicit tCampsREGIS190(TM61Taula& parREGIS)
    {
        for (const std::string_view nom : kCampsFilaREGIS)
            fCamps.push_back(parREGIS.FieldByName(QString::fromLatin1(nom.data(), qsizetype(nom.size()))));
        for (const TM61Camp& camp : fCamps)
            fTextos.emplace_back(camp);
        for (const auto& parella : kCampsAmbDades190)
            fAmbDades.push_back(parREGIS.FieldByName(QString::fromLatin1(parella[1])));
    }
    const TM61Camp& operator[](int parCamp) const { return fCamps[size_t(parCamp)]; }
    // The field's text on the current line, valid until the next is read.
    const QString& Text(int parCamp) { return fTextos[size_t(parCamp)].Text(); }
    const TM61Camp& AmbDades(size_t parParella) const { return fAmbDades[parParella]; }

private:
    std::vector<TM61Camp> fCamps, fAmbDades;
    std::vector<tTextCamp190> fTextos;
};

// The key columns of a payee row, as its values hold them.
struct tClauFila190 {
    QString NIF, Clau;
    int Subclau = 0;
    qint64 Exercici = 0;
};

// The current line's key; false for a line without the payee's NIF.
bool LlegeixClau190(tCampsREGIS190& c, tClauFila190& parClau)
{
    parClau.NIF = m61::TreuEspais(c.Text(CampREGIS190("L_NIFTRA")));
    if (parClau.NIF.isEmpty())
        return false;
    parClau.Clau = m61::TreuEspais(c.Text(CampREGIS190("L_CLVPERC")));
    parClau.Subclau = m61::TexteAEnter(c.Text(CampREGIS190("L_SUBCLAVE")));
    parClau.Exercici = EnterCamp190(c[CampREGIS190("L_ANODEVEN")]);
    return true;
}

// Whether a line of that key carries the payee's personal data.
bool AmbDadesAdicionals190(const tClauFila190& parClau)
{
    const QString& clau = parClau.Clau;
    return clau.startsWith(u'A') || clau.startsWith(u'C') || (clau == QLatin1String("B") && (parClau.Subclau == 1 || parClau.Subclau == 3));
}

// The current line's values, its key read by LlegeixClau190, into every position of the row.
void OmpleParametresPerceptor(tCampsREGIS190& c, const tDeclaracio190& parDeclaracio, const tClauFila190& parClau,
                              tValorsFila190& valors)
{
    static const QVariant kPeriode(QStringLiteral("AN")), kSi(QStringLiteral("S")), kNo(QStringLiteral("N"));
    const auto text = [&c](int parCamp) -> const QString& { return c.Text(parCamp); };
    const auto import = [&c](int parCamp) { return ImportCamp190(c[parCamp]); };
    const auto enter = [&c](int parCamp) { return EnterCamp190(c[parCamp]); };
    const QString& clau = parClau.Clau;
    const int subclau = parClau.Subclau;
    const bool adicionals = AmbDadesAdicionals190(parClau);
    const bool incapacitat = clau == QLatin1String("A") || (clau == QLatin1String("B") && subclau == 1);
    const bool despeses = adicionals || (clau == QLatin1String("E") && (subclau == 1 || subclau == 2));
    const QString& provincia = text(CampREGIS190("L_CODPOS"));
    const auto posa = [&valors](int parPosicio, QVariant parValor) { valors[size_t(parPosicio)] = std::move(parValor); };
    posa(Valor190("R_EMPRESA"), parDeclaracio.Empresa);
    posa(Valor190("R_PERIODO"), kPeriode);
    posa(Valor190("R_NUM_DEC"), parDeclaracio.NumDec);
    posa(Valor190("R_NIF_DEC"), parClau.NIF);
    posa(Valor190("R_CLAVE"), clau);
    posa(Valor190("R_SUBCLAVE"), subclau);
    posa(Valor190("R_EJER_DEV"), parClau.Exercici);
    posa(Valor190("R_NIF_REP"), text(CampREGIS190("L_NIFREP")));
    posa(Valor190("R_NOMBRE"), text(CampREGIS190("L_DESCTRA")));
    posa(Valor190("R_PROVIN"), m61::TexteAEnter(provincia));
    posa(Valor190("R_CEU_MEL"), provincia == QLatin1String("51") || provincia == QLatin1String("52") ? kSi : kNo);
    posa(Valor190("R_PER_DIN"), import(CampREGIS190("L_IMP_DIN")).toVariant());
    posa(Valor190("R_RET_PRAC"), import(CampREGIS190("L_RET_DIN")).toVariant());
    posa(Valor190("R_PER_ESP"), import(CampREGIS190("L_IMP_ESP")).toVariant());
    posa(Valor190("R_ING_CTA1"), import(CampREGIS190("L_RET_ESPI")).toVariant());
    posa(Valor190("R_ING_CTA2"), import(CampREGIS190("L_RET_ESPR")).toVariant());
    posa(Valor190("R_PREST_IL"), (incapacitat ? import(CampREGIS190("L_PREST_IL")) : Money()).toVariant());
    posa(Valor190("R_RPICE_IL"), (incapacitat ? import(CampREGIS190("L_RPICE_IL")) : Money()).toVariant());
    posa(Valor190("R_I_CTR_IL"), (incapacitat ? import(CampREGIS190("L_I_CTR_IL")) : Money()).toVariant());
    posa(Valor190("R_GAS_DED"), (despeses ? import(CampREGIS190("L_RETSS")) : Money()).toVariant());
    posa(Valor190("R_REDUCC"), (adicionals ? import(CampREGIS190("L_REDUCCI")) : Money()).toVariant());
    // A row without the personal data writes zeros, an empty spouse and "N" on insert.
    posa(Valor190("R_SIT_FAM"), adicionals ? NumeroLletra(text(CampREGIS190("L_SITUFAM"))) : 0);
    posa(Valor190("R_NIF_CONY"), adicionals ? text(CampREGIS190("L_NIFCON")) : QString());
    posa(Valor190("R_MINUSV"), adicionals ? NumeroLletra(text(CampREGIS190("L_MINUSV"))) : 0);
    posa(Valor190("R_REL_LAB"), adicionals ? NumeroLletra(text(CampREGIS190("L_RELACION"))) : 0);
    posa(Valor190("R_MOVILI"), adicionals && text(CampREGIS190("L_MOV_GEO")) == QLatin1String("1") ? kSi : kNo);
    posa(Valor190("R_PRESVIV"), adicionals && text(CampREGIS190("L_PRESVIV")) == QLatin1String("1") ? kSi : kNo);
    posa(Valor190("R_PEN_COM"), (adicionals ? import(CampREGIS190("L_PENCOMP")) : Money()).toVariant());
    posa(Valor190("R_ANU_ALI"), (adicionals ? import(CampREGIS190("L_ANUHIJO")) : Money()).toVariant());
    posa(Valor190("R_HRES"), adicionals ? enter(CampREGIS190("L_TOTHIJOS")) - enter(CampREGIS190("L_HM3")) : 0);
    posa(Valor190("R_HRESENT"), adicionals ? enter(CampREGIS190("L_TOTHIENT")) - enter(CampREGIS190("L_HM3ENT")) : 0);
    for (size_t i = 0; i < std::size(kCampsAmbDades190); ++i)
        posa(kPrimerAmbDades190 + int(i), adicionals ? EnterCamp190(c.AmbDades(i)) : 0);
    posa(kMarcaAdicionals190, adicionals ? 1 : 0);
    Q_ASSERT(size_t(PlantillaFila190().size()) == valors.size());
}

// The row's values with their names, as a statement of named parameters takes them.
tM72Opcions ValorsAmbNoms190(const tValorsFila190& parFila)
{
    const QList<tM72Opcio>& noms = PlantillaFila190();
    tM72Opcions valors;
    valors.fOpcions.reserve(noms.size());
    for (qsizetype i = 0; i < noms.size(); ++i)
        valors.fOpcions.append({noms.at(i).Clau, parFila[size_t(i)]});
    return valors;
}

// A number's decimal text.
void AfegeixNumero190(QString& parText, qint64 parNumero)
{
    std::array<char, 24> xifres;
    const auto [fi, error] = std::to_chars(xifres.data(), xifres.data() + xifres.size(), parNumero);
    Q_ASSERT(error == std::errc());
    parText.append(QLatin1StringView(xifres.data(), fi - xifres.data()));
}

// The payee rows a return already has, by key, so that a row of the old data asks the database
// only when a key that is not the same could still be equal to it there: a collation may take
// capitals or accents for the same letter, and blanks at the end count for nothing. The keys of
// the import's own rows are kept with them: a key's marks are found once for a row.
class tClausExistents190 {
public:
    // A key as it is compared: its text (the NIF and the key without their trailing blanks, the
    // subkey and the year, each after a separator), whether it is plain ASCII, and whether it
    // is its own capitals too.
    struct tClau {
        QString Text;
        bool Ascii = false;
        bool Majuscules = false;
    };
    enum class tDesti { Actualitza, Insereix, Pregunta };

    void Llegeix(DbConnection& parConnexio, const tDeclaracio190& parDeclaracio)
    {
        const auto consulta = parConnexio.Open(QStringLiteral("SELECT R_NIF_DEC, R_CLAVE, R_SUBCLAVE, R_EJER_DEV FROM TX190A WHERE "
                                                              "(R_EMPRESA=:e) AND (R_PERIODO='AN') AND (R_NUM_DEC=:n)"),
                                               DbParams({{"e", parDeclaracio.Empresa}, {"n", parDeclaracio.NumDec}}));
        const std::unique_ptr<DbRowView> files = DbRowView::Of(*consulta);
        while (files->Next()) {
            // A row with an empty key column matches no comparison.
            if (files->IsNull(0) || files->IsNull(1) || files->IsNull(2) || files->IsNull(3))
                continue;
            QString text;
            AfegeixColumna(text, *files, 0);
            text.append(kSeparador);
            AfegeixColumna(text, *files, 1);
            text.append(kSeparador);
            const tClau clau = Completa(std::move(text), EnterColumna(*files, 2), EnterColumna(*files, 3));
            quint8& marques = fClaus[clau.Text];
            marques |= kExacta;
            if (clau.Majuscules)
                marques |= kPlegada;
            else
                Afegeix(clau);
        }
    }
    // The key a row is compared by, which tells the import's rows apart too: REGIS's subkey of
    // two characters and year of four digits are told apart the same without their padding.
    static tClau Clau(const tClauFila190& parClau)
    {
        QString text;
        text.reserve(parClau.NIF.size() + parClau.Clau.size() + 48);
        text.append(SenseBlancsFinals(parClau.NIF)).append(kSeparador).append(SenseBlancsFinals(parClau.Clau)).append(kSeparador);
        return Completa(std::move(text), parClau.Subclau, parClau.Exercici);
    }
    // Where the import's row of that key goes: an update when a row of the import had the key
    // before or a stored row has it; an insert when none can be there (later keys equal to it
    // only under a collation then ask the database); else the database must say (Afegeix when
    // it says none).
    tDesti Desti(const tClau& parClau)
    {
        quint8& marques = fClaus[parClau.Text];
        if (marques & kEscrita)
            return tDesti::Actualitza;
        marques |= kEscrita;
        if (fNoAscii || !parClau.Ascii)
            return tDesti::Pregunta;
        if (marques & kExacta)
            return tDesti::Actualitza;
        if (parClau.Majuscules) {
            if (marques & kPlegada)
                return tDesti::Pregunta;
            marques |= kPlegada;
            return tDesti::Insereix;
        }
        if (fClaus.value(parClau.Text.toUpper()) & kPlegada)
            return tDesti::Pregunta;
        Afegeix(parClau);
        return tDesti::Insereix;
    }
    // A row about to be inserted: later keys equal to it only under a collation ask the database.
    void Afegeix(const tClau& parClau)
    {
        fNoAscii = fNoAscii || !parClau.Ascii;
        fClaus[parClau.Majuscules ? parClau.Text : parClau.Text.toUpper()] |= kPlegada;
    }

private:
    static constexpr QChar kSeparador{2};
    // A key's marks: a stored row's key, a stored or inserted row's key in capitals, a key of a
    // row of this import.
    static constexpr quint8 kExacta = 1, kPlegada = 2, kEscrita = 4;

    // parText: the NIF and the key, each followed by the separator.
    static tClau Completa(QString parText, qint64 parSubclau, qint64 parExercici)
    {
        AfegeixNumero190(parText, parSubclau);
        parText.append(kSeparador);
        AfegeixNumero190(parText, parExercici);
        tClau clau;
        clau.Ascii = std::all_of(parText.begin(), parText.end(), [](QChar c) { return c.unicode() < 0x80; });
        clau.Majuscules = clau.Ascii && std::none_of(parText.begin(), parText.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
        clau.Text = std::move(parText);
        return clau;
    }
    static QStringView SenseBlancsFinals(QStringView parText)
    {
        while (parText.endsWith(u' '))
            parText.chop(1);
        return parText;
    }
    // A text column's value without its trailing blanks, as its text reads.
    static void AfegeixColumna(QString& parText, const DbRowView& parFiles, int parColumna)
    {
        const std::optional<QByteArrayView> utf8 = parFiles.Utf8(parColumna);
        if (!utf8) {
            parText.append(SenseBlancsFinals(parFiles.Value(parColumna).toString()));
            return;
        }
        // A blank is one byte in UTF-8: the bytes lose their trailing blanks before they are decoded.
        const QByteArrayView bytes = Utf8BytesWithoutTrailingBlanks(*utf8);
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
            parText.append(QLatin1StringView(bytes));
        else
            parText.append(QString::fromUtf8(bytes));
    }
    static qint64 EnterColumna(const DbRowView& parFiles, int parColumna)
    {
        const std::optional<qint64> enter = parFiles.Integer(parColumna);
        return enter ? *enter : parFiles.Value(parColumna).toLongLong();
    }

    QHash<QString, quint8> fClaus;
    bool fNoAscii = false;
};

// An update waiting in its batch: which of the two statements and its values for it.
struct tActualitzacio190 {
    bool Adicionals = false;
    QVariantList Valors;
};

class tEscripturaDeclaracio190 {
public:
    tEscripturaDeclaracio190(DbConnection& parConnexio, int parExercici)
        : fConnexio(parConnexio),
          fExercici(parExercici),
          fInsercio(SentenciaInsercio190()),
          fActualitzacioAmbDades(SentenciaActualitzacio190(true)),
          fActualitzacioSenseDades(SentenciaActualitzacio190(false)),
          fInsercions([this](const QVariantList& parValors) { fInsercio.Executa(fConnexio, parValors); }),
          fActualitzacions([this](const tActualitzacio190& parFila) {
              (parFila.Adicionals ? fActualitzacioAmbDades : fActualitzacioSenseDades).Executa(fConnexio, parFila.Valors);
          })
    {
    }

    // Clears the return's amounts, writes the payee rows of REGIS and brings its totals up to date.
    void Escriu(const tDeclaracio190& parDeclaracio, TM61Taula& parREGIS, const QString& parUsuari, bool& parSenseNIF)
    {
        Buida(parDeclaracio);
        tClausExistents190 existents;
        existents.Llegeix(fConnexio, parDeclaracio);
        tCampsREGIS190 camps(parREGIS);
        tClauFila190 clau;
        tValorsFila190 fila;
        for (parREGIS.First(); !parREGIS.Eof(); parREGIS.Next()) {
            if (!LlegeixClau190(camps, clau)) {
                parSenseNIF = true;
                continue;
            }
            OmpleParametresPerceptor(camps, parDeclaracio, clau, fila);
            using tDesti = tClausExistents190::tDesti;
            const tClausExistents190::tClau clauExistent = tClausExistents190::Clau(clau);
            tDesti desti = existents.Desti(clauExistent);
            if (desti == tDesti::Pregunta) {
                desti = Compta(fila) == 0 ? tDesti::Insereix : tDesti::Actualitza;
                if (desti == tDesti::Insereix)
                    existents.Afegeix(clauExistent);
            }
            if (desti == tDesti::Insereix) {
                if (fInsercions.Afegeix(fInsercio.Parametres(fila)))
                    ExecutaLot(false, fInsercions);
                continue;
            }
            const bool adicionals = AmbDadesAdicionals190(clau);
            if (fActualitzacions.Afegeix({adicionals, (adicionals ? fActualitzacioAmbDades : fActualitzacioSenseDades).Parametres(fila)}))
                ExecutaLot(false, fActualitzacions);
        }
        ExecutaLot(true, fInsercions);
        ExecutaLot(true, fActualitzacions);
        RecalculaCapcalera190(parDeclaracio, parUsuari);
    }

private:
    void Buida(const tDeclaracio190& parDeclaracio)
    {
        QString sentencia = QStringLiteral("UPDATE TX190A SET R_PER_DIN=0,R_RET_PRAC=0,R_PER_ESP=0,R_ING_CTA1=0,R_ING_CTA2=0,"
                                           "R_PREST_IL=0,R_RPICE_IL=0,R_I_CTR_IL=0,R_REDUCC=0,R_GAS_DED=0,R_PEN_COM=0,"
                                           "R_MOVILI='N',R_PRESVIV='N'");
        if (fExercici > 2016)
            sentencia += QStringLiteral(",R_PESP_IL=0,R_I_CTE_IL=0");
        sentencia += QStringLiteral(" WHERE (R_EMPRESA=:e) AND (R_PERIODO='AN') AND (R_NUM_DEC=:n)");
        fConnexio.ExecSQL(sentencia, DbParams({{"e", parDeclaracio.Empresa}, {"n", parDeclaracio.NumDec}}));
    }

    qint64 Compta(const tValorsFila190& parFila)
    {
        const auto consulta = fConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX190A\n") + kClauFila190.mid(1), ValorsAmbNoms190(parFila));
        return consulta->Next() ? consulta->Value(0).toLongLong() : 0;
    }

    // Rows inserted earlier in the return must exist before later rows of their key add to them.
    template <class tFila>
    void ExecutaLot(bool parFinal, tLot190<tFila>& parLot)
    {
        if constexpr (std::is_same_v<tFila, tActualitzacio190>) {
            if (fInsercions.Comptador() > 0)
                fInsercions.Executa();
        }
        if (parLot.Comptador() >= tLot190<tFila>::kMida || (parFinal && parLot.Comptador() > 0))
            parLot.Executa();
    }

    void RecalculaCapcalera190(const tDeclaracio190& parDeclaracio, const QString& parUsuari)
    {
        const tM72Opcions clau = DbParams({{"empresa", parDeclaracio.Empresa}, {"periodo", "AN"}, {"numdec", parDeclaracio.NumDec}});
        const auto totals = fConnexio.Open(
            QStringLiteral("SELECT COUNT(*) AS PARCIAL01,SUM(R_PER_DIN+R_PER_ESP+R_PREST_IL) AS PARCIAL02,"
                           "SUM(R_RPICE_IL+(CASE WHEN R_PER_DIN>0 THEN R_RET_PRAC ELSE 0 END)+"
                           "(CASE WHEN R_PER_ESP>=0 THEN R_ING_CTA1 ELSE 0 END)) AS PARCIAL03 FROM TX190A "
                           "WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec) AND "
                           "((R_PER_DIN<>0) OR (R_RET_PRAC<>0) OR (R_PER_ESP<>0) OR (R_ING_CTA1<>0) OR (R_ING_CTA2<>0) OR "
                           "(R_PREST_IL<>0) OR (R_RPICE_IL<>0) OR (R_I_CTR_IL<>0))"),
            clau);
        totals->Next();
        const qint64 perceptors = totals->Value(0).toLongLong();
        const Money percepcions = totals->Value(1).isNull() ? Money() : Money::fromVariant(totals->Value(1));
        const Money retencions = totals->Value(2).isNull() ? Money() : Money::fromVariant(totals->Value(2));
        const auto igual = [](const QVariant& parValor, const Money& parImport) {
            return !parValor.isNull() && Money::fromVariant(parValor) == parImport;
        };
        if (!parDeclaracio.D001.isNull() && parDeclaracio.D001.toLongLong() == perceptors && igual(parDeclaracio.D002, percepcions)
            && igual(parDeclaracio.D003, retencions))
            return;
        tM72Opcions valors = clau;
        valors.fPosaValorOpcio("d001", perceptors);
        valors.fPosaValorOpcio("d002", percepcions.toVariant());
        valors.fPosaValorOpcio("d003", retencions.toVariant());
        valors.fPosaValorOpcio("usuari", parUsuari);
        fConnexio.ExecSQL(QStringLiteral("UPDATE TX190 SET D_001=:d001,D_002=:d002,D_003=:d003,D_USUARIO=:usuari WHERE "
                                         "(D_EMPRESA=:empresa) AND (D_PERIODO=:periodo) AND (D_NUM_DEC=:numdec)"),
                          valors);
    }

    DbConnection& fConnexio;
    int fExercici;
    tSentenciaFila190 fInsercio, fActualitzacioAmbDades, fActualitzacioSenseDades;
    tLot190<QVariantList> fInsercions;
    tLot190<tActualitzacio190> fActualitzacions;
};

// The return's lines computed from the old data, written in one transaction.
void OmpleDeclaracio190(DbConnection& parConnexio, tTaulesImportacio190& t, const tDeclaracio190& parDeclaracio,
                        int parExercici, const QString& parUsuari, bool& parSenseNIF)
{
    const QString nif = t.PYEMP.FieldByName(QStringLiteral("E_NIF")).AsString();
    tTaulesTreball190 treball(t.Salaris);
    if (t.Salaris)
        CopiaSalarisNIF(nif, t.Mensuals, t.PYINI, treball.Origen(), t.PYTRA, t.RegistresPYTRA, t.PYEMP);
    else
        CopiaAcumulacionsNIF190(nif, t.Mensuals, t.PYINI, t.PYEMP, t.PYTRA, t.RegistresPYTRA, treball.Origen());
    CopiaPerceptorsNIF190(t.PYPER, t.PYEMP, treball.PRNIF());
    // The copies are read by this import alone: they stay open as they were filled, not closed
    // and opened again shared for readers there are none of.
    // Settlement lines are sought for each salary record: a company without any is not asked.
    TM61Taula* liquidacions = t.Salaris && t.PYLCS.RecordCount() > 0 ? &t.PYLCS : nullptr;
    std::vector<tResum190> resums;
    const tTaules190 taules{treball.Origen(), treball.PRNIF(), t.PYINIAnterior, t.PYTRAAnterior, t.PYINTAnterior,
                            t.PYINI, t.PYPER, t.PYINT, t.PYTRA, t.RegistresPYTRA, t.PYEMP, t.PYCON, liquidacions,
                            t.Salaris ? &t.Mensuals : nullptr, resums, treball.REGIS()};
    if (t.Salaris)
        CalculaFiguresSalaris(nif, taules);
    else
        ImportaLinies190NIF(nif, taules);
    try {
        DbTransactionScope transaccio(parConnexio);
        tEscripturaDeclaracio190(parConnexio, parExercici).Escriu(parDeclaracio, treball.REGIS(), parUsuari, parSenseNIF);
        transaccio.Commit();
    } catch (const DbEngineError& error) {
        // The return keeps what it had; the others are still written.
        AvisaImportacio190(error.Missatge());
    }
}

}  // namespace

bool Importa190DeDadesM61(DbConnection& parConnexio, bool parComplementaria, const QString& parFiltreEmpreses,
                          const QString& parCarpetaDades, const QString& parEmpresa, const QString& parExercici,
                          const QString& parUsuari)
{
    if (m61::TexteAEnter(parEmpresa) >= 1000) {
        AvisaTextImportacio190(kTextExerciciInexistent190, parEmpresa);
        return false;
    }
    const QList<tDeclaracio190> declaracions = Declaracions190(parConnexio, parComplementaria, parFiltreEmpreses);
    OnObteClauIndex = ConstrueixClauIndexPY;
    TPYFVAR modul;
    TM61GLOB& glob = *M61GLOB;
    glob.CodiEmpresa = CodiFitxersNomines111(parEmpresa);
    glob.CarpetaEmpresa = parCarpetaDades.endsWith(u'\\') ? parCarpetaDades : parCarpetaDades + u'\\';
    const int exercici = m61::TexteAEnter(parExercici);
    tTaulesImportacio190 taules(exercici >= kPrimerExerciciSalaris190);
    bool senseNIF = false;
    try {
        ObreTaules190(taules);
    } catch (const EM72Error&) {
        AvisaTextImportacio190(kTextExerciciInexistent190, parEmpresa);
        return false;
    }
    taules.PYINI.First();
    const qint64 exerciciDades = taules.PYINI.FieldByName(QStringLiteral("I_EJERCIC")).AsInteger();
    if (exerciciDades != exercici) {
        AvisaTextImportacio190(kTextExerciciDiferent190, QString::number(exerciciDades));
        return false;
    }
    struct tAvisSenseNIF {
        bool& SenseNIF;
        // Told also when the run ends through an error.
        ~tAvisSenseNIF()
        {
            if (!SenseNIF)
                return;
            try {
                AvisaTextImportacio190(kTextSenseNIF190);
            } catch (...) {
                // Leaving through another error: that one is the one the main block shows.
            }
        }
    } avis{senseNIF};
    for (const tDeclaracio190& declaracio : declaracions) {
        if (declaracio.Presentada
            || !BuscaRegistre(taules.PYEMP, QStringLiteral("TAG1"), {QStringLiteral("E_NUMERO")},
                              {QString::number(declaracio.Empresa)}))
            continue;
        OmpleDeclaracio190(parConnexio, taules, declaracio, exercici, parUsuari, senseNIF);
    }
    TancaTaulesINIEmpreses(taules.PYINI, taules.PYEMP);
    return true;
}

void RegistraImportacio190()
{
    ImportacionsDadesM61()[QStringLiteral("190")] = [](DbConnection& parConnexio, const tTRDadesImportacio& parDades) {
        return Importa190DeDadesM61(parConnexio, parDades.Complementaria, parDades.FiltreEmpreses, parDades.CarpetaDades,
                                    parDades.Empresa, parDades.Exercici, parDades.Usuari);
    };
}
