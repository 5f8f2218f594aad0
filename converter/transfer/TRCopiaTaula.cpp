/*
 * Moves the records of an old table into a current one. TraspassaTaulaM61 first settles which old
 * fields still have a column, then builds one INSERT and one reader per field, and only then walks
 * the records. Values gather by row number in a tTRConsultaLot, which writes them when the batch
 * is full or the table ends. Field positions, column names, parameters and readers run in
 * parallel, so a change to one list must keep the others in step. The module code, the active
 * window and the running count are shared state from outside the copy.
 */
#include "TRCopiaTaula.h"

#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.BD.SQL.h"
#include "Money.h"
#include "TRTRAR.Regles.h"

#include <QIODevice>
#include <QRegularExpression>

#include <utility>

std::function<QString(TM61Taula&, const QString&)> OnLlegeixRTFAntic;

// Makes all the row buffers at once, parMidaLot rows of parParametres empty values, so filling a
// batch allocates no new rows. PosaValor and Executa must stay within that size.
tTRConsultaLot::tTRConsultaLot(DbConnection& parConnexio, const QString& parSQL, int parParametres, int parMidaLot)
    : fConnexio(parConnexio), fParametres(parParametres), fMidaLot(parMidaLot),
      fFiles(static_cast<std::size_t>(parMidaLot), QVariantList(parParametres))
{
    QStringList noms;
    // The statement is turned into its positional form once, here, and Executa reuses it for each
    // row. The values are then matched by order alone, so parameter 0 has to be the first marker
    // in the text.
    fSQLPosicional = ToPositionalParameters(parSQL, noms, parConnexio.Param(QStringLiteral("DriverID")).trimmed().compare(QLatin1String("MySQL"), Qt::CaseInsensitive) == 0);
}

void tTRConsultaLot::PosaValor(int parParametre, int parFila, const QVariant& parValor)
{
    // Both indexes count from 0, so ":V1" is parameter 0. A row outside the batch throws from the
    // vector's at(), while the parameter index must already be below the count given to the
    // constructor.
    fFiles.at(static_cast<std::size_t>(parFila))[parParametre] = parValor;
}

QVariant tTRConsultaLot::Valor(int parParametre, int parFila) const
{
    return fFiles.at(static_cast<std::size_t>(parFila)).at(parParametre);
}

void tTRConsultaLot::Executa(int parFiles)
{
    // An empty batch does nothing and is not recorded, which lets the copy call this once more at
    // its end without checking.
    if (parFiles <= 0)
        return;
    DbTransactionScope transaccio(fConnexio);
    for (int fila = 0; fila < parFiles; ++fila) {
        QVariantList& valors = fFiles.at(static_cast<std::size_t>(fila));
        fConnexio.ExecSQLPositional(fSQLPosicional, valors);
        // Each row goes back to empty values after it is sent, so a parameter not filled in the
        // next batch cannot carry over a value from this one.
        valors = QVariantList(fParametres);
    }
    transaccio.Commit();
    // Recorded after the commit, so a batch that raised does not appear in the list.
    LotsExecutats << parFiles;
}

namespace {

QString TaulaAntigaCopia(const TM61Taula& parTaula)
{
    return parTaula.TableName().left(5).toUpper();
}

bool EsCampRTFComptabilitat(const QString& parTaula, const QString& parCamp)
{
    static const QStringList camps{QStringLiteral("F_MEMORIA"), QStringLiteral("F_INF_GEST"), QStringLiteral("F_ACCIONES"),
                                   QStringLiteral("F_C_A_CA"), QStringLiteral("F_INF_AUD")};
    // Only the field name is upper-cased here; the table must come as TaulaAntigaCopia gives it,
    // five letters in upper case.
    return parTaula == QLatin1String("LGRMI") && camps.contains(parCamp.toUpper());
}

bool CopiaAturada()
{
    const tTRFinestraTraspas* finestra = FinestraTraspasActiva();
    // Without an active window nothing can stop the copy. With one, any result other than
    // cTRModalEnCurs stops it, not just a cancellation.
    return finestra && finestra->ModalResult() != cTRModalEnCurs;
}

}  // namespace

