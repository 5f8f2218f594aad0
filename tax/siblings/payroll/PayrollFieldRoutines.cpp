/*
 * Proposes default values for new payroll records, decides which of their fields can be edited and
 * validates what is entered. Activation and validation routines work in two modes: asked for the
 * expression, they return true and leave an SQL condition or an empty text in parExpressio, with &
 * standing for the field; otherwise they judge the value at hand and return the verdict. Record
 * values arrive as parallel arrays of names and values, and several validations rewrite the value
 * they receive. Messages leave through one replaceable callback, while settings and the company
 * database come from the ThreadPrincipal context, which must exist before a routine that needs it
 * runs.
 */
#include "PayrollFieldRoutines.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "M72.Defs.Funcions.Llistes.h"
#include "M72.Defs.Funcions.Paisos.h"
#include "M72.Defs.Funcions.h"
#include "PayrollLookups.h"
#include "SpreadsheetReader.h"
#include "TX.Valida.NIFIVA.h"

#include <QFileInfo>

#include <cmath>

// Shared hook through which messages reach the user. While it is empty, warnings are dropped and a
// question counts as answered "no".
tMostraMissatgePY OnMostraMissatgePY;

namespace {

// Conditions that hold for every row or for none, in a form that can stand wherever an SQL
// condition is expected.
const QString cSi = QStringLiteral("(1=1)");
const QString cNo = QStringLiteral("(1=2)");

// The result matters for questions, where true means the user accepted; callers ignore it for
// warnings and information.
bool Missatge(tTipusMissatgePY parTipus, int parTexte, int parTitol)
{
    return OnMostraMissatgePY ? OnMostraMissatgePY(parTipus, parTexte, parTitol) : false;
}

// Turns a missing context into an exception, so callers can use the reference without a null
// check. Nothing here catches it, so it travels out of the routine that was called.
tM72DadesDeThread& Context()
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw EM72Error(QStringLiteral("No hay ninguna base de datos abierta."));
    return *context;
}

// The value of that field in the arrays; invalid when absent.
QVariant Valor(const QString& parCamp, const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    const int index = parNomCamps.indexOf(parCamp);
    // The size test covers a value array shorter than the name array: such a field reads as
    // invalid, the same as an absent one.
    return index >= 0 && index < parValorsCamps.size() ? parValorsCamps.at(index) : QVariant();
}

bool EsTexte(const QVariant& parValor)
{
    return parValor.typeId() == QMetaType::QString;
}

