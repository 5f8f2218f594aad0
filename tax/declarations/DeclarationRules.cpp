/*
 * Turns state that callers pass in into decisions about a tax return: which periods a model
 * allows, how it is paid, which controls, buttons and keys act, where a searched box lies and what
 * blanks it. The functions keep nothing between calls apart from constant lists, and results are
 * returned or, for the buttons, written into the caller's map. The payment code, once trimmed and
 * upper-cased, is in the form the payment type lookup compares, and the digits gathered by the
 * search are what the box search converts to a number. The blanking assignments are only text
 * pairs; executing them is left to the caller.
 */
#include "DeclarationRules.h"

#include "ButtonImages.h"
#include "ButtonKinds.h"
#include "M72.Defs.Funcions.Bancs.h"

namespace {

// Both ends are included, and a first period above the last adds nothing. It relies on the enum
// values between the two being consecutive, so reordering tPeriode changes the sets built here.
void AfegeixInterval(tConjuntPeriodesValids& parPeriodes, tPeriode parPrimer, tPeriode parUltim)
{
    for (int p = parPrimer; p <= parUltim; ++p)
        parPeriodes.insert(tPeriode(p));
}

// Model 202 takes peP1 to peP3 in place of the four quarters, so both the periodicity route and
// the forms route must come through here to agree.
void AfegeixTrimestres(tConjuntPeriodesValids& parPeriodes, const QString& parModel)
{
    if (parModel == QLatin1String("202"))
        AfegeixInterval(parPeriodes, peP1, peP3);
    else
        AfegeixInterval(parPeriodes, peTrimestre1, peTrimestre4);
}

}  // namespace

// A periodicity other than A, T or M, blank included, yields an empty set, which means that no
// period is allowed. Case and outer spaces don't matter: " t " counts as T.
tConjuntPeriodesValids PeriodesDePeriodicitat(const QString& parModel, const QString& parPeriodicitat,
                                              const tConjuntPeriodesValids& parPeriodesNormals349)
{
    tConjuntPeriodesValids periodes;
    const QString periodicitat = parPeriodicitat.trimmed().toUpper();
    if (periodicitat == QLatin1String("A"))
        periodes.insert(peAnual);
    else if (periodicitat == QLatin1String("T"))
        AfegeixTrimestres(periodes, parModel);
    else if (periodicitat == QLatin1String("M")) {
        // The monthly set of model 349 is supplied by the caller and used as it stands, so it need
        // not be the twelve months.
        if (parModel == QLatin1String("349"))
            periodes = parPeriodesNormals349;
        else
            AfegeixInterval(periodes, peMes01, peMes12);
    }
    return periodes;
}

// The flags add up instead of excluding each other: annual plus quarterly for a model other than
// 202 gives five periods. Model 349 has no special set here, so its monthly flag gives the twelve
// months.
tConjuntPeriodesValids PeriodesDeFormulari(const QString& parModel, bool parAnual, bool parTrimestral,
                                           bool parMensual)
{
    tConjuntPeriodesValids periodes;
    if (parAnual)
        periodes.insert(peAnual);
    if (parTrimestral)
        AfegeixTrimestres(periodes, parModel);
    if (parMensual)
        AfegeixInterval(periodes, peMes01, peMes12);
    return periodes;
}

// Walks up the enum, skipping periods not in the set. With {peTrimestre1, peTrimestre3},
// peTrimestre1 leads to peTrimestre3, and from there the result is peAutomatic, which means there
// is no further period. The walk ends at peP3, so a period added after it in the enum would not be
// found.
tPeriode PeriodeValidSeguent(const tConjuntPeriodesValids& parPeriodes, tPeriode parPeriode)
{
    for (int p = parPeriode + 1; p <= peP3; ++p)
        if (parPeriodes.count(tPeriode(p)))
            return tPeriode(p);
    return peAutomatic;
}

// Mirror of PeriodeValidSeguent. The walk stops before peAutomatic because that value is the
// "none" answer and can't also be a period found.
tPeriode PeriodeValidAnterior(const tConjuntPeriodesValids& parPeriodes, tPeriode parPeriode)
{
    for (int p = parPeriode - 1; p > peAutomatic; --p)
        if (parPeriodes.count(tPeriode(p)))
            return tPeriode(p);
    return peAutomatic;
}

