/*
 * Feeds the report one company at a time from a source query that is only read forwards. Previ
 * prepares the run: it names the source table and the company filter, creates the variables object
 * and installs the feed function. Each feed call folds the consecutive source rows of one company
 * into its flags, appends one row to the scratch table and trims the old ones. The position in the
 * source and the last values written live in the variables object between calls, so the source has
 * to arrive ordered by company.
 */
#include "ComputedPeriodsReport.h"

#include "Llistats.Motor.Avaluador.h"
#include "M72.Defs.TaulaTemporal.h"
#include "ReportConditionValues.h"
#include "TX.Llistats.Empreses.h"

#include <QDate>

namespace {

// Same order as the enum below: the table's columns are created from this list and the flags are
// placed by the enum, so a change in one needs the same change in the other.
const char* const cPrefixos[] = {"COM_", "PRC_", "PER_", "PRE_"};
// The company fields of a row, in the table's order after the flags.
const char* const cCampsEmpresa[] = {"E_NOMBRE",  "E_DOMICIL", "E_LOCALID", "E_NOM_FIS", "E_NIF",
                                     "E_DOM_FIS", "E_LOC_FIS", "E_PERSONA", "E_REPNOMBR"};
// Paired by position with cCampsEmpresa; the 14, for instance, is the length of E_NIF.
const quint16 cLongitudsEmpresa[] = {30, 40, 40, 40, 14, 40, 40, 40, 30};
constexpr int cNumCampsEmpresa = 9;
constexpr int cNumFlags = cNumPeriodesCalculats * 4;

// Offsets inside a period's group of four. COM and PRC belong to later returns, PER and PRE to the
// first one; COM and PER say there is a presentation date, PRC and PRE that the return is marked.
enum { cCOM, cPRC, cPER, cPRE };

// A presentation date: not NULL and not the zero date of old data.
bool TeData(const QVariant& parValor)
{
    if (parValor.isNull())
        return false;
    const QDate data = parValor.toDate();
    return data.isValid() && data != QDate(1899, 12, 30);
}

// Throws when the report has no document or its variables are of another class, so callers can use
// the reference without checking.
tTXLlistaPeriodesCalculatsVar& Variables(tLLInforme* parInforme)
{
    tLLDocument* document = parInforme->Document();
    auto* variables = document ? dynamic_cast<tTXLlistaPeriodesCalculatsVar*>(document->Variables) : nullptr;
    if (!variables)
        throw ELLError(QStringLiteral("El listado de períodos calculados no tiene sus variables"));
    return *variables;
}

// The flags of the source's current return.
void AcumulaRegistrePeriode(const tTXLlistaPeriodesCalculatsVar& parVar, QVector<QVariant>& parFlags)
{
    // First flag of the period's group. A first return of "1T" with a date has index 13, so base
    // is 52 and the flag set is 54 (PER). Flags are only ever set, so several returns of one
    // period add up whatever their order.
    const int base = IndexPeriodeCalculat(parVar.Camp("D_PERIODO").toString()) * 4;
    const bool posterior = parVar.Camp("D_NUM_DEC").toInt() > 0;
    const bool data = TeData(parVar.Camp("D_FECHA"));
    const bool marcada = parVar.Camp("D_IND_PRE").toString().trimmed() == QLatin1String("S");
    if (data)
        parFlags[base + (posterior ? cCOM : cPER)] = 1;
    if (marcada)
        parFlags[base + (posterior ? cPRC : cPRE)] = 1;
}

void GravaRegistrePeriodesCalculats(tTXLlistaPeriodesCalculatsVar& parVar, tM72TaulaMemoria& parTaula,
                                    const QVariant& parEmpresa, const QVector<QVariant>& parEmpresaCamps,
                                    const QVector<QVariant>& parFlags)
{
    // Columns go by position: 0 the ID, 1 the company, 2 to 81 the flags, 82 to 90 the company
    // fields. DefinicioTaulaPeriodesCalculats must keep that order.
    parTaula.Append();
    parTaula.SetFieldValue(0, ++parVar.ContadorID);
    parTaula.SetFieldValue(1, parEmpresa);
    for (int i = 0; i < cNumFlags; ++i)
        parTaula.SetFieldValue(2 + i, parFlags[i]);
    for (int i = 0; i < cNumCampsEmpresa; ++i)
        parTaula.SetFieldValue(2 + cNumFlags + i, parEmpresaCamps[i]);
    parTaula.Post();
    // The order differs from the table's: here the nine company fields come first, so flag k is at
    // 9 + k.
    parVar.Valors = parEmpresaCamps + parFlags;
}

// One row: the returns of the source's current company, read once.
void CarregaRegistrePeriodesCalculats(tTXLlistaPeriodesCalculatsVar& parVar, tM72TaulaMemoria& parTaula)
{
    if (parVar.FontAlFinal())
        return;
    // Copied before the loop, because Camp reads the source's current row and the loop leaves it
    // on the next company.
    const QVariant empresa = parVar.Camp("E_NUMERO");
    QVector<QVariant> camps;
    for (const char* camp : cCampsEmpresa)
        camps << parVar.Camp(camp);
    QVector<QVariant> flags(cNumFlags, 0);
    // Stops on the first row of another company, which is where the next call starts. If a
    // company's rows were not together, it would get more than one row.
    while (!parVar.FontAlFinal() && parVar.Camp("E_NUMERO").toLongLong() == empresa.toLongLong()) {
        AcumulaRegistrePeriode(parVar, flags);
        parVar.AvancaFont();
    }
    GravaRegistrePeriodesCalculats(parVar, parTaula, empresa, camps, flags);
}

// Keeps the current row and the one before it.
void TreuFilesAntigues(tM72TaulaMemoria& parTaula)
{
    if (parTaula.Eof() || !parTaula.HasCurrent())
        return;
    // With ID 5 current, rows below 4 are deleted, 4 and 5 stay, and the cursor ends on 5 again.
    // First moves the cursor, so the current ID has to be noted beforehand.
    const qint64 actual = parTaula.FieldValue(0).toLongLong();
    parTaula.First();
    while (parTaula.HasCurrent() && parTaula.FieldValue(0).toLongLong() < actual - 1)
        parTaula.Delete();
    parTaula.First();
    while (parTaula.HasCurrent() && !parTaula.Eof() && parTaula.FieldValue(0).toLongLong() != actual)
        parTaula.Next();
}

}  // namespace