// Judges the stored type, not the content: the text "12" is not numeric here. Callers that test a
// concept with this function therefore refuse it as text, whereas Enter would parse it.
bool EsNumeric(const QVariant& parValor)
{
    switch (parValor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Integers arrive as text (read the tolerant way) or as numbers.
int Enter(const QVariant& parValor)
{
    if (EsTexte(parValor))
        return TexteAEnter(parValor.toString());
    // An absent or null-typed value gives 0, which callers must read as "no number".
    // EsFitxaBaseTreballador checks for an absent field first, and the regime lookup treats
    // company 0 as no company.
    return EsNumeric(parValor) ? int(parValor.toLongLong()) : 0;
}

// An amount, as text or as a real value; anything else reads as 0.
Money Import(const QVariant& parValor)
{
    if (EsTexte(parValor))
        return TexteAMoneda(parValor.toString());
    return EsNumeric(parValor) ? Money::fromDouble(parValor.toDouble()) : Money();
}

// The verdict is already known for the current record, so the expression is a constant and not a
// condition on other fields. In test mode the expression is emptied, which clears whatever the
// caller had in it.
bool Activacio(bool parNomesRetornaExpressio, QString& parExpressio, bool parEditable)
{
    parExpressio = parNomesRetornaExpressio ? (parEditable ? cSi : cNo) : QString();
    return parNomesRetornaExpressio || parEditable;
}

// The common shape of a validation: the expression, or the test with its warning.
bool Validacio(bool parNomesRetornaExpressio, QString& parExpressio, const QString& parCondicio, bool parValid,
               bool parPotMostrarMissatges, int parTexte, int parTitol)
{
    parExpressio.clear();
    // Expression mode leaves before parValid is looked at and before a warning can appear, so
    // callers may pass a verdict that has no meaning in that mode.
    if (parNomesRetornaExpressio) {
        parExpressio = parCondicio;
        return true;
    }
    if (!parValid && parPotMostrarMissatges)
        Missatge(tTipusMissatgePY::Avis, parTexte, parTitol);
    return parValid;
}

// An upper-cased value among the letters given; "" in the list accepts the empty value.
bool UnaDe(QString& parValor, std::initializer_list<const char*> parValids, bool parRetalla = false)
{
    if (parRetalla)
        parValor = parValor.trimmed();
    // The caller's own string is changed, even when the value is then refused: "m" becomes "M".
    // Trimming happens just on request, so by default " M" does not match "M".
    parValor = parValor.toUpper();
    for (const char* valid : parValids)
        if (parValor == QLatin1String(valid))
            return true;
    return false;
}

// "((&='A') OR (&='B'))": the letters quoted, so that the condition is valid SQL.
QString CondicioLletres(std::initializer_list<const char*> parValids)
{
    // The list {"", "M"} gives "((&='') OR (&='M'))", so the empty value is accepted in SQL just
    // as UnaDe accepts it.
    QStringList parts;
    for (const char* valid : parValids)
        parts << QStringLiteral("(&='%1')").arg(QLatin1String(valid));
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Compares the number TexteAEnter reads, not the text. Where other characters must be refused, the
// caller adds its own NomesDigits test, as ValidaCausaBaixa does.
bool EnterEntre(const QString& parValor, std::initializer_list<int> parValids)
{
    const int valor = TexteAEnter(parValor);
    for (int valid : parValids)
        if (valor == valid)
            return true;
    return false;
}

// The letter-list validations of the company and worker fields.
bool ValidaLletres(bool parNomesRetornaExpressio, QString& parExpressio, QString& parValor,
                   bool parPotMostrarMissatges, std::initializer_list<const char*> parValids, int parTexte,
                   int parTitol, bool parRetalla = false)
{
    // The short circuit keeps UnaDe from running in expression mode, where it would upper-case a
    // value nobody asked to validate. The same list feeds the test and the SQL condition, so the
    // two stay in step.
    const bool valid = parNomesRetornaExpressio || UnaDe(parValor, parValids, parRetalla);
    return Validacio(parNomesRetornaExpressio, parExpressio, CondicioLletres(parValids), valid,
                     parPotMostrarMissatges, parTexte, parTitol);
}

// The first character (a blank for an empty value) is one of the characters given.
bool PrimerCaracterEn(const QString& parValor, const QString& parCaracters)
{
    // Later characters are not looked at, and a blank passes whether or not it is in the list.
    // Case matters: "a" fails where just "A" is listed.
    const QChar primer = parValor.isEmpty() ? QLatin1Char(' ') : parValor.at(0);
    return primer == QLatin1Char(' ') || parCaracters.contains(primer);
}

// A first-column cell of the first sheet of an installed list whose integer is parValor.
// The file is opened directly: a missing list is an error the user must see.
bool CodiALaFulla(const char* parFitxer, int parValor)
{
    const QString nom = QString::fromLatin1(parFitxer);
    const QString ruta = RutaFitxerInstallacio(nom);
    // An empty path and a path with no file both raise the error, so the calling validation ends
    // in an exception and not in a false verdict.
    if (ruta.isEmpty() || !QFileInfo::exists(ruta))
        throw EM72Error(QStringLiteral("No se encuentra el fichero %1 en la carpeta de instalación.").arg(nom));
    const tM72FullaLlegida fulla = LlegeixPrimeraFulla(ruta);
    // The scan starts at row 0 and stops at the first match. Cells are compared as integers, not
    // as text.
    for (int fila = 0; fila < fulla.Files(); ++fila)
        if (TexteAEnter(fulla.Cella(fila, 0)) == parValor)
            return true;
    return false;
}

// Answers whether the regime code now in the field is free of workers in this company.
// ActivaRegimInscripcio uses it to close a field whose code is already in use.
bool EmpresaSenseTreballadorsDelRegim(const QString& parCamp, const tM72ArrayOfString& parNomCamps,
                                      const tM72ArrayOfVariant& parValorsCamps)
{
    const int empresa = Enter(Valor(QStringLiteral("E_NUMERO"), parNomCamps, parValorsCamps));
    const QVariant regim = Valor(parCamp, parNomCamps, parValorsCamps);
    const QString codi = EsTexte(regim) ? regim.toString() : QString();
    // Without a company number or a code there is nothing to look up, so the field counts as
    // unused and stays editable.
    if (empresa == 0 || codi.isEmpty())
        return true;
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("EMPRESA"), empresa);
    QString sql = QStringLiteral("SELECT T_NUMERO FROM PYTRA WHERE T_NUMEMP=:EMPRESA AND ");
    // Workers with "B" are counted under code "A" as well, so one worker with T_CO_COTIZ "B" is
    // enough to block "A". Other codes must match exactly.
    if (codi == QLatin1String("A")) {
        sql += QStringLiteral("(T_CO_COTIZ=:REGIM1 OR T_CO_COTIZ=:REGIM2)");
        parametres.fPosaValorOpcio(QStringLiteral("REGIM1"), QStringLiteral("A"));
        parametres.fPosaValorOpcio(QStringLiteral("REGIM2"), QStringLiteral("B"));
    } else {
        sql += QStringLiteral("T_CO_COTIZ=:REGIM1");
        parametres.fPosaValorOpcio(QStringLiteral("REGIM1"), codi);
    }
    tM72Opcions fila;
    DonaValorsSQLAOpcions(sql, parametres, &Context().GetConnexioEmpresa(), fila, false);
    // No matching worker leaves the row empty; a single one is enough to make this false.
    return fila.Count() == 0;
}

bool ActivaValorConcepteVariable(bool parNomesRetornaExpressio, QString& parExpressio, bool parQuantitat,
                                 const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    if (parNomesRetornaExpressio) {
        // In expression mode the answer is a fixed "no", without looking at the record.
        parExpressio = cNo;
        return true;
    }
    parExpressio.clear();
    const QString noms[] = {QStringLiteral("V_CONCEPTO"), QStringLiteral("V_NUMEMP"), QStringLiteral("V_NUMTRA"),
                            QStringLiteral("V_TIP_PER")};
    // A record that lacks one of the four fields is not editable. Checking the names first
    // separates a missing field from one that is present with an unusable type.
    for (const QString& nom : noms)
        if (!parNomCamps.contains(nom))
            return false;
    const QVariant concepte = Valor(noms[0], parNomCamps, parValorsCamps);
    const QVariant empresa = Valor(noms[1], parNomCamps, parValorsCamps);
    const QVariant treballador = Valor(noms[2], parNomCamps, parValorsCamps);
    const QVariant periode = Valor(noms[3], parNomCamps, parValorsCamps);
    // A company-wide line (no worker) stays not editable.
    if (!EsNumeric(concepte) || !EsNumeric(empresa) || !EsNumeric(treballador) || !EsTexte(periode))
        return false;
    const int numConcepte = concepte.toInt();
    // Concepts 2 to 18 go on to the database test, while 1 and 19 stop here. Concepts 19 to 30
    // have their amount opened by ActivaImportVariable instead.
    if (numConcepte <= 1 || numConcepte > 18)
        return false;
    return ConcepteVariableEditable(empresa.toInt(), treballador.toInt(), numConcepte, parQuantitat,
                                    periode.toString());
}

// An absent T_PORCJMAT reads as zero and so gives false. This one test closes T_PORCJORN's
// counterpart in ActivaPercentatgeJornada and opens the days in ActivaDiesJornadaParcial.
bool TePercentatgeJornadaMaternitat(const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    const QVariant valor = Valor(QStringLiteral("T_PORCJMAT"), parNomCamps, parValorsCamps);
    return !Import(valor).isZero();
}

// One sign is enough: a non-zero T_PORCJORN, a non-zero T_PORCJMAT, or a T_CLV_CONT that begins
// with "3". Absent fields count as zero or as empty text, so they never make it true.
bool TeJornadaParcial(const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return !Import(Valor(QStringLiteral("T_PORCJORN"), parNomCamps, parValorsCamps)).isZero()
           || TePercentatgeJornadaMaternitat(parNomCamps, parValorsCamps)
           || EsClauContracte3(Valor(QStringLiteral("T_CLV_CONT"), parNomCamps, parValorsCamps).toString());
}

}  // namespace

// New-record callbacks.

tM72Opcions CalculaValorsPerDefectePYCON(const QString&)
{
    return {};
}

tM72Opcions CalculaValorsPerDefectePYPEI(const QString&)
{
    return {};
}

tM72Opcions CalculaValorsPerDefectePYEMP(const QString&)
{
    tM72Opcions valors;
    // 9 is one of the three values that ValidaIdentificacioNIF accepts.
    valors.fPosaValorOpcio(QStringLiteral("E_IDEN_NIF"), 9);
    tM72DadesDeThread& context = Context();
    // The tax program's settings row has neither column: null proposes nothing.
    const QVariant numAutoritzacio = context.ValorINI(QStringLiteral("I_NUMAUT"));
    // Null and 0 both mean there is no number, and in either case the option is left out instead
    // of being proposed as 0.
    if (!numAutoritzacio.isNull() && numAutoritzacio.toLongLong() != 0)
        valors.fPosaValorOpcio(QStringLiteral("E_AUT_RED"), numAutoritzacio);
    // A null date proposes nothing; the zero date of the old files proposes an empty date.
    const QDate dataAutoritzacio = context.ValorINI(QStringLiteral("I_F_AUT")).toDate();
    // The zero date is a valid QDate, so isValid lets it through and it needs its own test.
    // QVariant() then sets the option with an empty value, which differs from not setting it at
    // all.
    if (dataAutoritzacio.isValid())
        valors.fPosaValorOpcio(QStringLiteral("E_FAUT_RED"),
                               dataAutoritzacio == QDate(1899, 12, 30) ? QVariant() : QVariant(dataAutoritzacio));
    valors.fPosaValorOpcio(QStringLiteral("E_CLAVE111"), QStringLiteral("T"));
    return valors;
}

tM72Opcions CalculaValorsPerDefectePYPER(const QString&)
{
    tM72Opcions valors;
    valors.fPosaValorOpcio(QStringLiteral("P_REPERCUT"), QStringLiteral("P"));
    return valors;
}

tM72Opcions CalculaValorsPerDefectePYTRA(const QString&)
{
    tM72Opcions valors;
    const auto posa = [&](const char* parCamp, const QVariant& parValor) {
        valors.fPosaValorOpcio(QLatin1String(parCamp), parValor);
    };
    // 999 marks the base record: EsFitxaBaseTreballador tests for it and ConcepteVariableEditable
    // selects the worker by it. Changing it here alone would leave new workers unseen by both.
    posa("T_NUMVAR", 999);
    posa("T_IDEN_NIF", 1);
    posa("T_SEXO", QStringLiteral("H"));
    posa("T_CALC_RBO", QStringLiteral("M"));
    posa("T_CO_COTIZ", QStringLiteral("G"));
    for (const char* camp : {"T_MUJ_SUBR", "T_INCA_REA", "T_TRAB_AUT", "T_24_MES_A", "T_RE_AC_IN"})
        posa(camp, QStringLiteral("N"));
    // QString("") is empty but not null, so the proposal is an empty text. PrimerCaracterEn treats
    // this empty value and the blank of T_INACTIV alike.
    posa("T_EXC_SOCI", QString(""));
    posa("T_INACTIV", QStringLiteral(" "));
    posa("T_SITU_PER", 3);
    for (const char* camp : {"T_CT_INF_1", "T_PROALAB", "T_PRESVIV"})
        posa(camp, QStringLiteral("N"));
    return valors;
}

// Activation routines.

bool ActivaSegonsIdiomes(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                         const tM72ArrayOfString&, const tM72ArrayOfVariant&)
{
    // The answer depends on a setting and not on the record, so it is the same for whichever field
    // is asked about.
    const bool editable = EsValorS(Context().ValorINI(QStringLiteral("I_IDIOMAS")).toString());
    return Activacio(parNomesRetornaExpressio, parExpressio, editable);
}

bool ActivaRegimInscripcio(const QString& parCampAActivar, bool parNomesRetornaExpressio, QString& parExpressio,
                           const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    // The field being activated is also the one that holds the code to look up, so its name is
    // passed on as the source of the value.
    return Activacio(parNomesRetornaExpressio, parExpressio,
                     EmpresaSenseTreballadorsDelRegim(parCampAActivar, parNomCamps, parValorsCamps));
}

bool ActivaQuantitatVariable(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                             const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    // The flag is the whole difference from ActivaPreuUnitariVariable. With true, concept types
    // "R" and "H" close the field; with false, an amount set at the level closes it.
    return ActivaValorConcepteVariable(parNomesRetornaExpressio, parExpressio, true, parNomCamps, parValorsCamps);
}

bool ActivaPreuUnitariVariable(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                               const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return ActivaValorConcepteVariable(parNomesRetornaExpressio, parExpressio, false, parNomCamps, parValorsCamps);
}

bool ActivaImportVariable(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                          const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    if (parNomesRetornaExpressio) {
        parExpressio = cNo;
        return true;
    }
    parExpressio.clear();
    const QVariant concepte = Valor(QStringLiteral("V_CONCEPTO"), parNomCamps, parValorsCamps);
    // This range starts where the quantity and price range ends: 18 is refused, 19 and 30 are
    // accepted, 31 is refused. A concept that is absent or held as text is refused too.
    return EsNumeric(concepte) && concepte.toInt() > 18 && concepte.toInt() <= 30;
}

bool ActivaDataFiVariable(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                          const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    if (parNomesRetornaExpressio) {
        parExpressio = cNo;
        return true;
    }
    parExpressio.clear();
    const QVariant concepte = Valor(QStringLiteral("V_CONCEPTO"), parNomCamps, parValorsCamps);
    // Concept 30 takes an amount but no end date. Other numeric concepts allow one, and a missing
    // concept does not.
    return EsNumeric(concepte) && concepte.toInt() != 30;
}

bool ActivaPercentatgeJornada(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                              const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    // The field closes as soon as T_PORCJMAT holds a non-zero value, and opens again when that
    // value returns to zero.
    return Activacio(parNomesRetornaExpressio, parExpressio,
                     !TePercentatgeJornadaMaternitat(parNomCamps, parValorsCamps));
}

bool ActivaDiesJornadaParcial(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                              const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    return Activacio(parNomesRetornaExpressio, parExpressio, TeJornadaParcial(parNomCamps, parValorsCamps));
}

bool ActivaNomesFitxaBase(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                          const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    // Records whose T_NUMVAR is not 999 keep the field closed.
    return Activacio(parNomesRetornaExpressio, parExpressio, EsFitxaBaseTreballador(parNomCamps, parValorsCamps));
}

// Tests the first character without trimming: "300" is true, while "130" and " 300" are false.
bool EsClauContracte3(const QString& parClau)
{
    return parClau.startsWith(QLatin1Char('3'));
}

bool EsFitxaBaseTreballador(const tM72ArrayOfString& parNomCamps, const tM72ArrayOfVariant& parValorsCamps)
{
    const QVariant valor = Valor(QStringLiteral("T_NUMVAR"), parNomCamps, parValorsCamps);
    // Enter lets T_NUMVAR arrive as a number or as text. A record without the field is not a base
    // record.
    return valor.isValid() && Enter(valor) == 999;
}

// Reads how the concept is defined for the worker, or for the company when the worker is 0, and
// then applies the refusals in turn: a blank or unsuitable concept, an amount fixed by level, and
// a period whose list leaves the concept out. The number becomes part of column names, so concept
// 5 reads C_STACR5, C_DESCR5 and N_IMCR5. It must therefore be a number for which those columns
// exist.
bool ConcepteVariableEditable(int parEmpresa, int parTreballador, int parConcepte, bool parQuantitat,
                              const QString& parCodiPeriode)
{
    const QString n = QString::number(parConcepte);
    const QString periode = parCodiPeriode.trimmed();
    // An empty code, or one that resolves to tpAny, sets no period limit: the last part of the
    // function is then skipped.
    const bool ambPeriode = !periode.isEmpty() && PeriodeSouDeCodi(periode) != tpAny;
    const QChar pagaExtra = periode.isEmpty() ? QChar() : periode.back();
    // A period code that names no extra pay 1-6 leaves the concept lists out of the query.
    const bool pagaValida = pagaExtra >= QLatin1Char('1') && pagaExtra <= QLatin1Char('6');
    // The result is read by position, so this order must match the Value calls below: 0 type, 1
    // description, 2 level amount, then the two lists at 3 and 4 when present. With the lists
    // present, T_GRUPO is at 5.
    QStringList columnes{QStringLiteral("C_STACR") + n, QStringLiteral("C_DESCR") + n, QStringLiteral("N_IMCR") + n};
    // A period code ending in "3" adds C_PEG1CO3 and C_PEG8CO3.
    if (pagaValida)
        columnes << QStringLiteral("C_PEG1CO") + pagaExtra << QStringLiteral("C_PEG8CO") + pagaExtra;
    tM72Opcions parametres;
    QString sql;
    if (parTreballador != 0) {
        columnes << QStringLiteral("T_GRUPO");
        // A worker under the company's own agreement takes the PYPEI row of the company (key 'E');
        // one under another agreement takes the row of that agreement (key 'C'). The left joins
        // keep the worker's row even when no agreement, level or list matches.
        sql = QStringLiteral("SELECT %1 FROM PYTRA LEFT JOIN PYEMP ON T_NUMEMP=E_NUMERO "
                             "LEFT JOIN PYCON ON C_NUMERO=T_NUMCON "
                             "LEFT JOIN PYNIV ON N_NUMCON=T_NUMCON AND N_NIVCAT=T_NIVCAT "
                             "LEFT JOIN PYPEI ON ((T_NUMCON=E_NUMCON AND PYPEI.C_CLAVE='E' AND PYPEI.C_NUMEMP=T_NUMEMP) "
                             "OR (T_NUMCON<>E_NUMCON AND PYPEI.C_CLAVE='C' AND PYPEI.C_NUMCON=T_NUMCON)) "
                             "WHERE T_NUMERO=:TREBALLADOR AND T_NUMVAR=999");
        parametres.fPosaValorOpcio(QStringLiteral("TREBALLADOR"), parTreballador);
    } else {
        // No level is given in this join, so the query returns a row for each level of the
        // company's agreement. The unit value test further down reads through them.
        sql = QStringLiteral("SELECT %1 FROM PYEMP LEFT JOIN PYCON ON C_NUMERO=E_NUMCON "
                             "LEFT JOIN PYNIV ON N_NUMCON=E_NUMCON "
                             "LEFT JOIN PYPEI ON PYPEI.C_CLAVE='E' AND PYPEI.C_NUMEMP=E_NUMERO "
                             "WHERE E_NUMERO=:EMPRESA");
        parametres.fPosaValorOpcio(QStringLiteral("EMPRESA"), parEmpresa);
    }
    const auto query = Context().GetConnexioEmpresa().Open(sql.arg(columnes.join(QStringLiteral(", "))), parametres);
    // No row means the worker or company does not exist, which counts as not editable.
    if (!query->Next())
        return false;
    QString tipus = query->Value(0).toString();
    const QString descripcio = query->Value(1).toString();
    const Money importNivell = Money::fromVariant(query->Value(2));
    QString llista;
    // Groups 8 and above use the second list and lower groups the first: group 7 reads column 4's
    // neighbour at 3, group 8 reads 4. Without a worker the group is unknown, so both lists are
    // joined and a concept in either one counts.
    if (pagaValida)
        llista = parTreballador != 0 ? query->Value(query->Value(5).toInt() >= 8 ? 4 : 3).toString()
                                     : query->Value(3).toString() + QLatin1Char(' ') + query->Value(4).toString();
    // A "0" type with no description stands for an undefined concept. Left as it is, the "0" would
    // make the blank test below see a defined one.
    if (tipus == QLatin1String("0") && descripcio.trimmed().isEmpty())
        tipus.clear();
    const bool noBlanc = !(tipus + descripcio).trimmed().isEmpty();
    // Both cases need some type or description. The quantity is also refused for types "R" and
    // "H", which still allow the unit value.
    const bool qualifica = parQuantitat ? tipus != QLatin1String("R") && tipus != QLatin1String("H") && noBlanc : noBlanc;
    if (!qualifica)
        return false;
    // A level amount fixes the unit value: the worker's level, or any level of the agreement.
    if (!parQuantitat) {
        if (!importNivell.isZero())
            return false;
        // The first row has been tested already, so the loop goes on with the remaining levels.
        // With a worker it does not run, as the level was fixed by the join.
        while (parTreballador == 0 && query->Next())
            if (!Money::fromVariant(query->Value(2)).isZero())
                return false;
    }
    if (!ambPeriode)
        return true;
    // Concepts above 9 are refused for a given period, which keeps the number to one digit for the
    // text search that follows.
    if (parConcepte > 9 || !pagaValida)
        return false;
    // An empty list sets no limit. With the list "1 3 5", concept 3 is editable and concept 4 is
    // not.
    return llista.trimmed().isEmpty() || llista.contains(n);
}

// Validation routines.

bool ValidaNIFPY(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                 bool parPotMostrarMissatges)
{
    parExpressio.clear();
    // There is no SQL form of this check, so expression mode returns true with an empty
    // expression.
    if (parNomesRetornaExpressio)
        return true;
    return ValidaNIFIVAAmbAvis(parValoraValidar, parValoraValidar, QString(), parPotMostrarMissatges ? 1 : 0);
}

bool ValidaIdentificacioNIF(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                            QString& parValoraValidar, bool parPotMostrarMissatges)
{
    const QString valor = parValoraValidar.trimmed();
    // The empty test must stay first, because at(0) is not allowed on an empty string. Just the
    // first character of the trimmed value is compared.
    const bool valid = !valor.isEmpty() && QStringLiteral("169").contains(valor.at(0));
    return Validacio(parNomesRetornaExpressio, parExpressio, CondicioLletres({"1", "6", "9"}), valid,
                     parPotMostrarMissatges, 16072, cTitolPY);
}

bool ValidaCodiPais(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    const QChar separador(1);
    QStringList codis;
    for (const QString& entrada : DonaLlistaPaisos(4)) {
        // Character 1 separates the parts of an entry, and the code is the first part.
        const QString codi = entrada.section(separador, 0, 0);
        if (!codi.trimmed().isEmpty() && codi != QLatin1String("0"))
            codis << codi;
    }
    QString condicio;
    bool valid = true;
    if (parNomesRetornaExpressio) {
        QStringList parts;
        for (const QString& codi : codis)
            parts << QStringLiteral("(&=%1)").arg(codi);
        condicio = QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    } else {
        // A value that reads as 0 means no country and passes. Otherwise the text itself must
        // equal one of the listed codes.
        valid = TexteAEnter(parValoraValidar.trimmed()) == 0 || codis.contains(parValoraValidar);
    }
    return Validacio(parNomesRetornaExpressio, parExpressio, condicio, valid, parPotMostrarMissatges, 16074,
                     cTitolPY);
}

bool ValidaCalcExt(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // The condition has one term for each of the five positions, joined with AND, so one wrong
    // letter refuses the value.
    QStringList parts;
    for (int i = 1; i <= 5; ++i)
        parts << QStringLiteral("(POSITION({SUBSTRING(&,%1,1)} IN ' EMAHS') > 0)").arg(i);
    bool valid = true;
    if (!parNomesRetornaExpressio) {
        parValoraValidar = parValoraValidar.trimmed().toUpper();
        // Blanks fill the copy up to five positions because a blank is an accepted letter: "EM" is
        // tested as "EM" plus three blanks. The field itself keeps the trimmed, upper-cased text
        // without the padding.
        const QString cinc = (parValoraValidar + QStringLiteral("     ")).left(5);
        for (const QChar caracter : cinc)
            valid = valid && QStringLiteral(" EMAHS").contains(caracter);
    }
    return Validacio(parNomesRetornaExpressio, parExpressio, parts.join(QStringLiteral(" AND ")), valid,
                     parPotMostrarMissatges, 16071, cTitolEmpresaPY);
}

bool ValidaCalcFin(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // The empty value passes, but a single blank does not, since trimming is not requested.
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         {"", "M", "N"}, 16076, cTitolEmpresaPY);
}

