// Part of the unit TX.Defs.VarTX: the models grid.

#include "TX.Defs.VarTX.ReixaFormularis.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "M72.Defs.Tipus.h"
#include "PosicionsiNomsTaulesTX.h"

namespace {

// The position in this list is the grid column: code and name, periodicity in 2 to 4, presentation
// in 5 and 6, payment in 7 to 9. Those numbers are written out in the methods below, so the order
// cannot change alone.
const char* const cCampsFormulari[cColumnesReixaFormularis] = {"F_CODIGO", "F_NOMBRE_1", "F_PER_A", "F_PER_T", "F_PER_M",
                                                               "F_PRE_P",  "F_PRE_T",    "F_PAG_E", "F_PAG_C", "F_PAG_N"};
const int cTitols[cColumnesReixaFormularis] = {25100, 25101, 25102, 25103, 25104, 25105, 25106, 25107, 25108, 25109};

bool esValorS(const QVariant& parValor)
{
    return parValor.toString().trimmed().toUpper() == QLatin1String("S");
}

QString marcat(const tTXTipusManteniment parTipus)
{
    Q_UNUSED(parTipus);
    return QStringLiteral("S");
}

// In the companies grid "N" means that the model does not offer the column, so unmarking leaves
// the cell empty; in the models grid "N" is the unmarked value itself.
QString desmarcat(tTXTipusManteniment parTipus)
{
    return parTipus == tmEMP ? QString() : QStringLiteral("N");
}

bool esN(const tM72StringGridModel& parReixa, int parCol, int parRow)
{
    return parReixa.Cells(parCol, parRow) == QLatin1String("N");
}

// Companies: empties the cells of the columns that are not "N".
void buidaColumnes(tM72StringGridModel& parReixa, int parRow, int parDe, int parFins)
{
    // An "N" must survive here: once emptied, the cell would pass CeldaEditable and could be
    // marked.
    for (int c = parDe; c <= parFins; ++c)
        if (!esN(parReixa, c, parRow))
            parReixa.PosaCells(c, parRow, QString());
}

bool algunaMarcada(const tM72StringGridModel& parReixa, int parRow, int parDe, int parFins)
{
    for (int c = parDe; c <= parFins; ++c)
        if (parReixa.Cells(c, parRow).trimmed() == QLatin1String("S"))
            return true;
    return false;
}

bool algunaOferta(const tM72StringGridModel& parReixa, int parRow, int parDe, int parFins)
{
    for (int c = parDe; c <= parFins; ++c)
        if (!esN(parReixa, c, parRow))
            return true;
    return false;
}

void shape(tM72StringGridModel* parReixa, int parCols, int parRows)
{
    parReixa->PosaOpcions({toGrid_NoMostrarMaiCursor, toGrid_PermetFilesEnBlanc, toGrid_MostraLiniesV, toGrid_MostraLiniesH});
    // The header row shows the columns' titles (annual, quarterly... payment N).
    parReixa->PosaFixedRows(1);
    parReixa->PosaColCount(parCols);
    parReixa->PosaRowCount(parRows);
}

}  // namespace

// For code 111 it wants E_111, E_111_PER, E_111_PRE and E_111_PAG all defined. No context, a
// position out of range or a missing field list gives false instead of an error.
bool EmpresaTeCampsModel(const QString& parCodi)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || IndexTaulaTXEMP < 0 || IndexTaulaTXEMP >= context->Taules.size())
        return false;
    const auto& camps = context->Taules[IndexTaulaTXEMP].DefCamps;
    if (!camps)
        return false;
    const QString base = QStringLiteral("E_") + parCodi.trimmed();
    for (const QString& sufix : {QString(), QStringLiteral("_PER"), QStringLiteral("_PRE"), QStringLiteral("_PAG")})
        if (camps->IndexOf(base + sufix) < 0)
            return false;
    return true;
}

// The two grids are opposites: for companies an empty cell can be changed and "N" cannot, for
// models "N" can and an empty cell cannot.
bool tTXReixaFormularis::CeldaEditable(const QString& parValor, tTXTipusManteniment parTipusManteniment)
{
    return parTipusManteniment == tmEMP ? parValor != QLatin1String("N") : !parValor.isEmpty();
}

