// The correspondence window's rules (unit M61MAILE, without widgets): button states by page and
// focus mode, and the spool page's view of PSSPOOL2 and its operations on one entry.

#include "M61MAILE.Regles.h"

#include "MailSpool.h"
#include "M61TAULA.h"

#include "CodePages.h"

#include <QFile>

bool M61FaxSpoolActiu = false;

namespace {

// Besides the read size, this is the unit in which LlegeixMissatgeRectificat cuts source text at a
// zero byte, so another value can change the body it returns.
constexpr int kBlocCopiaRectificacio = 32000;

bool Mode15MAILE(quint8 parMode)
{
    return parMode == kModeBotonsDocuments || parMode == kModeBotonsPagina;
}

// Hidden buttons are disabled as well, and hint 0 leaves their hint text as it was.
TEstatBotoCorreu BotoAmagatMAILE()
{
    return TEstatBotoCorreu{false, false, 0};
}

TEstatBotoCorreu BotoMAILE(bool parEnabled, int parHint = 0)
{
    return TEstatBotoCorreu{true, parEnabled, parHint};
}

// The buttons of page 0. Actions on a document need both a loaded list and a focus mode accepted
// by Mode15MAILE, so in the folder tree they are shown greyed; INS works in the tree too.
TEstatBotonsCorreu BotonsArchivos(const TDadesBotonsCorreu& d)
{
    TEstatBotonsCorreu e;
    const bool m15 = Mode15MAILE(d.Mode);
    // Both flags must hold, so a document flag left set while the list is not loaded enables
    // nothing.
    const bool document = d.LlistaCarregada && d.TeDocument;
    const bool modificable = d.LlistaCarregada && d.Modificable;
    e.Reenviar = e.EnviosSerie = e.Cancelar = e.RectificaryEnviar = e.TotsMissatges = BotoAmagatMAILE();
    e.PRG = BotoMAILE(modificable);
    e.Detalle = BotoMAILE(true, 1492);
    e.TextDetalle = 1492;
    // MBR disappears without a document, while the other document buttons stay visible and are
    // only disabled.
    e.MBR = TEstatBotoCorreu{document, document, 0};
    e.F1 = BotoMAILE(true);
    e.F2 = BotoMAILE(m15 && document, 143);
    e.F3 = BotoMAILE(d.NodeAmbUnitat, d.CercaDocuments ? 167 : 1349);
    e.F4 = BotoMAILE(m15 && document, 140);
    e.INS = BotoMAILE(d.Mode == kModeBotonsArbre || m15, 1348);
    e.DEL = BotoMAILE(m15 && modificable);
    e.INI = BotoMAILE(m15 && modificable, 99);
    e.FIN = BotoMAILE(m15 && document, 104);
    e.OK = BotoMAILE(m15 && document, 105);
    e.SAL = BotoMAILE(true);
    return e;
}

TEstatBotonsCorreu BotonsEnvio(const TDadesBotonsCorreu& d)
{
    TEstatBotonsCorreu e;
    e.Reenviar = e.EnviosSerie = e.Cancelar = e.RectificaryEnviar = e.TotsMissatges = e.Detalle = BotoAmagatMAILE();
    e.PRG = BotoMAILE(false);
    const bool membret = d.MitjaCorreu == 0 || d.MitjaCorreu == 2;
    e.MBR = TEstatBotoCorreu{membret, true, 0};
    e.F1 = BotoMAILE(true);
    e.F2 = BotoMAILE(d.ModeCorreu == 15, 12520);
    // No enabled value is given, so F3 keeps whatever state the window gave it before.
    e.F3 = TEstatBotoCorreu{true, std::nullopt, 0};
    e.F4 = BotoAmagatMAILE();
    e.INS = BotoMAILE(false, 99);
    e.DEL = BotoMAILE(false);
    e.INI = BotoMAILE(d.Mode == kModeBotonsPagina);
    e.FIN = BotoMAILE(true);
    // Looks at the mode stored before this call, whereas INI above looks at the new one. Coming
    // from any mode but kModeBotonsPagina, OK keeps its present enabled state.
    e.OK = TEstatBotoCorreu{true, d.ModeGuardat == kModeBotonsPagina ? std::optional<bool>(true) : std::nullopt, 105};
    e.GlifsOK = d.CarpetaSpool;
    e.SAL = BotoMAILE(true);
    return e;
}

// Compares whole strings, so the caller must trim first. "S", "Z" and a blank state are refused.
bool EsEstatCancelable(const QString& parEstat)
{
    return parEstat == QLatin1String("@") || parEstat == QLatin1String("A") || parEstat == QLatin1String("M")
           || parEstat == QLatin1String("N") || parEstat == QLatin1String("O");
}

// The buttons of the spool page. While the fax number is being edited (kModeBotonsFax) the actions
// that would send, cancel or switch lists are disabled, so the current entry stays put under the
// edit.
TEstatBotonsCorreu BotonsEstado(const TDadesBotonsCorreu& d)
{
    TEstatBotonsCorreu e;
    const bool fax = d.Mode == kModeBotonsFax;
    const QString estat = d.Estat.trimmed();
    // An entry in "S" can be queued again only with FaxActiu set; one in "@" never can, which
    // matches the refusal in ReenviaEntradaSpool.
    e.Reenviar = BotoMAILE(!d.LlistaBuida && !fax && !estat.isEmpty() && estat != QLatin1String("@") && d.FaxActiu);
    e.EnviosSerie = BotoMAILE(!fax);
    e.RectificaryEnviar = BotoMAILE(!d.LlistaBuida);
    e.Cancelar = BotoMAILE(!d.LlistaBuida && !fax && EsEstatCancelable(estat));
    e.TotsMissatges = TEstatBotoCorreu{d.ProgramaNordix, !fax, 0};
    e.PRG = e.MBR = BotoAmagatMAILE();
    e.Detalle = BotoMAILE(true, 1374);
    e.TextDetalle = 1374;
    e.F1 = BotoMAILE(true);
    e.F2 = BotoMAILE(false, 143);
    e.F3 = BotoMAILE(true);
    e.F4 = BotoMAILE(true, 1487);
    e.INS = e.DEL = e.INI = BotoMAILE(false);
    e.FIN = BotoMAILE(!estat.isEmpty() && !fax, 104);
    e.OK = BotoMAILE(!estat.isEmpty() && !fax, 105);
    e.SAL = BotoMAILE(true);
    return e;
}

// The letter stands in a quoted filter literal, so the quote must differ from it: A gives
// S_USUENV="A", while a double quote as letter is wrapped in single quotes.
QString FiltreUsuariSpoolMAILE(QChar parLletra)
{
    const QChar cometa = parLletra == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char('"');
    return QStringLiteral("S_USUENV=") + cometa + parLletra + cometa;
}

// Reads a part's content whole (in blocks), as the old copy loops did.
QByteArray LlegeixContingutPartMAILE(QIODevice& parFitxer, qint64 parMida)
{
    QByteArray contingut;
    while (parMida > 0) {
        const QByteArray bloc = parFitxer.read(std::min<qint64>(parMida, kBlocCopiaRectificacio));
        // An early end of file or a read error ends the loop, and the bytes read so far are
        // returned; the result can be shorter than parMida.
        if (bloc.isEmpty())
            break;
        contingut += bloc;
        parMida -= bloc.size();
    }
    return contingut;
}

bool EscriuPecaMAILE(const QString& parCami, const QByteArray& parDades)
{
    QFile desti(CamiSpool(parCami));
    if (!desti.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A partial write, on a full disk for example, counts as failure just like a file that cannot
    // be opened.
    return desti.write(parDades) == parDades.size();
}

// A zero-terminated name at the start of a part, and what follows it.
QString NomZeroTerminatMAILE(const QByteArray& parContingut, int* parFi = nullptr)
{
    // For "A.PDF", a zero byte and "xyz", zero is 5 and parFi becomes 6, where "xyz" starts.
    // Without a zero byte the whole content is the name and parFi is the size, so nothing follows
    // it.
    int zero = parContingut.indexOf('\0');
    if (zero < 0)
        zero = int(parContingut.size());
    if (parFi)
        *parFi = std::min(int(parContingut.size()), zero + 1);
    return DescodificaCodePage(parContingut.left(zero), CodePage::Windows1252);
}

}  // namespace

QString DonaCampSpool(TM61Taula& parTaula, const QString& parNom)
{
    return parTaula.DonaCampMotor(parNom) ? parTaula.FieldByName(parNom).AsString() : QString();
}

void BuscaSpoolAproximatMAILE(TM61Taula& parTaula, const QString& parTag, const QString& parClau)
{
    // The spool's keys lead with the group, then (TAG2) the user, then the state.
    parTaula.SetIndexName(parTag);
    // When the search reports no match, one step forward brings the table to the first later
    // entry. Past the last key this ends at Eof, which TriaPaginaInicialSpool tests before reading
    // fields.
    if (!BuscaClauAproximada(parTaula, parClau))
        parTaula.Next();
}

TEstatBotonsCorreu CalculaBotonsPagina(const TDadesBotonsCorreu& parDades)
{
    switch (parDades.Pagina) {
    case 0:
        return BotonsArchivos(parDades);
    case 1:
        return BotonsEnvio(parDades);
    // Any page number other than 0 and 1 gets the spool page's rules.
    default:
        return BotonsEstado(parDades);
    }
}

int TextEstatSpool(const QString& parEstat, const QString& parEmailC)
{
    const QString estat = parEstat.trimmed();
    if (estat == QLatin1String("@"))
        return 1360;
    if (estat == QLatin1String("A"))
        return 1361;
    if (estat == QLatin1String("M"))
        return 1365;
    if (estat == QLatin1String("N"))
        return 1364;
    if (estat == QLatin1String("O"))
        return 1366;
    if (estat == QLatin1String("Z"))
        return 1363;
    // Only "S" is refined by the second code: "S" with "R" gives 1358, with "E" 1359, and with
    // anything else, also the empty text of a table without S_EMAILC, 1362.
    if (estat == QLatin1String("S")) {
        const QString c = parEmailC.trimmed();
        if (c == QLatin1String("R"))
            return 1358;
        if (c == QLatin1String("E"))
            return 1359;
        return 1362;
    }
    return 0;
}

// The colours are blue-green-red, so 0xD5D5FF is a light red and 0xFFEAD5 a light blue. For "Z",
// "M", "N", "O", "A" and "@" the second character is ignored; "S" codes must match whole, so an
// unlisted one such as "SX" stays white.
quint32 DonaColorEstat(const QString& parCodi)
{
    // A blank state stays in front of the receipt mark: " N" is no "N".
    const QString& codi = parCodi;
    if (codi.startsWith(QLatin1Char('Z')))
        return 0xCAE4FF;
    if (codi.startsWith(QLatin1Char('M')) || codi.startsWith(QLatin1Char('N')) || codi.startsWith(QLatin1Char('O')))
        return 0xD5D5FF;
    if (codi == QLatin1String("S") || codi == QLatin1String("SN") || codi == QLatin1String("SR"))
        return 0xD5FFD5;
    if (codi == QLatin1String("SE"))
        return 0xFFEAD5;
    if (codi.startsWith(QLatin1Char('A')) || codi.startsWith(QLatin1Char('@')))
        return 0xE1FFFF;
    return 0xFFFFFF;
}

QString TextDiaHoraSpool(const QString& parDiaHora, const QString& parAra)
{
    if (parDiaHora == QLatin1String("000000000000"))
        return parAra;
    // Padding keeps the separators in place for a short or empty value. "202603151430" becomes
    // "15/03-14:30".
    const QString d = parDiaHora.leftJustified(12, QLatin1Char(' '));
    return d.mid(6, 2) + QLatin1Char('/') + d.mid(4, 2) + QLatin1Char('-') + d.mid(8, 2) + QLatin1Char(':') + d.mid(10, 2);
}

// Every expression begins with S_GRUPO because AplicaOrdreTaulaSpool sets its range on the group.
// S_USUENV is added only when all users are listed; in the own view the filter already leaves a
// single user. Column 0 and unknown columns fall to the default.
TOrdreSpool DonaOrdreSpool(int parColumna, bool parTotsUsuaris)
{
    switch (parColumna) {
    case 1:
        return {false, parTotsUsuaris ? QStringLiteral("S_GRUPO+S_USUENV+S_DIAHORA") : QStringLiteral("S_GRUPO+S_DIAHORA")};
    case 2:
        return {true, QStringLiteral("TAG2")};
    case 3:
        return {false, parTotsUsuaris ? QStringLiteral("S_GRUPO+S_USUENV+S_EMPRESA") : QStringLiteral("S_GRUPO+S_EMPRESA")};
    case 4:
        return {false, parTotsUsuaris ? QStringLiteral("S_GRUPO+S_USUENV+S_TELFAX") : QStringLiteral("S_GRUPO+S_TELFAX")};
    default:
        return {true, parTotsUsuaris ? QStringLiteral("TAG1") : QStringLiteral("TAG2")};
    }
}

void AplicaOrdreTaulaSpool(TM61Taula& parTaula, int parColumna, bool parTotsUsuaris, bool parEnSerie, QChar parLletra)
{
    parTaula.PosaDescendent(false);
    if (!parTaula.Active())
        return;
    // Taken before the index changes, because the record number is what finds the same row again
    // under another order.
    const long registre = DonaRecNo(parTaula);
    const TOrdreSpool ordre = DonaOrdreSpool(parColumna, parTotsUsuaris);
    // The temporary index of the previous order goes first, before a stored tag is selected or a
    // new one is created.
    EsborraIndexTemporal(parTaula);
    if (ordre.EsTag)
        parTaula.SetIndexName(ordre.Clau);
    else
        CreaIndexTemporal(parTaula, ordre.Clau);
    // The group leads every key; the user's letter follows it only in TAG2. The own view holds
    // under the other orders through a filter on the sending user.
    const QString grup = parEnSerie ? QStringLiteral("1") : QStringLiteral("0");
    // Only TAG2 has the user right after the group, so only there can the range include the
    // letter.
    const bool rangUsuari = !parTotsUsuaris && ordre.EsTag && ordre.Clau == QLatin1String("TAG2");
    // For group mailings and user B under TAG2 the range runs from "1B" to "1B" plus character
    // 0xFF, which takes in every state of that user; under the other orders it starts at plain
    // "1".
    const QString baix = rangUsuari ? grup + parLletra : grup;
    // The filter is switched off while its text is replaced, and on again only for the own view.
    parTaula.SetFiltered(false);
    parTaula.SetFilter(parTotsUsuaris ? QString() : FiltreUsuariSpoolMAILE(parLletra));
    parTaula.SetFiltered(!parTotsUsuaris);
    PosaRang(parTaula, baix, baix + QChar(0xFF));
    if (registre > 0) {
        VesARegistre(parTaula, registre);
        // The jump by record number may miss or land on a row that the range or filter excludes,
        // so the row is checked before it is accepted.
        if (parTaula.Eof() || DonaRecNo(parTaula) != registre || parTaula.ProvaRegistre() != 0)
            parTaula.First();
    }
}

TPaginaInicialSpool TriaPaginaInicialSpool(TM61Taula& parTaula, QChar parLletra)
{
    // The defaults, no Estat and no EnSerie, are also the answer for a closed table and when
    // nothing failed.
    TPaginaInicialSpool pagina;
    if (!parTaula.Active())
        return pagina;
    // A range or filter left by AplicaOrdreTaulaSpool would hide one of the two groups from the
    // search.
    TreuRang(parTaula);
    parTaula.SetFiltered(false);
    const QString lletra(parLletra);
    // Single mailings first, then group mailings: the first entry of the user at or after state
    // "M" tells whether one of them failed ("M", "N" or "O").
    for (const QString& grup : {QStringLiteral("0"), QStringLiteral("1")}) {
        // For user B the keys are "0BM" and then "1BM". "M", "N" and "O" sort together, after "@"
        // and "A" and before "S" and "Z", so one look at the first entry found is enough: if it is
        // "S", that group has none of the three.
        BuscaSpoolAproximatMAILE(parTaula, QStringLiteral("TAG2"), grup + lletra + QStringLiteral("M"));
        if (parTaula.Eof())
            continue;
        const QString estat = DonaCampSpool(parTaula, QStringLiteral("S_ESTADO"));
        const bool delUsuari = DonaCampSpool(parTaula, QStringLiteral("S_USUENV")) == lletra;
        const bool pendent = estat == QLatin1String("M") || estat == QLatin1String("N") || estat == QLatin1String("O");
        // The search can run on into the next user or group, so both are compared again.
        if (delUsuari && pendent && DonaCampSpool(parTaula, QStringLiteral("S_GRUPO")) == grup) {
            pagina.Estat = true;
            pagina.EnSerie = grup == QLatin1String("1");
            break;
        }
    }
    parTaula.SetIndexName(QStringLiteral("TAG1"));
    if (pagina.Estat) {
        // The loop's position is lost once TAG1 is selected, so the entry is searched again and
        // then carried over by record number: the table ends on TAG1 with the failed entry
        // current.
        BuscaSpoolAproximatMAILE(parTaula, QStringLiteral("TAG2"),
                                 (pagina.EnSerie ? QStringLiteral("1") : QStringLiteral("0")) + lletra + QStringLiteral("M"));
        const long registre = DonaRecNo(parTaula);
        parTaula.SetIndexName(QStringLiteral("TAG1"));
        VesARegistre(parTaula, registre);
    } else {
        parTaula.First();
    }
    return pagina;
}

bool ReenviaEntradaSpool(TM61Taula& parTaula)
{
    try {
        parTaula.Edit();
    } catch (const EM72Error&) {
        return false;
    }
    // Tested only after Edit has succeeded, so the state is judged on the row being held for
    // editing and not on an earlier reading.
    if (DonaCampSpool(parTaula, QStringLiteral("S_ESTADO")) == QLatin1String("@")) {
        parTaula.Cancel();
        return false;
    }
    try {
        parTaula.FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("A"));
        // Twelve zeros mean as soon as possible: TextDiaHoraSpool shows parAra for them instead of
        // a date.
        parTaula.FieldByName(QStringLiteral("S_DIAHORA")).SetAsString(QStringLiteral("000000000000"));
        // An "@" in S_TELFAX marks an e-mail address. For those the receipt data of the previous
        // sending is reset: S_EMAILD is emptied and "R" goes back to "E".
        if (DonaCampSpool(parTaula, QStringLiteral("S_TELFAX")).contains(QLatin1Char('@')) && parTaula.DonaCampMotor(QStringLiteral("S_EMAILC"))) {
            parTaula.FieldByName(QStringLiteral("S_EMAILD")).Clear();
            if (DonaCampSpool(parTaula, QStringLiteral("S_EMAILC")) == QLatin1String("R"))
                parTaula.FieldByName(QStringLiteral("S_EMAILC")).SetAsString(QStringLiteral("E"));
        }
        parTaula.Post();
    } catch (const EM72Error&) {
        parTaula.Cancel();
        return false;
    }
    return true;
}