bool ValidaClave111(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    // With no "" in the list the field cannot be left empty. "T" is also the value proposed for a
    // new company.
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         {"T", "M"}, 16077, cTitolEmpresaPY);
}

bool ValidaCalcAT(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                  bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges, {"", "D"},
                         16078, cTitolEmpresaPY);
}

bool ValidaConstruc(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         {"", "M", "A"}, 16080, cTitolEmpresaPY);
}

bool ValidaDiaFesta(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    bool valid = true;
    // A blank day is valid and is left as it is.
    if (!parNomesRetornaExpressio && !parValoraValidar.trimmed().isEmpty()) {
        const int llargada = parValoraValidar.size();
        const bool ambForma = llargada == 4 || llargada == 5;
        // Four characters are read as day and month together and five as day, separator and month.
        // Other lengths give day 0 and month 0, which QDate::isValid refuses.
        const int dia = ambForma ? TexteAEnter(parValoraValidar.left(2)) : 0;
        const int mes = ambForma ? TexteAEnter(parValoraValidar.right(2)) : 0;
        // The context's year decides on leap days: "2902" is valid just in a leap year.
        valid = QDate::isValid(Context().Exercici().toInt(), mes, dia);
        // The short form is rewritten with a slash, so "2512" becomes "25/12".
        if (valid && llargada == 4)
            parValoraValidar = parValoraValidar.left(2) + QLatin1Char('/') + parValoraValidar.right(2);
    }
    return Validacio(parNomesRetornaExpressio, parExpressio, QString(), valid, parPotMostrarMissatges, 16069,
                     cTitolEmpresaPY);
}