// fCamp is declared first in the class and so is initialised first; the type, size and decimals
// are read from it. Moving it below them in the header would break that.
tTRCampCopia::tTRCampCopia(TM61Taula& parTaula, int parCamp)
    : fCamp(parTaula.FieldByName(parTaula.FieldNames().at(parCamp))), fTipus(fCamp.DataType().toUpper().unicode()),
      fMida(fCamp.Size()), fDecimals(fCamp.Decimals())
{
    const QString taula = TaulaAntigaCopia(parTaula);
    // Dates, memos and numbers never take a payroll fix, nor do tables outside "PY"; fCodiNomina
    // then stays at Cap.
    if (fTipus == u'D' || fTipus == u'M' || fTipus == u'N' || !taula.startsWith(QLatin1String("PY")))
        return;
    // The old payroll codes that the current program keeps shorter.
    const QString camp = fCamp.FieldName().toUpper();
    if (taula == QLatin1String("PYTRA") && camp == QLatin1String("T_OCUPACIO"))
        fCodiNomina = tCodiNomina::PrimeraLletra;
    else if ((taula == QLatin1String("PYACU") && camp == QLatin1String("A_PERIODO"))
             || (taula == QLatin1String("PYSAL") && camp == QLatin1String("S_PERIODO"))
             || (taula == QLatin1String("PYLBC") && camp == QLatin1String("C_PER_LIQ"))
             || (taula == QLatin1String("PYLCS") && camp == QLatin1String("L_PER_LIQ")))
        fCodiNomina = tCodiNomina::Periode;
}

QVariant tTRCampCopia::Valor() const
{
    switch (fTipus) {
    case u'D': {
        const QDate data = fCamp.AsDate();
        // An empty date becomes a null that still carries the date type, rather than a value with
        // no type at all.
        return data.isValid() ? QVariant(data) : QVariant(QMetaType::fromType<QDate>());
    }
    case u'M':
        return fCamp.AsString();
    case u'N':
        if (fDecimals == 0) {
            // Nine digits reach 999999999 at most, which fits in 32 bits (up to 2147483647); ten
            // digits may not, so wider fields are read from their text. Blank or non-integer text
            // there gives 0, not NULL.
            if (fMida <= 9)
                return QVariant(static_cast<qint32>(fCamp.AsInteger()));
            bool correcte = false;
            const qint64 valor = fCamp.AsString().trimmed().toLongLong(&correcte);
            return QVariant(correcte ? valor : qint64(0));
        }
        if (fDecimals == 1)
            return QVariant(fCamp.AsFloat());
        return QVariant::fromValue(fCamp.AsMoney());
    default:
        break;
    }
    const QString text = fCamp.AsString();
    switch (fCodiNomina) {
    case tCodiNomina::PrimeraLletra:
        return text.left(1);
    case tCodiNomina::Periode:
        // Only the exact text " A" changes, to "A"; other periods, such as "01", pass as they are.
        return text == QLatin1String(" A") ? QStringLiteral("A") : text;
    case tCodiNomina::Cap:
        break;
    }
    return text;
}

void AssignaParametreCamp(TM61Taula& parTaula, int parCamp, tTRConsultaLot& parConsulta, int parParametre, int parFila)
{
    parConsulta.PosaValor(parParametre, parFila, tTRCampCopia(parTaula, parCamp).Valor());
}

void AssignaParametreRTF(TM61Taula& parTaula, int parCamp, tTRConsultaLot& parConsulta, int parParametre, int parFila)
{
    const QString nom = parTaula.FieldNames().at(parCamp);
    const TM61Camp camp = parTaula.FieldByName(nom);
    if (camp.IsEmpty()) {
        // An empty memo gives a null of text type and the reader hook is not called for it.
        parConsulta.PosaValor(parParametre, parFila, QVariant(QMetaType::fromType<QString>()));
        return;
    }
    parConsulta.PosaValor(parParametre, parFila, OnLlegeixRTFAntic ? OnLlegeixRTFAntic(parTaula, nom) : camp.AsString());
}

