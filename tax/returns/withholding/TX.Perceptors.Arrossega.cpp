/*
 * Copies the entries of one annual return from the previous exercise's database into the current
 * company's. ImportaPerceptors first reads the old entries into memory, keyed by ClauEntrada.
 * Then, in one transaction, it settles the target declaration, collects the keys already there,
 * makes sure of the header row and sends each entry to an update batch or an insert batch. The
 * column lists of CampsModel drive every statement, so a column added there reaches the SELECT,
 * UPDATE and INSERT together. The old and the present entries must be keyed the same way, or a
 * rerun would insert duplicates instead of updating.
 */
#include "TX.Perceptors.Arrossega.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.h"
#include "Money.h"
#include "TX.Perceptors.Claus.h"

#include <QHash>

namespace {

// The three roles a detail column can have: it tells entries apart, is copied as it stands, or
// restarts at zero. A column belongs in one list only, because the INSERT joins all three.
struct tCampsModel {
    QStringList Identificadors;  // besides company, period and declaration
    QStringList Arrossegats;
    QStringList Zero;
};

// Model 180 is the fallback for any other text. The lists are static, so the returned reference
// stays valid.
const tCampsModel& CampsModel(const QString& parModel)
{
    static const tCampsModel c180{
        {"R_NIF_DEC", "R_REF_CAT", "R_MODALID"},
        {"R_NIF_REP", "R_NOMBRE", "R_PROVIN", "R_TPC_RET", "R_SITUACIO", "R_V_TIPO", "R_V_NOM", "R_V_TNUM", "R_V_NUMERO",
         "R_V_CNUM", "R_V_BLOQUE", "R_V_PORTAL", "R_V_ESCAL", "R_V_PISO", "R_V_PUERTA", "R_V_COMPL", "R_LOCALID",
         "R_MUNICIP", "R_COD_MU", "R_PROV_ALQ", "R_CP"},
        {"R_EJER_DEV", "R_IMP_BASE", "R_IMP_RET"}};
    static const tCampsModel c190{
        {"R_NIF_DEC", "R_CLAVE", "R_SUBCLAVE"},
        {"R_NIF_REP",  "R_NOMBRE",   "R_PROVIN",   "R_CEU_MEL",  "R_ANO_NAC", "R_SIT_FAM",  "R_NIF_CONY", "R_MINUSV",
         "R_REL_LAB",  "R_MOVILI",   "R_PRESVIV",  "R_PEN_COM",  "R_ANU_ALI", "R_HM3A",     "R_HM3AENT",  "R_HRES",
         "R_HRESENT",  "R_COMPHIJ1", "R_COMPHIJ2", "R_COMPHIJ3", "R_H3365",   "R_H3365ENT", "R_HMOVR",    "R_HMOVRENT",
         "R_H65M",     "R_H65MENT",  "R_AM75A",    "R_AM75AENT", "R_A75MA",   "R_A75MAENT", "R_A3365",    "R_A3365ENT",
         "R_AMOVR",    "R_AMOVRENT", "R_A65M",     "R_A65MENT"},
        {"R_EJER_DEV", "R_PER_DIN", "R_RET_PRAC", "R_PER_ESP", "R_ING_CTA1", "R_ING_CTA2", "R_REDUCC", "R_GAS_DED",
         "R_PREST_IL", "R_RPICE_IL", "R_I_CTR_IL"}};
    static const tCampsModel c193{{"R_NIF_DEC", "R_CLAVE", "R_SUBCLAVE", "R_MODALID"},
                                  {"R_NIF_REP", "R_NOMBRE", "R_PROVIN", "R_TPC_RET"},
                                  {"R_EJER_DEV", "R_IMP_PER", "R_IMP_RED", "R_IMP_BASE", "R_IMP_RET", "R_IMP_PNL"}};
    if (parModel == QLatin1String("190"))
        return c190;
    if (parModel == QLatin1String("193"))
        return c193;
    return c180;
}

// "R_NIF_REP" gives "pNIFREP".
QString Parametre(const QString& parCamp)
{
    // Dropping the two-character prefix and the underscores means that two columns differing only
    // in underscores would share one parameter. No name may come out as pEMPRESA, pPERIODO or
    // pNUMDEC either, as those are set separately.
    return u'p' + parCamp.mid(2).remove(u'_');
}

// Joins the identifying values in list order with a control character, so that neighbouring values
// can't run together. Text is trimmed and anything else is read as an integer: "N1 ", "B" and 3
// give N1, B and 3 with the separator between them, whether or not the column pads its text.
QString ClauEntrada(const QStringList& parIdentificadors, const QHash<QString, QVariant>& parValors)
{
    QStringList parts;
    for (const QString& camp : parIdentificadors) {
        const QVariant valor = parValors.value(camp);
        parts << (valor.typeId() == QMetaType::QString ? valor.toString().trimmed() : QString::number(valor.toLongLong()));
    }
    return parts.join(u'\x1f');
}

// The accrual year is a plain integer; the other restarted columns are amounts and get a zero
// Money in its own variant form.
QVariant ValorZero(const QString& parCamp)
{
    return parCamp == QLatin1String("R_EJER_DEV") ? QVariant(0) : Money().toVariant();
}

// The key changes of model 190 between two years; false when the entry is not carried.
bool CanviaClau190(QHash<QString, QVariant>& parValors)
{
    const QString clau = parValors.value(QStringLiteral("R_CLAVE")).toString().trimmed();
    // Read once before any change, so an entry renumbered from 4 to 3 is not then dropped as an
    // old 3.
    const int subclau = parValors.value(QStringLiteral("R_SUBCLAVE")).toInt();
    // Every subkey of A collapses to 0, so several old entries of one payee can end up on the same
    // key.
    if (clau == QLatin1String("A"))
        parValors[QStringLiteral("R_SUBCLAVE")] = 0;
    else if (clau == QLatin1String("B") && subclau == 3)
        return false;
    else if (clau == QLatin1String("B") && subclau == 4)
        parValors[QStringLiteral("R_SUBCLAVE")] = 3;
    else if (clau == QLatin1String("G") && subclau == 4)
        return false;
    return true;
}

// Rows of one statement executed in batches of at most 100. Inserts given their table, columns
// and parameter names go as one statement of many rows (on MariaDB, where each statement is a
// round trip to the server): a full batch always reuses the same prepared statement.
class tLotsArrossegament {
public:
    tLotsArrossegament(DbConnection& parConnexio, const QString& parSQL, bool parInsercio,
                       const tObservaLotArrossegament& parObserva)
        : fConnexio(parConnexio), fSQL(parSQL), fInsercio(parInsercio), fObserva(parObserva)
    {
    }
    // parParametres must follow the column order of parCapSQL, since the values are bound by
    // position.
    void PosaInsercioMultiple(const QString& parCapSQL, const QStringList& parParametres)
    {
        fCapMultiple = parCapSQL;
        fParametres = parParametres;
    }
    // Sends the batch by itself at 100 rows. The caller must still call Executa once at the end:
    // 250 rows go out as 100, 100 and a last 50 that only that call sends.
    void Afegeix(const tM72Opcions& parFila)
    {
        fFiles << parFila;
        if (fFiles.size() == 100)
            Executa();
    }
    void Executa()
    {
        if (fFiles.isEmpty())
            return;
        // A lone row, or a batch without a multiple-row head, takes the named-parameter statement,
        // one execution per row.
        if (!fCapMultiple.isEmpty() && fFiles.size() > 1) {
            const QString fila = u'(' + QStringList(fParametres.size(), QStringLiteral("?")).join(u',') + u')';
            QVariantList valors;
            valors.reserve(fFiles.size() * fParametres.size());
            // Row by row and, inside each row, in parameter order: the same order in which the
            // question marks are laid out.
            for (const tM72Opcions& f : fFiles)
                for (const QString& parametre : fParametres)
                    valors << f.fBuscaValorOpcio(parametre);
            fConnexio.ExecSQLPositional(fCapMultiple + QStringList(fFiles.size(), fila).join(u','), valors);
        } else {
            for (const tM72Opcions& fila : fFiles)
                fConnexio.ExecSQL(fSQL, fila);
        }
        // Called after the batch has run but before the commit, so rows reported here can still be
        // rolled back.
        if (fObserva)
            fObserva(fInsercio, int(fFiles.size()));
        // Counts the rows sent, not the rows the engine reports as changed.
        fTotal += int(fFiles.size());
        fFiles.clear();
    }
    int Total() const { return fTotal; }

private:
    DbConnection& fConnexio;
    QString fSQL;
    bool fInsercio;
    // Held by reference: the function must outlive this object, as the parameter of
    // ImportaPerceptors does.
    const tObservaLotArrossegament& fObserva;
    QList<tM72Opcions> fFiles;
    int fTotal = 0;
    QString fCapMultiple;
    QStringList fParametres;
};

}  // namespace

