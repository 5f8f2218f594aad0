/*
 * Recounts the header boxes of a return from its detail tables, and applies the rules of the
 * detail editors to plain values. The recount runs a given statement, compares its counts and sums
 * with the header and posts just on a difference; model 347 supplies its own statement for it. The
 * editor rules take a map from editor name to text, so they need no window and keep no state
 * between calls. Checks answer with the number of a language text, 0 meaning no objection.
 */
#include "TX.Processos.Declaracio347_B.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FilingRecordHelpers.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"

#include <QRegularExpression>

namespace {

// An editor missing from the map reads as blank, the same as an empty one.
QString Text(const QVariantMap& v, const char* parEditor)
{
    return v.value(QLatin1String(parEditor)).toString().trimmed();
}

Money Import(const QVariantMap& v, const char* parEditor)
{
    return TexteAMoneda(Text(v, parEditor));
}

bool Marcat(const QVariantMap& v, const char* parEditor)
{
    return EsMarcat347(v.value(QLatin1String(parEditor)).toString());
}

// An empty NIF counts as yes, so the representative's editor stays open until a number that is not
// a natural person's is entered.
bool NIFBuitOPersonaFisica(const QString& parNIF)
{
    return parNIF.isEmpty() || EsNIFPersonaFisica(parNIF);
}

}  // namespace

bool EsMarcat347(const QString& parValor)
{
    // Blanks around the mark and its case do not matter: " x " is marked, while the single blank
    // of an empty check box is not.
    return parValor.trimmed().compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
}

bool RecalculaRecomptesDeclaracio(tM72Taula& t, const QString& parSQL, const QString& parAliasSuma)
{
    // Slot 0 is the first table and slot 1 the second. A table the statement gives no row for
    // keeps zeros, which are then stored.
    qint64 numero[2] = {0, 0};
    Money suma[2];
    // The counts are read and stored in one transaction: they are those of the records read.
    DbTransactionScope transaccio(*t.Connection);
    {
        // The inner block ends the query object's life before the header is edited on the same
        // connection.
        auto q = t.Connection->Open(
            parSQL, DbParams({{QStringLiteral("empresa"), t.FieldByName(QStringLiteral("D_EMPRESA")).toInt()},
                              {QStringLiteral("periodo"), t.FieldByName(QStringLiteral("D_PERIODO")).toString()},
                              {QStringLiteral("numdec"), t.FieldByName(QStringLiteral("D_NUM_DEC")).toInt()}}));
        while (q->Next()) {
            const int k = q->Value(QStringLiteral("ORDEN")).toInt() == 1 ? 0 : 1;
            numero[k] = q->Value(QStringLiteral("NUMERO")).toLongLong();
            const QVariant s = q->Value(parAliasSuma);
            // SUM over no rows is null in SQL, while COUNT gives 0; a return without details gets
            // a zero sum.
            suma[k] = s.isNull() ? Money() : Money::fromVariant(s);
        }
    }
    // A null box differs even from 0, so a header whose boxes were never filled receives explicit
    // zeros.
    const auto numeroDifereix = [&](const char* parCamp, qint64 parValor) {
        const QVariant v = t.FieldByName(QLatin1String(parCamp));
        return v.isNull() || v.toLongLong() != parValor;
    };
    const auto importDifereix = [&](const char* parCamp, const Money& parValor) {
        const QVariant v = t.FieldByName(QLatin1String(parCamp));
        return v.isNull() || Money::fromVariant(v) != parValor;
    };
    // Leaves without a commit, since nothing has been written up to here.
    if (!numeroDifereix("D_001", numero[0]) && !importDifereix("D_002", suma[0]) && !numeroDifereix("D_003", numero[1])
        && !importDifereix("D_004", suma[1]))
        return false;
    // A header already being edited or inserted is used as it is, and the Post below then saves
    // its other pending changes too.
    if (t.State() != dsEdit && t.State() != dsInsert)
        t.Edit();
    t.SetFieldByName(QStringLiteral("D_001"), numero[0]);
    t.SetFieldByName(QStringLiteral("D_002"), suma[0].toVariant());
    t.SetFieldByName(QStringLiteral("D_003"), numero[1]);
    t.SetFieldByName(QStringLiteral("D_004"), suma[1].toVariant());
    t.Post();
    transaccio.Commit();
    return true;
}

