#include "TXTRASPAS.Taules.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRTRAR.Regles.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString cFiltreCapcalera = QStringLiteral("(D_EMPRESA>0) OR (D_PERIODO<>'')");

// The old table of the company open for reading, on its first record in the unique order given
// (none: file order) and with the filter given.
class tTaulaAntigaTX {
public:
    tTaulaAntigaTX(const QString& parCarpeta, const QString& parNom, const QString& parEmpresa, const QString& parOrdre,
                   const QString& parFiltre = QString())
    {
        Taula.SetSubdir(parCarpeta);
        Taula.SetTableName(NomTaulaAntiga(parNom, parEmpresa));
        Taula.SetReadOnly(true);
        Taula.Obre();
        if (!parOrdre.isEmpty()) {
            CreaIndexTemporal(Taula, parOrdre);
            fIndex = true;
        }
        if (!parFiltre.isEmpty()) {
            Taula.SetFilter(parFiltre);
            Taula.SetFiltered(true);
        }
        Taula.First();
    }
    ~tTaulaAntigaTX()
    {
        try {
            if (fIndex)
                EsborraIndexTemporal(Taula);
            Taula.Close();
        } catch (const std::exception&) {
            // A temporary index left behind costs nothing: the copy's own error is the one that counts.
        }
    }
    tTaulaAntigaTX(const tTaulaAntigaTX&) = delete;
    tTaulaAntigaTX& operator=(const tTaulaAntigaTX&) = delete;
    TM61Taula Taula;

private:
    bool fIndex = false;
};

bool CopiaCancellada()
{
    const tTRFinestraTraspas* finestra = FinestraTraspasActiva();
    return finestra && finestra->ModalResult() == cTRModalCancellat;
}

}  // namespace

QString NomTaulaAntiga(const QString& parNom, const QString& parEmpresa)
{
    return parNom + m61::NormalitzaCodiEmpresa(parEmpresa);
}

void CopiaAmbColumnesPropies(TM61Taula& parTaula, DbConnection& parConnexio, const QString& parNomTaula,
                             const QList<tTRColumnaPropia>& parFixes, const QStringList& parExclosos, int parMidaLot,
                             const std::function<bool(TM61Taula&)>& parCopia, const std::function<void(int)>& parDespresLot)
{
    QStringList columnesActuals;
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, parNomTaula))
        columnesActuals << columna.Name.toUpper();
    QStringList fora = parExclosos;
    for (const tTRColumnaPropia& fixa : parFixes)
        fora << fixa.Columna << fixa.CampAntic;
    const QStringList campsAntics = parTaula.FieldNames();
    QList<int> posicions;
    QStringList columnes;
    for (int i = 0; i < campsAntics.size(); ++i) {
        const QString& camp = campsAntics.at(i);
        if (!fora.contains(camp) && camp != QLatin1String("I_VERDAT") && columnesActuals.contains(camp.toUpper())) {
            posicions << i;
            columnes << camp;
        }
    }
    // A fixed column whose old field is missing keeps the column's default, as a column without
    // an old field does in the plain copy (a NULL would break the columns that take none).
    QList<tTRColumnaPropia> fixes;
    QList<int> posicionsFixes;
    for (const tTRColumnaPropia& fixa : parFixes) {
        const int posicio = static_cast<int>(campsAntics.indexOf(fixa.CampAntic));
        if (!columnesActuals.contains(fixa.Columna.toUpper()) || (!fixa.Valor && posicio < 0))
            continue;
        fixes << fixa;
        columnes << fixa.Columna;
        posicionsFixes << posicio;
    }
    QStringList parametres;
    for (int i = 1; i <= columnes.size(); ++i)
        parametres << QStringLiteral(":V%1").arg(i);
    tTRConsultaLot consulta(parConnexio,
                            QStringLiteral("INSERT INTO ") + parNomTaula + QStringLiteral(" (") + columnes.join(u',')
                                + QStringLiteral(") VALUES (") + parametres.join(u',') + u')',
                            static_cast<int>(columnes.size()), parMidaLot);
    std::vector<tTRCampCopia> camps;
    for (int posicio : posicions)
        camps.emplace_back(parTaula, posicio);
    std::vector<std::optional<tTRCampCopia>> campsFixes;
    for (qsizetype i = 0; i < fixes.size(); ++i)
        campsFixes.push_back(!fixes.at(i).Valor && posicionsFixes.at(i) >= 0
                                 ? std::optional<tTRCampCopia>(std::in_place, parTaula, posicionsFixes.at(i))
                                 : std::nullopt);
    int pendents = 0;
    int copiades = 0;
    while (!parTaula.Eof()) {
        if (!parCopia || parCopia(parTaula)) {
            ++copiades;
            int parametre = 0;
            for (const tTRCampCopia& camp : camps)
                consulta.PosaValor(parametre++, pendents, camp.Valor());
            for (qsizetype i = 0; i < fixes.size(); ++i, ++parametre) {
                const tTRColumnaPropia& fixa = fixes.at(i);
                if (fixa.Valor)
                    consulta.PosaValor(parametre, pendents, fixa.Valor(parTaula));
                else if (const std::optional<tTRCampCopia>& camp = campsFixes.at(static_cast<std::size_t>(i)))
                    consulta.PosaValor(parametre, pendents, camp->Valor());
            }
            ++pendents;
        }
        parTaula.Next();
        if (pendents == consulta.MidaLot()) {
            consulta.Executa(pendents);
            pendents = 0;
            if (parDespresLot)
                parDespresLot(copiades);
            if (CopiaCancellada())
                return;
        }
    }
    consulta.Executa(pendents);
}