bool EsModelInformatiu(const QString& parModel)
{
    static const QStringList informatius = {"180", "184", "190", "193", "347", "349"};
    return informatius.contains(parModel);
}

// The stored code counts only when the table has the field and the return is presented; until then
// the company's current code applies. A presented return with a blank stored code gives a blank
// code, with no fallback to the company. The parentheses make the trimming and upper-casing cover
// both sources.
QString CodiPagamentDeclaracio(bool parTeCampPAG, bool parPresentada, const QString& parPAG,
                               const QString& parPagamentEmpresa)
{
    return (parTeCampPAG && parPresentada ? parPAG : parPagamentEmpresa).trimmed().toUpper();
}

// Compares exact capitals, so pass a code already normalised, as CodiPagamentDeclaracio returns
// it. An unknown or blank code gives tTipPagCap.
tDeclTipusPagament TipusPagamentDeCodi(const QString& parCodi, bool parEsNormal, bool parOpcioPagamentActiva)
{
    if (parCodi == QLatin1String("E"))
        return tTipPagEfectiu;
    if (parCodi == QLatin1String("N"))
        return tTipPagNRC;
    // C means the account only for a normal return or with the payment option active; otherwise it
    // is handled like N.
    if (parCodi == QLatin1String("C"))
        return parEsNormal || parOpcioPagamentActiva ? tTipPagIBAN : tTipPagNRC;
    return tTipPagCap;
}

// Only a 20-character account whose first four characters are a non-zero number is converted.
// Anything else, such as a value starting with "ES" or with "0000", comes back merely trimmed, so
// the function can be applied again to a converted account.
QString NormalitzaCompteIBAN(const QString& parCompte)
{
    const QString compte = parCompte.trimmed();
    bool esNumero = false;
    const int entitat = compte.left(4).toInt(&esNumero);
    if (compte.size() == 20 && esNumero && entitat != 0)
        return CalculaIBAN(compte);
    return compte;
}

// Both sides are normalised first, so the same account held in 20 digits on one side and as an
// IBAN on the other does not count as different. A blank account on the return is never different,
// while a filled one against a blank company account is.
bool IBANDiferentEmpresa(const QString& parIBAN, const QString& parIBANEmpresa)
{
    if (parIBAN.trimmed().isEmpty())
        return false;
    return NormalitzaCompteIBAN(parIBAN) != NormalitzaCompteIBAN(parIBANEmpresa);
}

// A proposal never overwrites: the return's account must be blank, and the company must have one
// to offer. The remaining conditions keep it to returns that may still be changed.
bool CalProposarIBAN(const QString& parIBAN, bool parPresentada, const QString& parIBANEmpresa,
                     bool parExerciciActual, bool parTeDretModificar, bool parModelMarcaD)
{
    return parIBAN.trimmed().isEmpty() && !parPresentada && !parIBANEmpresa.trimmed().isEmpty() && parExerciciActual
           && parTeDretModificar && !parModelMarcaD;
}

// The order of the tests matters. The company box is decided first, so the "D" mark does not lock
// it, and it closes once a return is loaded. The mark then locks everything else.
bool DControlActiuBase(tTXTipusEditor parTipus, const tTXEstatDeclaracio& parEstat)
{
    if (parTipus == tTXTipusEditor::Empresa)
        return !parEstat.Carregada;
    if (parEstat.ModelMarcaD)
        return false;
    // Tested before the general rule because it does not look at Presentada or ExerciciActual: the
    // presentation control stays active on a presented return, and in a year that is not the
    // current one.
    if (parTipus == tTXTipusEditor::Presentacio)
        return parEstat.TeDretModificar && parEstat.Carregada;
    return parEstat.ExerciciActual && parEstat.Carregada && parEstat.EmpresaPresentaModel
           && parEstat.TeDretModificar && !parEstat.Presentada;
}

// Looser than the rule for boxes: observations stay open on a presented return and outside the
// current year.
bool ObservacionsActives(const tTXEstatDeclaracio& parEstat)
{
    return parEstat.Carregada && parEstat.TeDretModificar && !parEstat.ModelMarcaD;
}