int IndexPeriodeCalculat(const QString& parCodi)
{
    const QString codi = parCodi.trimmed().toUpper();
    if (codi.size() != 2)
        return 0;
    bool numero = false;
    // "07" gives 7, while "00" and "13" are numbers outside the months and give 0.
    const int mes = codi.toInt(&numero);
    if (numero)
        return mes >= 1 && mes <= 12 ? mes : 0;
    // "3T" gives 15 and "2P" gives 18. In "AN" the first character is no digit, so it falls
    // through to 0.
    const int digit = codi.at(0).digitValue();
    if (codi.at(1) == u'T' && digit >= 1 && digit <= 4)
        return 12 + digit;
    if (codi.at(1) == u'P' && digit >= 1 && digit <= 3)
        return 16 + digit;
    return 0;
}

QString SufixPeriodeCalculat(int parIndex)
{
    // Index 0 becomes "00", 7 "07", 13 "1T" and 17 "1P". There is no range check: the caller keeps
    // the index within 0 to 19.
    if (parIndex <= 12)
        return QStringLiteral("%1").arg(parIndex, 2, 10, QChar(u'0'));
    if (parIndex <= 16)
        return QString::number(parIndex - 12) + u'T';
    return QString::number(parIndex - 16) + u'P';
}

tM72DefTaula DefinicioTaulaPeriodesCalculats()
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("TXTEM");
    def.TipusBaseDades = tM72BD_Temporal;
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    def.DefCamps->Add(QStringLiteral("ID"), tNumeric, tcPrimarykey, 12, 0, d_Lectura);
    def.DefCamps->Add(QStringLiteral("D_EMPRESA"), tNumeric, tcNormal, 4, 0, d_Lectura);
    // Each period's four columns are created together (COM_00, PRC_00, PER_00, PRE_00, COM_01 and
    // so on), which is what makes index * 4 plus the enum offset point at the right one.
    for (int i = 0; i < cNumPeriodesCalculats; ++i)
        for (const char* prefix : cPrefixos)
            def.DefCamps->Add(QString::fromLatin1(prefix) + SufixPeriodeCalculat(i), tNumeric, tcNormal, 1, 0, d_Lectura);
    for (int i = 0; i < cNumCampsEmpresa; ++i)
        def.DefCamps->Add(QString::fromLatin1(cCampsEmpresa[i]), tCaracter, tcNormal, cLongitudsEmpresa[i], 0, d_Total);
    return def;
}

void tTXLlistaPeriodesCalculatsVar::LligaFont(DbQuery& parFont)
{
    // The query is borrowed, not owned, and has to stay alive while rows are read. Field names are
    // kept in upper case, so Camp must be asked for upper case names.
    fFont = &parFont;
    fIndexos.clear();
    for (int i = 0; i < parFont.FieldCount(); ++i)
        fIndexos.insert(parFont.FieldName(i).toUpper(), i);
    // Moves to the first row; an empty source is at its end from the start.
    fFinal = !fFont->Next();
}

QVariant tTXLlistaPeriodesCalculatsVar::Camp(const char* parNom) const
{
    const int index = fIndexos.value(QString::fromLatin1(parNom), -1);
    return fFont && index >= 0 && !fFinal ? fFont->Value(index) : QVariant();
}