bool Recalcula347(tM72Taula& parCapcalera)
{
    // ORDEN also keeps the two rows distinct: UNION removes duplicates, so two empty tables would
    // otherwise merge into one row.
    return RecalculaRecomptesDeclaracio(
        parCapcalera,
        QStringLiteral("SELECT 1 AS ORDEN,COUNT(*) AS NUMERO,SUM(R_IMPORTE) AS IMPORTE\r\n"
                       "FROM TX347A WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)\r\n"
                       "UNION\r\n"
                       "SELECT 2 AS ORDEN,COUNT(*) AS NUMERO,SUM(R_IMPORTE) AS IMPORTE\r\n"
                       "FROM TX347B WHERE (R_EMPRESA=:empresa) AND (R_PERIODO=:periodo) AND (R_NUM_DEC=:numdec)"),
        QStringLiteral("IMPORTE"));
}

bool EditorActiu347(const QString& parEditor, const QVariantMap& v, const QString& parNIFEmpresa, int parExercici)
{
    const QString e = parEditor;
    // For a company whose NIF starts with H the quarters are closed and the annual amounts stay
    // open.
    const bool empresaH = parNIFEmpresa.trimmed().startsWith(u'H', Qt::CaseInsensitive);
    const QString exercici = Text(v, "Exercici");
    // Quarters also close when the cash amount belongs to another exercise: "2021" in a 2023
    // return closes them, while empty, 0 or "2023" leaves them open.
    const bool trimestres = !Marcat(v, "OpIvaCaixa")
                            && (exercici.isEmpty() || exercici.toInt() == 0 || exercici == QString::number(parExercici))
                            && !empresaH;
    const QString clau = Text(v, "Clau").toUpper();
    const bool clauAmbMetalic = clau == QLatin1String("B") || clau == QLatin1String("C") || clau == QLatin1String("F");
    static const QRegularExpression trimestre(QStringLiteral("^(Operacions|Transmissions)[1-4]T$"));
    if (trimestre.match(e).hasMatch())
        return trimestres;
    // Closed in one case: another exercise is given, the record is not cash basis and the company
    // is not an H one.
    if (e == QLatin1String("Operacions") || e == QLatin1String("Transmissions"))
        return trimestres || Marcat(v, "OpIvaCaixa") || empresaH;
    if (e == QLatin1String("IvaCaixa"))
        return Marcat(v, "OpIvaCaixa");
    if (e == QLatin1String("NifRepresDec"))
        return NIFBuitOPersonaFisica(Text(v, "NifDeclarat"));
    if (e == QLatin1String("NifRepresImmo"))
        return NIFBuitOPersonaFisica(Text(v, "NifArrendatari"));
    if (e == QLatin1String("PaisDec"))
        return Text(v, "ProvinDec").toInt() == 99;
    if (e == QLatin1String("Metalic"))
        return clauAmbMetalic;
    // Open just without annual amounts; with one, ExerciciAutomatic347 gives the year.
    if (e == QLatin1String("Exercici"))
        return clauAmbMetalic && Import(v, "Operacions").isZero() && Import(v, "Transmissions").isZero();
    // The exclusions from here on hold in both directions. Marking OperacioAsseg closes
    // ArrendLocal and OpNoAduaner, and either of these closes OperacioAsseg; OpISP and OpNoAduaner
    // can go together.
    if (e == QLatin1String("OperacioAsseg"))
        return !Marcat(v, "ArrendLocal") && !Marcat(v, "OpNoAduaner");
    if (e == QLatin1String("ArrendLocal"))
        return !Marcat(v, "OperacioAsseg") && !Marcat(v, "OpNoAduaner");
    if (e == QLatin1String("OpIvaCaixa"))
        return !Marcat(v, "OpISP") && !Marcat(v, "OpNoAduaner");
    if (e == QLatin1String("OpISP"))
        return !Marcat(v, "OpIvaCaixa");
    if (e == QLatin1String("OpNoAduaner"))
        return !Marcat(v, "OperacioAsseg") && !Marcat(v, "ArrendLocal") && !Marcat(v, "OpIvaCaixa");
    return true;
}

int ValidaMetalic347(const Money& parMetalic)
{
    // The limit itself is refused: 6,000.00 gives the text, 6,000.01 passes. Negative amounts are
    // refused as well.
    return parMetalic.isZero() || parMetalic > Money(6000) ? 0 : cTexte347MetalicMinim;
}

