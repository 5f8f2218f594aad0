/*
 * Converts detail values between storage and editors, and saves one return's records together with
 * the recalculation of its header. Obre binds the grid model to the table and filters it by
 * company, period and number; the kept key, the current row and the adding and editing flags then
 * steer Grava and Esborra. Both run the row change and OnRecalcula in one transaction. After the
 * commit a recalculation that wrote triggers OnRecarrega, while an engine error goes through
 * DesfesCanvi and comes back in the result. Obre has to run before rows are read or saved.
 */
#include "DeclarationGrid.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.Defs.Errors.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"

namespace TXDetallDeclaracio {

static bool EsNumeric(const QVariant& parValor)
{
    switch (parValor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
        return true;
    default:
        // Money gets its metatype id at run time, so it cannot be a case label and is compared
        // here instead.
        return parValor.metaType() == QMetaType::fromType<Money>();
    }
}

QString TexteValor(const QVariant& parValor, tM72TipusDada parTipus, bool parNomesDigits)
{
    if (!parValor.isValid() || parValor.isNull())
        return {};
    // A stored date as a date editor shows it (its ISO text would be cut by the edit's mask).
    if (parValor.metaType().id() == QMetaType::QDate || parValor.metaType().id() == QMetaType::QDateTime)
        return DataATexteDDMMAA(parValor.toDate());
    if (!EsNumeric(parValor))
        return parValor.toString();
    const Money import = Money::fromVariant(parValor);
    // Account editors are not in this list: a stored zero shows there as an amount unless the
    // editor takes only digits, although TexteEnBlanc leaves "0" in them.
    const bool zeroBuit = parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda || parNomesDigits;
    if (zeroBuit && import == Money())
        return {};
    return MonedaATexte(import);
}

QString TexteEnBlanc(tM72TipusDada parTipus, bool parNomesDigits)
{
    const bool numeric = parTipus == tNumeric || parTipus == tNumericPositiu || parTipus == tMoneda
                         || parTipus == tSubcompte || parNomesDigits;
    return numeric ? QStringLiteral("0") : QString();
}

bool EsPosaEnBlanc(const QString& parCamp, int parTag, const QString& parCampsObligatoris)
{
    if (parTag == 1)
        return false;
    // The list's entries are not trimmed, unlike the field name, so it must be written without
    // blanks around the semicolons. Case does not matter.
    const QStringList obligatoris = parCampsObligatoris.toUpper().split(u';', Qt::SkipEmptyParts);
    return !obligatoris.contains(parCamp.trimmed().toUpper());
}

bool EditorActiu(bool parPresentada, bool parAfegint, int parTag, bool parEsCombo, bool parValida)
{
    if (parPresentada || !parValida)
        return false;
    if (!parAfegint)
        return parTag != 1;
    // While adding, a combo box with tag 3 is enabled but a plain edit with tag 3 is not.
    return parTag == 0 || parTag == 1 || (parEsCombo && parTag > 0);
}

int IndexValorEmmagatzemat(const QStringList& parItemsFitxer, const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return -1;
    // The type of the stored value picks the comparison: the number 1 matches an item "01", the
    // text "1" does not.
    const bool numeric = EsNumeric(parValor);
    const QString text = parValor.toString().trimmed();
    for (int i = 0; i < parItemsFitxer.size(); ++i) {
        const QString item = parItemsFitxer[i].trimmed();
        if (numeric) {
            bool esNumero = false;
            item.toDouble(&esNumero);
            // Items that do not parse as numbers are passed over, so they cannot match a stored
            // zero by accident.
            if (esNumero && Money::fromString(item) == Money::fromVariant(parValor))
                return i;
        } else if (item == text) {
            return i;
        }
    }
    return -1;
}

QVariant ValorCombo(const QStringList& parItemsFitxer, int parIndex, tM72TipusDada parTipusCamp)
{
    const QString valor = parIndex >= 0 && parIndex < parItemsFitxer.size() ? parItemsFitxer[parIndex] : QString();
    // An empty or non-integer text converts to 0, so a combo box with nothing chosen saves 0 in a
    // numeric field, not null.
    if (EsTipusDadaNumeric(parTipusCamp))
        return valor.trimmed().toLongLong();
    return valor;
}

int TexteConfirmacio(int parTipus)
{
    switch (parTipus) {
    case 0:
        return 26003;
    case 1:
        return 26007;
    default:
        return 26008;
    }
}

// Padding never cuts: a value longer than its length goes in whole and shifts the ones after it.
// ("12", 4) and ("A", 2) give "12  A ".
QString ClauRegistre(const QList<std::pair<QString, int>>& parValorsiLongituds)
{
    QString clau;
    for (const auto& [valor, longitud] : parValorsiLongituds)
        clau += valor.leftJustified(longitud, u' ');
    return clau;
}

bool PestanyaActiva(int parPestanya, int parActiva, bool parAfegintoModificant, bool parCarregada)
{
    if (parPestanya == parActiva)
        return true;
    if (parAfegintoModificant)
        return false;
    return parPestanya == 0 || parCarregada;
}

}  // namespace TXDetallDeclaracio

