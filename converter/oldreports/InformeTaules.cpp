// TInforme's tables and record traversal (Informe split): opening and ending a run over the
// report's aliases, the report's Variables in the evaluator, the main table walked through
// OnNext, related aliases following the main record, and the record filters and conditions.

#include "Avaluador.h"
#include "Informe.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "OldUtilities.h"

#include <QRegularExpression>

namespace {

// The old table behind a dataset of the definition; none for definitions that open nothing.
TM61Taula* TaulaDeDataset(TDataSetInforme* parTaula)
{
    // Gives null for a missing dataset, for one of another kind and for a table not open yet.
    // Callers use the null to skip what only an open table can do.
    auto* taula = dynamic_cast<NouTTableInforme*>(parTaula);
    return taula && taula->Oberta() ? taula->Taula() : nullptr;
}

NouTTable* NouTaulaDeDataset(TDataSetInforme* parTaula)
{
    // Unlike TaulaDeDataset, this does not ask whether the table is open.
    auto* taula = dynamic_cast<NouTTableInforme*>(parTaula);
    return taula ? taula->Taula() : nullptr;
}

void VesAlPrimerDataset(TDataSetInforme* parTaula)
{
    if (TM61Taula* taula = TaulaDeDataset(parTaula))
        taula->First();
}

}  // namespace

// The first use of an alias makes its entry. The key is the alias's address, so the state belongs
// to the object and survives a change of name.
TInforme::TEstatAlias& TInforme::EstatAlias(TAliasDef& parAlias) { return fEstatsAlias[&parAlias]; }

TAliasDef* TInforme::AliasPrincipal() const
{
    // Null when no alias has the main table's name. The traversal then goes on without a main
    // filter and treats every alias as a possible related one.
    for (const auto& [nom, alias] : NomsAlias)
        if (nom == NomTaulaPrincipal)
            return alias;
    return nullptr;
}

// Rebuilds the name list and the evaluator's own alias list from the components, leaving out
// aliases without a dataset. It also records the current dataset as the one to go back to, so it
// must not run while external tables are bound, or those would be taken for the definition's own.
void TInforme::ActualitzaLlistaAlias()
{
    NomsAlias.clear();
    LlistaAliasesPropia().Lista.clear();
    for (TComponentInforme* c : Components())
        if (auto* alias = dynamic_cast<TAliasDef*>(c); alias && alias->Taula()) {
            NomsAlias.append({alias->Alias, alias});
            EstatAlias(*alias).Taula = alias->Taula();
            LlistaAliasesPropia().AfegeixAlias(alias->Alias, alias->Taula(), true);
        }
}

void TInforme::RestauraTaulesAlias()
{
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        // Looked up without creating an entry; an alias with nothing recorded keeps its present
        // dataset.
        const auto estat = fEstatsAlias.constFind(alias);
        if (estat != fEstatsAlias.constEnd() && estat->Taula)
            alias->SetTaula(estat->Taula);
    }
}

void TInforme::SetLlistaAliasesExterna(TLlistaAliases* parLlista)
{
    // A run has already bound its aliases to tables of the current list, so the list cannot change
    // under it.
    if (fExecutant)
        throw EM72Error(QStringLiteral("No se puede cambiar alias cuando se esta ejecutando"));
    // Only the pointer is kept, so the caller's list has to stay alive for as long as it is set
    // here.
    LlistaAliasesExterna = parLlista;
    CombinaAliasExterns();
}

