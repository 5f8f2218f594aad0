#include "PY190.Importacio.h"

#include "ConverterHooks.h"
#include "PY111.Importacio.h"
#include "PY190.Linies.h"
#include "PY190.Salaris.h"
#include "PYVAR.Claus.h"
#include "PYVAR.h"

#include "DbTransactionScope.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Money.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "TRTRAR.Regles.h"
#include "TemporaryTables.h"

#include <QSet>

#include <algorithm>
#include <memory>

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

// The four work tables of one return, released (their files deleted) when it is done.
class tTaulesTreball190 {
public:
    explicit tTaulesTreball190(bool parSalaris)
    {
        Crea(fOrigen, parSalaris ? "SANIF" : "TXNIF", parSalaris ? CampsSANIF() : CampsTXNIF(),
             parSalaris ? kClauSANIF : kClauTXNIF, kTipusClauNIFs190);
        Crea(fPRNIF, "PRNIF", CampsPRNIF(), kClauPRNIF, kTipusClauNIFs190);
        Crea(fCAPSA, "CAPSA", CampsCAPSA(), kClauCAPSA, kTipusClauCAPSA);
        Crea(fREGIS, "REGIS", CampsREGIS(), kClauREGIS, kTipusClauREGIS);
    }
    ~tTaulesTreball190()
    {
        for (TM61TaulaAmbTemporal** taula : {&fOrigen, &fPRNIF, &fCAPSA, &fREGIS}) {
            if (!*taula)
                continue;
            // Left also while an error of the return rises: a table that cannot be released now
            // stays with its owner, which frees it at the end of the run.
            try {
                ObreCompartidaTemporal(*taula);
                AlliberaIndexTemporal(**taula);
                AlliberaTaulaTemporal(*taula);
            } catch (const EM72Error&) {
            }
        }
    }
    tTaulesTreball190(const tTaulesTreball190&) = delete;
    tTaulesTreball190& operator=(const tTaulesTreball190&) = delete;
    TM61TaulaAmbTemporal& Origen() { return *fOrigen; }
    TM61TaulaAmbTemporal& PRNIF() { return *fPRNIF; }
    TM61TaulaAmbTemporal& CAPSA() { return *fCAPSA; }
    TM61TaulaAmbTemporal& REGIS() { return *fREGIS; }

private:
    static void Crea(TM61TaulaAmbTemporal*& parTaula, const char* parAlias, std::span<const tTRCampLlista> parCamps,
                     const QString& parClau, quint16 parTipusClau)
    {
        CreaTaulaAmbTemporalExclusiva(parTaula, QString::fromLatin1(parAlias), nullptr, EstructuraTaulaTreball190(parCamps));
        parTaula->ActivaIndexTemporal(parClau, parTipusClau);
    }
    TM61TaulaAmbTemporal *fOrigen = nullptr, *fPRNIF = nullptr, *fCAPSA = nullptr, *fREGIS = nullptr;
};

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

// The columns of one line of REGIS, and whether it carries the personal data.
struct tFilaPerceptor190 {
    tM72Opcions Valors;
    bool Adicionals = false;
};

