/*
 * Adapts the current withholding certificates to tables that keep no declaration kind. Each Previ
 * lets the current preparation build the report part and then goes through
 * PreparaPartCertificat2017, which drops the declaration option and rewrites the part's SQL. Model
 * 190 has two parts, so its class passes the first to the earned-income class and any other to the
 * other payees' class. InstallaCertificats2017 has to run before a certificate is created by class
 * name, or the name will not lead to these classes.
 */
#include "Certificats2017.h"

#include "DbConnection.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "TX.Informes.Declaracions.h"

#include <QRegularExpression>

namespace ed2017 {

namespace {

// The placeholder as it stands in the SQL, with brackets; the option that TreuOpcio removes has
// the same name without them.
const QString cFiltreComSus = QStringLiteral("[Expresion_Filtro_ComSus]");

// Removes each option whose key matches, whatever its capitals. A key that is not there changes
// nothing.
void TreuOpcio(tM72Opcions& parOpcions, const QString& parClau)
{
    parOpcions.fOpcions.removeIf(
        [&](const tM72Opcio& parOpcio) { return parOpcio.Clau.compare(parClau, Qt::CaseInsensitive) == 0; });
}

// A part without a document, or in a document with no parts listed, counts as the first.
bool EsPrimeraPart(const tLLInforme& parInforme)
{
    const tLLDocument* document = parInforme.Document();
    return !document || document->Parts().isEmpty() || document->Parts().first() == &parInforme;
}

}  // namespace

// The inner table needs its alias K, so that the bare table name still means the outer row. With
// declarations 0 and 1 the maximum is 1 and row 0 drops out; with 0 alone the maximum is 0 and
// that row stays.
QString FiltreDeclaracioCertificat2017(const QString& parTaula)
{
    return QStringLiteral("(%1.D_NUM_DEC=(SELECT MAX(K.D_NUM_DEC) FROM %1 K WHERE K.D_EMPRESA=%1.D_EMPRESA AND "
                          "K.D_PERIODO=%1.D_PERIODO))")
        .arg(parTaula);
}

QString ConsultaCertificat2017(const QString& parSQL, const QString& parTaula)
{
    // Returns before the date is touched as well, so a query without the placeholder comes back
    // unchanged.
    if (!parSQL.contains(cFiltreComSus, Qt::CaseInsensitive))
        return parSQL;
    QString sql = parSQL;
    sql.replace(cFiltreComSus, FiltreDeclaracioCertificat2017(parTaula), Qt::CaseInsensitive);
    // The substitute of the current query is found by its kind; here declaration 1 stands for itself.
    static const QRegularExpression substitut(
        QStringLiteral("CASE\\s+WHEN\\s+\\w+\\.D_NUM_DEC\\s*=\\s*0\\s+THEN\\s+\\(.*?\\)\\s+ELSE\\s+(\\w+)\\.D_FECHA\\s+END\\s+AS\\s+"
                       "D_FECHA_SUST"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Group 1 is the table name found after ELSE. The new CASE has no ELSE, so a row of
    // declaration 0 gets a null date.
    sql.replace(substitut, QStringLiteral("CASE WHEN \\1.D_NUM_DEC=1 THEN \\1.D_FECHA END AS D_FECHA_SUST"));
    return sql;
}

bool PreparaPartCertificat2017(QObject* parPart, const QString& parTaula, const std::function<bool()>& parPrepara)
{
    // The current preparation goes first, so that the options and query it leaves are the ones
    // corrected below. If it refuses the part, nothing is rewritten.
    if (!parPrepara())
        return false;
    if (auto* informe = dynamic_cast<tLLInforme*>(parPart)) {
        TreuOpcio(informe->Opcions, QStringLiteral("Expresion_Filtro_ComSus"));
        informe->SQL = ConsultaCertificat2017(informe->SQL, parTaula);
    }
    return true;
}

std::unique_ptr<tM72LISRDef> tTXCR180F::CreaObjecte() const
{
    // Inside this namespace the name means the 2017 class, so the new object keeps the 2017
    // preparation.
    return std::make_unique<tTXCR180F>();
}

bool tTXCR180F::Previ(QObject* parPart) const
{
    // The leading :: calls the current class directly; a virtual call to Previ would come back
    // here without end.
    return PreparaPartCertificat2017(parPart, QStringLiteral("TX180"), [&] { return ::tTXCR180F::Previ(parPart); });
}

std::unique_ptr<tM72LISRDef> tTXCR184F::CreaObjecte() const
{
    return std::make_unique<tTXCR184F>();
}

bool tTXCR184F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat2017(parPart, QStringLiteral("TX184"), [&] { return ::tTXCR184F::Previ(parPart); });
}

std::unique_ptr<tM72LISRDef> tTXCR193F::CreaObjecte() const
{
    return std::make_unique<tTXCR193F>();
}

bool tTXCR193F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat2017(parPart, QStringLiteral("TX193"), [&] { return ::tTXCR193F::Previ(parPart); });
}

std::unique_ptr<tM72LISRDef> tTXCRT190F::CreaObjecte() const
{
    return std::make_unique<tTXCRT190F>();
}

bool tTXCRT190F::Previ(QObject* parPart) const
{
    return PreparaPartCertificat2017(parPart, QStringLiteral("TX190"), [&] { return ::tTXCRT190F::Previ(parPart); });
}

bool HiHaAltresPerceptors2017(tLLInforme& parInforme)
{
    // The declaration a company's period takes: 1 when the substitute's join finds it, else 0.
    static const QString sql = ConsultaAltresPerceptors190(
        QStringLiteral("LEFT JOIN (SELECT D_EMPRESA AS D_EMPRESA_SUST,D_PERIODO AS D_PERIODO_SUST,D_FECHA AS D_FECHA_SUST "
                       "FROM TX190 WHERE (D_NUM_DEC=1)) AS SUST ON (D_EMPRESA_SUST=R_EMPRESA) AND (D_PERIODO_SUST=R_PERIODO) "),
        QStringLiteral("(TX190A.R_NUM_DEC=(CASE WHEN D_EMPRESA_SUST IS NULL THEN 0 ELSE 1 END))"));
    // Without a data context there is no connection to ask, and the answer is that there is
    // nothing to certify.
    tM72DadesDeThread* context = parInforme.ContextDades();
    if (!context)
        return false;
    // The part's own options fill in the query, so the caller must have prepared them before.
    auto query = context->ConnexioEmpresa().Open(tLLInforme::AdaptaSQL(sql, parInforme.Opcions, context));
    return query->Next();
}

std::unique_ptr<tM72LISRDef> tTXCRP190F::CreaObjecte() const
{
    return std::make_unique<tTXCRP190F>();
}

bool tTXCRP190F::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // These options have to be in place before the check query below, which filters by them. The
    // part is then fully prepared only if a payee is found.
    PreparaOpcionsCertificat(*informe, ModelCertificatAltres190());
    TreuOpcio(informe->Opcions, QStringLiteral("Expresion_Filtro_ComSus"));
    if (!HiHaAltresPerceptors2017(*informe))
        return false;
    return PreparaPartCertificat2017(parPart, QStringLiteral("TX190"), [&] {
        return PreparaPartCertificat(parPart, ModelCertificatAltres190(),
                                     [](QObject* parOwner) { return new tTXIRPCVariables(parOwner); });
    });
}

std::unique_ptr<tM72LISRDef> tTXCR190F::CreaObjecte() const
{
    return std::make_unique<tTXCR190F>();
}

bool tTXCR190F::Previ(QObject* parPart) const
{
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    // The temporary objects suffice because the results are left in the part itself.
    if (EsPrimeraPart(*informe))
        return tTXCRT190F().Previ(parPart);
    return tTXCRP190F().Previ(parPart);
}

void InstallaCertificats2017()
{
    // The two parts of model 190 are not registered by themselves; they are reached through
    // tTXCR190F.
    RegistraClasseInforme(QStringLiteral("tTXCR180F"), [] { return std::make_unique<tTXCR180F>(); });
    RegistraClasseInforme(QStringLiteral("tTXCR184F"), [] { return std::make_unique<tTXCR184F>(); });
    RegistraClasseInforme(QStringLiteral("tTXCR190F"), [] { return std::make_unique<tTXCR190F>(); });
    RegistraClasseInforme(QStringLiteral("tTXCR193F"), [] { return std::make_unique<tTXCR193F>(); });
}

}  // namespace ed2017