void tTXReixaFormularis::PosaTotEnBlanc(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII)
{
    for (tM72StringGridModel* reixa : {parReixa, parReixaSII}) {
        if (!reixa)
            continue;
        for (int r = 0; r < reixa->RowCount(); ++r)
            for (int c = 0; c < reixa->ColCount(); ++c)
                reixa->PosaCells(c, r, QString());
        reixa->Posiciona(0, reixa->Row());
    }
}

// Sees to the SII row of TXFOR before the grids are shaped, so that CarregaDades can find it. A
// null or closed connection skips that step, and either grid may be null.
void tTXReixaFormularis::Inicialitza(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII,
                                     DbConnection* parConnexio)
{
    if (parConnexio && parConnexio->Connected()) {
        tM72Opcions clau;
        clau.fPosaValorOpcio(QStringLiteral("pF_CODIGO"), QStringLiteral("SII"));
        bool teSII = false;
        {
            // The inner block ends the query's life before the INSERT uses the same connection.
            auto q = parConnexio->Open(QStringLiteral("SELECT F_CODIGO FROM TXFOR WHERE (F_CODIGO=:pF_CODIGO)"), clau);
            teSII = q->Next();
        }
        if (!teSII) {
            tM72Opcions p;
            // Of the marks only F_PER_A is "S", the one the SII grid shows in its column 2.
            const QList<QPair<const char*, QString>> valors = {
                {"pF_CODIGO", QStringLiteral("SII")},
                {"pF_NOMBRE_1", QStringLiteral("Suministro Inmediato Información")},
                {"pF_NOMBRE_2", QStringLiteral("Subministrament Immediat Informació")},
                {"pF_PER_A", QStringLiteral("S")}, {"pF_PER_T", QStringLiteral("N")}, {"pF_PER_M", QStringLiteral("N")},
                {"pF_PRE_P", QStringLiteral("N")}, {"pF_PRE_D", QString()}, {"pF_PRE_T", QStringLiteral("N")},
                {"pF_PAG_E", QStringLiteral("N")}, {"pF_PAG_C", QStringLiteral("N")}, {"pF_PAG_N", QStringLiteral("N")}};
            for (const auto& [nom, valor] : valors)
                p.fPosaValorOpcio(QString::fromLatin1(nom), valor);
            try {
                parConnexio->ExecSQL(
                    QStringLiteral("INSERT INTO TXFOR (F_CODIGO, F_NOMBRE_1, F_NOMBRE_2, F_PER_A, F_PER_T, F_PER_M, "
                                   "F_PRE_P, F_PRE_D, F_PRE_T, F_PAG_E, F_PAG_C, F_PAG_N) VALUES (:pF_CODIGO, "
                                   ":pF_NOMBRE_1, :pF_NOMBRE_2, :pF_PER_A, :pF_PER_T, :pF_PER_M, :pF_PRE_P, :pF_PRE_D, "
                                   ":pF_PRE_T, :pF_PAG_E, :pF_PAG_C, :pF_PAG_N)"),
                    p);
            } catch (const EM72Error&) {
                // Another station may have added it meanwhile; the grid shows what is there.
            }
        }
    }
    if (parReixa)
        shape(parReixa, cColumnesReixaFormularis, cFilesReixaFormularis);
    if (parReixaSII)
        shape(parReixaSII, 3, 1);
}

