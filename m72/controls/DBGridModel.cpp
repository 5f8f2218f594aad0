/*
 * Serves the rows of a table or query to Qt views out of a small cache of pages, with the
 * statements built by fSQL and run through ConnexioOberta. Opening settles dialect, key, column
 * types and value positions in that order, since each step feeds the next. After that, reads go
 * from data through Valor to FilaLlegida, which fetches the page it lacks. fCompte records how far
 * the row count can be relied on and moves from Desconegut to Provisional or Exacte, and back to
 * Desconegut on a reset. Edits wait in fValorsPendents under the row's stored key until Post
 * writes them and Refresh drops the cached pages.
 */
#include "DBGridModel.h"

#include "DbTransactionScope.h"
#include "DbValues.h"
#include "M72.BD.h"
#include "M72.BD.Estruc.h"
#include "Money.h"

#include <algorithm>

tM72DBGridModel::tM72DBGridModel(QObject* parent) : QAbstractTableModel(parent)
{
    // Single shot with interval 0: the count runs once, when control is back in the event loop,
    // not inside the call that asked for it.
    fTemporitzadorCompte.setSingleShot(true);
    fTemporitzadorCompte.setInterval(0);
    connect(&fTemporitzadorCompte, &QTimer::timeout, this, [this] { CompletaCompte(); });
}

// ---- Source

void tM72DBGridModel::PosaConnexio(DbConnection* parConnexio)
{
    if (parConnexio == fConnexio)
        return;
    // Closing comes before the swap, so pages and a pending edit of the old connection never mix
    // with the new one. The model stays closed until PosaActive(true).
    Tanca();
    fConnexio = parConnexio;
}

void tM72DBGridModel::PosaNomTaula(const QString& parNomTaula)
{
    Tanca();
    // Must be tested before SQL is cleared below, because ModeConsulta only looks at whether that
    // text is empty. Going from one table to another keeps the key names given earlier.
    if (ModeConsulta())
        fKeyFieldNames.clear();  // the key belonged to the query
    fSQL.SQL.clear();
    fSQL.NomTaula = parNomTaula;
    if (parNomTaula.compare(QLatin1String("NXGAR_VIEW"), Qt::CaseInsensitive) == 0)
        fKeyFieldNames = QStringLiteral("REGISTRE");
}

void tM72DBGridModel::PosaSQL(const QString& parSQL)
{
    Tanca();
    // The mirror of PosaNomTaula: the names are dropped when leaving table mode, while replacing
    // one query by another keeps them.
    if (!ModeConsulta())
        fKeyFieldNames.clear();
    fSQL.NomTaula.clear();
    fSQL.SQL = parSQL;
}

void tM72DBGridModel::PosaKeyFieldNames(const QString& parNoms)
{
    fKeyFieldNames = parNoms;
    if (fActiu)
        Rellegeix();
}

// ---- Columns

void tM72DBGridModel::PosaColCount(int parCols)
{
    parCols = std::max(0, parCols);
    beginResetModel();
    fSQL.CampsColumnes.resize(parCols);
    ColumnesCalculades.resize(parCols);
    // Sort entries refer to columns by index, so those past the new end must go. Shrinking from 5
    // columns to 3 drops a sort on column 3 or 4 and keeps those on 0 to 2.
    fSQL.Ordre.removeIf([parCols](const QPair<int, bool>& o) { return o.first >= parCols; });
    endResetModel();
    if (fActiu)
        Rellegeix();
}

void tM72DBGridModel::PosaCampColumna(int parCol, const QString& parCamp)
{
    // An unchanged field returns early too, which spares an open grid a reset and a new read.
    if (parCol < 0 || parCol >= ColCount() || fSQL.CampsColumnes.at(parCol) == parCamp)
        return;
    fSQL.CampsColumnes[parCol] = parCamp;
    if (fActiu)
        Rellegeix();
}

// ---- Opening

DbConnection& tM72DBGridModel::ConnexioOberta() const
{
    if (!fConnexio)
        throw EM72Error(QStringLiteral("La rejilla no tiene conexión a la base de datos."));
    fConnexio->Connect();
    return *fConnexio;
}

