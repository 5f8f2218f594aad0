/*
 * Prepares the 2017 draft of model 184 by running the current draft's preparation and then
 * replacing two of its report variables. The declaration number comes from the report's options,
 * and one query tells whether that return exists and has rents and members. Both answers go to the
 * report's evaluator as HAY_RENTAS and HAY_MIEMBROS.
 */
#include "TX.Informes.Declaracio184.Esborrany2017.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "ReportConditionValues.h"

namespace ed2017 {

int NumeroDeclaracioEsborrany184(const tM72Opcions& parOpcions)
{
    // The comparison is exact: any other text, a lower-case "c" included, gives 0.
    return parOpcions.fBuscaValorOpcio(QStringLiteral("Declaraciones")).toString() == QLatin1String("C") ? 1 : 0;
}

std::pair<bool, bool> HiHaRendesIMembres184(DbConnection& parConnexio, const tM72Opcions& parOpcions)
{
    // Period "1" is looked up as "01", while "AN" already has two characters and stays.
    const tM72Opcions parametres = DbParams(
        {{QStringLiteral("D_EMPRESA"), NumeroEmpresaInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")))},
         {QStringLiteral("D_PERIODO"),
          parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo")).toString().trimmed().rightJustified(2, u'0')},
         {QStringLiteral("D_NUM_DEC"), NumeroDeclaracioEsborrany184(parOpcions)}});
    // The left joins keep the header's row when a list is empty, and COALESCE turns the missing
    // company into 0. Several rents or members multiply the rows, but each repeats the same
    // company number, so reading the first is enough.
    auto q = parConnexio.Open(QStringLiteral("SELECT COALESCE(A.R_EMPRESA,0) AS HAY_RENTAS,COALESCE(B.R_EMPRESA,0) AS "
                                             "HAY_MIEMBROS\r\nFROM TX184\r\n"
                                             "LEFT JOIN TX184A AS A ON (A.R_EMPRESA=D_EMPRESA) AND "
                                             "(A.R_PERIODO=D_PERIODO) AND (A.R_NUM_DEC=D_NUM_DEC)\r\n"
                                             "LEFT JOIN TX184B AS B ON (B.R_EMPRESA=D_EMPRESA) AND "
                                             "(B.R_PERIODO=D_PERIODO) AND (B.R_NUM_DEC=D_NUM_DEC)\r\n"
                                             "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) AND "
                                             "(D_NUM_DEC=:D_NUM_DEC)"),
                              parametres);
    if (!q->Next())
        return {false, false};
    return {q->Value(0).toLongLong() != 0, q->Value(1).toLongLong() != 0};
}

bool tTXB184F::Previ(QObject* parPart) const
{
    // The current draft's preparation and report functions; its two variables then set again for
    // the return of this edition.
    const bool resultat = ::tTXB184F::Previ(parPart);
    // Without a report or its evaluator there is nowhere to set the variables, and the base result
    // stands.
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe || !informe->Avaluador)
        return resultat;
    tM72DadesDeThread* context = informe->ContextDades();
    // The report's own connection goes first; the thread's company connection serves only when it
    // has none.
    DbConnection* connexio = informe->ConnexioSQL ? informe->ConnexioSQL
                                                  : (context ? &context->GetConnexioEmpresa() : nullptr);
    if (!connexio)
        return resultat;
    const auto [rendes, membres] = ed2017::HiHaRendesIMembres184(*connexio, informe->Opcions);
    // Set after the base call, so that these values are the last ones given.
    informe->Avaluador->AfegeixVariable(QStringLiteral("HAY_RENTAS"), rendes);
    informe->Avaluador->AfegeixVariable(QStringLiteral("HAY_MIEMBROS"), membres);
    return resultat;
}

void InstallaEsborrany1842017()
{
    RegistraEsborranyModel(QStringLiteral("184"), [] { return std::make_unique<tTXB184F>(); });
}

}  // namespace ed2017