void tTXLlistaPeriodesCalculatsVar::AvancaFont()
{
    if (fFont && !fFinal)
        fFinal = !fFont->Next();
}

void CarregaRegistresPeriodesCalculats(tLLInforme* parInforme, tM72TaulaMemoria*& parTaula, tLLSalta parMoviment)
{
    tTXLlistaPeriodesCalculatsVar& var = Variables(parInforme);
    // These movements read nothing from the source. They swap the current values with the previous
    // ones, so a second such call in a row would swap them back.
    if (parMoviment == tLLS_TornaUltimAcceditPerPintarPeuGrup || parMoviment == tLLS_TornaUltimAcceditContinua) {
        var.RecuperaUltimsValors();
        return;
    }
    // parTaula refers to the caller's pointer, so the table is created on the first call and found
    // again on later ones.
    if (!parTaula)
        parTaula = &CreaTaulaTemporal(parInforme->ConnexioTemporal(), DefinicioTaulaPeriodesCalculats(), false);
    if (parMoviment == tLLS_Primer) {
        // A run started again reads a new source from its first row.
        if (!parInforme->QueryPIPE())
            throw ELLError(QStringLiteral("El listado de períodos calculados no tiene datos de origen"));
        var.LligaFont(*parInforme->QueryPIPE());
        // The rows of the earlier run go, but ContadorID keeps counting. That does no harm, since
        // the trimming only compares IDs with the current one.
        parTaula->First();
        while (parTaula->HasCurrent())
            parTaula->Delete();
    }
    // Has to come before the load, which overwrites Valors with the new row.
    var.ValorsActualsAAnteriors();
    CarregaRegistrePeriodesCalculats(var, *parTaula);
    TreuFilesAntigues(*parTaula);
}

QString FiltreEmpresesPeriodesCalculats(const QVariant& parEmpresa)
{
    if (RespostaBuida(parEmpresa))
        return QStringLiteral("(1=1)");
    return QStringLiteral("(D_EMPRESA=%1)").arg(NumeroEmpresaInforme(parEmpresa));
}

std::unique_ptr<tM72LISRDef> TTXLlistaPeriodesCalculatsDef::CreaObjecte() const
{
    return std::make_unique<TTXLlistaPeriodesCalculatsDef>();
}

tM72LisrDefArrayObjecteFormulari TTXLlistaPeriodesCalculatsDef::DefineixPreguntes(tM72DadesDeThread* parThread)
{
    return DefineixPreguntes(parThread, tM72Opcions());
}

tM72LisrDefArrayObjecteFormulari TTXLlistaPeriodesCalculatsDef::DefineixPreguntes(tM72DadesDeThread*,
                                                                                 const tM72Opcions& parConstants)
{
    // The caller's options arrive as constants of their own; the ones it left out are blank.
    tM72LisrDefArrayObjecteFormulari objectes;
    // An option the caller did give is skipped, so its value is not hidden by a blank constant.
    for (const QString& nom : {QStringLiteral("Declaracion"), QStringLiteral("Empresa")}) {
        if (parConstants.ExisteixOpcio(nom))
            continue;
        tM72DialegDefObjecteFormulari constant;
        constant.Tipus = tM72DialegDefTipusObjecteValorConstant;
        constant.Name = nom;
        constant.ValorPredefinit = QString();
        objectes << constant;
    }
    tM72DialegDefObjecteFormulari nom;
    nom.Tipus = tM72DialegDefTipusObjecteCalculNomLlistat;
    nom.CalculNomInforme = QStringLiteral("TXPECA01");
    objectes << nom;
    return objectes;
}

bool TTXLlistaPeriodesCalculatsDef::Previ(QObject* parPart) const
{
    // Parts of other kinds need no preparation and are accepted as they are.
    auto* informe = dynamic_cast<tLLInforme*>(parPart);
    if (!informe)
        return true;
    const QString model = ModelInforme(informe->Opcions.fBuscaValorOpcio(QStringLiteral("Declaracion")));
    const QString filtre = FiltreEmpresesPeriodesCalculats(informe->Opcions.fBuscaValorOpcio(QStringLiteral("Empresa")));
    // Created only when absent, so a repeated call keeps the counter and the values of the
    // existing object.
    if (tLLDocument* document = informe->Document(); document && !document->Variables)
        document->Variables = new tTXLlistaPeriodesCalculatsVar(document);
    informe->OnCarregaRegistresaTaulaPIPE = &CarregaRegistresPeriodesCalculats;
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Tabla"), QStringLiteral("TX") + model);
    informe->Opcions.fPosaValorOpcio(QStringLiteral("Expresion_Filtro_Empresas"), filtre);
    AfegeixFuncionsEmpresesInforme(*informe, FuncionsPeriodesCalculats());
    if (informe->Avaluador)
        informe->Avaluador->AfegeixVariable(QStringLiteral("MODELO"), model);
    return true;
}