void TInforme::CombinaAliasExterns()
{
    // The evaluator may still point at the list deleted here, so both paths below end by giving it
    // another one.
    delete fAliasesCombinats;
    fAliasesCombinats = nullptr;
    if (!LlistaAliasesExterna) {
        fAvaluadorPropi->SetLlistaAliases(&LlistaAliasesPropia());
        return;
    }
    // Starts from the own aliases; an external one of the same name replaces the table and
    // visibility, and the rest are appended. Own CLI and FAC with external CLI and EMP give CLI
    // (external table), FAC, EMP. The items are copied, so neither source list is changed.
    fAliasesCombinats = new TLlistaAliases(nullptr);
    fAliasesCombinats->Lista = LlistaAliasesPropia().Lista;
    for (const TLlistaAliasItem& extern_ : std::as_const(LlistaAliasesExterna->Lista)) {
        bool trobat = false;
        for (TLlistaAliasItem& propi : fAliasesCombinats->Lista)
            if (propi.Alias() == extern_.Alias()) {
                propi.Taula = extern_.Taula;
                propi.Visible = extern_.Visible;
                trobat = true;
            }
        if (!trobat)
            fAliasesCombinats->Lista.append(extern_);
    }
    fAvaluadorPropi->SetLlistaAliases(fAliasesCombinats);
}

void TInforme::CreaVariables()
{
    TAvaluadorBasic& avaluador = *fAvaluadorPropi;
    QString nom;
    // Lines go in pairs, a name and then its formula: "TOTAL", "0" evaluates TOTAL:=0. The first
    // blank line ends the whole list. Formulas run in order, so one can use the variables set
    // before it.
    for (qsizetype i = 0; i < Variables.size(); ++i) {
        const QString linia = Variables.at(i);
        if (linia.trimmed().isEmpty())
            break;
        if (i % 2 == 0) {
            nom = linia.trimmed();
            // An identifier that already exists is used again and only receives its value, so each
            // opening sets the variables back to their starting formulas.
            if (!avaluador.BuscaIdentificador(nom)) {
                auto variable = std::make_unique<TIdenVariable>();
                const qsizetype punt = nom.indexOf(u'.');
                // The variable is registered under the part after the dot, so "X.TOTAL" registers
                // TOTAL, while the assignment below keeps the full name.
                const QString registre = punt >= 0 ? nom.mid(punt + 1) : nom;
                variable->Nom = registre;
                // Registered through the plain pointer first, because the next call moves the
                // ownership to the evaluator and empties the unique_ptr.
                avaluador.AfegeixIdentificador(registre, variable.get());
                avaluador.AdoptaIdentificador(std::move(variable));
            }
            continue;
        }
        try {
            avaluador.AvaluaFormula(nom + QStringLiteral(":=") + linia);
        } catch (const EM72Error& e) {
            throw EM72Error(TextInforme(FitxerIdioma(), 45018) + e.Missatge());
        }
    }
}

// Order matters: the definition's datasets are put back, external tables are bound over them, the
// lists are merged, the variables are evaluated, and at last the tables are opened and prepared.
// Calling it during a run does nothing.
void TInforme::ObreTaules()
{
    if (fExecutant)
        return;
    if (NomsAlias.isEmpty())
        ActualitzaLlistaAlias();
    // The datasets the definition gave its aliases, to be put back when the run ends.
    for (const auto& [nom, alias] : std::as_const(NomsAlias))
        if (!EstatAlias(*alias).Taula)
            EstatAlias(*alias).Taula = alias->Taula();
    // Starts from the definition's own datasets, so a binding left by an earlier external list
    // does not carry over.
    RestauraTaulesAlias();
    if (LlistaAliasesExterna)
        for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
            TEstatAlias& estat = EstatAlias(*alias);
            // Cleared for each alias, as one linked in the previous run may not be in the present
            // external list.
            estat.MarcaObertura = {};
            estat.Vinculat = false;
            // The external name is compared with the alias in upper case, so the case in the
            // definition does not matter, but a lower case external name finds no match.
            for (const TLlistaAliasItem& item : std::as_const(LlistaAliasesExterna->Lista))
                if (item.Alias() == alias->Alias.toUpper()) {
                    if (!item.Taula)
                        throw EM72Error(QStringLiteral("Error Alias ") + alias->Alias + QStringLiteral(" no assignat"));
                    alias->SetTaula(item.Taula);
                    estat.Vinculat = true;
                }
        }
    // Must come before CreaVariables, whose formulas may name fields of the external aliases.
    CombinaAliasExterns();
    CreaVariables();
    try {
        PreparaTaulesAlias();
    } catch (...) {
        // What the opening changed before it failed goes back as at the end of a run.
        fExecutant = true;
        Atura();
        throw;
    }
    fExecutant = true;
}