int ValidaExercici347(const QString& parExercici, int parExerciciActual)
{
    const QString text = parExercici.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int any = text.toInt(&ok);
    // Text that is not a whole number is refused like a year out of range; both end years are
    // accepted.
    return ok && any >= 2008 && any <= parExerciciActual ? 0 : cTexte347ExerciciMetalic;
}

std::optional<QString> ExerciciAutomatic347(const Money& parOperacions, const Money& parMetalic, int parExerciciActual)
{
    if (parOperacions.isZero())
        return std::nullopt;
    // The two empty answers differ: nullopt leaves the editor alone, while an empty string clears
    // it.
    return parMetalic.isZero() ? QString() : QString::number(parExerciciActual);
}

QString CodiPostal347(const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    if (codi.isEmpty())
        return QString();
    // "8001" becomes "08001" and "080015" is cut to "08001"; whether the characters are digits is
    // not tested.
    return codi.size() >= 5 ? codi.left(5) : codi.rightJustified(5, u'0');
}

int ValidaRegistre347(int parPagina, const QVariantMap& v, bool parAfegint, QString& parEditor)
{
    // Names the editor to focus just when it is blank, and gives 0 otherwise, so the calls below
    // can be chained.
    const auto falta = [&](const char* parNom, int parTexte) {
        if (!Text(v, parNom).isEmpty())
            return 0;
        parEditor = QLatin1String(parNom);
        return parTexte;
    };
    int texte = 0;
    if (parPagina == 1) {
        // One of three is enough: the party's NIF, the representative's NIF, or province 99.
        if (Text(v, "NifDeclarat").isEmpty() && Text(v, "NifRepresDec").isEmpty() && Text(v, "ProvinDec").toInt() != 99) {
            parEditor = QStringLiteral("NifDeclarat");
            return cTexte347FaltaNIF;
        }
        if ((texte = falta("Clau", cTexte347FaltaClau)))
            return texte;
        // The province is not demanded while the record is being added.
        if (!parAfegint && (texte = falta("ProvinDec", cTexte347FaltaProvincia)))
            return texte;
    } else if (parPagina == 2) {
        if ((texte = falta("NifArrendatari", cTexte347FaltaNIFArrendatari)))
            return texte;
        // An existing property needs its situation and province; a new one needs the municipality
        // code instead.
        if (!parAfegint) {
            if ((texte = falta("Situacio", cTexte347FaltaSituacio)))
                return texte;
            if ((texte = falta("ProvinImm", cTexte347FaltaProvincia)))
                return texte;
        } else if ((texte = falta("CodMun", cTexte347FaltaMunicipi))) {
            return texte;
        }
    }
    // Reached when nothing was refused, and for pages other than 1 and 2; clearing the name keeps
    // an earlier refusal's editor from being focused.
    parEditor.clear();
    return 0;
}

int TexteConfirmacio347(int parPagina, int parTipus)
{
    static const int textos[2][3] = {{31842, 31841, 31882}, {31844, 31843, 31884}};
    if (parPagina < 1 || parPagina > 2)
        return 0;
    // Rows are pages and columns are kinds, the last column serving any kind but 0 and 1: page 2
    // with kind 1 gives 31843.
    return textos[parPagina - 1][parTipus == 0 ? 0 : parTipus == 1 ? 1 : 2];
}

QList<int> AvisosGravacio347(const QVariantMap& v)
{
    QList<int> avisos;
    // The comparison is exact: 100.00 against quarters of 33.33, 33.33, 33.33 and 0 adds up to
    // 99.99 and gives the warning. Both warnings can appear together.
    const auto quadra = [&](const char* parTotal, const char* parPrefix) {
        Money suma;
        for (int t = 1; t <= 4; ++t)
            suma += TexteAMoneda(v.value(QLatin1String(parPrefix) + QString::number(t) + u'T').toString().trimmed());
        return Import(v, parTotal) == suma;
    };
    if (!quadra("Operacions", "Operacions"))
        avisos << cTexte347OperacionsNoQuadren;
    if (!quadra("Transmissions", "Transmissions"))
        avisos << cTexte347TransmissionsNoQuadren;
    return avisos;
}