QString NomCampActual(const QString& parModul, const QString& parTaula, const QString& parCamp)
{
    // The empty name makes TraspassaTaulaM61 leave the field out of the INSERT.
    if (parCamp == QLatin1String("I_VERDAT"))
        return {};  // stamped by the module's transfer
    const QString taula = parTaula.left(5).toUpper();
    QString nom = parCamp;
    if (parModul == QLatin1String("TX")) {
        if (nom == QLatin1String("D_CCC"))
            nom = QStringLiteral("D_IBAN");
        else if (nom == QLatin1String("OBSERVAC"))
            nom = taula == QLatin1String("TXEMP") || taula == QLatin1String("TXMOD") ? QStringLiteral("OBSERVACIO")
                                                                                      : QStringLiteral("D_OBSERVAC");
        else if (taula == QLatin1String("TXINI") && nom.compare(QLatin1String("I_CCC_BCO"), Qt::CaseInsensitive) == 0)
            nom = QStringLiteral("I_IBAN_BCO");
        else if (taula == QLatin1String("TXEMP") && nom.left(5).compare(QLatin1String("E_110"), Qt::CaseInsensitive) == 0)
            nom = QStringLiteral("E_111") + nom.mid(5);
        else if (taula == QLatin1String("TXEMP") && nom.compare(QLatin1String("E_CCC_BCO"), Qt::CaseInsensitive) == 0)
            nom = QStringLiteral("E_IBAN_BCO");
    }
    static const QList<std::pair<QString, std::pair<QString, QString>>> canvis{
        {QStringLiteral("LGINI"), {QStringLiteral("I_CCC"), QStringLiteral("I_IBAN")}},
        {QStringLiteral("TXINI"), {QStringLiteral("I_DOM_PRES"), QStringLiteral("I_DOMICIL")}},
        {QStringLiteral("TXINI"), {QStringLiteral("I_LOC_PRES"), QStringLiteral("I_LOCALID")}},
        {QStringLiteral("PYEMP"), {QStringLiteral("E_CLAVE110"), QStringLiteral("E_CLAVE111")}},
        {QStringLiteral("PYEMP"), {QStringLiteral("E_CCC"), QStringLiteral("E_IBAN")}},
        {QStringLiteral("PYTRA"), {QStringLiteral("T_CCC"), QStringLiteral("T_IBAN")}},
        {QStringLiteral("PYSAL"), {QStringLiteral("S_NUMERO"), QStringLiteral("S_NUMTRA")}},
        {QStringLiteral("PYCON"), {QStringLiteral("C_CODIGO"), QStringLiteral("C_CODCNV")}},
    };
    // These renames depend on the table and not on the module, and need the exact upper-case field
    // name. The first match wins; a field with no match keeps its name.
    for (const auto& canvi : canvis)
        if (canvi.first == taula && canvi.second.first == nom)
            return canvi.second.second;
    return nom;
}

tTRRecompteCopia& RecompteCopiaTaules()
{
    static tTRRecompteCopia recompte;
    return recompte;
}