bool ValidaCNAE(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    bool valid = true;
    if (!parNomesRetornaExpressio) {
        parValoraValidar = parValoraValidar.trimmed();
        // An empty result means the code is not in the list. Unlike ValidaOcupacio, an empty code
        // gets no early pass and is looked up too.
        valid = !LlegeixFilaLlistaXLS(QString::fromLatin1(cFitxerCNAEPY), parValoraValidar).isEmpty();
    }
    return Validacio(parNomesRetornaExpressio, parExpressio, QString(), valid, parPotMostrarMissatges, 16085,
                     cTitolEmpresaPY);
}

bool ValidaSexe(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         {"H", "M"}, 16367, cTitolTreballadorPY);
}

bool ValidaNASS(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    parExpressio.clear();
    // Expression mode returns before the check runs. The 12 is the width given to a corrected
    // number, and the false means a correct number produces no message.
    return parNomesRetornaExpressio || ValidaDigitsControlNASS(parValoraValidar, 12, false, parPotMostrarMissatges);
}

bool ValidaCIAS(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    parExpressio.clear();
    // The value may come back changed, because the check digit routine can write the corrected
    // code into it.
    return parNomesRetornaExpressio || ValidaDigitControlCIAS(parValoraValidar, false, parPotMostrarMissatges);
}