void TInforme::PreparaTaulesAlias()
{
    // Two passes: the first opens and orders every table, the second checks the links, which needs
    // the tables already open.
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        TEstatAlias& estat = EstatAlias(*alias);
        auto* definicio = dynamic_cast<NouTTableInforme*>(alias->Taula());
        if (definicio && !definicio->Oberta())
            definicio->Obre();
        // Asked after the opening above, because a closed table would give null here.
        TM61Taula* taula = TaulaDeDataset(alias->Taula());
        // The run uses Tag as its own mark (1 means no related record was found), so the previous
        // value is kept for Atura.
        estat.TagDesat = taula ? taula->Tag : 0;
        estat.IndexAnterior = taula ? taula->IndexName() : QString();
        // Tells Atura that this alias has saved values to put back; aliases not reached by a
        // failed opening are left alone.
        estat.Preparat = true;
        if (taula)
            taula->Tag = 0;
        // A linked table comes from the caller and its current record is where the run begins, so
        // it is not rewound here.
        if (!estat.Vinculat)
            VesAlPrimerDataset(alias->Taula());
        if (!alias->OrdreTemporal.isEmpty()) {
            NouTTable* nou = NouTaulaDeDataset(alias->Taula());
            if (!nou)
                throw EM72Error(QStringLiteral("No aplica orden temporal si no es NouTTable"));
            try {
                nou->SetExpresioOrdre(alias->OrdreTemporal);
                nou->First();
            } catch (...) {
                // Removes the expression that failed, so the table is not left with an order it
                // cannot use.
                nou->SetExpresioOrdre(QString());
                throw;
            }
        }
        if (!alias->IndexName.isEmpty()) {
            if (!taula)
                throw EM72Error(QStringLiteral("No se aplica indexname para TQuery"));
            taula->SetIndexName(alias->IndexName.toUpper());
            taula->First();
        }
        // Taken after the order and index are set, so it marks the record the run really starts
        // from. Rebobina and Atura return to it.
        if (estat.Vinculat && taula)
            estat.MarcaObertura = {DonaRecNo(*taula), taula->Eof()};
    }
    // A linked alias needs a table that can take a range, and its master has to be one of the
    // report's aliases; otherwise the run is refused here rather than in the middle of the
    // traversal.
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        if (alias->DirectAlias.isEmpty())
            continue;
        if (!TaulaDeDataset(alias->Taula()))
            throw EM72Error(QStringLiteral("Solo se aplica DataLinks a TM61Taula"));
        bool trobat = false;
        for (const auto& [altre, a] : std::as_const(NomsAlias))
            trobat = trobat || altre == alias->DirectAlias;
        if (!trobat)
            throw EM72Error(QStringLiteral("Alias no trobat"));
    }
}

void TInforme::Atura()
{
    // A second call finds the flag down and does nothing, so the end of a run can be requested
    // more than once.
    if (!fExecutant)
        return;
    fExecutant = false;
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        // One try for each alias, so a table that fails does not keep the next ones from being put
        // back.
        try {
            TEstatAlias& estat = EstatAlias(*alias);
            TM61Taula* taula = TaulaDeDataset(alias->Taula());
            if (!taula || !estat.Preparat)
                continue;
            estat.Preparat = false;
            taula->Tag = estat.TagDesat;
            // The range goes before the move below, since the marked record may lie outside it.
            TreuRang(*taula);
            // Only the caller's tables get their position back; the definition's own are rewound
            // by the next run.
            if (estat.Vinculat) {
                if (estat.MarcaObertura.Registre > 0)
                    VesARegistre(*taula, estat.MarcaObertura.Registre);
                // Only an index the run chose goes back: the caller's own stays as it is.
                if (!alias->IndexName.isEmpty())
                    taula->SetIndexName(estat.IndexAnterior);
            }
            if (!alias->OrdreTemporal.isEmpty())
                if (NouTTable* nou = NouTaulaDeDataset(alias->Taula()))
                    nou->SetExpresioOrdre(QString());
        } catch (const EM72Error&) {
            // Ending a run never fails: a table that cannot be put back stays where it is.
        }
    }
    try {
        // Comes last because the loop above needs the aliases still bound to the tables the run
        // used.
        RestauraTaulesAlias();
    } catch (const EM72Error&) {
    }
}