QString ContingutModel200(const QString& parContingut)
{
    QString codi = parContingut;
    while (codi.endsWith(u' '))
        codi.chop(1);
    static const QStringList tresXifres{QStringLiteral("P02"),    QStringLiteral("P_OPPF"),  QStringLiteral("P_TVPF"),
                                        QStringLiteral("P_OEVR"), QStringLiteral("P_OPEV"),  QStringLiteral("P_DEDII"),
                                        QStringLiteral("P_RESOC"), QStringLiteral("P_IDEPUT"), QStringLiteral("P_CRPG")};
    for (const QString& prefix : tresXifres)
        if (codi.startsWith(prefix) && codi.size() >= 3)
            return codi.left(codi.size() - 3) + QString::number(m61::TexteAEnter(codi.right(3)) - 1).rightJustified(3, u'0');
    if (codi.startsWith(QLatin1String("P_RTFI")))
        return codi.left(6) + QString::number(m61::TexteAEnter(codi.mid(6, 2)) - 1).rightJustified(2, u'0') + codi.mid(8);
    return codi;
}

QVariant CodiPostalActual(qint64 parCodi)
{
    if (parCodi == 0)
        return QVariant(QMetaType::fromType<QString>());
    return QString::number(parCodi).rightJustified(5, u'0');
}

QString PeriodeModel202(const QString& parPeriodeAntic)
{
    QChar primer = parPeriodeAntic.isEmpty() ? QChar() : parPeriodeAntic.front();
    if (primer == u'3')
        primer = u'2';
    else if (primer == u'4')
        primer = u'3';
    return (primer.isNull() ? QString() : QString(primer)) + u'P';
}

void TraspassaFormularisTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    {
        tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TXFOR"), parEmpresa, QStringLiteral("*F_CODIGO+IIF(DELETED(),'1','0')"));
        // Forms of three-character codes only ("LEN(F_CODIGO)=3", which the old engine's
        // expressions cannot say).
        TraspassaTaulaM61(antiga.Taula, parConnexio, QStringLiteral("TXFOR"), nullptr, [](TM61Taula& parTaula) {
            return parTaula.FieldByName(QStringLiteral("F_CODIGO")).AsString().trimmed().size() == 3;
        });
    }
    // The old model 110 is the current model 111.
    ExecutaScriptSQL({QStringLiteral("UPDATE TXFOR SET F_CODIGO='111' WHERE F_CODIGO='110' ")}, parConnexio);
}

void TraspassaEmpresesTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TXEMP"), parEmpresa,
                          QStringLiteral("*STR(E_NUMERO,3)+IIF(DELETED(),'1','0')"));
    const auto dataPoders = [](TM61Taula& parTaula) -> QVariant {
        if (!parTaula.FieldNames().contains(QStringLiteral("E_FPODERES")))
            return QVariant(QMetaType::fromType<QDate>());
        const QDate data = parTaula.FieldByName(QStringLiteral("E_FPODERES")).AsDate();
        return data.isValid() ? QVariant(QDateTime(data, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
    };
    const QList<tTRColumnaPropia> fixes{
        {QStringLiteral("E_111"), QStringLiteral("E_110"), {}},
        {QStringLiteral("E_111_PER"), QStringLiteral("E_110_PER"), {}},
        {QStringLiteral("E_111_PRE"), QStringLiteral("E_110_PRE"), {}},
        {QStringLiteral("E_111_PAG"), QStringLiteral("E_110_PAG"), {}},
        {QStringLiteral("E_IBAN_BCO"), QStringLiteral("E_CCC_BCO"), {}},
        {QStringLiteral("E_FPODERES"), QStringLiteral("E_FPODERES"), dataPoders},
        {QStringLiteral("OBSERVACIO"), QStringLiteral("OBSERVAC"), {}},
    };
    CopiaAmbColumnesPropies(antiga.Taula, parConnexio, QStringLiteral("TXEMP"), fixes, {}, 100, [&parEmpreses](TM61Taula& parTaula) {
        parEmpreses << QString::number(parTaula.FieldByName(QStringLiteral("E_NUMERO")).AsInteger());
        return true;
    });
}

void TraspassaModelTX(const QString& parModel, const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                      DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    const QString antic = parModel == QLatin1String("111") ? QStringLiteral("110") : parModel;
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TX") + antic, parEmpresa, QString(), cFiltreCapcalera);
    TraspassaTaulaM61(antiga.Taula, parConnexio, QStringLiteral("TX") + parModel);
}

void TraspassaModel202TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TX202"), parEmpresa,
                          QStringLiteral("*STR(D_EMPRESA,3)+D_PERIODO+STR(D_NUM_DEC,1)+IIF(DELETED(),'1','0')"), cFiltreCapcalera);
    const QList<tTRColumnaPropia> fixes{
        {QStringLiteral("D_PERIODO"), QStringLiteral("D_PERIODO"),
         [](TM61Taula& parTaula) -> QVariant {
             return PeriodeModel202(parTaula.FieldByName(QStringLiteral("D_PERIODO")).AsString());
         }},
        {QStringLiteral("D_IBAN"), QStringLiteral("D_CCC"), {}},
        {QStringLiteral("D_OBSERVAC"), QStringLiteral("OBSERVAC"), {}},
    };
    // The second quarter has no instalment of its own.
    CopiaAmbColumnesPropies(antiga.Taula, parConnexio, QStringLiteral("TX202"), fixes, {}, 100, [](TM61Taula& parTaula) {
        return parTaula.FieldByName(QStringLiteral("D_PERIODO")).AsString() != QLatin1String("2T");
    });
}

namespace {

const QString cClauCapcalera = QStringLiteral("*STR(D_EMPRESA,3)+D_PERIODO+STR(D_NUM_DEC,1)+IIF(DELETED(),'1','0')");

void CopiaCapcaleraTX(const QString& parModel, const QString& parCarpeta, const QString& parEmpresa, DbConnection& parConnexio)
{
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TX") + parModel, parEmpresa, cClauCapcalera, cFiltreCapcalera);
    TraspassaTaulaM61(antiga.Taula, parConnexio, QStringLiteral("TX") + parModel);
}

bool EmpresaTraspassada(TM61Taula& parTaula, const QString& parCamp, const QStringList& parEmpreses)
{
    return parEmpreses.contains(QString::number(parTaula.FieldByName(parCamp).AsInteger()));
}

}  // namespace

void TraspassaModel180TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("180"), parCarpeta, parEmpresa, parConnexio);
    // The old key names the cadastral reference with a width (",25") that the engine's
    // expressions do not take; the field is 25 characters wide in any case.
    tTaulaAntigaTX detall(parCarpeta, QStringLiteral("TXA80"), parEmpresa,
                          QStringLiteral("*STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_NIF_DEC+STR(R_MODALID,1)+"
                                         "STR(R_EJER_DEV,4)+R_REF_CAT+IIF(DELETED(),'1','0')"));
    const QList<tTRColumnaPropia> fixes{
        {QStringLiteral("R_CP"), QStringLiteral("R_CP"), [](TM61Taula& parTaula) -> QVariant {
             if (!parTaula.FieldNames().contains(QStringLiteral("R_CP")))
                 return QVariant(QMetaType::fromType<QString>());
             return CodiPostalActual(parTaula.FieldByName(QStringLiteral("R_CP")).AsInteger());
         }},
    };
    CopiaAmbColumnesPropies(detall.Taula, parConnexio, QStringLiteral("TX180A"), fixes, {}, 100, [&parEmpreses](TM61Taula& parTaula) {
        return EmpresaTraspassada(parTaula, QStringLiteral("R_EMPRESA"), parEmpreses);
    });
}