// Reads the query to its end, one grid row per record. In the companies grid an offered but
// unmarked cell is not written, so old text would remain: PosaTotEnBlanc has to run before a
// reload. Without parTXEMP the companies mode does nothing.
void tTXReixaFormularis::CarregaDades(tM72StringGridModel* parReixa, tM72StringGridModel* parReixaSII, DbQuery& parTXFOR,
                                      tTXTipusManteniment parTipusManteniment, const QVariantMap* parTXEMP, int parIdioma)
{
    if (parTipusManteniment == tmEMP && !parTXEMP)
        return;
    int fila = 0;
    int filaSII = 0;
    while (parTXFOR.Next()) {
        const QString codi = parTXFOR.Value(QStringLiteral("F_CODIGO")).toString().trimmed();
        const bool esSII = codi == QLatin1String("SII");
        tM72StringGridModel* reixa = esSII ? parReixaSII : parReixa;
        int& r = esSII ? filaSII : fila;
        // A record without grid or room is counted and passed over, and the loop goes on because
        // the SII record may still follow.
        if (!reixa || r >= reixa->RowCount()) {
            ++r;
            continue;
        }
        reixa->PosaCells(0, r, codi);
        reixa->PosaCells(1, r, parTXFOR.Value(parIdioma == 2 ? QStringLiteral("F_NOMBRE_2") : QStringLiteral("F_NOMBRE_1"))
                                   .toString()
                                   .trimmed());
        const auto flag = [&parTXFOR](int parCol) { return parTXFOR.Value(QString::fromLatin1(cCampsFormulari[parCol])); };
        if (parTipusManteniment == tmFOR) {
            if (esSII)
                reixa->PosaCells(2, r, flag(2).toString().trimmed());
            else
                for (int c = 2; c < cColumnesReixaFormularis; ++c)
                    reixa->PosaCells(c, r, flag(c).toString().trimmed());
        } else if (esSII) {
            // The company's own "S" is written last and so wins over the "N" of a model that TXFOR
            // does not offer.
            if (!esValorS(flag(2)))
                reixa->PosaCells(2, r, QStringLiteral("N"));
            if (esValorS(parTXEMP->value(QStringLiteral("E_SII"))))
                reixa->PosaCells(2, r, QStringLiteral("S"));
        } else {
            // First the columns not offered get "N"; the company's choices come afterwards and
            // overwrite it. Apart from the case below, anything but "S" in TXFOR, blank included,
            // counts as not offered.
            for (int c = 2; c < cColumnesReixaFormularis; ++c) {
                bool noOfert = !esValorS(flag(c));
                // Model 193's presentation P is offered unless TXFOR says "N" outright.
                if (c == cColPrimeraPresentacio && codi == QLatin1String("193"))
                    noOfert = flag(c).toString().trimmed() == QLatin1String("N");
                if (noOfert)
                    reixa->PosaCells(c, r, QStringLiteral("N"));
            }
            // Only the models whose fields the companies table defines are read.
            const QString base = QStringLiteral("E_") + codi;
            if (EmpresaTeCampsModel(codi) && esValorS(parTXEMP->value(base))) {
                const QString per = parTXEMP->value(base + QStringLiteral("_PER")).toString().trimmed();
                const QString pre = parTXEMP->value(base + QStringLiteral("_PRE")).toString().trimmed();
                const QString pag = parTXEMP->value(base + QStringLiteral("_PAG")).toString().trimmed();
                // E_111_PER = "T" marks column 3; any text other than A, T or M gives -1 and marks
                // nothing.
                const int colPer = per == QLatin1String("A") ? 2 : per == QLatin1String("T") ? 3 : per == QLatin1String("M") ? 4 : -1;
                if (colPer > 0)
                    reixa->PosaCells(colPer, r, QStringLiteral("S"));
                // "X" stands for both presentations, so it marks columns 5 and 6, while "P" marks
                // just 5 and "T" just 6.
                if (pre == QLatin1String("X") || pre == QLatin1String("P"))
                    reixa->PosaCells(5, r, QStringLiteral("S"));
                if (pre == QLatin1String("X") || pre == QLatin1String("T"))
                    reixa->PosaCells(6, r, QStringLiteral("S"));
                const int colPag = pag == QLatin1String("E") ? 7 : pag == QLatin1String("C") ? 8 : pag == QLatin1String("N") ? 9 : -1;
                if (colPag > 0)
                    reixa->PosaCells(colPag, r, QStringLiteral("S"));
            }
        }
        ++r;
    }
}

