#include "TXTRASPAS.Taules.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "M61TAULA.h"
#include "OldUtilities.h"
#include "TRCopiaTaula.h"
#include "TRTRAR.Regles.h"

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
                             const std::function<bool(TM61Taula&)>& parCopia)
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
    while (!parTaula.Eof()) {
        if (!parCopia || parCopia(parTaula)) {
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
            if (CopiaCancellada())
                return;
        }
    }
    consulta.Executa(pendents);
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
