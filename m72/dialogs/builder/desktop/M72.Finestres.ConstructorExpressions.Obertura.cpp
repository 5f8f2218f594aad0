/*
 * Opens the expression builder or the payment-terms assistant modally and turns the outcome into
 * an optional text. Each opener packs its input into an option set, runs the window and, on OK,
 * reads the answer from an option set; another outcome gives no value. The builder over a table
 * may also be lent an open query, which stays owned here while the window runs.
 */
#include "M72.Finestres.ConstructorExpressions.Obertura.h"

#include "DbConnection.h"
#include "M72.AssistentCobro.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Finestres.ConstructorExpressions.h"
#include "M72.TrarF.h"
#include "RecordSource.h"
#include "WindowOpening.h"

#include <QLineEdit>

std::optional<QString> ObreConstructorEdit(int parCodiBusca, const QString& parText, const QString& parTaules,
                                           const QString& parVariables, const QString& parTipusResultat)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCEExpresion, parText);
    opcions.fPosaValorOpcio(cCETablas, parTaules);
    // Code 10006 ignores parVariables even when given. For another code a blank list leaves the
    // option unset instead of storing blanks.
    if (parCodiBusca == 10006) {
        opcions.fPosaValorOpcio(cCEFuncionesSQL, QString());
        opcions.fPosaValorOpcio(cCETipoResultado, parTipusResultat);
    } else if (!parVariables.trimmed().isEmpty())
        opcions.fPosaValorOpcio(cCEVariables, parVariables);
    if (ObreFinestraModal<TM72ConstructorExpressionsF>(0, opcions) != mr::Ok)
        return std::nullopt;
    // The answer comes back under the same key that carried the text in.
    return opcions.fBuscaValorOpcio(cCEExpresion).toString();
}

std::optional<QString> ObreConstructorTaula(int parNumFinestra, const QString& parTaula, const QString& parText,
                                            bool parCondicio)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio(cCETablas, parTaula);
    opcions.fPosaValorOpcio(cCEFuncionesSQL, QString());
    opcions.fPosaValorOpcio(cCEExpresion, parText);
    if (parCondicio)
        opcions.fPosaValorOpcio(cCETipoResultado, QStringLiteral("B"));
    // Only a defined table's name reaches the statement.
    tM72DadesDeThread* context = ThreadPrincipal();
    // Without a context the number is -1, which also leaves the connection null; the builder then
    // opens without a query.
    const int numTaula = context ? context->QuinaTaulaEs(parTaula.trimmed()) : -1;
    DbConnection* connexio = numTaula >= 0 ? context->QuinaConnexioEs(numTaula) : nullptr;
    // The option below carries only the address of query as an integer, so cursor and query must
    // both live until the modal call has returned.
    std::unique_ptr<tLLCursor> cursor;
    tM72QueryConstructor query;
    if (connexio && connexio->Connected()) {
        // The row limit is written as an escape and expanded for the connection's dialect; the
        // table name comes from the definition, not from the parameter.
        query.SQL = ExpandeixEscapesSQL(QStringLiteral("SELECT * FROM ") + context->Taules.at(numTaula).Nom
                                            + QStringLiteral(" {LIMIT(1)}"),
                                        SqlDialectOf(*connexio));
        cursor = std::make_unique<tLLCursor>(LectorDeQuery(connexio->Open(query.SQL)));
        query.Cursor = cursor.get();
        opcions.fPosaValorOpcio(cCEQuerySQL, qintptr(&query));
    }
    if (ObreFinestraModal<TM72ConstructorExpressionsF>(parNumFinestra, opcions) != mr::Ok)
        return std::nullopt;
    return opcions.fBuscaValorOpcio(cCEExpresion).toString();
}

void ObreConstructorTaulaSobreEdit(QLineEdit* parEdit, int parNumFinestra, const QString& parTaula, bool parCondicio)
{
    // parEdit must outlive the modal window, as it is used again after the window closes.
    const std::optional<QString> text = ObreConstructorTaula(parNumFinestra, parTaula, parEdit->text(), parCondicio);
    parEdit->window()->activateWindow();
    parEdit->setFocus();
    if (!text)
        return;
    parEdit->setText(*text);
    parEdit->selectAll();
}

std::optional<QString> ObreAssistentCobro(int parCodiBusca, const QString& parCodi, int parHelpContext)
{
    // For example 10030 gives type 1, while 10031 gives -1 and returns before a window opens.
    const int tipus = parCodiBusca == 10029 ? 0 : parCodiBusca == 10030 ? 1 : parCodiBusca == 10054 ? 2 : -1;
    if (tipus < 0)
        return std::nullopt;
    tM72Opcions constants;
    constants.fPosaValorOpcio(cOpcioTipusCobro, tipus);
    constants.fPosaValorOpcio(cOpcioCodiCobro, parCodi);
    // The answers have a set of their own, apart from the input constants.
    tM72Opcions respostes;
    if (ObreDialegTractament<TM72AssistentCobro>(372, parHelpContext, respostes, constants) != mr::Ok)
        return std::nullopt;
    return respostes.fBuscaValorOpcio(cNomResultatCobro).toString();
}