// Fills in the common properties first and lets the column branches override them, so Editable is
// final only after them.
void tTXReixaFormularis::OnObtePropietatsCeldaReixaFormularis(const tM72StringGridModel& parReixa, int parCol,
                                                              int parRow, tTXTipusManteniment parTipusManteniment,
                                                              bool parEsSII, tM72GridPropietatsCelda& parPropietatsCelda,
                                                              int parIdioma)
{
    tM72GridPropietatsCelda& p = parPropietatsCelda;
    // The pair holds the values that desmarcat and marcat write, so the three must change
    // together.
    const QString valors = parTipusManteniment == tmEMP ? QStringLiteral(";S") : QStringLiteral("N;S");
    const QString valor = parReixa.Cells(parCol, parRow);
    p.Ordenable = tM72Co_No;
    p.Editable = CeldaEditable(valor, parTipusManteniment);
    p.Enabled = true;
    p.Visible = true;
    p.Tipus = tCaracter;
    if (parCol == 0) {
        p.TitolNumIdioma = cTitols[0];
        p.CampTaula = QStringLiteral("F_CODIGO");
        p.Longitud = 3;
        p.Decimals = 0;
        p.Enabled = false;
        p.Editable = false;
        p.AmpladaPixelsForcada = 44;
    } else if (parCol == 1) {
        p.TitolNumIdioma = cTitols[1];
        p.CampTaula = parIdioma == 2 ? QStringLiteral("F_NOMBRE_2") : QStringLiteral("F_NOMBRE_1");
        p.Longitud = 55;
        p.Enabled = false;
        p.Editable = false;
        p.AmpladaAutomatica = true;
    } else if (parCol < cColumnesReixaFormularis && (!parEsSII || parCol == 2)) {
        p.TitolNumIdioma = parEsSII ? 25113 : cTitols[parCol];
        p.CampTaula = QString::fromLatin1(cCampsFormulari[parCol]);
        p.Longitud = 1;
        p.Decimals = 0;
        p.Alineacio = tM72alcCentrat;
        p.AmpladaPixelsForcada = 72;
        p.ValorsColumnaMarca = valors;
    } else {
        p.Visible = false;
        p.Editable = false;
    }
    // Comes last because the branches above may have switched Editable off.
    p.PararEnAutoIncrementa = p.Editable ? tpaa_Si : tpaa_No;
}

// Toggles the active cell. In the companies grid it also keeps the groups of the row in step: one
// periodicity, one payment, and a presentation and a payment proposed when a periodicity is
// chosen.
void tTXReixaFormularis::MarcaDesmarcaCellaActiva(tM72StringGridModel& parReixa, tTXTipusManteniment parTipusManteniment,
                                                  const tTXFuncioDesmarcaFormulari& parDesmarcaCallBack,
                                                  const QString& parIBAN, QObject* parPropietari)
{
    const int col = parReixa.Col();
    const int row = parReixa.Row();
    const QString valor = parReixa.Cells(col, row);
    if (col < cColPrimeraPeriodicitat || !CeldaEditable(valor, parTipusManteniment))
        return;
    // Asked only when a mark is about to be removed; no callback means yes.
    const auto potDesmarcar = [&] { return !parDesmarcaCallBack || parDesmarcaCallBack(parPropietari); };
    if (parTipusManteniment == tmFOR) {
        if (valor != QLatin1String("N")) {
            if (potDesmarcar())
                parReixa.PosaCells(col, row, desmarcat(tmFOR));
        } else {
            parReixa.PosaCells(col, row, marcat(tmFOR));
        }
        return;
    }
    if (valor.trimmed() == QLatin1String("S")) {
        if (!potDesmarcar())
            return;
        parReixa.PosaCells(col, row, desmarcat(tmEMP));
        // Removing the periodicity clears presentation and payment too, or VerificaReixa would
        // reject the half-filled row; unmarking one of those leaves the rest alone.
        if (col < cColPrimeraPresentacio)
            buidaColumnes(parReixa, row, cColPrimeraPresentacio, cColumnesReixaFormularis - 1);
        return;
    }
    if (col < cColPrimeraPresentacio) {
        // Periodicities exclude one another, so 2 to 4 are emptied first. The active cell is among
        // them and gets its "S" at the end.
        buidaColumnes(parReixa, row, 2, 4);
        // A payment is proposed only if none is marked and at least one is offered; a choice
        // already made stays.
        if (!algunaMarcada(parReixa, row, 7, 9) && algunaOferta(parReixa, row, 7, 9)) {
            int tria = 7;
            // With an IBAN, column 8 is preferred if offered; otherwise the first offered one from
            // the left. With "N" in 7 and no IBAN, that is 8 or, if 8 is "N" too, 9.
            if (!parIBAN.trimmed().isEmpty() && !esN(parReixa, 8, row))
                tria = 8;
            else
                for (int c = 7; c <= 9; ++c)
                    if (!esN(parReixa, c, row)) {
                        tria = c;
                        break;
                    }
            if (parReixa.Cells(tria, row).isEmpty())
                parReixa.PosaCells(tria, row, marcat(tmEMP));
        }
        if (!algunaMarcada(parReixa, row, 5, 6) && algunaOferta(parReixa, row, 5, 6)) {
            // Column 6 goes before 5; for a row with "N" in 6 the proposal is 5.
            const int tria = !esN(parReixa, 6, row) ? 6 : !esN(parReixa, 5, row) ? 5 : 6;
            if (parReixa.Cells(tria, row).isEmpty())
                parReixa.PosaCells(tria, row, marcat(tmEMP));
        }
    } else if (col < cColPrimerPagament) {
        // Without payment options the presentation is one or the other.
        if (!algunaOferta(parReixa, row, 7, 9))
            buidaColumnes(parReixa, row, 5, 6);
    } else {
        buidaColumnes(parReixa, row, 7, 9);
    }
    // Has to follow the clearing, which would otherwise wipe the new mark as well.
    parReixa.PosaCells(col, row, marcat(tmEMP));
}