// Marks the entry "Z" with the time parAra and moves on to the following row, so that repeated
// calls walk down the list.
bool CancelaEntradaSpool(TM61Taula& parTaula, const QDateTime& parAra)
{
    if (!parTaula.Active() || parTaula.IsEmpty())
        return false;
    // The following record is noted before the change, since S_ESTADO is part of the stored tags'
    // keys and the edited row may move in the order. On the last row seguent stays the row itself.
    const long registre = DonaRecNo(parTaula);
    long seguent = registre;
    {
        // The silence covers only the look ahead; the inner block ends it before the edit, so the
        // real change is not silenced.
        const TM61Taula::TSilenci silenci(parTaula);
        const TPosicioTaula posicio = parTaula.DonaPosicio();
        parTaula.Next();
        if (!parTaula.Eof())
            seguent = DonaRecNo(parTaula);
        parTaula.RestauraPosicio(posicio);
    }
    try {
        parTaula.Edit();
        parTaula.FieldByName(QStringLiteral("S_ESTADO")).SetAsString(QStringLiteral("Z"));
        parTaula.FieldByName(QStringLiteral("S_DIAHORA")).SetAsString(DonaDiaHoraAra(parAra));
        parTaula.Post();
    } catch (const EM72Error&) {
        // If Edit itself failed the table is still browsing and there is nothing to cancel.
        if (parTaula.State() != TDataSetState::dsBrowse)
            parTaula.Cancel();
        return false;
    }
    VesARegistre(parTaula, seguent);
    return true;
}