// Only the last return can go, and never the first. NumeroMostrat runs one above the stored
// number: with a highest stored number of 2, the one shown must be 3. With a highest of 0 the one
// shown is 1, which the "> 1" test refuses.
bool PotEsborrarDeclaracio(const tTXEstatBotonsDeclaracio& parEstat)
{
    const auto& d = parEstat.Declaracio;
    return parEstat.Posicio == poMRBotons && d.ExerciciActual && d.EmpresaPresentaModel && d.TeDretModificar
           && parEstat.TeComplementaria && parEstat.NumeroMostrat == parEstat.UltimNumeroDeclaracio + 1
           && parEstat.NumeroMostrat > 1 && parEstat.PrimeraPagina;
}

// Must be called again whenever the position, the loaded row or the page changes, since the same
// button carries another image, tag and action in each state.
void PreparaBotonsDeclaracio(const tTXEstatBotonsDeclaracio& e, tModificacionsAFerAControls& m)
{
    const auto& d = e.Declaracio;
    const bool carregada = d.Carregada;
    const bool obert = !d.Presentada;
    // A range test on the enum, so it depends on poMRCodi2 to poMRCodi7 staying in consecutive
    // order.
    const bool codiEdicio = e.Posicio >= poMRCodi2 && e.Posicio <= poMRCodi7;
    // Importing is possible in two situations: with nothing loaded but a valid period chosen, or
    // on a loaded, unpresented return while standing on the buttons. tBoto2LinA further needs
    // imports to exist.
    const bool baseImportar =
        d.ExerciciActual && d.TeDretModificar && e.PrimeraPagina
        && ((!carregada && e.PeriodeValid)
            || (carregada && e.Posicio == poMRBotons && d.EmpresaPresentaModel && e.PeriodeValid && obert));

    m[tBotoConfig].pVisible = false;
    m[tBoto2LinA].pEnabled = baseImportar && e.HiHaImportacions;
    m[tBoto2LinA].pTag = 25705;
    m[tBoto2LinB].pEnabled = d.ExerciciActual && d.TeDretModificar && e.PrimeraPagina && carregada
                             && e.Posicio == poMRBotons && d.EmpresaPresentaModel;
    m[tBoto2LinB].pTag = 25706;
    m[tBoto2LinC].pEnabled = (!carregada || e.Estat == etMostra) && e.PrimeraPagina;
    m[tBoto2LinC].pTag = 25708;
    m[tBoto2LinD].pEnabled = baseImportar;
    m[tBoto2LinD].pTag = 25707;

    if (e.Posicio == poMRCodi) {
        m[tBotoF2].pEnabled = !carregada && e.AccesEmpreses;
        m[tBotoF2].pEnllac = 10102;
    } else if (e.Posicio != poMRCodi3) {
        m[tBotoF2].pEnabled = false;
        m[tBotoF2].pEnllac = 1044;
    }
    m[tBotoF3].pEnabled = e.Posicio == poMRCodi || e.Posicio == poMRCodi6 || (e.Posicio == poMRPeu1 && carregada);
    m[tBotoF3].pF3BuscarATaula = e.Posicio == poMRCodi ? 10076 : 0;
    if (e.Posicio == poMRCodi) {
        m[tBotoF4].pEnabled = e.TagLlistats != 0 && e.AccesTagLlistats && e.PrimeraPagina;
        m[tBotoF4].pTipusImatge = tBoto_F4;
        m[tBotoF4].pTag = 5008;
        m[tBotoF4].pEnllac = e.TagLlistats;
    } else {
        m[tBotoF4].pEnabled = (!carregada || e.Estat == etMostra) && e.TagLlistaFitxa != 0 && e.AccesTagLlistaFitxa
                              && e.PrimeraPagina;
        m[tBotoF4].pTipusImatge = tBoto_F4_Fitxa;
        m[tBotoF4].pTag = 5007;
        m[tBotoF4].pEnllac = 0;
    }
    const bool movible = e.Posicio != poMRCodi && !codiEdicio && e.PrimeraPagina;
    m[tBotoANT].pEnabled = movible && !e.BOF;
    m[tBotoSIG].pEnabled = movible && !e.EOF_;

    m[tBotoINS].pTipusImatge = tBoto_INS_Copiar;
    m[tBotoINS].pTag = e.LCompleC ? 25726 : 25725;
    // At poMRCodi6 only the current year is asked for; elsewhere the full set of conditions
    // applies.
    m[tBotoINS].pEnabled = e.Posicio == poMRCodi6 ? d.ExerciciActual
                                                  : d.ExerciciActual && e.Posicio == poMRBotons
                                                        && d.EmpresaPresentaModel && d.TeDretModificar
                                                        && e.PrimeraPagina;
    if (e.Posicio == poMRCodi6) {
        m[tBotoSUP].pEnabled = false;
        m[tBotoSUP].pTag = 5013;
    } else {
        m[tBotoSUP].pEnabled = PotEsborrarDeclaracio(e);
        m[tBotoSUP].pTag = e.LCompleC ? 25728 : 25727;
    }

    // With no return loaded, INI and FIN are the first and last record. Otherwise they turn into
    // modify and print on the buttons, or cancel and save while editing, which is why image and
    // tag are set together with the enabled state in each branch.
    const bool buitACodi = e.Posicio == poMRCodi && !carregada;
    const bool primerUltim = (e.PeriodeValid || e.PeriodePrincipalAutomatic) && !e.TaulaBuida;
    if (buitACodi) {
        m[tBotoINI].pEnabled = primerUltim;
        m[tBotoINI].pTipusImatge = tBoto_INI_Primer;
        m[tBotoINI].pTag = 5017;
        m[tBotoFIN].pEnabled = primerUltim;
        m[tBotoFIN].pTipusImatge = tBoto_FIN_Ultim;
        m[tBotoFIN].pTag = 5019;
    } else {
        m[tBotoINI].pEnabled = d.ExerciciActual && d.EmpresaPresentaModel && d.TeDretModificar
                               && e.Posicio != poMRCodi6;
        if (e.Posicio == poMRBotons) {
            m[tBotoINI].pTipusImatge = tBoto_INI_Modificar;
            m[tBotoINI].pTag = 5014;
            m[tBotoFIN].pEnabled = e.PrimeraPagina && e.TagLlistaFitxa != 0 && e.AccesTagLlistaFitxa;
            m[tBotoFIN].pTipusImatge = tBoto_FIN_Impres;
            m[tBotoFIN].pTag = 5020;
        } else {
            m[tBotoINI].pTipusImatge = tBoto_INI_Cancelar;
            m[tBotoINI].pTag = 5015;
            m[tBotoFIN].pEnabled = true;
            m[tBotoFIN].pTipusImatge = tBoto_FIN_Gravar;
            m[tBotoFIN].pTag = 5018;
        }
    }
    m[tBotoINT].pEnabled = e.Posicio != poMRCodi && e.Posicio != poMRCodi5 && e.Posicio != poMRCodi7;
    m[tBotoESC].pEnabled = true;
}