// Only errors from the transaction part are turned into Correcte = false; an exception raised
// while reading the previous exercise reaches the caller.
tResultatArrossegament ImportaPerceptors(const QString& parModel, int parEmpresa, tM72DadesDeThread& parThread,
                                         const tObservaLotArrossegament& parObserva)
{
    tResultatArrossegament resultat;
    // The model becomes part of the table names, so it is reduced to one of three fixed texts. The
    // comparison is exact.
    const QString model = parModel == QLatin1String("190") || parModel == QLatin1String("193") ? parModel
                                                                                               : QStringLiteral("180");
    DbConnection& anterior = parThread.ConnexioEmpresaAnterior();
    if (!anterior.Connected())
        return resultat;
    const tCampsModel& camps = CampsModel(model);
    const QString capcalera = QStringLiteral("TX") + model;
    const QString detall = capcalera + u'A';
    // The accrual year is not copied, but it must be read to decide whether the entry is carried.
    const QStringList llegits = camps.Identificadors + camps.Arrossegats + QStringList{QStringLiteral("R_EJER_DEV")};

    // The previous exercise's last declaration, entry after entry; one entry per current key,
    // the later one's data when two land on the same key.
    QList<QString> ordre;
    // The hash has no order of its own; ordre keeps the keys in the order they were first read.
    QHash<QString, QHash<QString, QVariant>> entrades;
    {
        auto query = anterior.Open(QStringLiteral("SELECT R_NUM_DEC,") + llegits.join(u',') + QStringLiteral(" FROM ")
                                       + detall + QStringLiteral(" LEFT JOIN ") + capcalera
                                       + QStringLiteral(" ON (D_EMPRESA=R_EMPRESA) AND (D_PERIODO=R_PERIODO) AND "
                                                        "(D_NUM_DEC=R_NUM_DEC) WHERE (R_EMPRESA=:pEMPRESA) AND "
                                                        "(R_PERIODO=:pPERIODO) ORDER BY R_NUM_DEC DESC,")
                                       + camps.Identificadors.join(u','),
                                   DbParams({{"pEMPRESA", parEmpresa}, {"pPERIODO", QStringLiteral("AN")}}));
        bool primera = true;
        int declaracio = 0;
        while (query->Next()) {
            // The first row fixes the declaration, and the descending order makes it the highest:
            // with numbers 3, 3, 1 two rows are read and the loop stops. This comes before the
            // filters, so an earlier declaration is not used even when the last one has nothing to
            // carry.
            if (primera) {
                declaracio = query->Value(0).toInt();
                primera = false;
            } else if (query->Value(0).toInt() != declaracio) {
                break;
            }
            QHash<QString, QVariant> valors;
            // Offset by one because column 0 is the declaration number.
            for (int i = 0; i < llegits.size(); ++i)
                valors.insert(llegits.at(i), query->Value(i + 1));
            if (!EsMeritacioArrossegable(valors.value(QStringLiteral("R_EJER_DEV")).toInt(), &parThread))
                continue;
            // Must run before the key is built, so that entries are compared under the new codes
            // with those already in the current exercise.
            if (model == QLatin1String("190") && !CanviaClau190(valors))
                continue;
            const QString clau = ClauEntrada(camps.Identificadors, valors);
            if (!entrades.contains(clau))
                ordre << clau;
            entrades.insert(clau, valors);
        }
    }
    // Leaves before the transaction starts, so an empty carry-over doesn't create a header row.
    if (ordre.isEmpty())
        return resultat;

    DbConnection& connexio = parThread.GetConnexioEmpresa();
    const tM72Opcions clauCapcalera = DbParams({{"pEMPRESA", parEmpresa}, {"pPERIODO", QStringLiteral("AN")}});
    try {
        DbTransactionScope transaccio(connexio);
        int numDec = 0;
        {
            // The target is the lowest declaration that has entries without an accrual year. MIN
            // over no rows still returns one row, with a null, and then number 0 stays.
            auto query = connexio.Open(QStringLiteral("SELECT MIN(R_NUM_DEC) FROM ") + detall
                                           + QStringLiteral(" WHERE (R_EMPRESA=:pEMPRESA) AND (R_PERIODO=:pPERIODO) AND "
                                                            "(R_EJER_DEV=0)"),
                                       clauCapcalera);
            if (query->Next() && !query->Value(0).isNull())
                numDec = query->Value(0).toInt();
        }
        // Only entries with accrual year 0 count as present; one for the same payee with another
        // year is left alone and doesn't prevent an insert.
        QSet<QString> existents;
        {
            tM72Opcions params = clauCapcalera;
            params.fPosaValorOpcio(QStringLiteral("pNUMDEC"), numDec);
            auto query = connexio.Open(QStringLiteral("SELECT ") + camps.Identificadors.join(u',') + QStringLiteral(" FROM ")
                                           + detall
                                           + QStringLiteral(" WHERE (R_EMPRESA=:pEMPRESA) AND (R_PERIODO=:pPERIODO) AND "
                                                            "(R_NUM_DEC=:pNUMDEC) AND (R_EJER_DEV=0)"),
                                       params);
            while (query->Next()) {
                QHash<QString, QVariant> valors;
                for (int i = 0; i < camps.Identificadors.size(); ++i)
                    valors.insert(camps.Identificadors.at(i), query->Value(i));
                existents.insert(ClauEntrada(camps.Identificadors, valors));
            }
        }
        // The entries need their header row: the first return may not exist yet.
        {
            tM72Opcions params = clauCapcalera;
            params.fPosaValorOpcio(QStringLiteral("pNUMDEC"), numDec);
            params.fPosaValorOpcio(QStringLiteral("pUSUARIO"), parThread.LUsuari());
            // An existing header only gets the current user; when the update reports no row, the
            // header is inserted.
            if (connexio.ExecSQL(QStringLiteral("UPDATE ") + capcalera
                                     + QStringLiteral(" SET D_USUARIO=:pUSUARIO WHERE (D_EMPRESA=:pEMPRESA) AND "
                                                      "(D_PERIODO=:pPERIODO) AND (D_NUM_DEC=:pNUMDEC)"),
                                 params)
                == 0)
                connexio.ExecSQL(QStringLiteral("INSERT INTO ") + capcalera
                                     + QStringLiteral(" (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_USUARIO) VALUES "
                                                      "(:pEMPRESA,:pPERIODO,:pNUMDEC,:pUSUARIO)"),
                                 params);
        }
        // The accrual year stays out of SET because the WHERE already requires it to be 0. The
        // rows for updates carry no value for it either, and both places must agree.
        QStringList sets;
        for (const QString& camp : camps.Arrossegats + camps.Zero)
            if (camp != QLatin1String("R_EJER_DEV"))
                sets << camp + QStringLiteral("=:") + Parametre(camp);
        QStringList condicions{QStringLiteral("(R_EMPRESA=:pEMPRESA)"), QStringLiteral("(R_PERIODO=:pPERIODO)"),
                               QStringLiteral("(R_NUM_DEC=:pNUMDEC)"), QStringLiteral("(R_EJER_DEV=0)")};
        for (const QString& camp : camps.Identificadors)
            condicions << u'(' + camp + QStringLiteral("=:") + Parametre(camp) + u')';
        // Both lists grow in step, so each placeholder stands at the position of its column.
        QStringList columnes{QStringLiteral("R_EMPRESA"), QStringLiteral("R_PERIODO"), QStringLiteral("R_NUM_DEC")};
        QStringList valors{QStringLiteral(":pEMPRESA"), QStringLiteral(":pPERIODO"), QStringLiteral(":pNUMDEC")};
        for (const QString& camp : camps.Identificadors + camps.Arrossegats + camps.Zero) {
            columnes << camp;
            valors << u':' + Parametre(camp);
        }
        tLotsArrossegament actualitzacions(connexio,
                                           QStringLiteral("UPDATE ") + detall + QStringLiteral(" SET ") + sets.join(u',')
                                               + QStringLiteral(" WHERE ") + condicions.join(QStringLiteral(" AND ")),
                                           false, parObserva);
        tLotsArrossegament insercions(connexio,
                                      QStringLiteral("INSERT INTO ") + detall + QStringLiteral(" (") + columnes.join(u',')
                                          + QStringLiteral(") VALUES (") + valors.join(u',') + u')',
                                      true, parObserva);
        if (parThread.Engine == te_MySql) {
            QStringList parametres;
            // Removing the colon turns each placeholder into its parameter name, still in column
            // order.
            for (const QString& valor : valors)
                parametres << valor.mid(1);
            insercions.PosaInsercioMultiple(QStringLiteral("INSERT INTO ") + detall + QStringLiteral(" (")
                                                + columnes.join(u',') + QStringLiteral(") VALUES "),
                                            parametres);
        }
        for (const QString& clau : ordre) {
            // value() returns a copy; binding it to a const reference keeps it alive for this pass
            // of the loop.
            const QHash<QString, QVariant>& entrada = entrades.value(clau);
            tM72Opcions fila = clauCapcalera;
            fila.fPosaValorOpcio(QStringLiteral("pNUMDEC"), numDec);
            for (const QString& camp : camps.Identificadors + camps.Arrossegats)
                fila.fPosaValorOpcio(Parametre(camp), entrada.value(camp));
            const bool existeix = existents.contains(clau);
            // Amounts are reset for entries already present too, so a rerun puts back to zero any
            // amount entered in them since.
            for (const QString& camp : camps.Zero)
                if (!existeix || camp != QLatin1String("R_EJER_DEV"))
                    fila.fPosaValorOpcio(Parametre(camp), ValorZero(camp));
            if (existeix)
                actualitzacions.Afegeix(fila);
            else
                insercions.Afegeix(fila);
        }
        // Sends the incomplete last batches; they must go before the commit, and the totals are
        // complete only after them.
        actualitzacions.Executa();
        insercions.Executa();
        transaccio.Commit();
        resultat.Actualitzacions = actualitzacions.Total();
        resultat.Insercions = insercions.Total();
    } catch (const std::exception& e) {
        // Counts gathered before the failure are discarded, since none of those rows remain. The
        // connection's own message is preferred to the exception's text.
        resultat = tResultatArrossegament();
        resultat.Correcte = false;
        resultat.Error = connexio.LastError().IsSet() ? connexio.LastError().Message : QString::fromUtf8(e.what());
    }
    return resultat;
}