void TInforme::PosaTaulaPrincipal(TDataSetInforme* parTaula)
{
    TaulaPrincipal = parTaula;
    // Forgets the remembered record, so toLastAccessed is refused until a toNext has run on the
    // new table.
    fMarcaPrincipal = {};
    fMarcaPrincipalRecordada = false;
    fComptadorPagines = 0;
    fSenseDades = false;
    PosaFontLiniaPreparada(*this, false);
}

bool TInforme::AvaluaFiltreAlias(TAliasDef& parAlias)
{
    if (parAlias.Filtre.isEmpty())
        return true;
    // The lines are joined with nothing between them, so a filter split over several lines has to
    // bring its own spaces. Line ends and null characters are removed before evaluating, and a
    // filter left blank accepts every record.
    QString filtre = parAlias.Filtre.join(QString());
    filtre.remove(u'\r').remove(u'\n').remove(QChar(0));
    if (filtre.trimmed().isEmpty())
        return true;
    TValorAval r;
    try {
        r = fAvaluadorPropi->AvaluaFormula(filtre);
    } catch (const TAvalException& e) {
        throw EM72Error(QStringLiteral("Error en el filtro de la tabla: ") + parAlias.Alias + u' ' + e.Missatge());
    }
    // A result that is not a boolean rejects the record.
    return r.Tipus() == TTipusVariant::Boolean && r.ComBoolea();
}

bool TInforme::CompleixCondicio1() { return CompleixCondicio(fAvaluadorPropi.get(), CondicioRegistre1); }

bool TInforme::CompleixCondicio2() { return CompleixCondicio(fAvaluadorPropi.get(), CondicioRegistre2); }

