#pragma once

// The computed-periods list of a model: one row per company with, for each period, whether
// a first return or a later return exists that is presented (a presentation date) or
// marked presented. The rows are built while the report reads the model's returns joined
// with the companies (document "TXPECA01", ordered by company) into the scratch table
// "TXTEM", which never holds more than the row being printed and the one before.

#include "Llistats.Motor.Document.h"
#include "M72.FinestresDef.Llista.h"

#include <QVariant>
#include <QVector>

class DbQuery;

// "AN" 0, "01".."12" 1..12, "1T".."4T" 13..16, "1P".."3P" 17..19, anything else 0.
int IndexPeriodeCalculat(const QString& parCodi);
// The field suffix of a period index: "00", "01".."12", "1T".."4T", "1P".."3P".
QString SufixPeriodeCalculat(int parIndex);
inline constexpr int cNumPeriodesCalculats = 20;

// Definition of "TXTEM": ID, D_EMPRESA, COM_/PRC_/PER_/PRE_ per suffix, then the company fields.
tM72DefTaula DefinicioTaulaPeriodesCalculats();

// The feed's state, kept as the document's variables object.
class tTXLlistaPeriodesCalculatsVar : public tLLVariables {
public:
    using tLLVariables::tLLVariables;

    qint64 ContadorID = 0;
    // The values of the row written last (company fields and the 80 flags).
    QVector<QVariant> Valors;
    QVector<QVariant> CopiaAnteriorValors;

    void ValorsActualsAAnteriors() { CopiaAnteriorValors = Valors; }
    void RecuperaUltimsValors() { Valors.swap(CopiaAnteriorValors); }

    // Binds the source query's fields and stands on its first row.
    void LligaFont(DbQuery& parFont);
    bool FontAlFinal() const { return fFinal; }
    // The field of the source's current row (NULL when the query lacks it).
    QVariant Camp(const char* parNom) const;
    void AvancaFont();

private:
    DbQuery* fFont = nullptr;
    QHash<QString, int> fIndexos;
    bool fFinal = true;
};

// The feed of "TXTEM" for one report part (installed by the definition's Previ).
void CarregaRegistresPeriodesCalculats(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment);

// "(D_EMPRESA=n)" for a company answer, "(1=1)" for a blank one; EM72Error for anything
// that is not a company number.
QString FiltreEmpresesPeriodesCalculats(const QVariant& parEmpresa);

class TTXLlistaPeriodesCalculatsDef : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("TTXLlistaPeriodesCalculatsDef"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};
