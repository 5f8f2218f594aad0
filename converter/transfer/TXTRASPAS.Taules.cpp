#include "TXTRASPAS.Taules.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRTRAR.Regles.h"

#include <algorithm>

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
    QList<int> posicionsFixes;
    for (const tTRColumnaPropia& fixa : parFixes) {
        columnes << fixa.Columna;
        posicionsFixes << static_cast<int>(campsAntics.indexOf(fixa.CampAntic));
    }
    QStringList parametres;
    for (int i = 1; i <= columnes.size(); ++i)
        parametres << QStringLiteral(":V%1").arg(i);
    tTRConsultaLot consulta(parConnexio,
                            QStringLiteral("INSERT INTO ") + parNomTaula + QStringLiteral(" (") + columnes.join(u',')
                                + QStringLiteral(") VALUES (") + parametres.join(u',') + u')',
                            static_cast<int>(columnes.size()), parMidaLot);
    int pendents = 0;
    int copiades = 0;
    while (!parTaula.Eof()) {
        if (!parCopia || parCopia(parTaula)) {
            ++copiades;
            int parametre = 0;
            for (int posicio : posicions)
                AssignaParametreCamp(parTaula, posicio, consulta, parametre++, pendents);
            for (qsizetype i = 0; i < parFixes.size(); ++i, ++parametre) {
                const tTRColumnaPropia& fixa = parFixes.at(i);
                if (fixa.Valor)
                    consulta.PosaValor(parametre, pendents, fixa.Valor(parTaula));
                else if (posicionsFixes.at(i) >= 0)
                    AssignaParametreCamp(parTaula, posicionsFixes.at(i), consulta, parametre, pendents);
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