void TraspassaModel200TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    {
        tTaulaAntigaTX capcalera(parCarpeta, QStringLiteral("TX200"), parEmpresa, QString());
        TraspassaTaulaM61(capcalera.Taula, parConnexio, QStringLiteral("TX200"));
    }
    {
        tTaulaAntigaTX detall(parCarpeta, QStringLiteral("TXA00"), parEmpresa,
                              QStringLiteral("*STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CONTENT+IIF(DELETED(),'1','0')"));
        const QList<tTRColumnaPropia> fixes{
            {QStringLiteral("R_CONTENT"), QStringLiteral("R_CONTENT"), [](TM61Taula& parTaula) -> QVariant {
                 return ContingutModel200(parTaula.FieldByName(QStringLiteral("R_CONTENT")).AsString());
             }},
        };
        CopiaAmbColumnesPropies(detall.Taula, parConnexio, QStringLiteral("TX200A"), fixes);
    }
    tTaulaAntigaTX caselles(parCarpeta, QStringLiteral("TXB00"), parEmpresa,
                            QStringLiteral("*STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)+R_CASILLA+IIF(DELETED(),'1','0')"));
    TraspassaTaulaM61(caselles.Taula, parConnexio, QStringLiteral("TX200B"), &parEmpreses);
}

void TraspassaModel390TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("390"), parCarpeta, parEmpresa, parConnexio);
}

void TraspassaPerceptorsTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                           DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    QStringList empreses;
    {
        const auto consulta = parConnexio.Open(QStringLiteral("SELECT E_NUMERO FROM TXEMP ORDER BY E_NUMERO"));
        while (consulta->Next())
            empreses << consulta->Value(0).toString().trimmed();
    }
    long total = 1;
    {
        TM61Taula recompte;
        recompte.SetSubdir(parCarpeta);
        recompte.SetTableName(NomTaulaAntiga(QStringLiteral("TXPER"), parEmpresa));
        recompte.SetReadOnly(true);
        recompte.Obre();
        recompte.Last();
        if (!recompte.Eof())
            total = std::max(1L, DonaRecNo(recompte));
        recompte.Close();
    }
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TXPER"), parEmpresa,
                          QStringLiteral("*STR(P_MODELO,3)+STR(P_EMPRESA,3)+P_NIF_PER+STR(RECNO(),10)+IIF(DELETED(),'1','0')"));
    QString clauAnterior;
    int linia = 0;
    const auto clau = [](TM61Taula& parTaula) {
        return parTaula.FieldByName(QStringLiteral("P_MODELO")).AsString().trimmed().leftJustified(3, u' ')
               + parTaula.FieldByName(QStringLiteral("P_EMPRESA")).AsString().trimmed().rightJustified(4, u' ')
               + parTaula.FieldByName(QStringLiteral("P_NIF_PER")).AsString().trimmed().leftJustified(9, u' ');
    };
    const QList<tTRColumnaPropia> fixes{
        {QStringLiteral("P_LINEA"), QString(), [&](TM61Taula& parTaula) -> QVariant {
             const QString actual = clau(parTaula);
             linia = actual == clauAnterior ? linia + 1 : 1;
             clauAnterior = actual;
             return linia;
         }},
    };
    tTRFinestraTraspas* finestra = FinestraTraspasActiva();
    CopiaAmbColumnesPropies(
        antiga.Taula, parConnexio, QStringLiteral("TXPER"), fixes, {}, 1000,
        [&empreses](TM61Taula& parTaula) {
            return empreses.contains(parTaula.FieldByName(QStringLiteral("P_EMPRESA")).AsString().trimmed());
        },
        [finestra, total](int parCopiades) {
            if (!finestra)
                return;
            finestra->PosaProcesActiu(M61GLOB->Texte(19039) + u' ' + M61GLOB->Texte(19219) + u' '
                                      + QString::number(qint64(parCopiades) * 100 / total) + u'%');
            finestra->ProcessaMissatges();
        });
}