// Model "349" with letter A gives table TX349A. Without parFiles the unit owns its rows through
// fModelPropi, which must stay declared before fModel because fModel takes its pointer; a model
// passed in is not owned and has to outlive this object.
tTXReixaDeclaracio::tTXReixaDeclaracio(DbConnection& parConnexio, const QString& parModel, QChar parLletra,
                                       const QStringList& parCamps, tM72DBGridModel* parFiles)
    : fConnexio(parConnexio), fNomTaula(QStringLiteral("TX") + parModel + parLletra), fCamps(parCamps),
      fModelPropi(parFiles ? nullptr : std::make_unique<tM72DBGridModel>()),
      fModel(parFiles ? parFiles : fModelPropi.get())
{
    // Grava counts on this: it sets the cells one by one and then sends the row with a single
    // Post.
    fModel->PostRetardat = true;
}

void tTXReixaDeclaracio::Obre(int parEmpresa, const QString& parPeriode, int parNumDec)
{
    // Closing first drops the old row and any adding or editing state before the table, columns
    // and filter change.
    Tanca();
    fEmpresa = parEmpresa;
    fPeriode = parPeriode;
    fNumDec = parNumDec;
    fModel->PosaConnexio(&fConnexio);
    fModel->PosaNomTaula(fNomTaula);
    if (fModel->ColCount() != fCamps.size())
        fModel->PosaColCount(int(fCamps.size()));
    for (int c = 0; c < fCamps.size(); ++c)
        fModel->PosaCampColumna(c, fCamps[c]);
    const QString p(Prefix());
    fModel->Consulta().FiltreAfegit2 = u'(' + p + QStringLiteral("_EMPRESA=?) AND (") + p
                                      + QStringLiteral("_PERIODO=?) AND (") + p + QStringLiteral("_NUM_DEC=?)");
    // The values fill the ? marks by position, so their order must follow the filter text above.
    fModel->Consulta().ValorsFiltreAfegit2 = {parEmpresa, parPeriode, parNumDec};
    fModel->PosaActive(true);
    fFila = TeDades() ? 0 : -1;
}

void tTXReixaDeclaracio::Tanca()
{
    if (fModel->Active())
        fModel->PosaActive(false);
    fFila = -1;
    Abandona();
}

void tTXReixaDeclaracio::PosaFila(int parFila)
{
    // An index out of range falls back to the first row, or to -1 when there are no rows.
    fFila = (parFila >= 0 && parFila < Files()) ? parFila : (TeDades() ? 0 : -1);
}