bool ValidaCalcPex(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges, {"", "P"},
                         16369, cTitolTreballadorPY);
}

bool ValidaCalcRbo(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    return ValidaLletres(parNomesRetornaExpressio, parExpressio, parValoraValidar, parPotMostrarMissatges,
                         {"M", "D"}, 16368, cTitolTreballadorPY);
}

bool ValidaGrup(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                bool parPotMostrarMissatges)
{
    const QString valor = parValoraValidar.trimmed();
    // Groups 0 to 11 pass and 12 does not. The digits test comes first, so a sign or letter
    // refuses the value before it is read as a number.
    const bool valid = NomesDigits(valor) && TexteAEnter(valor) >= 0 && TexteAEnter(valor) < 12;
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("((&>=0) AND (&<=11))"), valid,
                     parPotMostrarMissatges, 16465, cTitolTreballadorPY);
}

bool ValidaOcupacio(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                    bool parPotMostrarMissatges)
{
    bool valid = true;
    if (!parNomesRetornaExpressio) {
        parValoraValidar = parValoraValidar.trimmed();
        // An empty code is accepted without a search in the list.
        valid = parValoraValidar.isEmpty()
                || !LlegeixFilaLlistaXLS(QString::fromLatin1(cFitxerOcupacionsPY), parValoraValidar).isEmpty();
    }
    return Validacio(parNomesRetornaExpressio, parExpressio, QString(), valid, parPotMostrarMissatges, 16473,
                     cTitolEmpresaPY);
}