// Relacio holds pairs of a field of this table and an expression, up to ten of them. With parBusca
// the table is first moved to the key; without it the current record is only tested. With {"CODI",
// "FAC.CLIENT"} and FAC.CLIENT at 12, it looks for CODI 12 and then answers whether the record
// reached has it. An alias without a relation gives true.
bool TInforme::PosicionaRelacio(TAliasDef& parAlias, bool parBusca)
{
    if (parAlias.Relacio.isEmpty() || parAlias.Relacio.join(QString()).trimmed().isEmpty())
        return true;
    TM61Taula* taula = TaulaDeDataset(parAlias.Taula());
    if (!taula)
        throw EM72Error(QStringLiteral("No se pueden establecer relaciones con TQuery"));
    try {
        QStringList camps;
        QList<TValorAval> valors;
        for (qsizetype i = 0; i < parAlias.Relacio.size() && camps.size() < 10; i += 2) {
            const QString camp = parAlias.Relacio.at(i).trimmed();
            // A blank field name skips its expression too, as the step is by pairs.
            if (camp.isEmpty())
                continue;
            // A field in the last line without an expression after it is a faulty definition.
            if (i + 1 >= parAlias.Relacio.size())
                throw EM72Error(QStringLiteral("Relacion con principal incorrecta ") + parAlias.Alias);
            camps.append(camp);
            valors.append(fAvaluadorPropi->AvaluaFormula(parAlias.Relacio.at(i + 1)));
        }
        if (parBusca) {
            QStringList textos;
            for (const TValorAval& v : std::as_const(valors))
                textos.append(v.ComText());
            // Where the search lands is not taken on trust: the comparison below decides, so a
            // record with a neighbouring key gives false.
            BuscaRegistre(*taula, taula->IndexName(), camps, textos);
        }
        if (taula->Eof())
            return false;
        for (qsizetype i = 0; i < camps.size(); ++i) {
            TM61Camp camp = taula->FieldByName(camps.at(i));
            const TValorAval& esperat = valors.at(i);
            const QChar tipus = camp.DataType().toUpper();
            bool igual = false;
            if (tipus == u'D') {
                const QDate data = camp.AsDate();
                const QString text = data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
                // Dates match as text or as a day number: 5 March 2024 equals the text "20240305"
                // or a date value of the same day. An empty date matches an empty text.
                igual = text == esperat.ComText() || (esperat.Tipus() == TTipusVariant::Date
                                                      && m61::DataADies(data) == esperat.ComData());
            } else if (tipus == u'N' || tipus == u'F') {
                // A numeric value is compared as a number; any other by its text, so a field at 12
                // matches " 12 " but not "12.00".
                igual = esperat.EsNumeric() ? camp.AsFloat() == esperat.ComReal()
                                            : QString::number(camp.AsFloat()) == esperat.ComText().trimmed();
            } else if (tipus == u'L') {
                igual = esperat.Tipus() == TTipusVariant::Boolean && camp.AsBoolean() == esperat.ComBoolea();
            } else {
                QString text = camp.AsString();
                if (text.isEmpty())
                    text = QString(QChar(0));
                // Accepts the evaluator's exact comparison or, for a text value, equality once its
                // outer spaces are removed, so "A1  " matches a field holding "A1".
                igual = ComparaExacte(TValorAval::Text(text), esperat)
                        || (esperat.EsText() && text == esperat.Texte().trimmed());
            }
            if (!igual)
                return false;
        }
        return true;
    } catch (const EM72Error& e) {
        // Adds the alias to any fault, as the message of an expression alone would not tell which
        // relation it came from.
        throw EM72Error(e.Missatge() + QStringLiteral("--Relación ") + parAlias.Alias);
    }
}

namespace {

bool TeRelacioAlias(const TAliasDef& parAlias)
{
    return !parAlias.Relacio.isEmpty() && !parAlias.Relacio.join(QString()).trimmed().isEmpty();
}

}  // namespace

// Places every related alias for the current main record; false means that this main record is to
// be skipped. The main alias and those without a relation are not moved.
bool TInforme::PosicionaRelacions()
{
    TAliasDef* principal = AliasPrincipal();
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        if (alias == principal || !TeRelacioAlias(*alias))
            continue;
        TM61Taula* taula = TaulaDeDataset(alias->Taula());
        if (taula)
            taula->Tag = 0;
        if (!PosicionaRelacio(*alias, true)) {
            // Without IgnoraRelacio a missing related record rejects the main one. With it the
            // record is accepted and Tag 1 tells AvancaRelacions that there is nothing here to
            // step through.
            if (!alias->IgnoraRelacio)
                return false;
            if (taula)
                taula->Tag = 1;
            continue;
        }
        // Steps over related records the filter rejects, testing after each step that the relation
        // still holds. Running out of them rejects the main record, even with IgnoraRelacio.
        while (!AvaluaFiltreAlias(*alias)) {
            if (!taula || taula->Eof())
                break;
            taula->Next();
            if (taula->Eof() || !PosicionaRelacio(*alias, false))
                return false;
        }
        if (taula && taula->Eof() && !taula->IsEmpty() && !alias->IgnoraRelacio)
            return false;
    }
    return true;
}

// Moves to the next related record while the main one stays, so an invoice with three lines gives
// three rows. All related aliases step together, and the first to run out returns false, which
// makes Salt move the main table. With no relation at all it is false too.
bool TInforme::AvancaRelacions()
{
    TAliasDef* principal = AliasPrincipal();
    bool algunaRelacio = false;
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        if (alias == principal || !TeRelacioAlias(*alias))
            continue;
        algunaRelacio = true;
        TM61Taula* taula = TaulaDeDataset(alias->Taula());
        // Tag 1 means that the table stands on no matching record, so stepping from it would have
        // no sense.
        if (!taula || taula->Tag == 1)
            return false;
        for (;;) {
            taula->Next();
            if (taula->Eof() || !PosicionaRelacio(*alias, false))
                return false;
            if (AvaluaFiltreAlias(*alias))
                break;
        }
    }
    return algunaRelacio;
}

