/*
 * Moves through the returns of one model's header table, saves form controls into the current one,
 * and creates, deletes or blanks whole returns. The key is company, period and number, where 0 is
 * the normal return and higher numbers are later ones. Moure positions the table's cursor and
 * fills the controls; the queries on the current return and GravaControl then work on that cursor,
 * so a return must be loaded first. Changes to whole returns are built as parameterised
 * statements, one per table of the model, and run by ExecutaEnTransaccio, which refreshes the
 * table afterwards. Company settings come from TXEMP, in columns named after the model.
 */
#include "DeclarationLogic.h"

#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "M72.BD.SQL.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "Money.h"

namespace {

// Null, invalid and any date before 1901 count as no date: 30/12/1899 is empty, 01/01/1901 is not.
// Whether a return is filed rests on this test.
bool DataBuida(const QVariant& parValor)
{
    if (parValor.isNull())
        return true;
    const QDate data = parValor.toDate();
    return !data.isValid() || data.year() < 1901;
}

// Text that does not fit the format gives an invalid date, which GravaControl handles like a blank
// one.
QDate DataDeText(const QString& parText)
{
    return QDate::fromString(parText.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

tTXMantenimentDeclaracioAbsMF_B::tTXMantenimentDeclaracioAbsMF_B(QObject* aOwner, const QString& parDeclaracio,
                                                                 tM72DadesDeThread* parContext)
    : tM72MantMDI_B(aOwner, parContext), fDeclaracio(parDeclaracio)
{
    Taula.TableName = NomTaula();
    // The order matters beyond sorting: FindKey takes its values in this order, and MouPeriode and
    // CalculaSiTeComplementaria expect the rows of one company, and within it of one period, to be
    // next to each other.
    Taula.IndexFieldNames = QStringLiteral("D_EMPRESA;D_PERIODO;D_NUM_DEC");
}

tM72DadesDeThread& tTXMantenimentDeclaracioAbsMF_B::Ctx() const
{
    // The context is dereferenced without a test, so the object must have one before any method
    // that uses Ctx runs.
    return *Context();
}

bool tTXMantenimentDeclaracioAbsMF_B::Carregada() const
{
    return Taula.Active() && !Taula.IsEmpty();
}

int tTXMantenimentDeclaracioAbsMF_B::EmpresaActual() const
{
    return Carregada() ? Taula.FieldByName(QStringLiteral("D_EMPRESA")).toInt() : 0;
}

tPeriode tTXMantenimentDeclaracioAbsMF_B::PeriodeActual() const
{
    return Carregada() ? PeriodeDeCodi(Taula.FieldByName(QStringLiteral("D_PERIODO")).toString()) : peAutomatic;
}

int tTXMantenimentDeclaracioAbsMF_B::NumeroActual() const
{
    // 0 is also the number of a normal return; use Carregada to tell it from no return at all.
    return Carregada() ? Taula.FieldByName(QStringLiteral("D_NUM_DEC")).toInt() : 0;
}

bool tTXMantenimentDeclaracioAbsMF_B::Presentada() const
{
    return Carregada() && !DataBuida(Taula.FieldByName(QStringLiteral("D_FECHA")));
}

int tTXMantenimentDeclaracioAbsMF_B::UltimNumero() const
{
    if (!Carregada())
        return 0;
    return DonaUltimNumeroDeclaracio(Ctx(), NomTaula(), QString::number(EmpresaActual()), QDate(), false,
                                     PeriodeActual());
}

// A return is hidden while it has no filing date and its company has "D" in the model's column,
// E_349 for model 349. Once dated it shows whatever the mark says. The column name is joined into
// the SQL because a parameter can stand only for a value.
bool tTXMantenimentDeclaracioAbsMF_B::DeclaracioAmagada()
{
    if (!Carregada() || !DataBuida(Taula.FieldByName(QStringLiteral("D_FECHA"))))
        return false;
    auto query = Taula.Connection->Open(
        QStringLiteral("SELECT E_NUMERO FROM TXEMP WHERE (E_NUMERO=:pE_NUMERO) AND (E_") + fDeclaracio
            + QStringLiteral("=:pE_DEC)"),
        DbParams({{QStringLiteral("pE_NUMERO"), Taula.FieldByName(QStringLiteral("D_EMPRESA"))},
                  {QStringLiteral("pE_DEC"), QStringLiteral("D")}}));
    return query->Next();
}

bool tTXMantenimentDeclaracioAbsMF_B::FilaCoincideix(int parEmpresa, tPeriode parPeriode) const
{
    // Periods are compared after decoding, not as stored text, so the test agrees with
    // PeriodeActual.
    return Taula.FieldByName(QStringLiteral("D_EMPRESA")).toInt() == parEmpresa
           && PeriodeDeCodi(Taula.FieldByName(QStringLiteral("D_PERIODO")).toString()) == parPeriode;
}

void tTXMantenimentDeclaracioAbsMF_B::Filtra(tPeriode parPeriode)
{
    Taula.SetFilter(QStringLiteral("D_PERIODO=:pPERIODO"),
                    DbParams({{QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)}}));
    Taula.SetFiltered(true);
}

void tTXMantenimentDeclaracioAbsMF_B::TreuFiltre()
{
    Taula.SetFiltered(false);
    Taula.SetFilter(QString());
}

// Filters the table to the period and looks from one end for a return that is not hidden. The
// filter is always taken off again before returning.
bool tTXMantenimentDeclaracioAbsMF_B::MouFiltrat(tTXDecMantenimentMoviment parMoviment, tPeriode parPeriode)
{
    Filtra(parPeriode);
    bool trobat = false;
    if (!Taula.IsEmpty()) {
        if (parMoviment == tTXMovDec_Primer) {
            Taula.First();
            for (;;) {
                if (!DeclaracioAmagada()) {
                    trobat = true;
                    break;
                }
                Taula.Next();
                if (Taula.Eof())
                    break;
            }
        } else {
            Taula.Last();
            for (;;) {
                // From the end, later returns are passed over too: if the last company has numbers
                // 0, 1 and 2, the search starts on 2 and stops on 0.
                if (NumeroActual() == 0 && !DeclaracioAmagada()) {
                    trobat = true;
                    break;
                }
                Taula.Prior();
                if (Taula.Bof())
                    break;
            }
        }
    }
    // The bookmark is taken while the filter still holds the row found, and used once the filter
    // is gone, so the cursor ends on that return among those of all periods.
    const tM72ArrayOfVariant marca = trobat ? Taula.Bookmark() : tM72ArrayOfVariant();
    TreuFiltre();
    if (trobat)
        Taula.GotoBookmark(marca);
    return trobat;
}

bool tTXMantenimentDeclaracioAbsMF_B::MouVei(int parPas)
{
    if (!Carregada())
        return false;
    // The neighbouring return of the period in key order, kept hidden returns passed over, asked
    // of the engine by key rather than walking a filtered copy of the period.
    const bool endavant = parPas > 0;
    // Company and number are compared as a pair. From company 5, number 1, going forward finds
    // company 5 with number 2 if it exists, else the lowest number of the next company. Going back
    // turns both comparisons and both sort orders round, so the first row is the nearest one
    // either way.
    const QString sql =
        QStringLiteral("SELECT T.D_EMPRESA,T.D_PERIODO,T.D_NUM_DEC FROM ") + NomTaula()
        + QStringLiteral(" T WHERE T.D_PERIODO=:pPERIODO AND (T.D_EMPRESA") + (endavant ? u'>' : u'<')
        + QStringLiteral(":pEMPRESA OR (T.D_EMPRESA=:pEMPRESA AND T.D_NUM_DEC") + (endavant ? u'>' : u'<')
        + QStringLiteral(":pNUM_DEC)) AND NOT ((T.D_FECHA IS NULL) AND EXISTS (SELECT 1 FROM TXEMP E "
                         "WHERE E.E_NUMERO=T.D_EMPRESA AND E.E_")
        + fDeclaracio + QStringLiteral("=:pMARCA)) ORDER BY T.D_EMPRESA") + (endavant ? QString() : QStringLiteral(" DESC"))
        + QStringLiteral(",T.D_NUM_DEC") + (endavant ? QString() : QStringLiteral(" DESC")) + QStringLiteral(" {LIMIT(1)}");
    // The {LIMIT(1)} escape is turned into the engine's own syntax here, so the text must not
    // reach Open unexpanded.
    auto query = Taula.Connection->Open(
        ExpandeixEscapesSQL(sql, SqlDialectOf(*Taula.Connection)),
        DbParams({{QStringLiteral("pPERIODO"), TexteCodiPeriode(PeriodeActual())},
                  {QStringLiteral("pEMPRESA"), EmpresaActual()},
                  {QStringLiteral("pNUM_DEC"), NumeroActual()},
                  {QStringLiteral("pMARCA"), QStringLiteral("D")}}));
    if (!query->Next())
        return false;
    // The query only finds the key; this moves the table itself, with the columns in the order of
    // the index.
    return Taula.FindKey({query->Value(0), query->Value(1), query->Value(2)});
}

// Steps row by row to the normal return of another period of the same company. From company 5,
// period A, number 0, going forward passes A's number 1 and stops on period B, number 0. Meeting
// another company's normal return, or the end of the table, means there is none, and the cursor
// goes back to where it started.
bool tTXMantenimentDeclaracioAbsMF_B::MouPeriode(int parPas)
{
    if (!Carregada())
        return false;
    const tM72ArrayOfVariant inici = Taula.Bookmark();
    const int empresa = EmpresaActual();
    const tPeriode periode = PeriodeActual();
    for (;;) {
        if (parPas > 0) {
            Taula.Next();
            if (Taula.Eof())
                break;
        } else {
            Taula.Prior();
            if (Taula.Bof())
                break;
        }
        // Rows of the starting period and later returns of any period are not candidates; the
        // company is tested only on what remains.
        if (FilaCoincideix(empresa, periode) || NumeroActual() != 0)
            continue;
        if (EmpresaActual() == empresa)
            return true;
        break;
    }
    Taula.GotoBookmark(inici);
    return false;
}

bool tTXMantenimentDeclaracioAbsMF_B::Moure(tTXDecMantenimentMoviment parMoviment, const QString& parEmpresa,
                                            tPeriode parPeriode, const tM72LlistaObj& parLlistaObj)
{
    if (!Taula.Active())
        return false;
    bool trobat = false;
    switch (parMoviment) {
    case tTXMovDec_Primer:
    case tTXMovDec_Ultim:
        trobat = MouFiltrat(parMoviment, parPeriode);
        break;
    case tTXMovDec_Anterior:
        trobat = MouVei(-1);
        break;
    case tTXMovDec_Seguent:
        trobat = MouVei(1);
        break;
    case tTXMovDec_BuscarEmpresa:
    case tTXMovDec_BuscarEmpresaComplementaria: {
        int numero = 0;
        // The last number can come back negative, as CreaDeclaracioPosterior also allows for; the
        // search then falls back to the normal return, number 0.
        if (parMoviment == tTXMovDec_BuscarEmpresaComplementaria)
            numero = std::max(0, DonaUltimNumeroDeclaracio(Ctx(), NomTaula(), parEmpresa, QDate(), false, parPeriode));
        trobat = Taula.FindKey({TexteAEnter(parEmpresa), TexteCodiPeriode(parPeriode), numero})
                 && !DeclaracioAmagada();
        break;
    }
    case tTXMovDec_AnteriorPeriode:
        trobat = MouPeriode(-1);
        break;
    case tTXMovDec_SeguentPeriode:
        trobat = MouPeriode(1);
        break;
    case tTXMovDec_Recarrega:
        Taula.Refresh();
        trobat = Carregada();
        break;
    }
    // Without a match the controls keep what they showed, and the caller learns it from the
    // result.
    if (trobat) {
        PosaCampsAControls(parLlistaObj);
        ActivaControls(parLlistaObj, false);
    }
    return trobat;
}

bool tTXMantenimentDeclaracioAbsMF_B::CalculaSiTeComplementaria()
{
    if (!Carregada())
        return false;
    // A later return is itself the proof; only on number 0 does the next row have to be looked at.
    if (NumeroActual() >= 1)
        return true;
    const tM72ArrayOfVariant marca = Taula.Bookmark();
    const int empresa = EmpresaActual();
    const tPeriode periode = PeriodeActual();
    Taula.Next();
    // In key order number 1 comes right after number 0 of the same company and period, so a single
    // step is enough. The cursor is put back below whatever the answer.
    const bool te = !Taula.Eof() && FilaCoincideix(empresa, periode) && NumeroActual() > 0;
    Taula.GotoBookmark(marca);
    return te;
}

void tTXMantenimentDeclaracioAbsMF_B::ActualitzaEstatEditorsSegonsFnValida(const tM72LlistaObj& parLlistaObj)
{
    ActivaControls(parLlistaObj, false);
}

// Keeps the TXEMP record of the last company asked for, so a run of questions about one company
// costs one query. An empty number gives null and leaves the cache alone.
QVariant tTXMantenimentDeclaracioAbsMF_B::DonaValorCampEmpresa(const QString& parEmpresa, const QString& parCamp)
{
    const QString numero = parEmpresa.trimmed();
    if (numero.isEmpty())
        return QVariant();
    if (numero != fCacheNumero) {
        fCacheEmpresa.clear();
        // The number is noted before the read, so a company that is not found is not asked for
        // again until another number comes in. For the same reason a change to TXEMP shows only
        // after another company has been read.
        fCacheNumero = numero;
        DbConnection& connexio = Ctx().GetConnexioEmpresa();
        if (connexio.Connected()) {
            auto query = connexio.Open(QStringLiteral("SELECT * FROM TXEMP WHERE E_NUMERO=:pNUMERO"),
                                       DbParams({{QStringLiteral("pNUMERO"), TexteAEnter(numero)}}));
            if (query->Next())
                for (int i = 0; i < query->FieldCount(); ++i)
                    fCacheEmpresa.insert(query->FieldName(i).toUpper(), query->Value(i));
        }
    }
    // Field names are stored and looked up in upper case; an unknown field gives an invalid value,
    // for which isNull is true.
    return fCacheEmpresa.value(parCamp.toUpper());
}

bool tTXMantenimentDeclaracioAbsMF_B::EmpresaExisteix(const QString& parEmpresa)
{
    return !DonaValorCampEmpresa(parEmpresa, QStringLiteral("E_NUMERO")).isNull();
}

bool tTXMantenimentDeclaracioAbsMF_B::EmpresaPresentaModel(const QString& parEmpresa)
{
    return DonaValorCampEmpresa(parEmpresa, QStringLiteral("E_") + fDeclaracio).toString().trimmed().toUpper()
           == QLatin1String("S");
}

// Unlike the "S" test above, the case is not folded: a "d" does not count as the mark.
bool tTXMantenimentDeclaracioAbsMF_B::EmpresaModelMarcaD(const QString& parEmpresa)
{
    return DonaValorCampEmpresa(parEmpresa, QStringLiteral("E_") + fDeclaracio).toString().trimmed()
           == QLatin1String("D");
}

tConjuntPeriodesValids tTXMantenimentDeclaracioAbsMF_B::PeriodesValids(const QString& parEmpresa, bool parCarregada)
{
    DbConnection& connexio = Ctx().GetConnexioEmpresa();
    if (!connexio.Connected())
        return {};
    // A company that files the model gets the periods of its own periodicity, read from E_349_PER
    // for model 349. Otherwise, or when parCarregada is false, the model's form record in TXFOR
    // decides which kinds of period are allowed.
    if (parCarregada && EmpresaPresentaModel(parEmpresa)) {
        const QString periodicitat =
            DonaValorCampEmpresa(parEmpresa, QStringLiteral("E_") + fDeclaracio + QStringLiteral("_PER")).toString();
        tConjuntPeriodesValids normals349;
        // Model 349 also hands over the periods for which the company already has a normal return,
        // since its valid periods are worked out from them too.
        if (fDeclaracio == QLatin1String("349")) {
            auto query = connexio.Open(
                QStringLiteral("SELECT D_PERIODO FROM TX349 WHERE D_EMPRESA=:pEMPRESA AND D_NUM_DEC=0"),
                DbParams({{QStringLiteral("pEMPRESA"), TexteAEnter(parEmpresa)}}));
            while (query->Next())
                normals349.insert(PeriodeDeCodi(query->Value(0).toString()));
            // peAutomatic stands for no period in PeriodeActual, so it must not pass for an
            // existing return.
            normals349.erase(peAutomatic);
        }
        return PeriodesDePeriodicitat(fDeclaracio, periodicitat, normals349);
    }
    auto query = connexio.Open(QStringLiteral("SELECT F_PER_A,F_PER_T,F_PER_M\r\nFROM TXFOR\r\nWHERE F_CODIGO=:pCODIGO"),
                               DbParams({{QStringLiteral("pCODIGO"), fDeclaracio}}));
    if (!query->Next())
        return {};
    const auto si = [&](int i) { return query->Value(i).toString().trimmed().toUpper() == QLatin1String("S"); };
    return PeriodesDeFormulari(fDeclaracio, si(0), si(1), si(2));
}

void tTXMantenimentDeclaracioAbsMF_B::GravaCamp(const QString& parCamp, const QVariant& parValor)
{
    // When the table is already being edited, the value joins that edit and the caller does the
    // Post; otherwise the field is written and posted here at once. The table must be on a row.
    const bool editava = Taula.State() == dsEdit || Taula.State() == dsInsert;
    if (!editava)
        Taula.Edit();
    Taula.SetFieldByName(parCamp, parValor);
    if (Taula.FindField(QStringLiteral("D_USUARIO")))
        Taula.SetFieldByName(QStringLiteral("D_USUARIO"), Ctx().LUsuari());
    if (!editava)
        Taula.Post();
}

int tTXMantenimentDeclaracioAbsMF_B::DecimalsCamp(const QString& parCamp) const
{
    const tM72DefTaula& definicio = Taula.Definicio();
    if (!definicio.DefCamps)
        return 0;
    const int index = definicio.DefCamps->IndexOf(parCamp);
    // An unknown field counts as having no decimals, which makes GravaControl save its number as
    // an integer.
    return index < 0 ? 0 : definicio.DefCamps->Items(index)->Decimals;
}

// Writes one control into its field if the value differs from the stored one. The case for each
// kind of control yields the new value and whether it equals the old; the common part below does
// the writing. With no return loaded, or a control without a field in this table, nothing happens.
tTXResultatGravaControl tTXMantenimentDeclaracioAbsMF_B::GravaControl(tM72ControlEnllacat& parControl,
                                                                     const QString& parEmpresa)
{
    tTXResultatGravaControl resultat;
    const QString camp = parControl.CampTaula;
    if (!Carregada() || camp.isEmpty() || !Taula.FindField(camp))
        return resultat;
    const QVariant actual = Taula.FieldByName(camp);
    bool igual = true;
    QVariant nou;
    switch (parControl.Tipus) {
    case tM72TipusControl::Edit:
    case tM72TipusControl::Memo:
        // A memo is always taken as long text, whatever data type the control declares.
        switch (parControl.Tipus == tM72TipusControl::Memo ? tMemorandum : parControl.TipusDada) {
        case tCaracter:
        case tMemorandum:
            igual = actual.toString() == parControl.Text;
            nou = parControl.Text;
            break;
        case tNumeric:
        case tNumericPositiu:
        case tMoneda:
        case tSubcompte: {
            const Money valor = TexteAMonedaPunt(parControl.Text);
            // A null field compares as zero, so a control showing 0 over a null does not cause a
            // write.
            igual = Money::fromVariant(actual.isNull() ? QVariant(0) : actual) == valor;
            // A number whose field has decimals (a percentage, a rate) keeps them.
            if (parControl.TipusDada == tMoneda || DecimalsCamp(camp) > 0)
                nou = valor.toVariant();
            else
                nou = QVariant(qlonglong(valor.units() / 10000));
            break;
        }
        case tData: {
            const QDate data = DataDeText(parControl.Text);
            // Blank or unreadable text equals a stored date that counts as empty; over a real date
            // it differs, and null is saved.
            igual = parControl.Text.trimmed().isEmpty() || !data.isValid() ? DataBuida(actual)
                                                                           : actual.toDate() == data;
            nou = data.isValid() ? QVariant(data) : QVariant();
            break;
        }
        default:
            // Raised before the table enters edit mode, so an unsupported type leaves no edit
            // open.
            throw EM72Error(QStringLiteral("Tipo no soportado"));
        }
        break;
    case tM72TipusControl::CheckBox:
        nou = parControl.Checked ? parControl.ValorChecked : parControl.ValorNoChecked;
        igual = actual.toString() == nou.toString();
        break;
    case tM72TipusControl::ComboBox:
        nou = parControl.ValorFitxerActual();
        igual = actual.toString() == nou.toString();
        break;
    case tM72TipusControl::RadioGroup:
        nou = parControl.Index < 0 ? QString() : parControl.ValorFitxerActual();
        // With no button chosen, a field holding only blanks counts as equal and is not rewritten
        // as empty.
        igual = parControl.Index < 0 ? actual.toString().trimmed().isEmpty() : actual.toString() == nou.toString();
        break;
    default:
        return resultat;
    }
    // Leaving here also keeps D_USUARIO as it was: the user is recorded only for a real change.
    if (igual)
        return resultat;
    const bool editava = Taula.State() == dsEdit || Taula.State() == dsInsert;
    if (!editava)
        Taula.Edit();
    Taula.SetFieldByName(camp, nou);
    // The filing date carries D_PAG with it: setting the date copies the company's value,
    // E_349_PAG for model 349, and clearing the date empties the field. Both fields go in the same
    // Post.
    if (camp.compare(QLatin1String("D_FECHA"), Qt::CaseInsensitive) == 0 && Taula.FindField(QStringLiteral("D_PAG")))
        Taula.SetFieldByName(QStringLiteral("D_PAG"),
                             nou.isNull() ? QString()
                                          : DonaValorCampEmpresa(parEmpresa, QStringLiteral("E_") + fDeclaracio
                                                                                 + QStringLiteral("_PAG"))
                                                .toString());
    if (Taula.FindField(QStringLiteral("D_USUARIO")))
        Taula.SetFieldByName(QStringLiteral("D_USUARIO"), Ctx().LUsuari());
    if (!editava)
        Taula.Post();
    resultat.Escrit = true;
    return resultat;
}

// Picks the tables by name: the first five characters must match the header's and at most one may
// follow. For TX349 that takes TX349 and TX349A but not TX349AB.
QStringList tTXMantenimentDeclaracioAbsMF_B::TaulesModel() const
{
    QStringList taules;
    const QString prefix = NomTaula().left(5).toUpper();
    for (const tM72DefTaula& taula : Ctx().Taules)
        if (taula.Nom.left(5).toUpper() == prefix && taula.Nom.size() <= 6)
            taules << taula.Nom;
    // Details first: their rows go before the header's.
    std::sort(taules.begin(), taules.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return taules;
}

// Runs the statements in order, all or none. The transaction object lives inside the try, so on an
// engine error it is destroyed without Commit before the catch runs. An empty list succeeds, and
// the table is still refreshed.
bool tTXMantenimentDeclaracioAbsMF_B::ExecutaEnTransaccio(const QStringList& parSQL, const QList<tM72Opcions>& parParams,
                                                          QString& parError)
{
    DbConnection& connexio = Ctx().GetConnexioEmpresa();
    try {
        DbTransactionScope transaccio(connexio);
        // value(i) gives empty options when there are fewer parameter sets than statements, so a
        // statement without parameters needs no entry at the end of the list.
        for (int i = 0; i < parSQL.size(); ++i)
            connexio.ExecSQL(parSQL[i], parParams.value(i));
        transaccio.Commit();
    } catch (const EM72Error& error) {
        parError = error.Missatge();
        return false;
    }
    parError.clear();
    // The table shows what the database now holds.
    if (Taula.Active())
        Taula.Refresh();
    return true;
}

// Adds a return after the last one of the current company and period: if the last number is 2,
// number 3 is inserted. The cursor is not moved to it by key;
// tTXMovDec_BuscarEmpresaComplementaria in Moure looks for the highest number.
tTXResultatNovaDeclaracio tTXMantenimentDeclaracioAbsMF_B::CreaDeclaracioPosterior(const QString& parComSus)
{
    tTXResultatNovaDeclaracio resultat;
    if (!Carregada())
        return resultat;
    const int empresa = EmpresaActual();
    const tPeriode periode = PeriodeActual();
    const int ultim = DonaUltimNumeroDeclaracio(Ctx(), NomTaula(), QString::number(empresa), QDate(), false, periode);
    // Negative means the last number could not be read, so no number may be derived from it.
    // Without a connection the error text stays empty.
    if (ultim < 0) {
        resultat.Error = Ctx().GetConnexioEmpresa().Connected() ? QStringLiteral("No se puede leer la declaración.")
                                                                : QString();
        return resultat;
    }
    const int numero = ultim + 1;
    // Going over the limit is reported by its own flag, with no error text, and nothing is
    // inserted.
    if (numero > cMaxNumeroDeclaracio) {
        resultat.MassaDeclaracions = true;
        return resultat;
    }
    // D_COM_SUS is written only for informative models; for others parComSus is ignored. The
    // column, its placeholder and its parameter depend on this same flag and must change together.
    const bool informatiu = EsModelInformatiu(fDeclaracio);
    const QString sql = QStringLiteral("INSERT INTO ") + NomTaula() + QStringLiteral(" (D_EMPRESA,D_PERIODO,D_NUM_DEC")
                        + (informatiu ? QStringLiteral(",D_COM_SUS") : QString())
                        + QStringLiteral(") \r\nVALUES (:pEMPRESA,:pPERIODO,:pNUM_DEC")
                        + (informatiu ? QStringLiteral(",:pCOM_SUS") : QString()) + u')';
    tM72Opcions params = DbParams({{QStringLiteral("pEMPRESA"), empresa},
                                   {QStringLiteral("pPERIODO"), TexteCodiPeriode(periode)},
                                   {QStringLiteral("pNUM_DEC"), numero}});
    if (informatiu)
        params.fPosaValorOpcio(QStringLiteral("pCOM_SUS"), parComSus);
    // Numero is set only once the insert is committed, so the caller can tell success from it.
    if (ExecutaEnTransaccio({sql}, {params}, resultat.Error))
        resultat.Numero = numero;
    return resultat;
}

// Deletes the return's rows from each table of the model in one transaction, details before the
// header as TaulesModel orders them. The filing date is not looked at, so the caller decides
// whether the return may go.
bool tTXMantenimentDeclaracioAbsMF_B::EsborraDeclaracio(int parEmpresa, tPeriode parPeriode, int parNumDec,
                                                        QString& parError)
{
    QStringList sql;
    QList<tM72Opcions> params;
    for (const QString& nomTaula : TaulesModel()) {
        const tM72DefTaula& taula = Ctx().Taules.at(Ctx().QuinaTaulaEs(nomTaula));
        // The first letter of a table's first field is the prefix of its key columns: D gives
        // D_EMPRESA, D_PERIODO and D_NUM_DEC.
        const QString p = taula.DefCamps->Items(0)->NomCamp.left(1);
        sql << QStringLiteral("DELETE FROM ") + taula.Nom + QStringLiteral("\r\nWHERE (") + p
                   + QStringLiteral("_EMPRESA=:pEMPRESA) AND (") + p + QStringLiteral("_PERIODO=:pPERIODO) AND (") + p
                   + QStringLiteral("_NUM_DEC=:pNUM_DEC)");
        params << DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                            {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)},
                            {QStringLiteral("pNUM_DEC"), parNumDec}});
    }
    return ExecutaEnTransaccio(sql, params, parError);
}