namespace {

// A detail copied whole into the current table, for the transferred companies.
void CopiaDetallTX(const QString& parAntiga, const QString& parNova, const QString& parOrdre, const QString& parCarpeta,
                   const QString& parEmpresa, DbConnection& parConnexio, const QStringList* parEmpreses)
{
    tTaulaAntigaTX detall(parCarpeta, parAntiga, parEmpresa, parOrdre);
    TraspassaTaulaM61(detall.Taula, parConnexio, parNova, parEmpreses);
}

// The old fields written to the "R_" column of the same suffix.
QList<tTRColumnaPropia> ColumnesPrefixR(const QStringList& parCamps)
{
    QList<tTRColumnaPropia> fixes;
    for (const QString& camp : parCamps)
        fixes << tTRColumnaPropia{QStringLiteral("R_") + camp.mid(2), camp, {}};
    return fixes;
}

QVariant CodiPostalDetall(TM61Taula& parTaula)
{
    if (!parTaula.FieldNames().contains(QStringLiteral("R_CP")))
        return QVariant(QMetaType::fromType<QString>());
    return CodiPostalActual(parTaula.FieldByName(QStringLiteral("R_CP")).AsInteger());
}

const QString cFiDelClau = QStringLiteral("+IIF(DELETED(),'1','0')");
const QString cClauDetall = QStringLiteral("*STR(R_EMPRESA,3)+R_PERIODO+STR(R_NUM_DEC,1)");

}  // namespace

void TraspassaModel184TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("184"), parCarpeta, parEmpresa, parConnexio);
    {
        tTaulaAntigaTX detall(parCarpeta, QStringLiteral("TXA84"), parEmpresa,
                              QStringLiteral("*STR(S_EMPRESA,3)+S_PERIODO+STR(S_NUM_DEC,1)+S_CLVSCA+STR(S_ORDEN,3)") + cFiDelClau);
        const QStringList camps = QStringLiteral("S_EMPRESA S_PERIODO S_NUM_DEC S_CLVSCA S_ORDEN S_PAIS S_REGRTOS S_TIPO_ACT "
                                                 "S_EPIGRAFE S_NIF S_DENOMINA S_ICR_CBPG S_FECHA S_VALORL S_VALORA S_09 S_10 "
                                                 "S_11 S_12 S_13 S_14 S_15 S_16 S_SITUACIO S_REF_CAT S_G_PERS S_G_AT_BYS "
                                                 "S_G_TRFDED S_G_OTROS")
                                      .split(u' ');
        CopiaAmbColumnesPropies(detall.Taula, parConnexio, QStringLiteral("TX184A"), ColumnesPrefixR(camps));
    }
    tTaulaAntigaTX detall(parCarpeta, QStringLiteral("TXB84"), parEmpresa,
                          QStringLiteral("*STR(M_EMPRESA,3)+M_PERIODO+STR(M_NUM_DEC,1)+M_NIF+M_CLVSCA+STR(M_ORDEN,3)") + cFiDelClau);
    const QStringList camps = QStringLiteral("M_EMPRESA M_PERIODO M_NUM_DEC M_NIF M_CLVSCA M_ORDEN M_NOMBRE M_IMPORTE "
                                             "M_REDUCCIO M_PROV_DED M_NIFREP M_CODPROV M_PAIS M_TIPOPART M_DOMIFIS "
                                             "M_MIEM3112 M_MIEMDIAS M_PORPART M_NATURAL M_SITUACIO M_REF_CAT M_CLV_DEC "
                                             "M_TPC_TIT")
                                  .split(u' ');
    CopiaAmbColumnesPropies(detall.Taula, parConnexio, QStringLiteral("TX184B"), ColumnesPrefixR(camps));
}

void TraspassaModel190TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("190"), parCarpeta, parEmpresa, parConnexio);
    CopiaDetallTX(QStringLiteral("TXA90"), QStringLiteral("TX190A"),
                  cClauDetall + QStringLiteral("+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_EJER_DEV,4)") + cFiDelClau, parCarpeta,
                  parEmpresa, parConnexio, &parEmpreses);
}

void TraspassaModel193TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("193"), parCarpeta, parEmpresa, parConnexio);
    CopiaDetallTX(QStringLiteral("TXA93"), QStringLiteral("TX193A"),
                  cClauDetall + QStringLiteral("+R_NIF_DEC+R_CLAVE+STR(R_SUBCLAVE,2)+STR(R_MODALID,1)+STR(R_EJER_DEV,4)") + cFiDelClau,
                  parCarpeta, parEmpresa, parConnexio, &parEmpreses);
}

void TraspassaModel340TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("340"), parCarpeta, parEmpresa, parConnexio);
    for (const QChar lletra : {u'A', u'B', u'C', u'D'})
        CopiaDetallTX(QStringLiteral("TX") + lletra + QStringLiteral("40"), QStringLiteral("TX340") + lletra,
                      cClauDetall + QStringLiteral("+R_NUM_IVA") + cFiDelClau, parCarpeta, parEmpresa, parConnexio, &parEmpreses);
}