void TInforme::IntercanviaMarquesAlias()
{
    TAliasDef* principal = AliasPrincipal();
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        if (alias == principal || !TeRelacioAlias(*alias))
            continue;
        TM61Taula* taula = TaulaDeDataset(alias->Taula());
        if (!taula)
            continue;
        TEstatAlias& estat = EstatAlias(*alias);
        // Read before the table moves, since it becomes the remembered mark at the end. Position
        // and mark are exchanged, so a second call brings the table back.
        const TMarca actual{DonaRecNo(*taula), taula->Eof()};
        std::swap(taula->Tag, estat.TagIntercanvi);
        // Linked tables are not moved to a record here: their range is set from the master by
        // SincronitzaEnllacos.
        if (alias->DirectAlias.isEmpty()) {
            if (estat.Recordada.Final)
                taula->Last();
            else if (estat.Recordada.Registre > 0)
                VesARegistre(*taula, estat.Recordada.Registre);
        }
        estat.Recordada = actual;
    }
}

void TInforme::SincronitzaEnllacos()
{
    // A linked alias shows the records whose key is its master's field value, in its index.
    for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
        if (alias->DirectAlias.isEmpty())
            continue;
        TM61Taula* detall = TaulaDeDataset(alias->Taula());
        TM61Taula* mestre = nullptr;
        for (const auto& [altre, a] : std::as_const(NomsAlias))
            if (altre == alias->DirectAlias)
                mestre = TaulaDeDataset(a->Taula());
        if (!detall || !mestre)
            continue;
        // The same names are used in master and detail. "EMP;NUM" reads both fields from the
        // master and limits the detail to the records with those two values.
        const QStringList camps = alias->DirectCamp.split(u';', Qt::SkipEmptyParts);
        QStringList valors;
        for (const QString& camp : camps)
            valors.append(mestre->Eof() || !mestre->DonaCampMotor(camp.trimmed())
                              ? QString()
                              : mestre->FieldByName(camp.trimmed()).AsString());
        // The same values serve as lower and upper limit, which makes the range an equality.
        PosaRangCamps(*detall, camps, valors, camps, valors);
    }
}

bool TInforme::AcceptaRegistre()
{
    // Links go first, because the filters and conditions may read fields of the linked tables.
    // Then the tests run from left to right and stop at the first failure: relations are searched
    // only for records that pass the main filter and CondicioRegistre2, and CondicioRegistre1 is
    // evaluated with the related records in place.
    SincronitzaEnllacos();
    TAliasDef* principal = AliasPrincipal();
    return (!principal || AvaluaFiltreAlias(*principal)) && CompleixCondicio2() && PosicionaRelacions()
           && CompleixCondicio1();
}

void TInforme::Rebobina()
{
    TAliasDef* principal = AliasPrincipal();
    // With external aliases the start is the caller's record kept at the opening. A linked main
    // table without such a mark stays where it is, and one that is not linked goes to its first
    // record.
    if (LlistaAliasesExterna) {
        if (TM61Taula* taula = TaulaDeDataset(TaulaPrincipal)) {
            const TMarca marca = principal ? EstatAlias(*principal).MarcaObertura : TMarca{};
            if (marca.Registre > 0)
                VesARegistre(*taula, marca.Registre);
            else if (!principal || !EstatAlias(*principal).Vinculat)
                taula->First();
        }
        for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
            TEstatAlias& estat = EstatAlias(*alias);
            if (TM61Taula* taula = TaulaDeDataset(alias->Taula()); taula && estat.Vinculat && estat.MarcaObertura.Registre > 0)
                VesARegistre(*taula, estat.MarcaObertura.Registre);
        }
        return;
    }
    // Without external aliases every table simply goes to its first record.
    VesAlPrimerDataset(TaulaPrincipal);
    for (const TLlistaAliasItem& item : std::as_const(LlistaAliasesPropia().Lista))
        VesAlPrimerDataset(item.Taula);
}

