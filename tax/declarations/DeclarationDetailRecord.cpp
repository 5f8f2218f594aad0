/*
 * Reads and writes a single row of any table, building the SQL from the table's field definitions.
 * Carrega comes first: it turns the key texts into values, keeps them and notes whether the row
 * exists. Grava depends on that state, updating just the changed fields of a row that was found
 * and inserting one that was not. Stored values are kept under upper-case field names, so Valor
 * finds them however the name is written. Carrega reports bad keys by exception, while Grava hands
 * a program error from the database back as text.
 */
#include "DeclarationDetailRecord.h"

#include "DbConnection.h"
#include "M72.BD.Estruc.h"
#include "M72.Defs.Errors.h"
#include "Money.h"

namespace {

// Values compared the way the engines hand them back: numbers as amounts, texts trimmed.
bool IgualsGuardats(const QVariant& parGuardat, const QVariant& parNou, tM72TipusDada parTipus)
{
    // Null equals only null, so going from null to 0 or to an empty text counts as a change and is
    // written.
    if (parGuardat.isNull() || parNou.isNull())
        return parGuardat.isNull() == parNou.isNull();
    if (EsTipusDadaNumeric(parTipus))
        return Money::fromVariant(parGuardat) == Money::fromVariant(parNou);
    if (parTipus == tData)
        return parGuardat.toDate() == parNou.toDate();
    return parGuardat.toString().trimmed() == parNou.toString().trimmed();
}

}  // namespace

tTXRegistreDetall::tTXRegistreDetall(DbConnection& parConnexio, const tM72DefTaula& parTaula)
    : fConnexio(parConnexio), fTaula(parTaula)
{
}

// Collects both kinds of primary key in the order of the definition, which also sets the parameter
// numbers in Carrega.
QStringList tTXRegistreDetall::CampsClau() const
{
    QStringList camps;
    for (int i = 0; i < fTaula.DefCamps->Count(); ++i) {
        const tM72DefinicioCamp* camp = fTaula.DefCamps->Items(i);
        if (camp->Constraints == tcPrimarykey || camp->Constraints == tcPrimaryKeyGenerator)
            camps << camp->NomCamp;
    }
    return camps;
}

bool tTXRegistreDetall::EsCampClau(const QString& parCamp) const
{
    return CampsClau().contains(parCamp, Qt::CaseInsensitive);
}

// Turns the text of a key field into a value of the column's type, so that it is compared and
// stored as such; a text key is left untrimmed.
QVariant tTXRegistreDetall::ValorClau(const tM72DefinicioCamp& parCamp, const QString& parText)
{
    switch (parCamp.Tipus) {
    case tCaracter:
    case tMemorandum: return parText;
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte:
        if (parCamp.Decimals > 0)
            return TexteAMoneda(parText).toVariant();
        // Without decimals the conversion cuts the fraction off and does not round: 7.9 becomes 7.
        return QVariant(qlonglong(TexteAMoneda(parText).toDouble()));
    // A blank date becomes null and is not handed to the date conversion.
    case tData: return parText.trimmed().isEmpty() ? QVariant() : QVariant(TexteAData(parText));
    // The remaining types are not accepted as keys, which stops the load before any SQL is run.
    default: throw EM72Error(QStringLiteral("Tipo incorrecto en campo : ") + parCamp.NomCamp);
    }
}

bool tTXRegistreDetall::Carrega(const std::function<std::optional<QString>(const QString& parCamp)>& parTextClau)
{
    // Cleared before anything can fail, so values of the row loaded earlier are not taken for the
    // new one.
    fClau.clear();
    fValors.clear();
    fTrobat = false;
    QStringList condicions;
    tM72Opcions params;
    int n = 0;
    for (const QString& nom : CampsClau()) {
        const std::optional<QString> text = parTextClau(nom);
        // No value at all means that the caller does not know the field, which is an error; an
        // empty text is a valid answer and goes on.
        if (!text)
            throw EM72Error(QStringLiteral("Campo no hallado : ") + nom);
        const QVariant valor = ValorClau(*fTaula.DefCamps->Find(nom), *text);
        fClau[nom] = valor;
        // Names come from the definition and values are bound. Two key fields give (first=:P0) AND
        // (second=:P1).
        condicions << QStringLiteral("(") + nom + QStringLiteral("=:P") + QString::number(n) + QStringLiteral(")");
        params.fPosaValorOpcio(QStringLiteral("P") + QString::number(n), valor);
        ++n;
    }
    auto query = fConnexio.Open(QStringLiteral("SELECT *\r\nFROM ") + fTaula.Nom + QStringLiteral("\r\nWHERE ")
                                    + condicions.join(QStringLiteral(" AND ")),
                                params);
    // Not found is a normal result: fClau stays filled, and Grava uses it to insert the row.
    if (!query->Next())
        return false;
    for (int i = 0; i < fTaula.DefCamps->Count(); ++i) {
        const QString nom = fTaula.DefCamps->Items(i)->NomCamp;
        fValors[nom.toUpper()] = query->Value(nom);
    }
    fTrobat = true;
    return true;
}