// Returns the text unchanged for a non-digit or when the limit is reached: with a limit of 3, "12"
// plus 3 gives "123", and a further 4 is ignored.
QString AfegeixDigitCerca(const QString& parDigits, QChar parDigit, int parMaxDigits)
{
    if (!parDigit.isDigit() || parDigits.size() >= parMaxDigits)
        return parDigits;
    return parDigits + parDigit;
}

namespace {

// The editor names a number may stand for: "D_" + the number padded to 3.. digits.
QStringList NomsEditorCasella(int parNumero, int parMaxDigits, const QString& parModel)
{
    // For number 27 and a limit of 5 the names are D_027, D_0027 and D_00027, in that order; model
    // 184 tries S_27 before them. Padding never cuts, so 1234 gives D_1234 even at width 3.
    QStringList noms;
    if (parModel == QLatin1String("184"))
        noms << QStringLiteral("S_") + QString::number(parNumero).rightJustified(2, u'0');
    for (int amplada = 3; amplada <= std::max(3, parMaxDigits); ++amplada)
        noms << QStringLiteral("D_") + QString::number(parNumero).rightJustified(amplada, u'0');
    return noms;
}

// Drops the first and last characters whatever they are and reads the rest as a number, so "[027]"
// matches 27. Captions with other text fail the conversion. Zero is refused here, though it can
// still match an editor name.
bool EtiquetaDeCasella(const QString& parCaption, int parNumero)
{
    if (parNumero == 0 || parCaption.size() < 3)
        return false;
    bool ok = false;
    const int n = parCaption.mid(1, parCaption.size() - 2).toInt(&ok);
    return ok && n == parNumero;
}

}  // namespace