// Returns true when there are no more records to print. The three operations share the marks:
// toNext stores the position it leaves, and toLastAccessed exchanges it with the current one.
bool TInforme::Salt(TOperacioNext parOperacio)
{
    TM61Taula* principal = TaulaDeDataset(TaulaPrincipal);
    TAliasDef* aliasPrincipal = AliasPrincipal();
    switch (parOperacio) {
    case TOperacioNext::toFirst: {
        Rebobina();
        if (!principal)
            return true;
        // Goes forward to the first accepted record; reaching the end means an empty report.
        while (!principal->Eof() && !AcceptaRegistre())
            principal->Next();
        // Gives the first exchange of IntercanviaMarquesAlias a valid Tag to put in place.
        for (const auto& [nom, alias] : std::as_const(NomsAlias))
            if (alias != aliasPrincipal)
                if (TM61Taula* taula = TaulaDeDataset(alias->Taula()))
                    EstatAlias(*alias).TagIntercanvi = taula->Tag;
        return principal->Eof();
    }
    case TOperacioNext::toLastAccessed: {
        if (!fMarcaPrincipalRecordada || !principal)
            throw EM72Error(QStringLiteral("Error 50"));
        // The present position is kept as the new mark, so calling this operation twice returns to
        // where it began.
        const TMarca actual{DonaRecNo(*principal), principal->Eof()};
        const TMarca recordada = fMarcaPrincipal;
        if (recordada.Final)
            principal->Last();
        else if (recordada.Registre > 0)
            VesARegistre(*principal, recordada.Registre);
        fMarcaPrincipal = actual;
        SincronitzaEnllacos();
        IntercanviaMarquesAlias();
        // A remembered end counts as the end too, even if Last() leaves the table standing on a
        // record.
        return principal->Eof() || recordada.Final;
    }
    case TOperacioNext::toNext: {
        if (!principal)
            return true;
        // Stored before anything moves, for the main table here and for the others just below, so
        // that toLastAccessed can return to this same row.
        fMarcaPrincipal = {DonaRecNo(*principal), principal->Eof()};
        fMarcaPrincipalRecordada = true;
        for (const auto& [nom, alias] : std::as_const(NomsAlias))
            if (alias != aliasPrincipal)
                if (TM61Taula* taula = TaulaDeDataset(alias->Taula()))
                    EstatAlias(*alias).Recordada = {DonaRecNo(*taula), taula->Eof()};
        // Further related records of the same main record come first; the main table moves only
        // when this does not give a row.
        if (AvancaRelacions() && CompleixCondicio1())
            return principal->Eof();
        // The main table moves at least once, since its current record has already been used.
        do
            principal->Next();
        while (!principal->Eof() && !AcceptaRegistre());
        return principal->Eof();
    }
    }
    return false;
}

bool TInforme::Avanca(TOperacioNext parOperacio)
{
    // Counts only forward steps, and not those made while EsUltimPeu() holds.
    if (parOperacio == TOperacioNext::toNext && !EsUltimPeu())
        ++RegistresAvancats;
    // A handler replaces the whole traversal of Salt and decides itself whether the end has been
    // reached.
    if (!OnNextPropi)
        return Salt(parOperacio);
    const bool final = OnNextPropi(*this, parOperacio);
    if (!final)
        for (const auto& [nom, alias] : std::as_const(NomsAlias)) {
            if (alias == AliasPrincipal() || !TeRelacioAlias(*alias))
                continue;
            // Searches again only when the related record no longer matches, so a handler that has
            // stepped to another matching record keeps its position.
            if (!PosicionaRelacio(*alias, false))
                PosicionaRelacio(*alias, true);
        }
    return final;
}