QVariant tTXRegistreDetall::Valor(const QString& parCamp) const
{
    // A field that was not loaded gives an invalid, null value and no error.
    return fValors.value(parCamp.toUpper());
}

bool tTXRegistreDetall::Grava(const QMap<QString, QVariant>& parValors, QString& parError)
{
    QStringList camps;
    tM72Opcions params;
    for (auto it = parValors.cbegin(); it != parValors.cend(); ++it) {
        const int index = fTaula.DefCamps->IndexOf(it.key());
        const tM72DefinicioCamp* camp = index < 0 ? nullptr : fTaula.DefCamps->Items(index);
        // Names the table does not have are passed over in silence, and so are key fields, whose
        // values come from Carrega alone.
        if (!camp || fClau.contains(camp->NomCamp))
            continue;
        // Only a row that exists has something to compare with; for a new one every accepted field
        // is written, nulls included.
        if (fTrobat && IgualsGuardats(Valor(camp->NomCamp), it.value(), camp->Tipus))
            continue;
        camps << camp->NomCamp;
        // The size is taken after the field was added, so numbering starts at v1; the loops below
        // use i + 1 to match it.
        params.fPosaValorOpcio(QStringLiteral("v") + QString::number(camps.size()), it.value());
    }
    QString sql;
    if (fTrobat) {
        // Nothing has changed, so this succeeds without touching the database.
        if (camps.isEmpty())
            return true;
        QStringList assignacions;
        for (int i = 0; i < camps.size(); ++i)
            assignacions << camps[i] + QStringLiteral("=:v") + QString::number(i + 1);
        QStringList condicions;
        int n = 0;
        // Keys use their own prefix and count from 0, so they cannot clash with the values. One
        // changed field and two keys give SET field=:v1 with k0 and k1 in the WHERE.
        for (auto it = fClau.cbegin(); it != fClau.cend(); ++it, ++n) {
            condicions << QStringLiteral("(") + it.key() + QStringLiteral("=:k") + QString::number(n) + QStringLiteral(")");
            params.fPosaValorOpcio(QStringLiteral("k") + QString::number(n), it.value());
        }
        sql = QStringLiteral("UPDATE ") + fTaula.Nom + QStringLiteral("\r\nSET ") + assignacions.join(u',')
              + QStringLiteral("\r\nWHERE ") + condicions.join(QStringLiteral(" AND "));
    } else {
        // A copy, because the keys are added to it while camps must keep just the written fields
        // for the update of fValors below. Names and marks have to grow in the same order, since
        // INSERT pairs them by position.
        QStringList noms = camps;
        QStringList marques;
        for (int i = 0; i < camps.size(); ++i)
            marques << QStringLiteral(":v") + QString::number(i + 1);
        int n = 0;
        for (auto it = fClau.cbegin(); it != fClau.cend(); ++it, ++n) {
            noms << it.key();
            marques << QStringLiteral(":k") + QString::number(n);
            params.fPosaValorOpcio(QStringLiteral("k") + QString::number(n), it.value());
        }
        sql = QStringLiteral("INSERT INTO ") + fTaula.Nom + QStringLiteral(" (") + noms.join(u',')
              + QStringLiteral(")\r\nVALUES (") + marques.join(u',') + QStringLiteral(")");
    }
    // On an EM72Error the stored values and fTrobat stay as they were, so a later call builds the
    // same kind of statement again. Other exceptions pass through to the caller.
    try {
        fConnexio.ExecSQL(sql, params);
    } catch (const EM72Error& e) {
        parError = e.Missatge();
        return false;
    }
    for (int i = 0; i < camps.size(); ++i)
        fValors[camps[i].toUpper()] = parValors.value(camps[i], parValors.value(camps[i].toUpper()));
    // After an insert the key fields were never read from the table, so they are added here for
    // Valor.
    for (auto it = fClau.cbegin(); it != fClau.cend(); ++it)
        fValors[it.key().toUpper()] = it.value();
    // The row now exists: the next Grava compares with these values and updates where this one may
    // have inserted.
    fTrobat = true;
    return true;
}