tFilaPerceptor190 OmpleParametresPerceptor(TM61Taula& parREGIS, const tDeclaracio190& parDeclaracio)
{
    const auto text = [&parREGIS](const char* parCamp) { return parREGIS.FieldByName(QString::fromLatin1(parCamp)).AsString(); };
    const auto import = [&parREGIS](const char* parCamp) {
        return parREGIS.FieldByName(QString::fromLatin1(parCamp)).AsMoney();
    };
    const auto enter = [&parREGIS](const char* parCamp) { return parREGIS.FieldByName(QString::fromLatin1(parCamp)).AsInteger(); };
    const QString clau = m61::TreuEspais(text("L_CLVPERC"));
    const int subclau = m61::TexteAEnter(text("L_SUBCLAVE"));
    const bool adicionals = clau.startsWith(u'A') || clau.startsWith(u'C') || (clau == QLatin1String("B") && (subclau == 1 || subclau == 3));
    const bool incapacitat = clau == QLatin1String("A") || (clau == QLatin1String("B") && subclau == 1);
    const bool despeses = adicionals || (clau == QLatin1String("E") && (subclau == 1 || subclau == 2));
    const QString provincia = text("L_CODPOS");
    tFilaPerceptor190 fila;
    fila.Adicionals = adicionals;
    tM72Opcions& v = fila.Valors;
    v.fPosaValorOpcio("R_EMPRESA", parDeclaracio.Empresa);
    v.fPosaValorOpcio("R_PERIODO", "AN");
    v.fPosaValorOpcio("R_NUM_DEC", parDeclaracio.NumDec);
    v.fPosaValorOpcio("R_NIF_DEC", m61::TreuEspais(text("L_NIFTRA")));
    v.fPosaValorOpcio("R_CLAVE", clau);
    v.fPosaValorOpcio("R_SUBCLAVE", subclau);
    v.fPosaValorOpcio("R_EJER_DEV", enter("L_ANODEVEN"));
    v.fPosaValorOpcio("R_NIF_REP", text("L_NIFREP"));
    v.fPosaValorOpcio("R_NOMBRE", text("L_DESCTRA"));
    v.fPosaValorOpcio("R_PROVIN", m61::TexteAEnter(provincia));
    v.fPosaValorOpcio("R_CEU_MEL", provincia == QLatin1String("51") || provincia == QLatin1String("52") ? "S" : "N");
    v.fPosaValorOpcio("R_PER_DIN", import("L_IMP_DIN").toVariant());
    v.fPosaValorOpcio("R_RET_PRAC", import("L_RET_DIN").toVariant());
    v.fPosaValorOpcio("R_PER_ESP", import("L_IMP_ESP").toVariant());
    v.fPosaValorOpcio("R_ING_CTA1", import("L_RET_ESPI").toVariant());
    v.fPosaValorOpcio("R_ING_CTA2", import("L_RET_ESPR").toVariant());
    for (const auto& [columna, camp] : {std::pair{"R_PREST_IL", "L_PREST_IL"}, {"R_RPICE_IL", "L_RPICE_IL"}, {"R_I_CTR_IL", "L_I_CTR_IL"}})
        v.fPosaValorOpcio(QString::fromLatin1(columna), (incapacitat ? import(camp) : Money()).toVariant());
    v.fPosaValorOpcio("R_GAS_DED", (despeses ? import("L_RETSS") : Money()).toVariant());
    v.fPosaValorOpcio("R_REDUCC", (adicionals ? import("L_REDUCCI") : Money()).toVariant());
    // A row without the personal data writes zeros, an empty spouse and "N" on insert.
    v.fPosaValorOpcio("R_SIT_FAM", adicionals ? NumeroLletra(text("L_SITUFAM")) : 0);
    v.fPosaValorOpcio("R_NIF_CONY", adicionals ? text("L_NIFCON") : QString());
    v.fPosaValorOpcio("R_MINUSV", adicionals ? NumeroLletra(text("L_MINUSV")) : 0);
    v.fPosaValorOpcio("R_REL_LAB", adicionals ? NumeroLletra(text("L_RELACION")) : 0);
    v.fPosaValorOpcio("R_MOVILI", adicionals && text("L_MOV_GEO") == QLatin1String("1") ? "S" : "N");
    v.fPosaValorOpcio("R_PRESVIV", adicionals && text("L_PRESVIV") == QLatin1String("1") ? "S" : "N");
    v.fPosaValorOpcio("R_PEN_COM", (adicionals ? import("L_PENCOMP") : Money()).toVariant());
    v.fPosaValorOpcio("R_ANU_ALI", (adicionals ? import("L_ANUHIJO") : Money()).toVariant());
    v.fPosaValorOpcio("R_HRES", adicionals ? enter("L_TOTHIJOS") - enter("L_HM3") : 0);
    v.fPosaValorOpcio("R_HRESENT", adicionals ? enter("L_TOTHIENT") - enter("L_HM3ENT") : 0);
    for (const auto& parella : kCampsAmbDades190)
        v.fPosaValorOpcio(QString::fromLatin1(parella[0]), adicionals ? enter(parella[1]) : 0);
    return fila;
}

QString ClauPerceptor190(const tM72Opcions& parValors)
{
    const QChar separador(2);
    return parValors.fBuscaValorOpcio("R_NIF_DEC").toString() + separador + parValors.fBuscaValorOpcio("R_CLAVE").toString()
           + separador + m61::OmpleEsquerra(parValors.fBuscaValorOpcio("R_SUBCLAVE").toString(), 2) + separador
           + m61::OmpleEsquerra(parValors.fBuscaValorOpcio("R_EJER_DEV").toString(), 4);
}