// Searches in three passes: editor names, then label captions, then grid cells. Each pass covers
// every page before the next begins, so an editor on another page wins over a label on the active
// one. Text that is not a number returns the default result.
tTXResultatCerca CercaCasella(const QString& parDigits, int parMaxDigits, const QString& parModel,
                              const QList<tTXPaginaCerca>& parPagines, int parPaginaActiva)
{
    tTXResultatCerca resultat;
    bool ok = false;
    const int numero = parDigits.toInt(&ok);
    if (!ok)
        return resultat;
    // The active page goes first so that a box present on several pages is found where the user
    // already is. An active index out of range is simply left out and the pages keep their order.
    QList<int> ordre;
    if (parPaginaActiva >= 0 && parPaginaActiva < parPagines.size())
        ordre << parPaginaActiva;
    for (int i = 0; i < parPagines.size(); ++i)
        if (i != parPaginaActiva)
            ordre << i;

    const QStringList noms = NomsEditorCasella(numero, parMaxDigits, parModel);
    for (int pagina : ordre)
        for (const QString& nom : noms)
            if (parPagines[pagina].Editors.contains(nom, Qt::CaseInsensitive)) {
                resultat.Trobat = true;
                resultat.Pagina = pagina;
                resultat.Editor = nom;
                return resultat;
            }
    for (int pagina : ordre)
        for (const QString& etiqueta : parPagines[pagina].Etiquetes)
            if (EtiquetaDeCasella(etiqueta, numero)) {
                resultat.Trobat = true;
                resultat.Pagina = pagina;
                return resultat;
            }
    // Grid cells are compared as text padded to the full digit limit: 27 with a limit of 3 matches
    // only a cell reading "027".
    const QString cella = QString::number(numero).rightJustified(parMaxDigits, u'0');
    for (int pagina : ordre) {
        const auto& reixes = parPagines[pagina].Reixes;
        for (int r = 0; r < reixes.size(); ++r)
            for (int fila = 0; fila < reixes[r].size(); ++fila)
                for (int col = 0; col + 1 < reixes[r][fila].size(); ++col)
                    if (reixes[r][fila][col].trimmed() == cella) {
                        resultat = {true, pagina, QString(), r, fila, col + 1};
                        return resultat;
                    }
    }
    return resultat;
}

// Returns pairs of field name and SQL literal, with the name in its original spelling; upper case
// serves only for comparing. The literals go into the statement as written, hence the quotes
// inside them.
QList<std::pair<QString, QString>> AssignacionsPosaEnBlanc(const tM72DefTaula& parTaula,
                                                          const QString& parCampsObligatoris)
{
    QList<std::pair<QString, QString>> assignacions;
    const tM72DefinicioCamps& camps = *parTaula.DefCamps;
    if (camps.Count() == 0)
        return assignacions;
    // The table's column prefix is the first letter of its first field, so the key names to keep
    // are built per table: S gives S_EMPRESA, S_PERIODO and S_NUM_DEC.
    const QString prefix = camps.Items(0)->NomCamp.left(1).toUpper();
    const QString taula = parTaula.Nom.toUpper();
    QStringList deixa = parCampsObligatoris.toUpper().split(u';', Qt::SkipEmptyParts);
    deixa << prefix + QStringLiteral("_EMPRESA") << prefix + QStringLiteral("_PERIODO")
          << prefix + QStringLiteral("_NUM_DEC") << QStringLiteral("D_COM_SUS");
    if (taula == QLatin1String("TX303"))
        deixa << QStringList{"D_002", "D_005", "D_008", "D_017", "D_020", "D_023"};
    static const QStringList indicadors390 = {"D_DA00",   "D_REG_DEV", "D_RG_GENT", "D_GR_DOMI",
                                              "D_GR_DEPE", "D_TRE_163", "D_AL_UPER"};
    for (int i = 0; i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        const QString nom = camp.NomCamp.toUpper();
        // Blanking a key column would detach the row from its return, so keys are skipped both by
        // constraint and by name. The user stamp is matched without its prefix letter, which
        // covers any table.
        if (camp.Constraints == tcPrimarykey || camp.Constraints == tcPrimaryKeyGenerator || deixa.contains(nom)
            || nom.mid(1) == QLatin1String("_USUARIO"))
            continue;
        // Has to come before the type tests, otherwise these fields would be blanked by type
        // instead of set to 'N'.
        if (taula == QLatin1String("TX390") && indicadors390.contains(nom))
            assignacions.append({camp.NomCamp, QStringLiteral("'N'")});
        else if (EsTipusDadaNumeric(camp.Tipus))
            assignacions.append({camp.NomCamp, QStringLiteral("0")});
        else if (camp.Tipus == tData || camp.Tipus == tHora || camp.Tipus == tDataHora)
            assignacions.append({camp.NomCamp, QStringLiteral("NULL")});
        else
            assignacions.append({camp.NomCamp, QStringLiteral("''")});
    }
    return assignacions;
}