int tTXReixaDeclaracio::Columna(const QString& parCamp) const
{
    for (int c = 0; c < fCamps.size(); ++c)
        if (fCamps[c].compare(parCamp, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QVariant tTXReixaDeclaracio::ValorDetall(const QString& parCamp) const
{
    const int columna = Columna(parCamp);
    if (fAfegint || columna < 0 || fFila < 0 || fFila >= Files())
        return {};
    return fModel->Valor(fFila, columna);
}

tM72TipusDada tTXReixaDeclaracio::TipusCamp(const QString& parCamp) const
{
    // The definition comes from the main thread's context; a missing context, table or field gives
    // the text type instead of an error.
    tM72DadesDeThread* context = ThreadPrincipal();
    const int index = context ? context->QuinaTaulaEs(fNomTaula) : -1;
    if (index < 0 || !context->Taules.at(index).DefCamps)
        return tCaracter;
    const tM72DefinicioCamps& camps = *context->Taules.at(index).DefCamps;
    const int i = camps.IndexOf(parCamp);
    return i < 0 ? tCaracter : camps.Items(i)->Tipus;
}

bool tTXReixaDeclaracio::Recalcula()
{
    return OnRecalcula && OnRecalcula();
}

void tTXReixaDeclaracio::Recarrega(bool parCanvi)
{
    if (parCanvi && OnRecarrega)
        OnRecarrega();
}

// A record written and the header recomputed from it: committed together, or neither of them.
void tTXReixaDeclaracio::DesfesCanvi(DbTransactionScope& parTransaccio)
{
    try {
        // The rollback comes before the refresh so that the rows read back are the stored ones,
        // not those of the failed change.
        parTransaccio.Rollback();
        fModel->Cancel();
        fModel->Refresh();
        // An insert may have moved fFila to a row that is gone after the rollback; it is brought
        // back to the last row left.
        if (fFila >= Files())
            fFila = TeDades() ? Files() - 1 : -1;
        if (OnTornaAlGuardat)
            OnTornaAlGuardat();
    } catch (const EM72Error&) {
        // The failed save's own error is the one the user is told.
    }
}

tTXResultatReixa tTXReixaDeclaracio::Grava(const QMap<QString, QVariant>& parValors)
{
    tTXResultatReixa resultat;
    if (fAfegint) {
        const QString p(Prefix());
        QStringList camps{p + QStringLiteral("_EMPRESA"), p + QStringLiteral("_PERIODO"), p + QStringLiteral("_NUM_DEC")};
        QVariantList valors{fEmpresa, fPeriode, fNumDec};
        for (auto it = parValors.cbegin(); it != parValors.cend(); ++it) {
            // The return's own key wins over a key value sent by the editors. As camps grows, a
            // second name differing only in case is dropped too.
            if (camps.contains(it.key(), Qt::CaseInsensitive))
                continue;
            camps << it.key();
            valors << it.value();
        }
        bool canvi = false;
        {
            // The inner block ends the transaction before Recarrega runs, so the window reloads
            // committed data.
            DbTransactionScope transaccio(fConnexio);
            try {
                const int fila = fModel->Insereix(camps, valors);
                fFila = fila >= 0 ? fila : fFila;
                canvi = Recalcula();
                transaccio.Commit();
            } catch (const EM72Error& e) {
                DesfesCanvi(transaccio);
                return {false, 26004, e.Missatge()};
            }
        }
        // The panel stays ready for the next new record.
        Recarrega(canvi);
        // Set again after the reload, since a handler that calls Obre, Tanca or Abandona clears
        // the flag.
        fAfegint = true;
        return resultat;
    }
    // With no current row nothing is written and the result still says correct.
    if (fFila < 0)
        return resultat;
    bool canvi = false;
    {
        DbTransactionScope transaccio(fConnexio);
        try {
            for (auto it = parValors.cbegin(); it != parValors.cend(); ++it) {
                // Values for fields that are not grid columns are skipped without an error.
                const int columna = Columna(it.key());
                if (columna >= 0)
                    fModel->GravaValor(fFila, columna, it.value());
            }
            if (fModel->TeCanvisPendents())
                fModel->Post();
            canvi = Recalcula();
            transaccio.Commit();
        } catch (const EM72Error& e) {
            DesfesCanvi(transaccio);
            return {false, 26005, e.Missatge()};
        }
    }
    // Reached only after a commit; a refused save returns earlier and stays in editing.
    fModificant = false;
    Recarrega(canvi);
    return resultat;
}

tTXReixaDeclaracio::tAccioClic tTXReixaDeclaracio::ClicReixa()
{
    if (fAfegint) {
        Abandona();
        return accDescarta;
    }
    // Here the save is only requested: the caller has to run Grava itself, while a new record is
    // already discarded on return.
    return fModificant ? accGrava : accCap;
}

tTXResultatReixa tTXReixaDeclaracio::Esborra(bool parTot)
{
    if (!TeDades() || (!parTot && fFila < 0))
        return {};
    QList<int> files;
    if (parTot)
        for (int f = 0; f < Files(); ++f)
            files << f;
    else
        files << fFila;
    bool canvi = false;
    {
        DbTransactionScope transaccio(fConnexio);
        try {
            fModel->EsborraFiles(files);
            canvi = Recalcula();
            transaccio.Commit();
        } catch (const EM72Error& e) {
            DesfesCanvi(transaccio);
            return {false, 0, e.Missatge()};
        }
    }
    Abandona();
    // The same index now points to the record after the deleted one. Deleting row 4 of rows 0 to 4
    // leaves four rows, so PosaFila goes to row 0.
    PosaFila(parTot ? -1 : fFila);
    Recarrega(canvi);
    return {};
}