// The payee rows a return already has, by key, so that a row of the old data asks the database
// only when a key that is not the same could still be equal to it there: a collation may take
// capitals or accents for the same letter, and blanks at the end count for nothing.
class tClausExistents190 {
public:
    void Llegeix(DbConnection& parConnexio, const tDeclaracio190& parDeclaracio)
    {
        const auto files = parConnexio.Open(QStringLiteral("SELECT R_NIF_DEC, R_CLAVE, R_SUBCLAVE, R_EJER_DEV FROM TX190A WHERE "
                                                           "(R_EMPRESA=:e) AND (R_PERIODO='AN') AND (R_NUM_DEC=:n)"),
                                            DbParams({{"e", parDeclaracio.Empresa}, {"n", parDeclaracio.NumDec}}));
        while (files->Next()) {
            // A row with an empty key column matches no comparison.
            if (files->Value(0).isNull() || files->Value(1).isNull() || files->Value(2).isNull() || files->Value(3).isNull())
                continue;
            const QString clau = Clau(files->Value(0).toString(), files->Value(1).toString(), files->Value(2).toLongLong(),
                                      files->Value(3).toLongLong());
            fExactes.insert(clau);
            Afegeix(clau);
        }
    }
    // 1 when a row of that key is there, 0 when none can be, -1 when the database must say.
    int Hi(const tM72Opcions& parValors) const
    {
        const QString clau = Clau(parValors);
        if (fNoAscii || !EsAscii(clau))
            return -1;
        if (fExactes.contains(clau))
            return 1;
        return fPlegades.contains(clau.toUpper()) ? -1 : 0;
    }
    // A row about to be inserted: later keys equal to it only under a collation ask the database.
    void Afegeix(const tM72Opcions& parValors) { Afegeix(Clau(parValors)); }

private:
    static QString Clau(const QString& parNIF, const QString& parClau, qint64 parSubclau, qint64 parExercici)
    {
        const QChar separador(2);
        return SenseBlancsFinals(parNIF) + separador + SenseBlancsFinals(parClau) + separador + QString::number(parSubclau)
               + separador + QString::number(parExercici);
    }
    static QString Clau(const tM72Opcions& parValors)
    {
        return Clau(parValors.fBuscaValorOpcio("R_NIF_DEC").toString(), parValors.fBuscaValorOpcio("R_CLAVE").toString(),
                    parValors.fBuscaValorOpcio("R_SUBCLAVE").toLongLong(), parValors.fBuscaValorOpcio("R_EJER_DEV").toLongLong());
    }
    static QString SenseBlancsFinals(QString parText)
    {
        while (parText.endsWith(u' '))
            parText.chop(1);
        return parText;
    }
    static bool EsAscii(const QString& parText)
    {
        return std::all_of(parText.begin(), parText.end(), [](QChar c) { return c.unicode() < 0x80; });
    }
    void Afegeix(const QString& parClau)
    {
        fNoAscii = fNoAscii || !EsAscii(parClau);
        fPlegades.insert(parClau.toUpper());
    }

    QSet<QString> fExactes, fPlegades;
    bool fNoAscii = false;
};

class tEscripturaDeclaracio190 {
public:
    tEscripturaDeclaracio190(DbConnection& parConnexio, int parExercici)
        : fConnexio(parConnexio),
          fExercici(parExercici),
          fInsercio(SentenciaInsercio190()),
          fActualitzacioAmbDades(SentenciaActualitzacio190(true)),
          fActualitzacioSenseDades(SentenciaActualitzacio190(false)),
          fInsercions([this](const tM72Opcions& parFila) { fConnexio.ExecSQL(fInsercio, parFila); }),
          fActualitzacions([this](const tM72Opcions& parFila) { Actualitza(parFila); })
    {
    }