void TraspassaTaulaM61(TM61Taula& parTaula, DbConnection& parConnexio, const QString& parNomTaula, const QStringList* parEmpreses,
                       const std::function<bool(TM61Taula&)>& parCopia)
{
    const QString modul = M61GLOB->CodiModul;
    const QString taula = TaulaAntigaCopia(parTaula);
    QStringList columnesActuals;
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, parNomTaula))
        columnesActuals << columna.Name.toUpper();
    const QStringList campsAntics = parTaula.FieldNames();
    QList<int> posicions;
    QStringList noms;
    for (int i = 0; i < campsAntics.size(); ++i) {
        const QString nom = NomCampActual(modul, taula, campsAntics.at(i));
        // A field with no column in the current table is dropped silently. With old fields A,
        // I_VERDAT and B, and columns A and B, posicions is [0, 2] and noms is [A, B], so B is
        // sent as ":V2".
        if (!nom.isEmpty() && columnesActuals.contains(nom.toUpper())) {
            posicions << i;
            noms << nom;
        }
    }
    // With no column in common there is nothing to insert, and the table is not counted either.
    if (noms.isEmpty())
        return;
    QStringList parametres;
    for (int i = 1; i <= noms.size(); ++i)
        parametres << QStringLiteral(":V%1").arg(i);
    tTRConsultaLot consulta(parConnexio,
                            QStringLiteral("INSERT INTO ") + parNomTaula + QStringLiteral(" (") + noms.join(u',')
                                + QStringLiteral(")  VALUES (") + parametres.join(u',') + u')',
                            static_cast<int>(noms.size()));
    QList<bool> esRTF;
    std::vector<tTRCampCopia> camps;
    camps.reserve(static_cast<std::size_t>(posicions.size()));
    for (int posicio : posicions) {
        esRTF << EsCampRTFComptabilitat(taula, campsAntics.at(posicio));
        // Made once before the loop; each reader then gives the value of whichever record the
        // table stands on.
        camps.emplace_back(parTaula, posicio);
    }
    const bool filtraEmpreses = modul == QLatin1String("TX") && parEmpreses;
    int pendents = 0;
    tTRRecompteCopia& recompte = RecompteCopiaTaules();
    // Counted before the first record is read, so a table that yields no rows still adds one.
    ++recompte.Taules;
    const auto executaLot = [&consulta](int parFiles) { consulta.Executa(parFiles); };
    while (!parTaula.Eof()) {
        if (filtraEmpreses) {
            // The number is written without padding, so "007" is looked up as "7" and parEmpreses
            // must hold its codes in that form.
            const QString empresa = QString::number(parTaula.FieldByName(campsAntics.first()).AsInteger());
            if (!parEmpreses->contains(empresa)) {
                parTaula.Next();
                continue;
            }
        }
        if (parCopia && !parCopia(parTaula)) {
            parTaula.Next();
            // Rejecting the last record skips the batch check further down, so the rows still
            // waiting are sent here.
            if (parTaula.Eof() && pendents > 0) {
                executaLot(pendents);
                pendents = 0;
            }
            continue;
        }
        for (int i = 0; i < posicions.size(); ++i) {
            if (esRTF.at(i))
                AssignaParametreRTF(parTaula, posicions.at(i), consulta, i, pendents);
            else
                consulta.PosaValor(i, pendents, camps[static_cast<std::size_t>(i)].Valor());
        }
        ++pendents;
        parTaula.Next();
        // Checked after moving on, when Eof tells whether the record just read was the last. With
        // batches of 1000, 2500 accepted rows go as 1000, 1000 and 500.
        if (pendents == consulta.MidaLot() || (parTaula.Eof() && pendents > 0)) {
            executaLot(pendents);
            pendents = 0;
            // The stop is looked at only when no row is waiting. Batches already sent are not
            // undone here; that is left to a transaction the caller may hold.
            if (CopiaAturada())
                return;
        }
    }
    // The last records were filtered out: the rows before them still go.
    executaLot(pendents);
}

QString ConverteixCondicioM61(const QString& parCondicio)
{
    // Upper-casing comes first so that lower-case connectors are found too: "a = 1 y b = 2"
    // becomes "A = 1 AND B = 2". The spaces around them keep letters inside a name untouched.
    QString condicio = parCondicio.toUpper();
    condicio.replace(QLatin1String(" Y "), QLatin1String(" AND "));
    condicio.replace(QLatin1String(" O "), QLatin1String(" OR "));
    return condicio;
}

bool ExecutaScriptSQL(const QStringList& parSQL, DbConnection& parConnexio)
{
    // Passing the address selects the overload that takes a pointer, so this does not call itself.
    return ExecutaScriptSQL(parSQL, &parConnexio);
}

void CopiaStreamComplet(QIODevice& parOrigen, QIODevice& parDesti)
{
    QByteArray bloc(16384, Qt::Uninitialized);
    for (;;) {
        const qint64 llegits = parOrigen.read(bloc.data(), bloc.size());
        // Both the end of the data (0) and a read error (-1) end the copy.
        if (llegits <= 0)
            break;
        // Only the bytes just read are written. If reads fill the block, 40000 bytes go as 16384,
        // 16384 and 7232.
        parDesti.write(bloc.constData(), llegits);
    }
}
