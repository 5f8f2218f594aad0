/*
 * Decides what a line of the perceptions grid may hold and keeps related lines in agreement. Cell
 * texts are turned into amounts, numbers and dates by a few small readers, and the rules compare
 * those values instead of the raw text, except for keys, cadastral references and multipliers. The
 * Coherent functions look for a line that disagrees with a given one, and the Aplica functions
 * write that line's value into its companions, both using the same row matching. The grid is the
 * shared state; the database is read by CompteEntradesPercepcio alone.
 */
#include "TX.Percepcions.Linies.h"

#include "DbConnection.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "StringGridModel.h"
#include "TX.Perceptors.Claus.h"
#include "WithholdingContext.h"

namespace {

const QDate cCanviTipus2015(2015, 7, 12);

// An amount as a cell holds it: "." or the regional decimal separator.
Money ImportDeCella(const QString& parText)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return Money();
    // The plain reading is tried first, then a lone comma is taken as the decimal separator, so
    // "12,5" is read as 12.5. A text with both marks, such as "1.234,56", skips that step and is
    // left to TexteAMoneda.
    if (const auto import = Money::tryFromString(text))
        return *import;
    if (text.count(u',') == 1 && !text.contains(u'.'))
        if (const auto import = Money::tryFromString(QString(text).replace(u',', u'.')))
            return *import;
    return TexteAMoneda(text);
}

int EnterDeCella(const QString& parText)
{
    return TexteAEnter(parText.trimmed());
}

QString Cella(const tM72StringGridModel& parGrid, int parCol, int parFila)
{
    return parGrid.Cells(parCol, parFila).trimmed();
}

bool MateixaModalitatiExercici(const tM72StringGridModel& parGrid, int parFila1, int parFila2)
{
    return EnterDeCella(parGrid.Cells(cPerModalidad, parFila1)) == EnterDeCella(parGrid.Cells(cPerModalidad, parFila2))
           && EnterDeCella(parGrid.Cells(cPerEjercicio, parFila1)) == EnterDeCella(parGrid.Cells(cPerEjercicio, parFila2));
}

bool MateixaClauSubclau(const tM72StringGridModel& parGrid, int parFila1, int parFila2)
{
    // The key is compared as trimmed text, case included, and the subkey as a number, so "01" and
    // "1" are the same subkey.
    return Cella(parGrid, cPerClave, parFila1) == Cella(parGrid, cPerClave, parFila2)
           && EnterDeCella(parGrid.Cells(cPerSubclave, parFila1)) == EnterDeCella(parGrid.Cells(cPerSubclave, parFila2));
}

}  // namespace

QString ModelDePercepcions(const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    if (codi == QLatin1String("111"))
        return QStringLiteral("190");
    if (codi == QLatin1String("115"))
        return QStringLiteral("180");
    if (codi == QLatin1String("180") || codi == QLatin1String("190") || codi == QLatin1String("193"))
        return codi;
    return QString();
}

bool ColumnaPercepcioEditable(const QString& parModel, int parColumna, const QString& parClau)
{
    // The literal column numbers below are tTXColPercepcio values, so reordering that enum means
    // changing these lists too. In model 180, for instance, 1 and 2 are the key and subkey
    // columns.
    const QString model = parModel.trimmed();
    if (model == QLatin1String("180"))
        return !QList<int>{1, 2, 5, 6, 7}.contains(parColumna);
    if (model == QLatin1String("190")) {
        if (QList<int>{3, 5, 6, 7, 9}.contains(parColumna))
            return false;
        // The subkey column opens only for keys that have subkeys, so the answer for the same
        // column can change from line to line.
        return parColumna != cPerSubclave || Clau190AmbSubclau(parClau);
    }
    if (model == QLatin1String("193")) {
        if (parColumna == 3 || parColumna == 5)
            return false;
        return parColumna != cPerEjercicio || Clau193AmbExerciciMeritacio(parClau);
    }
    return false;
}

bool ModalitatPercepcioAdmesa(const QString& parModel, const QString& parClau, const QString& parSubclau, int parValor)
{
    const QString model = parModel.trimmed();
    int maxim = 0;
    if (model == QLatin1String("180") || model == QLatin1String("193"))
        maxim = 2;
    else if (model == QLatin1String("190")) {
        const QString clau = parClau.trimmed();
        // The subkey is padded to two digits before the comparison, so key B with "1" is treated
        // as "01" and takes modalities up to 4, while B with "2" stops at 3.
        if (clau == QLatin1String("A"))
            maxim = 6;
        else if (clau == QLatin1String("B") && OmpleEsquerra(parSubclau.trimmed(), 2, QStringLiteral("0")) == QLatin1String("01"))
            maxim = 4;
        else
            maxim = 3;
    } else
        return true;
    return parValor >= 1 && parValor <= maxim;
}