bool ValidaCausaBaixa(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                      bool parPotMostrarMissatges)
{
    // These codes are written twice, here and in the SQL text below. A code added to one must be
    // added to the other, or the two modes would give different answers.
    const bool valid = NomesDigits(parValoraValidar.trimmed())
                       && EnterEntre(parValoraValidar, {0, 1, 51, 53, 54, 55, 56, 58, 61, 63, 65, 68, 69, 73, 74, 77,
                                                        80, 82, 85, 91, 92, 93, 94, 99});
    return Validacio(parNomesRetornaExpressio, parExpressio,
                     QStringLiteral("(& IN (0,1,51,53,54,55,56,58,61,63,65,68,69,73,74,77,80,82,85,91,92,93,94,99))"),
                     valid, parPotMostrarMissatges, 16469, cTitolTreballadorPY);
}

bool ValidaBenSGJ(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                  bool parPotMostrarMissatges)
{
    const bool valid = NomesDigits(parValoraValidar.trimmed()) && EnterEntre(parValoraValidar, {0, 1, 11});
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN (0,1,11))"), valid,
                     parPotMostrarMissatges, 16466, cTitolTreballadorPY);
}

bool ValidaExcDsmp(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN (0,5))"),
                     EnterEntre(parValoraValidar, {0, 5}), parPotMostrarMissatges, 16574, cTitolTreballadorPY);
}