bool DesaFaxEntradaSpool(TM61Taula& parTaula, const QString& parFax)
{
    if (!parTaula.Active() || parTaula.IsEmpty())
        return false;
    try {
        parTaula.Edit();
        // Longer input is cut to 60 characters. State and send time stay as they are, so saving a
        // number does not queue the entry again.
        parTaula.FieldByName(QStringLiteral("S_TELFAX")).SetAsString(parFax.left(60));
        parTaula.Post();
    } catch (const EM72Error&) {
        if (parTaula.State() != TDataSetState::dsBrowse)
            parTaula.Cancel();
        return false;
    }
    return true;
}

bool LlegeixMissatgeRectificat(const QString& parFitxer, const QString& parBase, const QString& parNomDocument,
                               TMissatgeRectificat& parMissatge)
{
    // Reset before the file is opened, so on failure the caller finds just the document name and
    // no remains of an earlier message.
    parMissatge = TMissatgeRectificat();
    parMissatge.NomDocument = parNomDocument;
    QFile fitxer(CamiSpool(parFitxer));
    if (!fitxer.open(QIODevice::ReadOnly))
        return false;
    QStringList adjunts;
    int pagines = 0;
    // A piece that could not be written whole would leave the mail window a missing attachment.
    bool escrit = true;
    // Parts are read by number until DonaPartSpool returns a negative size; their kinds may come
    // in any order, and unknown kinds are skipped.
    for (int part = 0;; ++part) {
        TCapcaleraPartSpool capcalera;
        const qint64 mida = DonaPartSpool(fitxer, part, capcalera);
        if (mida < 0)
            break;
        const QByteArray contingut = LlegeixContingutPartMAILE(fitxer, mida);
        switch (capcalera.Tipus) {
        case kPartSpoolHTMLFont:
            // Each block of the old copy loop ended at its first zero byte.
            for (qsizetype inici = 0; inici < contingut.size(); inici += kBlocCopiaRectificacio) {
                QByteArray bloc = contingut.mid(inici, kBlocCopiaRectificacio);
                const qsizetype zero = bloc.indexOf('\0');
                if (zero >= 0)
                    bloc.truncate(zero);
                parMissatge.Cos += DescodificaCodePage(bloc, CodePage::Windows1252);
            }
            break;
        case kPartSpoolHTML:
            parMissatge.FitxerHTML = parBase + QStringLiteral(".HTM");
            // The write stands before "&& escrit", so it still runs after an earlier piece has
            // failed; the other way round, one failure would skip all later pieces.
            escrit = EscriuPecaMAILE(parMissatge.FitxerHTML, contingut) && escrit;
            break;
        case kPartSpoolInforme:
        case kPartSpoolInformeDespresText: {
            ++pagines;
            // Pages are numbered in the order met: ".001", ".002" and so on. FitxerDocument holds
            // the base without extension and stands for all of them.
            escrit = EscriuPecaMAILE(parBase + QLatin1Char('.') + QString::number(pagines).rightJustified(3, QLatin1Char('0')), contingut)
                     && escrit;
            parMissatge.FitxerDocument = parBase;
            break;
        }
        case kPartSpoolAdjunt: {
            int inici = 0;
            const QString nom = NomZeroTerminatMAILE(contingut, &inici);
            // The stored name is used only as a label; the file on disk is named from parBase and
            // a counter, so two attachments with equal names do not overwrite each other.
            const QString cami = parBase + QStringLiteral(".ADJ") + QString::number(adjunts.size() + 1).rightJustified(2, QLatin1Char('0'));
            escrit = EscriuPecaMAILE(cami, contingut.mid(inici)) && escrit;
            adjunts.append(nom + QChar(4) + cami + QChar(2) + nom);
            break;
        }
        case kPartSpoolRTF: {
            QString rtf = DescodificaCodePage(contingut, CodePage::Windows1252);
            while (!rtf.isEmpty() && (rtf.back().isSpace() || rtf.back() == QChar(0)))
                rtf.chop(1);
            // Replaces the body gathered so far, whereas source text parts append to it.
            parMissatge.Cos = rtf;
            parMissatge.CosRTF = true;
            break;
        }
        case kPartSpoolNomPDF:
            // A document title, not a path: a "/" in it ("1T/2026") stays.
            parMissatge.NomDocument = TreuExtensio(NomZeroTerminatMAILE(contingut));
            break;
        default:
            break;
        }
    }
    // Put together after the loop because a kPartSpoolNomPDF part may follow the pages and change
    // the name. The document's entry has only name, character 4 and file, with no character 2
    // part.
    QString llista = adjunts.join(QChar(3));
    if (!parMissatge.FitxerDocument.isEmpty())
        llista = parMissatge.NomDocument + QChar(4) + parMissatge.FitxerDocument + (llista.isEmpty() ? QString() : QString(QChar(3)) + llista);
    parMissatge.Adjunts = llista;
    return escrit;
}