bool PotMostrarDetallPercepcio(const QString& parModel, const QString& parClau, const QString& parSubclau,
                               const QString& parModalitat)
{
    const QString model = parModel.trimmed();
    const int modalitat = EnterDeCella(parModalitat);
    // A key without subkeys passes whatever the subkey cell holds; with subkeys, the pair has to
    // be a valid one.
    if (model == QLatin1String("190"))
        return EsClau190Valida(parClau) && modalitat >= 1 && modalitat <= 5
               && (!Clau190AmbSubclau(parClau) || OnValidaSubclau190(parClau, parSubclau));
    const bool modalitatU2 = modalitat == 1 || modalitat == 2;
    if (model == QLatin1String("193"))
        return modalitatU2 && EsClau193Valida(parClau);
    // Any model other than 190 and 193 ends here, where the modality alone decides and the key is
    // not looked at.
    return modalitatU2;
}

QString RetencioDerivada(const QString& parBase, const QString& parPercentatge)
{
    // The 128-bit type keeps the product of two 64-bit amounts from overflowing before it is
    // divided.
    const __int128 base = ImportDeCella(parBase).units();
    const __int128 percentatge = ImportDeCella(parPercentatge).units();
    // Ten-thousandths x ten-thousandths / 100 gives 10^6 times too many ten-thousandths.
    const __int128 producte = base * percentatge;
    // With base 1000 and 19 per cent, 10,000,000 x 190,000 units is 1.9 x 10^12; divided by 10^6
    // it gives 1,900,000 units, which is 190.
    constexpr __int128 divisor = __int128(Money::UnitsPerWhole) * 100;
    __int128 unitats = producte / divisor;
    const __int128 resta = producte % divisor;
    // Halves round away from zero. C++ division truncates and the remainder takes the sign of the
    // product, so negative bases need their own branch. A base of 0.0001 at 50 per cent leaves a
    // remainder of 500,000, exactly half, and becomes 0.0001.
    if (resta * 2 >= divisor)
        ++unitats;
    else if (resta * 2 <= -divisor)
        --unitats;
    if (unitats == 0)
        return QString();
    return MonedaATexte(Money::fromUnits(qint64(unitats)));
}

bool ClauG4Refusada(const QString& parClau, const QString& parSubclau, const QDate& parData)
{
    // The day of the change is itself refused: 11 July 2015 still passes and 12 July does not.
    return parClau.trimmed() == QLatin1String("G") && EnterDeCella(parSubclau) == 4 && parData >= cCanviTipus2015;
}

QDate DataDeCellaPercepcio(const QString& parText)
{
    const QString text = parText.trimmed();
    // A blank date counts as today, so a line without a date takes part in the date class of the
    // current day.
    return text.isEmpty() ? QDate::currentDate() : TexteADataSegur(text).date();
}

int ClasseDataPercepcio(const QDate& parData)
{
    return parData < cCanviTipus2015 ? 1 : 2;
}

bool DataDinsTram(const QDate& parData, int parClasse)
{
    return parClasse == 0 || ClasseDataPercepcio(parData) == parClasse;
}

// The percentage comes as an argument, so a value can be tested before it is in the grid, while
// the modality and accrual year are read from row parFila. A blank percentage in a matching row
// counts as 0 and disagrees with any other value.
bool PercentatgeCoherent(const tM72StringGridModel& parGrid, int parFila, const QString& parPercentatge, int parClasse)
{
    const Money percentatge = ImportDeCella(parPercentatge);
    for (int fila = 0; fila < parGrid.RowCount(); ++fila) {
        if (fila == parFila || EsLiniaPercepcioBuida(parGrid, fila))
            continue;
        if (!DataDinsTram(DataDeCellaPercepcio(parGrid.Cells(cPerFecha, fila)), parClasse))
            continue;
        if (MateixaModalitatiExercici(parGrid, fila, parFila)
            && ImportDeCella(parGrid.Cells(cPerPorcenRetencion, fila)) != percentatge)
            return false;
    }
    return true;
}

// The percentage is read from row parFila, so it must already be in the grid when this is called.
// Row parFila itself is left untouched, its withholding included.
void AplicaPercentatge(tM72StringGridModel& parGrid, int parFila, int parClasse, bool parAmbRefCat, bool parDerivaRetencio)
{
    const QString percentatge = parGrid.Cells(cPerPorcenRetencion, parFila);
    for (int fila = 0; fila < parGrid.RowCount(); ++fila) {
        // Blank rows have to be skipped: with modality and year read from empty cells they could
        // match a line that lacks both, and the copy would turn them into lines.
        if (fila == parFila || EsLiniaPercepcioBuida(parGrid, fila)
            || !DataDinsTram(DataDeCellaPercepcio(parGrid.Cells(cPerFecha, fila)), parClasse)
            || !MateixaModalitatiExercici(parGrid, fila, parFila))
            continue;
        if (parAmbRefCat && Cella(parGrid, cPerRefCat, fila) != Cella(parGrid, cPerRefCat, parFila))
            continue;
        parGrid.PosaCells(cPerPorcenRetencion, fila, percentatge);
        // The derived amount replaces whatever withholding the row held, and a zero result empties
        // the cell.
        if (parDerivaRetencio)
            parGrid.PosaCells(cPerRetencion, fila, RetencioDerivada(parGrid.Cells(cPerBase, fila), percentatge));
    }
}

