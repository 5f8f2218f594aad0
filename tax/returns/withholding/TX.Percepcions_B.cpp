/*
 * Finds payees in TXPER and connects their perception lines to the maintenance grid. A payee is
 * identified by model, company and NIF, and ConsultaPerceptor builds the query for each movement
 * between them. CercaPerceptor runs that query directly, while ConstrueixConsulta hands it to the
 * base class with the values taken from the header's bound controls. Moure lets the base load the
 * lines and then fills in the modality descriptions. ObtindreClauiSubclauPerceptors reads the
 * annual return's entries instead of TXPER.
 */
#include "TX.Percepcions_B.h"

#include "BoundControls.h"
#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "StringGridModel.h"
#include "TX.Perceptors.Claus.h"
#include "WithholdingContext.h"

namespace {

// The same text serves as column list and as ascending order. CercaPerceptor takes the NIF from
// the third position, so the order of the columns matters.
const QString cSeleccioPerceptor = QStringLiteral("P_MODELO,P_EMPRESA,P_NIF_PER");

// No NIF is longer than its column (some engines refuse a longer parameter).
QString NifDeParametre(const QString& parNif)
{
    return parNif.trimmed().left(9);
}

QString OrdrePerceptor(bool parDescendent)
{
    // DESC applies only to the column it follows, so it is repeated for each one to reverse the
    // whole order.
    return parDescendent ? QStringLiteral("P_MODELO DESC ,P_EMPRESA DESC ,P_NIF_PER DESC ") : cSeleccioPerceptor;
}

const tM72ControlEnllacat* ControlDeCamp(const tM72LlistaObj& parLlista, const QString& parCamp)
{
    // The first control bound to the field wins, and the list keeps ownership of it. A null result
    // means the header has no such field, which the callers turn into an empty text or 0.
    for (const tM72ControlEnllacat* control : parLlista)
        if (control->CampTaula.trimmed().compare(parCamp, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

}  // namespace

QString ConsultaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                          tM72Opcions& parParams)
{
    // The statement and parParams are filled side by side, so the caller must run the text with
    // that same set of parameters.
    QStringList condicions{QStringLiteral("(P_MODELO=:MODELO)"), QStringLiteral("(P_EMPRESA=:EMPRESA)")};
    parParams.fPosaValorOpcio(QStringLiteral("MODELO"), parModel);
    parParams.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
    const QString nif = NifDeParametre(parNif);
    // The strict comparison steps over all the lines of the current payee. With NIFs A1, B2 and
    // C3, going back from C3 leaves B2 and A1, and the descending order puts B2, the nearest,
    // first.
    if (parMoviment == mpAnterior || parMoviment == mpSeguent) {
        condicions << (parMoviment == mpSeguent ? QStringLiteral("(P_NIF_PER>:NIF)") : QStringLiteral("(P_NIF_PER<:NIF)"));
        parParams.fPosaValorOpcio(QStringLiteral("NIF"), nif);
    } else if (parMoviment == mpBuscar && !nif.isEmpty()) {
        // A search with an empty NIF adds no condition and so lands on the first payee of the
        // model and company.
        condicions << QStringLiteral("(P_NIF_PER=:NIF)");
        parParams.fPosaValorOpcio(QStringLiteral("NIF"), nif);
    }
    return QStringLiteral("SELECT ") + cSeleccioPerceptor + QStringLiteral(" FROM TXPER WHERE (")
           + condicions.join(QStringLiteral(" AND ")) + QStringLiteral(") ORDER BY ")
           + OrdrePerceptor(parMoviment == mpAnterior || parMoviment == mpUltim);
}

QString CercaPerceptor(tTXMovimentPerceptor parMoviment, int parModel, int parEmpresa, const QString& parNif,
                       tM72DadesDeThread* parContext)
{
    tM72Opcions params;
    const QString sql = ConsultaPerceptor(parMoviment, parModel, parEmpresa, parNif, params);
    tM72ArrayOfVariant valors;
    DonaValorsSQL(sql, params, &Context(parContext).GetConnexioEmpresa(), valors);
    // Fewer than three values means that no payee was found, which the caller sees as an empty
    // NIF.
    return valors.size() < 3 ? QString() : WithoutTrailingBlanks(valors.at(2).toString());
}

bool ObtindreClauiSubclauPerceptors(int parModel, int parEmpresa, const QString& parNif, QString& parClau,
                                    QString& parSubclau, tM72DadesDeThread* parContext)
{
    // Both results are cleared first, so a false return never leaves the previous payee's key
    // behind.
    parClau.clear();
    parSubclau.clear();
    // Model 180's entries have no key.
    if (parModel != 190 && parModel != 193)
        return false;
    tM72ArrayOfVariant valors;
    // When the payee has several entries, the order makes the lowest declaration number win, then
    // the lowest key and subkey.
    DonaValorsSQL(QStringLiteral("SELECT R_CLAVE,R_SUBCLAVE FROM TX%1A WHERE (R_EMPRESA=:pEMPRESA) AND "
                                 "(R_PERIODO=:pPERIODO) AND (R_NIF_DEC=:pNIFDEC) ORDER BY R_NUM_DEC,R_CLAVE,R_SUBCLAVE")
                      .arg(parModel),
                  DbParams({{"pEMPRESA", parEmpresa}, {"pPERIODO", QStringLiteral("AN")}, {"pNIFDEC", parNif.trimmed()}}),
                  &Context(parContext).GetConnexioEmpresa(), valors);
    if (valors.isEmpty())
        return false;
    parClau = WithoutTrailingBlanks(valors.at(0).toString());
    // Subkey 0 stands for none and is returned empty; others come without padding, so a stored 1
    // gives "1", not "01".
    if (valors.size() > 1 && valors.at(1).toInt() != 0)
        parSubclau = QString::number(valors.at(1).toInt());
    return true;
}

// ---- tTXPERC_B

tTXPERC_B::tTXPERC_B(QObject* parOwner, tM72DadesDeThread* parContext) : TM72MantGridF_B(parOwner, parContext)
{
    CampLINEA = QStringLiteral("P_LINEA");
    Taula.TableName = QStringLiteral("TXPER");
}

void tTXPERC_B::ObraTaules()
{
    // The name is set again before the base opens its tables, so they open on TXPER even if it was
    // changed after construction.
    Taula.TableName = QStringLiteral("TXPER");
    TM72MantGridF_B::ObraTaules();
}

QString tTXPERC_B::ModelDeCapcalera(const tM72LlistaObj& parLlistaObjCap)
{
    const tM72ControlEnllacat* control = ControlDeCamp(parLlistaObjCap, QStringLiteral("P_MODELO"));
    return control ? control->Text.trimmed() : QString();
}

int tTXPERC_B::EmpresaDeCapcalera(const tM72LlistaObj& parLlistaObjCap)
{
    const tM72ControlEnllacat* control = ControlDeCamp(parLlistaObjCap, QStringLiteral("P_EMPRESA"));
    return control ? TexteAEnter(control->Text.trimmed()) : 0;
}

QString tTXPERC_B::NifDeCapcalera(const tM72LlistaObj& parLlistaObjCap)
{
    const tM72ControlEnllacat* control = ControlDeCamp(parLlistaObjCap, QStringLiteral("P_NIF_PER"));
    return control ? control->Text.trimmed() : QString();
}

// Builds the condition from the header fields present in the list, and is empty when none of the
// three is there. An empty NIF is left out, whereas model and company are included even when their
// text is blank. The F-prefixed parameter names differ from those of ConsultaPerceptor, so the two
// sets do not overwrite each other.
QString tTXPERC_B::PreparaFiltrePrimerUltim(const tM72LlistaObj& parLlistaObjCap, tM72Opcions& parParams)
{
    QStringList termes;
    for (const tM72ControlEnllacat* control : parLlistaObjCap) {
        const QString camp = control->CampTaula.trimmed().toUpper();
        const QString text = control->Text.trimmed();
        if (camp == QLatin1String("P_MODELO")) {
            parParams.fPosaValorOpcio(QStringLiteral("FMODELO"), TexteAEnter(text));
            termes << QStringLiteral("(P_MODELO=:FMODELO)");
        } else if (camp == QLatin1String("P_NIF_PER") && !text.isEmpty()) {
            parParams.fPosaValorOpcio(QStringLiteral("FNIF"), NifDeParametre(text));
            termes << QStringLiteral("(P_NIF_PER=:FNIF)");
        } else if (camp == QLatin1String("P_EMPRESA")) {
            parParams.fPosaValorOpcio(QStringLiteral("FEMPRESA"), TexteAEnter(text));
            termes << QStringLiteral("(P_EMPRESA=:FEMPRESA)");
        }
    }
    return termes.join(QStringLiteral(" AND "));
}

QString tTXPERC_B::ConstrueixConsulta(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                                      const QString&, tM72Opcions& parParams)
{
    const int model = TexteAEnter(ModelDeCapcalera(parLlistaObjCap));
    const int empresa = EmpresaDeCapcalera(parLlistaObjCap);
    const QString nif = NifDeCapcalera(parLlistaObjCap);
    switch (parMoviment) {
    case t40MRM_Anterior:
        return ConsultaPerceptor(mpAnterior, model, empresa, nif, parParams);
    case t40MRM_Seguent:
        return ConsultaPerceptor(mpSeguent, model, empresa, nif, parParams);
    case t40MRM_IniciaBuscar:
        return ConsultaPerceptor(mpBuscar, model, empresa, nif, parParams);
    case t40MRM_Primer:
    case t40MRM_Ultim: {
        const bool ultim = parMoviment == t40MRM_Ultim;
        // With the flag set, first and last stay within the header's model and company. Without it
        // they span the whole table, so the last payee is the one with the highest model, then
        // company, then NIF, and no parameters are needed.
        if (PrimerUltimTenirEnComptaCodi)
            return ConsultaPerceptor(ultim ? mpUltim : mpPrimer, model, empresa, QString(), parParams);
        return QStringLiteral("SELECT ") + cSeleccioPerceptor + QStringLiteral(" FROM TXPER ORDER BY ")
               + OrdrePerceptor(ultim);
    }
    default:
        // The other movements go to the base with this class's own key fields; the ones the caller
        // passed are ignored.
        return TM72MantGridF_B::ConstrueixConsulta(parMoviment, parLlistaObjCap, QString::fromLatin1(cTXCampCodiPercepcions),
                                                   parParams);
    }
}

bool tTXPERC_B::Moure(tM72MantenimentMoviment parMoviment, const tM72LlistaObj& parLlistaObjCap,
                      tM72StringGridModel& parGrid, const QString& parCampsClauiOrdre, bool parCarregaCamps)
{
    const bool trobat = TM72MantGridF_B::Moure(parMoviment, parLlistaObjCap, parGrid, parCampsClauiOrdre, parCarregaCamps);
    // The descriptions depend on the modality cells, so they can be filled in only after the base
    // has loaded the rows.
    if (trobat && parCarregaCamps)
        CarregaDescripcionsAReixa(parLlistaObjCap, parGrid);
    return trobat;
}

bool tTXPERC_B::GravaReixa(const tM72LlistaObj& parLlistaObj, tM72StringGridModel& parGrid,
                           const QString& parCampsClauiOrdre, bool parEsborrarOriginals, tM72BDError& parTipusError,
                           QString& parCampError)
{
    // Clearing the field name first keeps one left from an earlier save from being taken for an
    // error of this one.
    parCampError.clear();
    return TM72MantGridF_B::GravaReixa(parLlistaObj, parGrid, parCampsClauiOrdre, parEsborrarOriginals, parTipusError,
                                       parCampError);
}

void tTXPERC_B::CarregaDescripcionsAReixa(const tM72LlistaObj& parLlistaObjCap, tM72StringGridModel& parGrid)
{
    // The model is read once from the header because it applies to every line; the modality is
    // read row by row, and any description already in the cell is overwritten.
    const QString model = ModelDeCapcalera(parLlistaObjCap);
    for (int fila = 0; fila < parGrid.RowCount(); ++fila)
        parGrid.PosaCells(cTXColDescModalitat, fila,
                          DescripcioModalitat(model, TexteAEnter(parGrid.Cells(cTXColModalitat, fila).trimmed())));
}