    // Clears the return's amounts, writes the payee rows of REGIS and brings its totals up to date.
    void Escriu(const tDeclaracio190& parDeclaracio, TM61Taula& parREGIS, const QString& parUsuari, bool& parSenseNIF)
    {
        Buida(parDeclaracio);
        tClausExistents190 existents;
        existents.Llegeix(fConnexio, parDeclaracio);
        QSet<QString> escrites;
        for (parREGIS.First(); !parREGIS.Eof(); parREGIS.Next()) {
            if (m61::TreuEspais(parREGIS.FieldByName(QStringLiteral("L_NIFTRA")).AsString()).isEmpty()) {
                parSenseNIF = true;
                continue;
            }
            tFilaPerceptor190 fila = OmpleParametresPerceptor(parREGIS, parDeclaracio);
            fila.Valors.fPosaValorOpcio("CAMPOS_ADICIONALES", fila.Adicionals ? 1 : 0);
            const QString clau = ClauPerceptor190(fila.Valors);
            bool nova = false;
            if (!escrites.contains(clau)) {
                escrites.insert(clau);
                const int hi = existents.Hi(fila.Valors);
                nova = hi < 0 ? Compta(fila.Valors) == 0 : hi == 0;
            }
            if (nova) {
                existents.Afegeix(fila.Valors);
                if (fInsercions.Afegeix(fila.Valors))
                    ExecutaLot(false, fInsercions);
            } else if (fActualitzacions.Afegeix(fila.Valors)) {
                ExecutaLot(false, fActualitzacions);
            }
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

    qint64 Compta(const tM72Opcions& parValors)
    {
        const auto consulta = fConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX190A\n") + kClauFila190.mid(1), parValors);
        return consulta->Next() ? consulta->Value(0).toLongLong() : 0;
    }

    void Actualitza(const tM72Opcions& parFila)
    {
        const bool adicionals = parFila.fBuscaValorOpcio("CAMPOS_ADICIONALES").toInt() == 1;
        fConnexio.ExecSQL(adicionals ? fActualitzacioAmbDades : fActualitzacioSenseDades, parFila);
    }

    // Rows inserted earlier in the return must exist before later rows of their key add to them.
    void ExecutaLot(bool parFinal, tLot190& parLot)
    {
        if (&parLot == &fActualitzacions && fInsercions.Comptador() > 0)
            fInsercions.Executa();
        if (parLot.Comptador() >= tLot190::kMida || (parFinal && parLot.Comptador() > 0))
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
    QString fInsercio, fActualitzacioAmbDades, fActualitzacioSenseDades;
    tLot190 fInsercions, fActualitzacions;
};

// The return's lines computed from the old data, written in one transaction.
void OmpleDeclaracio190(DbConnection& parConnexio, tTaulesImportacio190& t, const tDeclaracio190& parDeclaracio,
                        int parExercici, const QString& parUsuari, bool& parSenseNIF)
{
    const QString nif = t.PYEMP.FieldByName(QStringLiteral("E_NIF")).AsString();
    tTaulesTreball190 treball(t.Salaris);
    if (t.Salaris)
        CopiaSalarisNIF(nif, t.Mensuals, t.PYINI, treball.Origen(), t.PYTRA, t.PYEMP);
    else
        CopiaAcumulacionsNIF190(nif, t.Mensuals, t.PYINI, t.PYEMP, t.PYTRA, treball.Origen());
    CopiaPerceptorsNIF190(t.PYPER, t.PYEMP, treball.PRNIF());
    ObreCompartidaTemporal(&treball.Origen());
    ObreCompartidaTemporal(&treball.PRNIF());
    // Settlement lines are sought for each salary record: a company without any is not asked.
    TM61Taula* liquidacions = t.Salaris && t.PYLCS.RecordCount() > 0 ? &t.PYLCS : nullptr;
    const tTaules190 taules{treball.Origen(), treball.PRNIF(), t.PYINIAnterior, t.PYTRAAnterior, t.PYINTAnterior,
                            t.PYINI, t.PYPER, t.PYINT, t.PYTRA, t.PYEMP, t.PYCON, liquidacions,
                            treball.CAPSA(), treball.REGIS()};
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

bool tLot190::Afegeix(tM72Opcions parFila)
{
    fFiles.push_back(std::move(parFila));
    return Comptador() >= kMida;
}

void tLot190::Executa()
{
    std::vector<tM72Opcions> files;
    files.swap(fFiles);
    for (const tM72Opcions& fila : files)
        fExecuta(fila);
}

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
