/*
 * Prepares the evaluator of the model 184 draft before its document is previewed. Previ runs the
 * base preparation, asks HiHaRendesIMembres184 which parts the return has, and publishes the
 * answers as variables. It also registers two functions together with the report itself. When an
 * expression calls one, InformeDeFuncio recovers that report from the call's arguments, and
 * IMPORTE reads the current row through its cursor.
 */
#include "TX.Informes.Declaracio184.Esborrany.h"

#include "DbConnection.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Informe.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "RecordSource.h"
#include "ReportConditionValues.h"
#include "TX.Declaracio184.h"

namespace {

// The banded part a report function was called from, when it belongs to a document.
tLLInforme* InformeDeFuncio(TXprArguments parArgs, int parParamIndex)
{
    // The reference arrives untyped and is read back as a QObject pointer, so registration must
    // pass exactly that type, as Previ does with its casts.
    auto* objecte = static_cast<QObject*>(tLLAvaluador::DonaObjecteReferencia(parArgs, parParamIndex));
    auto* informe = dynamic_cast<tLLInforme*>(objecte);
    return informe && informe->Document() ? informe : nullptr;
}

void Clau(TXprArguments parArgs, int parParamIndex, QString& parResultat)
{
    // Cleared first, so a call from outside a document gives an empty text.
    parResultat.clear();
    if (InformeDeFuncio(parArgs, parParamIndex))
        parResultat = EtiquetaClau184(XprString(parArgs, 0), XprInteger(parArgs, 1));
}

double Import(TXprArguments parArgs, int parParamIndex)
{
    tLLInforme* informe = InformeDeFuncio(parArgs, parParamIndex);
    const QString camp = informe ? CampClau184(XprString(parArgs, 0), XprInteger(parArgs, 1)) : QString();
    // A key and position with no field, or a report without a cursor, count as zero.
    if (camp.isEmpty() || !informe->Cursor())
        return 0;
    const auto& camps = informe->Cursor()->Camps();
    for (int i = 0; i < int(camps.size()); ++i)
        if (camps[std::size_t(i)].Nom.compare(camp, Qt::CaseInsensitive) == 0) {
            const QVariant valor = informe->Cursor()->Valor(i);
            return valor.isNull() ? 0 : Money::fromVariant(valor).toDouble();
        }
    // Unlike an unknown key, a known field that the cursor lacks is an error, so a wrong query
    // does not print as zeros.
    throw EM72Error(QStringLiteral("Campo no hallado : ") + camp);
}

}  // namespace