bool ValidaInactiv(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // The letters are not a full run: B, C and D, for instance, are left out. The set is repeated
    // in the test below and both must change together.
    return Validacio(parNomesRetornaExpressio, parExpressio,
                     QStringLiteral("(&='') OR (POSITION(& IN '123456789AEFGHIJKQT')>0)"),
                     PrimerCaracterEn(parValoraValidar, QStringLiteral("123456789AEFGHIJKQT")), parPotMostrarMissatges,
                     16380, cTitolTreballadorPY);
}

bool ValidaExcSoci(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // The blank that opens the SQL list matches PrimerCaracterEn, which accepts a blank without
    // having it in its own list.
    return Validacio(parNomesRetornaExpressio, parExpressio,
                     QStringLiteral("(&='') OR (POSITION(& IN ' 123456789ABCDEFGHK')>0)"),
                     PrimerCaracterEn(parValoraValidar, QStringLiteral("123456789ABCDEFGHK")), parPotMostrarMissatges,
                     16381, cTitolTreballadorPY);
}

bool ValidaVincFam(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // 5 is not accepted although 4 and 6 are. Value 3 is the one that makes
    // CalculaImportPeriodesNomina count code 760 as well.
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN (0,1,2,3,4,6,7))"),
                     EnterEntre(parValoraValidar, {0, 1, 2, 3, 4, 6, 7}), parPotMostrarMissatges, 16451,
                     cTitolTreballadorPY);
}

bool ValidaCBInem(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                  bool parPotMostrarMissatges)
{
    // Sets just an upper bound: 33 passes and 34 does not.
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(&<34)"),
                     TexteAEnter(parValoraValidar) < 34, parPotMostrarMissatges, 16397, cTitolTreballadorPY);
}

bool ValidaCodiOcupacio(const QString&, bool parNomesRetornaExpressio, QString& parExpressio,
                        QString& parValoraValidar, bool parPotMostrarMissatges)
{
    // The order of the tests matters: the sheet is opened just when there is a value to find, so
    // an empty field passes even if the list is not installed.
    const bool valid = parNomesRetornaExpressio || parValoraValidar.trimmed().isEmpty()
                       || CodiALaFulla(cFitxerCodisOcupacioPY, TexteAEnter(parValoraValidar));
    return Validacio(parNomesRetornaExpressio, parExpressio, cNo, valid, parPotMostrarMissatges, 16452,
                     cTitolTreballadorPY);
}

bool ValidaTitulacio(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                     bool parPotMostrarMissatges)
{
    // Here an empty value has no shortcut and is searched for in the sheet, so a missing list
    // raises its error for it too.
    const bool valid = parNomesRetornaExpressio || CodiALaFulla(cFitxerTitulacionsPY, TexteAEnter(parValoraValidar));
    return Validacio(parNomesRetornaExpressio, parExpressio, cNo, valid, parPotMostrarMissatges, 16461,
                     cTitolTreballadorPY);
}

bool ValidaBoniRed(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    // Trimming is requested here, so " b " becomes "B" and a field of blanks becomes the accepted
    // empty value.
    const bool valid = parNomesRetornaExpressio || UnaDe(parValoraValidar, {"", "B", "R"}, true);
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN ('','B','R'))"), valid,
                     parPotMostrarMissatges, 16467, cTitolTreballadorPY);
}