void TraspassaModel347TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    {
        tTaulaAntigaTX capcalera(parCarpeta, QStringLiteral("TX347"), parEmpresa, cClauCapcalera, cFiltreCapcalera);
        const auto enter = [](const QString& parCamp) {
            return [parCamp](TM61Taula& parTaula) -> QVariant {
                return parTaula.FieldNames().contains(parCamp) ? QVariant(parTaula.FieldByName(parCamp).AsInteger())
                                                               : QVariant(QMetaType::fromType<qint64>());
            };
        };
        CopiaAmbColumnesPropies(capcalera.Taula, parConnexio, QStringLiteral("TX347"),
                                {{QStringLiteral("D_001"), QStringLiteral("D_001"), enter(QStringLiteral("D_001"))},
                                 {QStringLiteral("D_003"), QStringLiteral("D_003"), enter(QStringLiteral("D_003"))}});
    }
    CopiaDetallTX(QStringLiteral("TXA47"), QStringLiteral("TX347A"), cClauDetall + QStringLiteral("+R_CLAVE+R_NIF_DEC") + cFiDelClau,
                  parCarpeta, parEmpresa, parConnexio, &parEmpreses);
    tTaulaAntigaTX detall(parCarpeta, QStringLiteral("TXB47"), parEmpresa, cClauDetall + QStringLiteral("+R_NIF_DEC") + cFiDelClau);
    CopiaAmbColumnesPropies(detall.Taula, parConnexio, QStringLiteral("TX347B"),
                            {{QStringLiteral("R_CP"), QStringLiteral("R_CP"), CodiPostalDetall}}, {}, 100,
                            [&parEmpreses](TM61Taula& parTaula) {
                                return EmpresaTraspassada(parTaula, QStringLiteral("R_EMPRESA"), parEmpreses);
                            });
}

void TraspassaModel349TX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                         DbConnection& parConnexio, const QStringList& parEmpreses)
{
    Q_UNUSED(parModul);
    CopiaCapcaleraTX(QStringLiteral("349"), parCarpeta, parEmpresa, parConnexio);
    for (const QChar lletra : {u'A', u'B'})
        CopiaDetallTX(QStringLiteral("TX") + lletra + QStringLiteral("49"), QStringLiteral("TX349") + lletra,
                      cClauDetall + QStringLiteral("+R_PAIS+R_NIF_COM") + cFiDelClau, parCarpeta, parEmpresa, parConnexio,
                      &parEmpreses);
}

void TraspassaModulsTX(const QString& parModul, const QString& parCarpeta, const QString& parEmpresa,
                       DbConnection& parConnexio)
{
    QString nom, exercici;
    LlegeixDadesExercici(parModul, parCarpeta, parEmpresa, nom, exercici);
    QStringList epigrafs;
    {
        TM61Taula epi;
        epi.SetSubdir(M61GLOB->CarpetaPrograma + QStringLiteral("NN") + exercici + u'\\');
        epi.SetTableName(QStringLiteral("TXEPI"));
        epi.SetReadOnly(true);
        epi.Obre();
        for (epi.First(); !epi.Eof(); epi.Next())
            epigrafs << epi.FieldByName(QStringLiteral("E_EPI")).AsString().trimmed().toUpper();
        epi.Close();
    }
    tTaulaAntigaTX antiga(parCarpeta, QStringLiteral("TXMOD"), parEmpresa,
                          QStringLiteral("*STR(M_EMPRESA,3)+STR(M_ORDEN,1)+M_EPI") + cFiDelClau);
    qint64 empresaAnterior = -1;
    int ordre = 0;
    const QList<tTRColumnaPropia> fixes{
        {QStringLiteral("M_ORDEN"), QStringLiteral("M_ORDEN"), [&ordre](TM61Taula&) -> QVariant { return ordre; }},
        {QStringLiteral("OBSERVACIO"), QStringLiteral("OBSERVAC"), {}},
    };
    // Every row counts for the order, also the ones left out.
    CopiaAmbColumnesPropies(antiga.Taula, parConnexio, QStringLiteral("TXMOD"), fixes, {}, 100, [&](TM61Taula& parTaula) {
        const qint64 empresa = parTaula.FieldByName(QStringLiteral("M_EMPRESA")).AsInteger();
        ordre = empresa == empresaAnterior ? ordre + 1 : 1;
        empresaAnterior = empresa;
        const QString epigraf = parTaula.FieldByName(QStringLiteral("M_EPI")).AsString().trimmed();
        return !epigraf.isEmpty() && epigrafs.contains(epigraf.toUpper());
    });
}