// Prepares one UPDATE per table with the fields to blank. The text has no WHERE: each caller must
// add one before running it, or the whole table would be blanked.
QList<tTXMantenimentDeclaracioAbsMF_B::tTaulaEnBlanc>
tTXMantenimentDeclaracioAbsMF_B::TaulesEnBlanc(const QString& parCampsObligatoris) const
{
    QList<tTaulaEnBlanc> taules;
    for (const QString& nomTaula : TaulesModel()) {
        const tM72DefTaula& taula = Ctx().Taules.at(Ctx().QuinaTaulaEs(nomTaula));
        const auto assignacions = AssignacionsPosaEnBlanc(taula, parCampsObligatoris);
        // A table with nothing to blank is left out, since an UPDATE with an empty SET is not
        // valid SQL.
        if (assignacions.isEmpty())
            continue;
        QStringList sets;
        // Values are joined in as SQL text, not as parameters: A with 0 and B with NULL give SET
        // A=0,B=NULL.
        for (const auto& [camp, valor] : assignacions)
            sets << camp + u'=' + valor;
        taules.append({nomTaula, taula.DefCamps->Items(0)->NomCamp.left(1),
                       QStringLiteral("UPDATE ") + taula.Nom + QStringLiteral("\r\nSET ") + sets.join(u',')});
    }
    return taules;
}