bool MultiplicadorCoherent(const tM72StringGridModel& parGrid, int parFila, const QString& parMultiplicador)
{
    for (int fila = 0; fila < parGrid.RowCount(); ++fila)
        if (fila != parFila && !EsLiniaPercepcioBuida(parGrid, fila) && MateixaClauSubclau(parGrid, fila, parFila)
            && MateixaModalitatiExercici(parGrid, fila, parFila)
            && Cella(parGrid, cPerMultiplicador, fila) != parMultiplicador.trimmed())
            return false;
    // Multipliers are compared as text, so "1" and "1,00" count as different here, unlike
    // percentages.
    return true;
}

// Rows are matched exactly as in MultiplicadorCoherent, without regard to dates, so after the copy
// that check holds for the row's own multiplier.
void AplicaMultiplicador(tM72StringGridModel& parGrid, int parFila)
{
    const QString multiplicador = parGrid.Cells(cPerMultiplicador, parFila);
    for (int fila = 0; fila < parGrid.RowCount(); ++fila)
        if (fila != parFila && !EsLiniaPercepcioBuida(parGrid, fila) && MateixaClauSubclau(parGrid, fila, parFila)
            && MateixaModalitatiExercici(parGrid, fila, parFila))
            parGrid.PosaCells(cPerMultiplicador, fila, multiplicador);
}

bool EsLiniaPercepcioBuida(const tM72StringGridModel& parGrid, int parFila)
{
    // A single filled column, even the modality description, makes the line count as not blank.
    // Spaces alone do not.
    for (int col = 0; col < cPerNumColumnes; ++col)
        if (!parGrid.Cells(col, parFila).trimmed().isEmpty())
            return false;
    return true;
}

int CompteEntradesPercepcio(const QString& parModel, int parEmpresa, const QString& parNif,
                            const tM72StringGridModel& parGrid, int parFila, tM72DadesDeThread* parContext)
{
    // Any code other than 190 and 193 falls back to 180, so the table name built below is always
    // one of three fixed ones.
    const QString model = parModel.trimmed() == QLatin1String("190") || parModel.trimmed() == QLatin1String("193")
                              ? parModel.trimmed()
                              : QStringLiteral("180");
    QStringList condicions{QStringLiteral("R_EMPRESA=:EMPRESA"), QStringLiteral("R_PERIODO=:PERIODO"),
                           QStringLiteral("R_NIF_DEC=:NIF")};
    tM72Opcions params = DbParams({{"EMPRESA", parEmpresa},
                                   {"PERIODO", QStringLiteral("AN")},
                                   {"NIF", parNif.trimmed().left(9)},
                                   {"EJERCICIO", EnterDeCella(parGrid.Cells(cPerEjercicio, parFila))}});
    if (model == QLatin1String("180")) {
        condicions << QStringLiteral("R_REF_CAT=:REFCAT") << QStringLiteral("R_MODALID=:MODALIDAD");
        params.fPosaValorOpcio(QStringLiteral("REFCAT"), Cella(parGrid, cPerRefCat, parFila));
        params.fPosaValorOpcio(QStringLiteral("MODALIDAD"), EnterDeCella(parGrid.Cells(cPerModalidad, parFila)));
    } else {
        // Modality is added for 193 but not for 190, so entries of model 190 that differ only in
        // modality are counted together.
        condicions << QStringLiteral("R_CLAVE=:CLAVE") << QStringLiteral("R_SUBCLAVE=:SUBCLAVE");
        params.fPosaValorOpcio(QStringLiteral("CLAVE"), parGrid.Cells(cPerClave, parFila).left(1));
        params.fPosaValorOpcio(QStringLiteral("SUBCLAVE"), EnterDeCella(parGrid.Cells(cPerSubclave, parFila)));
        if (model == QLatin1String("193")) {
            condicions << QStringLiteral("R_MODALID=:MODALIDAD");
            params.fPosaValorOpcio(QStringLiteral("MODALIDAD"), EnterDeCella(parGrid.Cells(cPerModalidad, parFila)));
        }
    }
    condicions << QStringLiteral("R_EJER_DEV=:EJERCICIO");
    // The inner join leaves out entries whose declaration has no header row.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM TX%1A JOIN TX%1 ON D_EMPRESA=R_EMPRESA AND D_PERIODO=R_PERIODO "
                                       "AND D_NUM_DEC=R_NUM_DEC WHERE ")
                            .arg(model)
                        + condicions.join(QStringLiteral(" AND "));
    tM72ArrayOfVariant valors;
    tM72DadesDeThread& context = Context(parContext);
    DonaValorsSQL(sql, params, &context.GetConnexioEmpresa(), valors);
    return valors.isEmpty() ? 0 : valors.at(0).toInt();
}