// Looks at the value now in the active cell: the question is asked only if that is the unmarked
// one for this mode. Without a callback, or with another value, the answer is true.
bool tTXReixaFormularis::ValidaDesmarcatgeSiCal(const tM72StringGridModel& parReixa,
                                                tTXTipusManteniment parTipusManteniment,
                                                const tTXFuncioDesmarcaFormulari& parDesmarcaCallBack,
                                                QObject* parPropietari)
{
    if (parReixa.Cells(parReixa.Col(), parReixa.Row()) == desmarcat(parTipusManteniment) && parDesmarcaCallBack)
        return parDesmarcaCallBack(parPropietari);
    return true;
}

// A row passes with all three groups marked or none. At the first row that fails, parCol and
// parRow get the cell to complete and the result is false; when it is true they are left as they
// were.
bool tTXReixaFormularis::VerificaReixa(const tM72StringGridModel& parReixa, tTXTipusManteniment parTipusManteniment,
                                       bool parEsSII, int& parCol, int& parRow,
                                       const std::function<void(int)>& parMostraMissatge)
{
    // The SII grid has a single mark column, so there are no groups to compare.
    if (parEsSII)
        return true;
    for (int r = 0; r < parReixa.RowCount(); ++r) {
        const auto grupMarcat = [&](int parDe, int parFins) {
            for (int c = parDe; c <= parFins; ++c)
                if (CeldaEditable(parReixa.Cells(c, r), parTipusManteniment)
                    && parReixa.Cells(c, r).trimmed() == QLatin1String("S"))
                    return true;
            return false;
        };
        const bool per = grupMarcat(2, 4);
        const bool pre = grupMarcat(5, 6);
        const bool pag = grupMarcat(7, 9);
        const int marcats = int(per) + int(pre) + int(pag);
        if (marcats == 0 || marcats == 3)
            continue;
        // The start values describe a missing payment and are replaced when an earlier group is
        // missing. Periodicity and payment marked without presentation give text 25151 and columns
        // 5 to 6.
        int text = 25152;
        int de = 7;
        int fins = 9;
        if (!per) {
            text = 25150;
            de = 2;
        } else if (!pre) {
            text = 25151;
            de = 5;
            fins = 6;
        }
        // If the missing group has no cell that could be marked, such as payments that are all "N"
        // for a company, the loop finds nothing and the row passes.
        for (int c = de; c <= fins; ++c) {
            const QString v = parReixa.Cells(c, r);
            if (CeldaEditable(v, parTipusManteniment) && v.trimmed() != QLatin1String("S")) {
                if (parMostraMissatge)
                    parMostraMissatge(text);
                parCol = c;
                parRow = r;
                return false;
            }
        }
    }
    return true;
}