// ---- Keys

namespace {

bool EditantCaselles(tM72Posicio parPosicio)
{
    return parPosicio == poMRCodi2 || parPosicio == poMRCodi3 || parPosicio == poMRCodi4;
}

// Without a loaded return the arrows change the main period even when Shift is held. With one
// loaded, Shift scrolls the observations only from the buttons on the first page; the plain arrows
// change period only while showing, and only if that direction is active.
tTXAccioTecla AccioFletxa(const tTXEstatTeclat& e, bool parAvall)
{
    if (!e.Carregada)
        return parAvall ? tTXAccioTecla::PeriodePrincipalSeguent : tTXAccioTecla::PeriodePrincipalAnterior;
    // A model's grid being edited moves between its rows.
    if (e.Posicio == poMRCodi4)
        return tTXAccioTecla::Cap;
    if (e.Shift && e.Posicio == poMRBotons && e.PrimeraPagina)
        return parAvall ? tTXAccioTecla::ObservacionsAvall : tTXAccioTecla::ObservacionsAmunt;
    const bool actiu = parAvall ? e.PeriodeSeguentActiu : e.PeriodeAnteriorActiu;
    if (actiu && e.Estat == etMostra && e.PrimeraPagina && !e.Shift && !EditantCaselles(e.Posicio))
        return parAvall ? tTXAccioTecla::PeriodeSeguent : tTXAccioTecla::PeriodeAnterior;
    // The arrows never move the caret or a choice here.
    return tTXAccioTecla::Consumida;
}

}  // namespace

// Cap leaves the key without an action of this window, while Consumida swallows it. Any key the
// grid block does not take falls through to the switch, so paging works from inside a grid too.
tTXAccioTecla AccioTeclaDeclaracio(const tTXEstatTeclat& e)
{
    // A grid of a model's boxes hands the walk on from its last cell and back from its first.
    if (e.Posicio == poMRCodi4) {
        if ((e.Tecla == VK::Tab || e.Tecla == VK::Retorn) && !e.Shift && e.ReixaUltimaCelda)
            return tTXAccioTecla::SeguentControl;
        if (e.Tecla == VK::Retroces && e.ReixaPrimeraCelda)
            return tTXAccioTecla::ControlAnterior;
    }
    switch (e.Tecla) {
    case VK::AvPag: return tTXAccioTecla::PaginaSeguent;
    case VK::RePag: return tTXAccioTecla::PaginaAnterior;
    case VK::Avall: return AccioFletxa(e, true);
    case VK::Amunt: return AccioFletxa(e, false);
    // Return in a memo gives Cap. Outside one it accepts at once, unless the whole return is being
    // modified: then it walks from control to control, and the presentation date ends the walk,
    // going to the observations if they are visible and accepting if not.
    case VK::Retorn:
        if (e.Posicio != poMRCodi2 || e.FocusEnMemo)
            return tTXAccioTecla::Cap;
        if (!e.ModificantTot)
            return tTXAccioTecla::Accepta;
        if (e.FocusEnDataPresentacio)
            return e.ObservacionsVisibles ? tTXAccioTecla::AObservacions : tTXAccioTecla::Accepta;
        return tTXAccioTecla::SeguentControl;
    // Goes back only when the focus is at its start, so elsewhere the key gives Cap. From a
    // control with no way back it is consumed.
    case VK::Retroces:
        if (e.Posicio != poMRCodi2 || !e.FocusAlInici)
            return tTXAccioTecla::Cap;
        return e.FocusSenseTornada ? tTXAccioTecla::Consumida : tTXAccioTecla::ControlAnterior;
    default: return tTXAccioTecla::Cap;
    }
}