std::optional<std::pair<bool, bool>> HiHaRendesIMembres184(DbConnection& parConnexio, const tM72Opcions& parOpcions)
{
    const int empresa = NumeroEmpresaInforme(parOpcions.fBuscaValorOpcio(QStringLiteral("NumeroEmpresa")));
    // A one-character period is padded, so "1" becomes "01", while "AN" stays as it is.
    const QString periode =
        parOpcions.fBuscaValorOpcio(QStringLiteral("Periodo")).toString().trimmed().rightJustified(2, u'0');
    const QVariant data = parOpcions.fBuscaValorOpcio(QStringLiteral("Fecha"));
    const bool teData = !RespostaBuida(data);
    tM72Opcions parametres = DbParams({{QStringLiteral("D_EMPRESA"), empresa}, {QStringLiteral("D_PERIODO"), periode}});
    // The left joins keep the return when it has no rents or members, and COALESCE turns the
    // missing side into 0. Rows multiply, so 3 rents and 2 members give 6, but the flags are the
    // same in each and one row is enough.
    QString sql = QStringLiteral("SELECT COALESCE(A.R_EMPRESA,0) AS HAY_RENTAS,COALESCE(B.R_EMPRESA,0) AS "
                                 "HAY_MIEMBROS\r\nFROM TX184\r\n"
                                 "LEFT JOIN TX184A AS A ON (A.R_EMPRESA=D_EMPRESA) AND "
                                 "(A.R_PERIODO=D_PERIODO) AND (A.R_NUM_DEC=D_NUM_DEC)\r\n"
                                 "LEFT JOIN TX184B AS B ON (B.R_EMPRESA=D_EMPRESA) AND "
                                 "(B.R_PERIODO=D_PERIODO) AND (B.R_NUM_DEC=D_NUM_DEC)\r\n"
                                 "WHERE (D_EMPRESA=:D_EMPRESA) AND (D_PERIODO=:D_PERIODO) ");
    const bool complementaries = parOpcions.fBuscaValorOpcio(QStringLiteral("Declaraciones")).toString()
        == QLatin1String("C");
    // The number is left out only for a complementary return with a date, which the date alone
    // then picks. Without a date the highest number is taken: 0, 1 and 2 give 2. An ordinary
    // return is number 0, and a date narrows it further.
    if (!complementaries || !teData) {
        int numero = 0;
        if (complementaries) {
            // This query has just the two parameters set so far; D_NUM_DEC joins them afterwards.
            auto q = parConnexio.Open(QStringLiteral("SELECT MAX(D_NUM_DEC) FROM TX184 "
                                                     "WHERE (D_EMPRESA=:D_EMPRESA) AND "
                                                     "(D_PERIODO=:D_PERIODO)"),
                                      parametres);
            numero = q->Next() ? q->Value(0).toInt() : 0;
        }
        sql += QStringLiteral("AND (D_NUM_DEC=:D_NUM_DEC) ");
        parametres.fPosaValorOpcio(QStringLiteral("D_NUM_DEC"), numero);
    }
    if (teData) {
        sql += QStringLiteral("AND (D_FECHA=:pFECHA) ");
        // The date may come as text or as a date value, and is bound as a date in both cases.
        parametres.fPosaValorOpcio(QStringLiteral("pFECHA"),
                                   data.typeId() == QMetaType::QString ? TexteAData(data.toString()) : data.toDate());
    }
    auto q = parConnexio.Open(sql, parametres);
    if (!q->Next())
        return std::nullopt;
    return std::pair{q->Value(0).toLongLong() != 0, q->Value(1).toLongLong() != 0};
}

bool tTXB184F::Previ(QObject* parPart) const
{
    // The base result is returned whatever happens below; the additions never change it.
    const bool resultat = TTXABSBF::Previ(parPart);
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe || !informe->Avaluador)
        return resultat;
    tM72DadesDeThread* context = informe->ContextDades();
    // The report's own connection goes first, then the company connection of its thread. With
    // neither, or with no matching return, the variables are not defined, but the functions still
    // are.
    DbConnection* connexio = informe->ConnexioSQL ? informe->ConnexioSQL
                                                  : (context ? &context->GetConnexioEmpresa() : nullptr);
    if (connexio)
        if (const auto hiHa = HiHaRendesIMembres184(*connexio, informe->Opcions)) {
            informe->Avaluador->AfegeixVariable(QStringLiteral("HAY_RENTAS"), hiHa->first);
            informe->Avaluador->AfegeixVariable(QStringLiteral("HAY_MIEMBROS"), hiHa->second);
        }
    TFunctionRecord clau;
    // The defaults go in before the fields are set, so they cannot overwrite them. The input types
    // must match what Clau reads: a text at 0 and an integer at 1.
    tLLAvaluador::FunctionRecordPredefinit(clau);
    clau.Name = QStringLiteral("CLAVE");
    clau.InputDataTypes = {rdtString, rdtInteger};
    clau.ResultType = rdtString;
    clau.SFunctionAddr = &Clau;
    informe->Avaluador->AfegeixFuncio(clau, static_cast<QObject*>(informe));
    TFunctionRecord import;
    tLLAvaluador::FunctionRecordPredefinit(import);
    import.Name = QStringLiteral("IMPORTE");
    import.InputDataTypes = {rdtString, rdtInteger};
    import.ResultType = rdtDouble;
    import.RFunctionAddr = &Import;
    informe->Avaluador->AfegeixFuncio(import, static_cast<QObject*>(informe));
    return resultat;
}

void InstallaEsborrany184()
{
    // The factory builds a new draft on each call, so drafts share no state.
    RegistraEsborranyModel(QStringLiteral("184"), [] { return std::make_unique<tTXB184F>(); });
}