// Names given by the caller win: "A; B" yields the fields A and B. Without them the primary key
// fields of the table's definition are taken. When neither source has any, CampsClau stays empty;
// the rows can still be shown, but GravaValor refuses to change them.
void tM72DBGridModel::ResolClau()
{
    fSQL.CampsClau.clear();
    for (const QString& camp : fKeyFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fSQL.CampsClau << camp.trimmed();
    if (!fSQL.CampsClau.isEmpty() || !ThreadPrincipal())
        return;
    const int numTaula = ThreadPrincipal()->QuinaTaulaEs(NomTaulaSegonsNomTaulaoSQL());
    if (numTaula < 0)
        return;
    const tM72DefinicioCamps& camps = *ThreadPrincipal()->DefTaules().at(numTaula).DefCamps;
    for (int i = 0; i < camps.Count(); ++i)
        if (camps[i]->Constraints == tcPrimarykey || camps[i]->Constraints == tcPrimaryKeyGenerator)
            fSQL.CampsClau << camps[i]->NomCamp;
}

// Any doubt answers false: query mode, no main thread object, an unknown table or a field absent
// from the definition. The cost of a false is only one more statement on opening, as LlegeixTipus
// then describes instead of reading.
bool tM72DBGridModel::LlegeixSenseCampsGrans() const
{
    // Only a table whose definition holds every field read, none of them a memo.
    if (ModeConsulta() || !ThreadPrincipal())
        return false;
    const int numTaula = ThreadPrincipal()->QuinaTaulaEs(NomTaulaSegonsNomTaulaoSQL());
    if (numTaula < 0)
        return false;
    const tM72DefinicioCamps& camps = *ThreadPrincipal()->DefTaules().at(numTaula).DefCamps;
    for (const QString& camp : fSQL.CampsLlegits()) {
        const int i = camps.IndexOf(camp);
        if (i < 0 || camps[i]->Tipus == tMemorandum)
            return false;
    }
    return true;
}

std::optional<tM72DBGridModel::Pagina> tM72DBGridModel::LlegeixTipus()
{
    // Both sets are emptied first so that leftovers of an earlier opening don't shape the
    // statement built next. Names are stored in upper case.
    fSQL.TipusCamps.clear();
    fSQL.CampsNoLlegits.clear();
    const tM72SentenciaSQL s = fSQL.SelectPagina(0, fFilesPerPagina);
    const auto tipus = [this](const QString& parNom, DbColumnKind parTipus) {
        fSQL.TipusCamps.insert(parNom.toUpper(), parTipus);
        if (parTipus == DbColumnKind::Blob || parTipus == DbColumnKind::Memo)
            fSQL.CampsNoLlegits.insert(parNom.toUpper());
    };
    // The types come from the first page's own statement. Where the table's definition tells
    // that it reads no large column it is run, and its rows are the first page: opening costs
    // the server one statement. Otherwise it is only prepared and described, so that no large
    // column is read.
    if (!LlegeixSenseCampsGrans()) {
        for (const DbResultColumn& columna : ConnexioOberta().DescribeResult(s.SQL, s.Valors))
            tipus(columna.Name, columna.Type.Kind);
        return std::nullopt;
    }
    auto query = ConnexioOberta().OpenPositional(s.SQL, s.Valors);
    for (int i = 0; i < query->FieldCount(); ++i)
        tipus(query->FieldName(i), query->FieldType(i).Kind);
    // A large column the definition did not tell: the pages are read without it.
    if (!fSQL.CampsNoLlegits.isEmpty())
        return std::nullopt;
    Pagina pagina;
    ++fLectures;
    while (query->Next())
        pagina.Files.append(query->Values());
    return pagina;
}

// Maps columns and key fields to positions in a row as read. It has to run again whenever the list
// of fields read may have changed, or Valor and Clau would pick values of other fields.
void tM72DBGridModel::ReconstrueixIndexos()
{
    const QStringList llegits = fSQL.CampsLlegits();
    fIndexColumna.clear();
    for (const QString& camp : fSQL.CampsColumnes)
        fIndexColumna << tM72DBGridSQL::IndexLlegit(llegits, camp);
    fIndexClau.clear();
    for (const QString& camp : fSQL.CampsClau)
        fIndexClau << tM72DBGridSQL::IndexLlegit(llegits, camp);
}

void tM72DBGridModel::PosaActive(bool parActiu)
{
    if (parActiu == fActiu)
        return;
    if (!parActiu) {
        Tanca();
        return;
    }
    // Everything that can raise an engine error comes before fActiu is set, so an exception here
    // leaves the model closed and the views without a reset.
    fSQL.Dialecte = SqlDialectOf(ConnexioOberta());
    ResolClau();
    // The statement of the types carries the grid's conditions: a condition the engine refuses
    // rises here, to the caller that opens the grid. Other pages are read when a view asks.
    fLectures = 0;
    std::optional<Pagina> primera = LlegeixTipus();
    ReconstrueixIndexos();
    beginResetModel();
    fActiu = true;
    OblidaFiles();
    if (primera) {
        // Has to follow OblidaFiles, which empties the cache. fCompte is still Desconegut, so
        // AsseguraFilesVistes later finds page 0 here and needs no statement to read it.
        fPagines.insert(0, std::move(*primera));
        fUsPagines.append(0);
    }
    endResetModel();
}

// A pending edit is discarded, not written: a caller that wants it kept must call Post first.
void tM72DBGridModel::Tanca()
{
    if (!fActiu)
        return;
    beginResetModel();
    fActiu = false;
    OblidaFiles();
    fFilaPendent = -1;
    fValorsPendents.clear();
    endResetModel();
}

void tM72DBGridModel::Refresh()
{
    if (!fActiu)
        return;
    fPagines.clear();
    fUsPagines.clear();
    if (fCompte == Compte::Desconegut)
        return;  // nobody has seen the rows since the reset: they are read when asked
    const tM72SentenciaSQL compte = fSQL.SelectCount();
    // The count statement stands for the conditions: the same text and values mean the same
    // filter, so the views may keep their position.
    if (compte.SQL != fCompteDe.SQL || compte.Valors != fCompteDe.Valors) {
        // Other conditions: other rows, read again from the first page.
        beginResetModel();
        OblidaFiles();
        endResetModel();
        return;
    }
    // The same rows, changed: the views keep the ones they have until the count comes.
    fCompte = Compte::Provisional;
    // With no rows there is no valid index to announce. Otherwise the signal makes the views ask
    // again, and the emptied cache sends them to the server.
    if (fFiles > 0)
        emit dataChanged(index(0, 0), index(int(fFiles) - 1, std::max(0, ColCount() - 1)));
    // The state was put back to Provisional above because CompletaCompte returns at once when it
    // is Exacte.
    ProgramaCompte();
}

// Each caller wraps this in beginResetModel and endResetModel, as the row count drops to 0 with no
// other notice to the views. Stopping the timer cancels a count due for the rows being forgotten.
void tM72DBGridModel::OblidaFiles()
{
    // No row read and none counted: the first view that asks reads the first page again.
    fFiles = 0;
    fCompte = Compte::Desconegut;
    fTemporitzadorCompte.stop();
    fPagines.clear();
    fUsPagines.clear();
}

void tM72DBGridModel::AsseguraFilesVistes() const
{
    if (!fActiu || fCompte != Compte::Desconegut)
        return;
    // The first page: the rows of a short result are all there; for a longer one its rows
    // are shown until the count comes.
    fCompte = Compte::Provisional;
    // FilaLlegida calls back into this method and checks the row against fFiles. The Provisional
    // state ends that recursion, and a full page as the assumed size lets row 0 through the check.
    fFiles = fFilesPerPagina;
    try {
        FilaLlegida(0);
    } catch (...) {
        // Back to the unknown state, so the next request tries the read again instead of showing
        // an empty grid.
        fFiles = 0;
        fCompte = Compte::Desconegut;
        throw;
    }
    fCompteDe = fSQL.SelectCount();
    // With pages of 40, reading 12 rows means the result ends there and 12 is exact. Reading 40
    // leaves open whether more follow, so 40 is shown and the count is scheduled.
    const int llegides = int(fPagines.value(0).Files.size());
    fFiles = llegides;
    if (llegides < fFilesPerPagina)
        fCompte = Compte::Exacte;
    else
        ProgramaCompte();
}

void tM72DBGridModel::ProgramaCompte() const
{
    // Starting a timer that is already running restarts it, so several requests in a row lead to
    // one count.
    fTemporitzadorCompte.start();
}

void tM72DBGridModel::CompletaCompte() const
{
    if (!fActiu || fCompte == Compte::Exacte)
        return;
    fTemporitzadorCompte.stop();
    const tM72SentenciaSQL s = fSQL.SelectCount();
    auto query = ConnexioOberta().OpenPositional(s.SQL, s.Valors);
    const qint64 files = query->Next() ? query->Value(0).toLongLong() : 0;
    // The query is released before the signals below, since a view answering them may read pages
    // through the same connection.
    query.reset();
    fCompteDe = s;
    auto* model = const_cast<tM72DBGridModel*>(this);
    const Compte abans = fCompte;
    // Set before the signals, so that a slot calling RowCount gets the number without starting
    // another count.
    fCompte = Compte::Exacte;
    if (abans == Compte::Desconegut || files == fFiles) {
        fFiles = files;  // no view has seen other rows
        return;
    }
    // The views keep their position: the rows come or go at the end.
    if (files > fFiles) {
        // Showing 40 rows and counting 100 inserts rows 40 to 99; the last index is inclusive.
        model->beginInsertRows(QModelIndex(), int(fFiles), int(files) - 1);
        fFiles = files;
        model->endInsertRows();
    } else {
        // Showing 40 rows and counting 37 removes rows 37 to 39.
        model->beginRemoveRows(QModelIndex(), int(files), int(fFiles) - 1);
        fFiles = files;
        model->endRemoveRows();
    }
}

int tM72DBGridModel::RowCount() const
{
    CompletaCompte();
    return fActiu ? int(fFiles) : 0;
}

// The full reset, for changes of columns or key, where the positions in a row move. Refresh is the
// milder way that can leave the views their rows.
void tM72DBGridModel::Rellegeix()
{
    ReconstrueixIndexos();
    beginResetModel();
    OblidaFiles();
    endResetModel();
}

void tM72DBGridModel::PosaFilesPerPagina(int parFiles)
{
    // The minimum of 1 keeps the divisions in FilaLlegida valid. Cached pages are numbered by the
    // old size, so they would answer for other rows and are dropped.
    fFilesPerPagina = std::max(1, parFiles);
    fPagines.clear();
    fUsPagines.clear();
}

// ---- Rows

const tM72DBGridModel::Fila* tM72DBGridModel::FilaLlegida(int parRow) const
{
    // The pointer answered lies inside the cache. Use it before reading a row of another page,
    // which may evict or move its page.
    AsseguraFilesVistes();
    if (!fActiu || parRow < 0 || parRow >= fFiles)
        return nullptr;
    // With 40 rows per page, row 85 is on page 2, which starts at row 80, at place 5 within it.
    const int numPagina = parRow / fFilesPerPagina;
    auto trobada = fPagines.find(numPagina);
    if (trobada == fPagines.end()) {
        Pagina pagina;
        const tM72SentenciaSQL s = fSQL.SelectPagina(qint64(numPagina) * fFilesPerPagina, fFilesPerPagina);
        auto query = ConnexioOberta().OpenPositional(s.SQL, s.Valors);
        ++fLectures;
        while (query->Next())
            pagina.Files.append(query->Values());
        // Makes room before inserting, from the page used longest ago. At least one page is kept
        // even when MaxPagines is 0 or negative.
        while (fPagines.size() >= std::max(1, MaxPagines) && !fUsPagines.isEmpty())
            fPagines.remove(fUsPagines.takeFirst());
        trobada = fPagines.insert(numPagina, pagina);
    } else {
        // Taken out here and appended again below, which marks the page as the most recently used.
        fUsPagines.removeOne(numPagina);
    }
    fUsPagines.append(numPagina);
    const int dins = parRow % fFilesPerPagina;
    // A page can hold fewer rows than fFiles promises, for example when rows vanished from the
    // server before the new count. Such a row answers null, and Valor turns that into an invalid
    // QVariant.
    return dins < trobada->Files.size() ? &trobada->Files.at(dins) : nullptr;
}

QVariant tM72DBGridModel::Valor(int parRow, int parCol) const
{
    if (parRow == fFilaPendent && fValorsPendents.contains(parCol))
        return fValorsPendents.value(parCol);
    // A column without a field, or out of range, gives -1 and costs no read.
    const int i = fIndexColumna.value(parCol, -1);
    const Fila* fila = i >= 0 ? FilaLlegida(parRow) : nullptr;
    return fila ? fila->value(i) : QVariant();
}

QVariantList tM72DBGridModel::ValorsColumnes(int parRow) const
{
    QVariantList valors;
    // Goes through Valor, so a calculated column sees the values of a pending edit too.
    for (int c = 0; c < ColCount(); ++c)
        valors << Valor(parRow, c);
    return valors;
}

QVariantList tM72DBGridModel::Clau(int parRow) const
{
    // Takes the key from the row as read, not from pending values: an edited key field still
    // answers its stored value, which is what finds the row in the database.
    const Fila* fila = FilaLlegida(parRow);
    if (!fila || fIndexClau.isEmpty())
        return {};
    QVariantList clau;
    for (const int i : fIndexClau)
        clau << fila->value(i);
    return clau;
}

int tM72DBGridModel::FilaDeClau(const QVariantList& parClau)
{
    // The values must match the key fields in number and order; a grid without a key finds
    // nothing.
    if (!fActiu || parClau.size() != fSQL.CampsClau.size() || parClau.isEmpty())
        return -1;
    return FilaDeLaPrimera(fSQL.CondicioClau(parClau), false);
}

int tM72DBGridModel::FilaDeLaPrimera(const tM72SentenciaSQL& parCondicio, bool parInvers)
{
    // The row itself, then how many come before it in the order.
    const tM72SentenciaSQL primera = fSQL.SelectPrimera(parCondicio, parInvers);
    auto query = ConnexioOberta().OpenPositional(primera.SQL, primera.Valors);
    if (!query->Next())
        return -1;
    // The number of rows that come before is the zero-based index: with three rows ahead, the
    // answer is 3.
    const tM72SentenciaSQL abans = fSQL.CountAbans(query->Values());
    auto compte = ConnexioOberta().OpenPositional(abans.SQL, abans.Valors);
    return compte->Next() ? compte->Value(0).toInt() : -1;
}

QString tM72DBGridModel::TextDeValor(const QVariant& parValor)
{
    if (!parValor.isValid() || parValor.isNull())
        return QString();
    // Amounts and dates get their own format before the general toString.
    if (IsMoney(parValor))
        return parValor.value<Money>().toString();
    if (parValor.typeId() == QMetaType::QDate)
        return parValor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (parValor.typeId() == QMetaType::QDateTime)
        return parValor.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return parValor.toString();
}

QString tM72DBGridModel::Text(int parRow, int parCol) const
{
    QString text = TextDeValor(Valor(parRow, parCol));
    // The callback receives the value's text already filled in and may leave or replace it. For a
    // column without a field it starts empty.
    if (ColumnesCalculades.value(parCol) && OnCalculaCamps)
        OnCalculaCamps(parCol, ValorsColumnes(parRow), text);
    return text;
}

// ---- Filter and sort

void tM72DBGridModel::AplicaFiltre(const QList<tM72ConficioFiltreBusca>& parFiltres1,
                                   tM72OperadorBooleaCondicioFiltre parOperador,
                                   const QList<tM72ConficioFiltreBusca>& parFiltres2)
{
    // On a closed grid Refresh does nothing, and the filter waits in fSQL for the next opening.
    fSQL.AplicaFiltre(parFiltres1, parOperador, parFiltres2);
    Refresh();
}

void tM72DBGridModel::PosaColumnesOrdenades(const QString& parText)
{
    fSQL.PosaColumnesOrdenades(parText, ColCount());
    if (fActiu)
        Refresh();
}

int tM72DBGridModel::OrdreColumna(int parCol) const
{
    for (const auto& [columna, descendent] : fSQL.Ordre)
        if (columna == parCol)
            return descendent ? -1 : 1;
    return 0;
}

int tM72DBGridModel::Localitza(int parCol, tM72CondicioFiltre parCondicio, const QVariant& parValor, int parDesDe,
                               bool parEndavant)
{
    const QString camp = CampColumna(parCol);
    // RowCount runs a count that is due, so the start is checked against the real total. The
    // minimum of 1 lets start 0 pass on an empty grid, where the search then runs without a start
    // row.
    if (!fActiu || camp.isEmpty() || parDesDe < 0 || parDesDe >= std::max(RowCount(), 1))
        return -1;
    tM72SentenciaSQL condicio = fSQL.Condicio(camp, parCondicio, parValor);
    if (const Fila* desDe = FilaLlegida(parDesDe)) {
        // Forward: not before the start row; backward: before it or the row itself.
        const tM72SentenciaSQL abans = fSQL.CondicioAbans(*desDe);
        const tM72SentenciaSQL clau = fSQL.CondicioClau(Clau(parDesDe));
        condicio.SQL += parEndavant ? QStringLiteral(" AND NOT ") + abans.SQL
                                    : QStringLiteral(" AND (") + abans.SQL + QStringLiteral(" OR ") + clau.SQL
                                          + QLatin1Char(')');
        // Values are positional and must follow the order of the SQL text: the condition, then the
        // rows before, then the key.
        condicio.Valors += abans.Valors;
        if (!parEndavant)
            condicio.Valors += clau.Valors;
    }
    return FilaDeLaPrimera(condicio, !parEndavant);
}

// ---- Writes

void tM72DBGridModel::GravaValor(int parRow, int parCol, const QVariant& parValor)
{
    const QString camp = CampColumna(parCol);
    // Uses rowCount, not RowCount, so an edit doesn't force the count: only rows the views already
    // have can be edited.
    if (!fActiu || camp.isEmpty() || parRow < 0 || parRow >= rowCount())
        return;
    if (fSQL.CampsClau.isEmpty())
        throw EM72Error(QStringLiteral("La tabla %1 no tiene clave: sus filas no se pueden modificar.")
                            .arg(NomTaulaSegonsNomTaulaoSQL()));
    // Just one row can be pending. If this Post raises, the new value is not taken and the earlier
    // row stays pending.
    if (fFilaPendent >= 0 && fFilaPendent != parRow)
        Post();
    if (fFilaPendent < 0) {
        fFilaPendent = parRow;
        // The key is held from the first edit on, so the update still finds the row when a key
        // field is among the values changed.
        fClauPendent = Clau(parRow);
    }
    fValorsPendents.insert(parCol, parValor);
    emit dataChanged(index(parRow, parCol), index(parRow, parCol));
    if (!PostRetardat)
        Post();
}

void tM72DBGridModel::Post()
{
    if (fFilaPendent < 0)
        return;
    QStringList camps;
    QVariantList valors;
    for (auto it = fValorsPendents.cbegin(); it != fValorsPendents.cend(); ++it) {
        camps << CampColumna(it.key());
        valors << it.value();
    }
    const tM72SentenciaSQL update = fSQL.Update(camps, valors, fClauPendent);
    // The pending state is cleared only after this succeeds. Refresh comes last because the cached
    // page still has the old values.
    ConnexioOberta().ExecSQLPositional(update.SQL, update.Valors);
    fFilaPendent = -1;
    fValorsPendents.clear();
    fClauPendent.clear();
    Refresh();
}

void tM72DBGridModel::Cancel()
{
    if (fFilaPendent < 0)
        return;
    // Kept for the signal, as the field is reset first so that the repaint shows stored values.
    // They come from the cache when the page is still there.
    const int fila = fFilaPendent;
    fFilaPendent = -1;
    fValorsPendents.clear();
    fClauPendent.clear();
    emit dataChanged(index(fila, 0), index(fila, std::max(0, ColCount() - 1)));
}

int tM72DBGridModel::Insereix(const QStringList& parCamps, const QVariantList& parValors)
{
    // A pending edit is tied to a row index, which the new row may shift, so it is written first.
    // If that fails, nothing is inserted.
    Post();
    const tM72SentenciaSQL insert = fSQL.Insert(parCamps, parValors);
    ConnexioOberta().ExecSQLPositional(insert.SQL, insert.Valors);
    Refresh();
    QVariantList clau;
    for (const QString& camp : fSQL.CampsClau) {
        // Names are compared exactly, capitals included. An answer of -1 does not mean the insert
        // failed: the row is already written by now.
        const qsizetype i = parCamps.indexOf(camp);
        if (i < 0)
            return -1;  // a generated key: the row is not known here
        clau << parValors.value(i);
    }
    return FilaDeClau(clau);
}

void tM72DBGridModel::EsborraFiles(const QList<int>& parFiles)
{
    if (parFiles.isEmpty())
        return;
    // Unlike Insereix, this throws a pending edit away, even one on a row that is not being
    // deleted.
    Cancel();
    QList<QVariantList> claus;
    const int files = RowCount();
    // All keys are collected before the first delete, while the indexes still match the rows.
    // Indexes out of range are skipped.
    for (const int fila : parFiles)
        if (fila >= 0 && fila < files)
            claus << Clau(fila);
    DbConnection& connexio = ConnexioOberta();
    DbTransactionScope transaccio(connexio);
    for (const QVariantList& clau : claus) {
        const tM72SentenciaSQL del = fSQL.Delete(clau);
        connexio.ExecSQLPositional(del.SQL, del.Valors);
    }
    // Reached only when every delete has run without an error.
    transaccio.Commit();
    Refresh();
}

// ---- QAbstractTableModel

int tM72DBGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !fActiu)
        return 0;
    // May read the first page, but never waits for the count, so the number can still be
    // provisional.
    AsseguraFilesVistes();
    return int(fFiles);
}

int tM72DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount();
}

QVariant tM72DBGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    // The editor gets the typed value rather than its text; roles other than these two get an
    // invalid QVariant.
    if (role == Qt::EditRole)
        return Valor(index.row(), index.column());
    return {};
}