bool ValidaBasBoni(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    const bool valid = parNomesRetornaExpressio || UnaDe(parValoraValidar, {"", "C", "T"}, true);
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN ('','C','T'))"), valid,
                     parPotMostrarMissatges, 16468, cTitolTreballadorPY);
}

bool ValidaCopBasi(const QString&, bool parNomesRetornaExpressio, QString& parExpressio, QString& parValoraValidar,
                   bool parPotMostrarMissatges)
{
    return Validacio(parNomesRetornaExpressio, parExpressio, QStringLiteral("(& IN (0,1,2,3,4))"),
                     EnterEntre(parValoraValidar, {0, 1, 2, 3, 4}), parPotMostrarMissatges, 16575,
                     cTitolTreballadorPY);
}

// Check digits.

long double ModulReal(long double parDividend, long double parDivisor)
{
    // The quotient is cut toward zero, so the remainder takes the sign of the dividend: 100 and 97
    // give 3, -100 and 97 give -3. The divisor must not be 0.
    return parDividend - std::trunc(parDividend / parDivisor) * parDivisor;
}

bool ValidaDigitsControlNASS(QString& parNumero, int parLongitud, bool parMissatgeCorrecte, bool parMissatges)
{
    if (parNumero.trimmed().isEmpty())
        return true;
    QString r = parNumero;
    // Trailing blanks must go first, because the check digits are taken as the last two
    // characters.
    while (r.endsWith(QLatin1Char(' ')))
        r.chop(1);
    // The base is taken before the zero is removed below, so a corrected number keeps the digits
    // as they were typed.
    const QString base = r.left(r.size() - 2);
    // One zero in third place is left out of the calculation. "280000000192" becomes
    // "28000000192", and 280000001 modulo 97 is 92, which equals the last two digits.
    if (r.size() > 2 && r.at(2) == QLatin1Char('0'))
        r.remove(2, 1);
    const long double control = r.right(2).toDouble();
    const long double calculat = ModulReal(r.left(r.size() - 2).toDouble(), 97);
    if (control == calculat) {
        if (parMissatgeCorrecte && parMissatges)
            Missatge(tTipusMissatgePY::Informacio, cTexteNASSCorrectePY, cTitolPY);
        return true;
    }
    // Without messages the verdict is simply false and the number is left untouched.
    if (!parMissatges)
        return false;
    // If the user accepts, the last two digits are replaced by the computed ones, with a leading
    // zero when needed (5 becomes "05"). The result is then padded with blanks or cut to
    // parLongitud.
    if (Missatge(tTipusMissatgePY::Pregunta, cTexteNASSIncorrectePY, cTitolPY))
        parNumero = (base + QStringLiteral("%1").arg(qint64(calculat), 2, 10, QLatin1Char('0')))
                        .leftJustified(parLongitud, QLatin1Char(' '), true);
    // Once the question has been asked the number is accepted whatever the answer: the user has
    // chosen between correcting it and keeping it.
    return true;
}

bool ValidaDigitControlCIAS(QString& parCodi, bool parMissatgeCorrecte, bool parMissatges)
{
    const QString t = parCodi.trimmed();
    // An empty code, or one longer than ten characters, is outside this check and passes.
    if (t.isEmpty() || t.size() > 10)
        return true;
    // Nine characters fit neither the eight nor the ten character form, so no correction is worked
    // out. Here a "yes" refuses the value and a "no" keeps it, the reverse of a plain acceptance.
    if (parMissatges && t.size() == 9)
        return !Missatge(tTipusMissatgePY::Pregunta, cTexteCIASIncorrectePY, cTitolPY);
    // The two leading characters of a ten character code take no part in the sum.
    const QString text = t.size() == 10 ? parCodi.mid(2, 8) : t;
    const auto digit = [&](int parPosicio) {
        // Positions beyond the end count as 0, which lets codes shorter than eight characters go
        // through the same calculation.
        return parPosicio < text.size() ? TexteAEnter(text.mid(parPosicio, 1)) : 0;
    };
    const int control = digit(7);
    int suma = 0;
    for (int i = 0; i < 7; ++i)
        suma += digit(i);
    // Digits are added again until one is left: 1234567 gives 28, then 10, then 1.
    while (suma > 9) {
        int digits = 0;
        for (int s = suma; s > 0; s /= 10)
            digits += s % 10;
        suma = digits;
    }
    // A sum of 9 is written as check digit 0. A code that is too short also reads 0 at the check
    // position, so it would match by chance; this flag makes that case ask the user.
    const bool dubtos = suma == 9 && text.size() < 8;
    const int esperat = suma == 9 ? 0 : suma;
    if (control == esperat && !dubtos) {
        if (parMissatgeCorrecte && parMissatges)
            Missatge(tTipusMissatgePY::Informacio, cTexteCIASCorrectePY, cTitolPY);
        return true;
    }
    // The digits can still agree here in the doubtful case, and without messages that counts as
    // valid.
    if (!parMissatges)
        return control == esperat;
    if (Missatge(tTipusMissatgePY::Pregunta, cTexteCIASIncorrectePY, cTitolPY)) {
        // A ten character code gets its last digit replaced. A shorter one is filled with zeros on
        // the right, or cut, to seven characters before the check digit is added: "12345" has sum
        // 15, then 6, and becomes "12345006".
        parCodi = t.size() == 10 ? parCodi.left(9) + QString::number(esperat)
                                 : t.leftJustified(7, QLatin1Char('0'), true) + QString::number(esperat);
    }
    // As with the other number, a question that has been asked ends in acceptance, corrected or
    // not.
    return true;
}