// Blanks one return, in the header and the detail tables alike. Its rows stay, and so do the
// mandatory fields; unlike PosaEnBlancPeriode, it takes the return whether or not it has a filing
// date.
bool tTXMantenimentDeclaracioAbsMF_B::PosaEnBlancDeclaracio(int parEmpresa, tPeriode parPeriode, int parNumDec,
                                                            const QString& parCampsObligatoris, QString& parError)
{
    QStringList sql;
    QList<tM72Opcions> params;
    for (const tTaulaEnBlanc& taula : TaulesEnBlanc(parCampsObligatoris)) {
        const QString& p = taula.Prefix;
        sql << taula.Update + QStringLiteral("\r\nWHERE (") + p + QStringLiteral("_PERIODO=:pPERIODO) AND \r\n(") + p
                   + QStringLiteral("_EMPRESA=:pEMPRESA) AND \r\n(") + p + QStringLiteral("_NUM_DEC=:pNUM_DEC)");
        params << DbParams({{QStringLiteral("pEMPRESA"), parEmpresa},
                            {QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)},
                            {QStringLiteral("pNUM_DEC"), parNumDec}});
    }
    return ExecutaEnTransaccio(sql, params, parError);
}

// Blanks a period for all companies at once, leaving out returns with a filing date and companies
// marked "D" for the model. As the statements share one transaction, a refusal in one table leaves
// the whole period untouched.
bool tTXMantenimentDeclaracioAbsMF_B::PosaEnBlancPeriode(tPeriode parPeriode, const QString& parCampsObligatoris,
                                                         QString& parError)
{
    QStringList sql;
    QList<tM72Opcions> params;
    const QString capcalera = NomTaula();
    for (const tTaulaEnBlanc& taula : TaulesEnBlanc(parCampsObligatoris)) {
        const QString& p = taula.Prefix;
        // The header's own date for the header; the header row's for a detail table.
        const QString noPresentada =
            taula.Nom.compare(capcalera, Qt::CaseInsensitive) == 0
                ? QStringLiteral("(D_FECHA IS NULL)")
                : QStringLiteral("EXISTS (SELECT 1 FROM ") + capcalera + QStringLiteral(" H WHERE H.D_EMPRESA=") + p
                      + QStringLiteral("_EMPRESA AND H.D_PERIODO=") + p + QStringLiteral("_PERIODO AND H.D_NUM_DEC=")
                      + p + QStringLiteral("_NUM_DEC AND H.D_FECHA IS NULL)");
        sql << taula.Update + QStringLiteral("\r\nWHERE (") + p + QStringLiteral("_PERIODO=:pPERIODO) AND \r\n")
                   + noPresentada
                   + QStringLiteral(" AND \r\nNOT EXISTS (SELECT 1 FROM TXEMP E WHERE E.E_NUMERO=") + p
                   + QStringLiteral("_EMPRESA AND E.E_") + fDeclaracio + QStringLiteral("=:pMARCA)");
        params << DbParams({{QStringLiteral("pPERIODO"), TexteCodiPeriode(parPeriode)},
                            {QStringLiteral("pMARCA"), QStringLiteral("D")}});
    }
    return ExecutaEnTransaccio(sql, params, parError);
}
