#pragma once

// What the summary letters and the annual summaries share: the 16 models they list, the
// variables object of a report part (row counter, the last rows' values, the company of the
// last line), a cursor over a query, the row-source steps that hand the report engine one
// line at a time through the memory table "TXTEM", and the declarations query's branches.

#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.DialegDef.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TX.Defs.VarTX.h"

#include <QDate>
#include <QStringList>
#include <QVector>

#include <functional>

class DbQuery;

// 111, 115, 123, 130, 131, 202, 303, 180, 184, 190, 193, 200, 340, 347, 349, 390: their
// position is the lines' ORDEN.
const QStringList& ModelsResums();
// The self-assessment models, which carry a payment field D_PAG.
bool EsModelAutoliquidacio(const QString& parModel);

// A query's current row, read by column name.
class tTXCursorResum {
public:
    // Binds the query and stands on its first row.
    void Assigna(DbQuery& parQuery);
    bool AlFinal() const { return !fQuery || fFinal; }
    void Avanca();
    // NULL at the end or for a column the query lacks.
    QVariant Camp(const QString& parNom) const;
    QString Text(const QString& parNom) const { return Camp(parNom).toString().trimmed(); }
    int Enter(const QString& parNom) const { return Camp(parNom).toInt(); }

private:
    DbQuery* fQuery = nullptr;
    bool fFinal = true;
};

// The part's state for one run.
class tTXResumVariables : public tLLVariables {
public:
    using tLLVariables::tLLVariables;

    qint64 ContadorID = 0;
    int AntEmp = -9999;
    int AntEmpAnt = -9999;
    QVector<QVariant> Valors;
    QVector<QVariant> CopiaAnteriorValors;
    // The part's own query (the document's, or the declarations of the summaries).
    tTXCursorResum Files;

    void ValorsActualsAAnteriors()
    {
        CopiaAnteriorValors = Valors;
        AntEmpAnt = AntEmp;
    }
    void RecuperaUltimsValors()
    {
        Valors.swap(CopiaAnteriorValors);
        AntEmp = AntEmpAnt;
    }
};

// The part's variables object of that kind: always the part's own (a document's object is
// not the loaders'), made on first use.
template <class tVariables>
tVariables& VariablesPartResum(tLLInforme& parInforme)
{
    if (auto* propies = dynamic_cast<tVariables*>(parInforme.Variables))
        return *propies;
    auto* variables = new tVariables(&parInforme);
    parInforme.Variables = variables;
    return *variables;
}

// Appends a line: the next ID (from 1), then parValors in the order of the table's fields;
// kept as the part's last values. Returns the ID.
qint64 AfegeixLiniaResum(tTXResumVariables& parVariables, tM72TaulaMemoria& parTaula, QVector<QVariant> parValors);

// The row-source steps of every summary: a move back only restores the last values; otherwise
// the table is made on first use and emptied on the first move, parProdueix appends at most
// one line (its ID, or 0 for none), the table stands on it and keeps the one before.
using tTXProductorLinia = std::function<qint64(tTXResumVariables&, tM72TaulaMemoria&)>;
void CarregaRegistresResum(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment,
                           const tM72DefTaula& parDefinicio, const tTXProductorLinia& parProdueix);

// The dialog object that names the document.
tM72DialegDefObjecteFormulari NomDocumentResum(const QString& parFormula);

// A memory table "TXTEM" with the primary key ID and the given fields.
struct tTXCampResum {
    const char* Nom;
    tM72TipusDada Tipus;
    quint16 Longitud;
    quint16 Decimals = 0;
};
tM72DefTaula DefinicioTaulaResum(std::initializer_list<tTXCampResum> parCamps);

// One branch of the declarations query: ORDEN, F_CODIGO and the declaration's key, date and
// presented mark, then (parAmbIban) D_IBAN and D_PAG or (else) D_PAG alone, empty for the
// informative models, the result box as RESULTADO and the later kinds as COMPLEMENTARIA.
QString BrancaDeclaracionsResum(const QString& parOrdre, const QString& parModel, bool parAmbIban,
                                const QString& parFiltre);

// The user's working date of the context (the main one when none) and the report's exercise;
// report language texts.
QDate DataTreballResum(tM72DadesDeThread* parContext);
int ExerciciResum(tLLInforme& parInforme);
QString TextInformeResum(int parIdioma, int parNumero);
// The company's language: 1, or E_IDIOMA (1 to 3) when the program works with languages.
int IdiomaEmpresaResum(tLLInforme& parInforme, const QVariant& parIdiomaEmpresa);
