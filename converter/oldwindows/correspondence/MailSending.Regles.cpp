// The sending rules of the old mail, fax and letter window (see MailSending.Regles.h).

#include "MailSending.Regles.h"

#include "M61MAILT.Regles.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>

// The paths are appended one by one, so an entry without paths is the bare name. Name "offer" with
// path "/d/a.pdf" gives offer, code 4, /d/a.pdf, code 2, offer; a path that already holds code 2
// keeps the name it brings.
QString EntradaAdjunt(const QString& parNom, const QStringList& parRutes)
{
    QString entrada = parNom;
    for (const QString& ruta : parRutes)
        entrada += kAdjuntFitxer + (ruta.contains(kAdjuntNom) ? ruta : ruta + kAdjuntNom + parNom);
    return entrada;
}

QString NomEntradaAdjunt(const QString& parEntrada)
{
    return parEntrada.section(kAdjuntFitxer, 0, 0);
}

QStringList FitxersEntradaAdjunt(const QString& parEntrada)
{
    QStringList fitxers = parEntrada.split(kAdjuntFitxer);
    // The piece before the first code 4 is the shown name, not a file. Splitting gives at least
    // one piece even for an empty entry, so removing the first needs no check.
    fitxers.removeFirst();
    // Two codes 4 in a row, or one at the end, leave empty pieces that would otherwise pass as
    // files without a path.
    fitxers.removeAll(QString());
    return fitxers;
}

QString RutaDeFitxerAdjunt(const QString& parFitxer)
{
    return parFitxer.section(kAdjuntNom, 0, 0);
}

QString RutaEntradaAdjunt(const QString& parEntrada)
{
    const QStringList fitxers = FitxersEntradaAdjunt(parEntrada);
    return fitxers.isEmpty() ? QString() : RutaDeFitxerAdjunt(fitxers.first());
}

bool EsRutaRTF(const QString& parRuta)
{
    // Blanks around the path and the case of the extension do not count, so "a.rtf " is taken as
    // RTF.
    return parRuta.trimmed().endsWith(QLatin1String(".RTF"), Qt::CaseInsensitive);
}

bool EsRutaHTML(const QString& parRuta)
{
    const QString ruta = parRuta.trimmed();
    return ruta.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
           || ruta.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

bool EsFitxerDUsuari(const QString& parNomFitxer)
{
    // The length is tested first because at(1) needs a second character. A third is required too,
    // so NomSenseUsuari never leaves an empty name: "A_" is an ordinary name, "A_x" belongs to
    // user A.
    return parNomFitxer.size() > 2 && (parNomFitxer.at(1) == QLatin1Char('_') || parNomFitxer.at(1) == QLatin1Char('!'));
}

QString NomSenseUsuari(const QString& parNomFitxer)
{
    return EsFitxerDUsuari(parNomFitxer) ? parNomFitxer.mid(2) : parNomFitxer;
}

bool PotAdjuntarFitxerUsuari(const QString& parNomFitxer, QChar parLletraUsuari, bool parSupervisor)
{
    if (parSupervisor || !EsFitxerDUsuari(parNomFitxer))
        return true;
    // The owner's letter is compared without case, so user "a" may attach "A_offer.rtf".
    return parNomFitxer.at(0).toUpper() == parLletraUsuari.toUpper();
}

QString EntradaFitxerTriat(const QString& parRuta, bool parCaixaBuida)
{
    const QFileInfo fitxer(parRuta);
    QString nom = NomSenseUsuari(fitxer.fileName());
    // The user's prefix is already gone here: "A_offer.rtf" becomes "offer.rtf" and, in an empty
    // box, "offer". The path keeps its extension, and that is how TextsAdjuntsMissatge still
    // recognises a document to merge.
    if (parCaixaBuida && EsRutaRTF(nom))
        nom = QFileInfo(nom).completeBaseName();
    return nom + kAdjuntFitxer + parRuta + kAdjuntNom + nom;
}

QStringList TextsAdjuntsMissatge(const QStringList& parEntrades)
{
    QStringList textos;
    for (const QString& entrada : parEntrades) {
        // The whole entry is searched, so an ".RTF" inside a path counts as much as one in the
        // shown name.
        const bool entradaRTF = entrada.contains(QLatin1String(".RTF"), Qt::CaseInsensitive);
        for (const QString& fitxer : FitxersEntradaAdjunt(entrada)) {
            const QString nom = fitxer.section(kAdjuntNom, 1);
            // The path must be RTF and the file's own name without extension. "/d/offer.rtf" named
            // "offer" goes as a document to merge; named "offer.rtf" it goes unchanged, with its
            // code 2 and name.
            if (entradaRTF && EsRutaRTF(RutaDeFitxerAdjunt(fitxer)) && QFileInfo(nom).suffix().isEmpty())
                textos << kAdjuntFusio + RutaDeFitxerAdjunt(fitxer) + kAdjuntFusio;
            else
                textos << fitxer;
        }
    }
    return textos;
}

// The checks stop at the first refusal, so their order decides which text the user sees when
// several things are wrong. Each refusal also names the field it concerns; a message that passes
// keeps text 0.
TM61ResultatValidacio ValidaDadesEnviament(const TM61DadesValidacio& parDades)
{
    using Camp = TM61CampValidacio;
    const auto refusa = [](int parText, bool parAvis, Camp parCamp) {
        TM61ResultatValidacio resultat;
        resultat.Text = parText;
        resultat.Avis = parAvis;
        resultat.Camp = parCamp;
        return resultat;
    };
    if (parDades.RutesAdjunts.isEmpty() && parDades.TextBuit)
        return refusa(1341, true, Camp::Editor);
    if (parDades.Medi == kMitjaEMail && parDades.Assumpte.trimmed().isEmpty())
        return refusa(1462, true, Camp::Asunto);
    // A series has no single recipient to check here, so the fax number, address, attachment and
    // CRM checks below are left out, and the small-letter question is not asked for either.
    if (parDades.Serie)
        return {};
    if (parDades.Medi == kMitjaFax && parDades.Fax.trimmed().isEmpty())
        return refusa(1340, false, Camp::Fax);
    if (parDades.Medi != kMitjaEMail && !parDades.RutesAdjunts.isEmpty()) {
        const QString& ruta = parDades.RutesAdjunts.first();
        // The queue's temporary name is compared only when it is set; two empty texts compare
        // equal, so an empty path would otherwise be admitted.
        const bool admesa = EsRutaRTF(ruta)
                            || (!parDades.NomTemporalCua.isEmpty()
                                && ruta.compare(parDades.NomTemporalCua, Qt::CaseInsensitive) == 0);
        // A fax or a letter takes one attachment at most, and it has to be an RTF document or the
        // queue's temporary file.
        if (parDades.RutesAdjunts.size() > 1 || !admesa)
            return refusa(1447, true, Camp::Adjunts);
    }
    if (parDades.Medi == kMitjaEMail && !parDades.AddrEMail.contains(QLatin1Char('@')))
        return refusa(1331, false, Camp::AddrEMail);
    if (parDades.CRMMarcat && parDades.Numero.trimmed().isEmpty())
        return refusa(1343, false, Camp::Numero);
    TM61ResultatValidacio resultat;
    resultat.ComprovaLletraPetita = parDades.Medi == kMitjaFax;
    return resultat;
}

TM61CamiEnviament DonaCamiEnviament(quint8 parMedi, quint8 parTipus, const QString& parCarpetaSpool)
{
    if (parMedi == kMitjaCarta)
        return TM61CamiEnviament::Carta;
    // A fax is spooled even when no folder is given. For an e-mail both conditions count: a folder
    // of blanks is no folder, and a package goes direct although a folder is set.
    if (parMedi == kMitjaFax || (!parCarpetaSpool.trimmed().isEmpty() && !EsTipusPaquetMail(parTipus)))
        return TM61CamiEnviament::Spool;
    return TM61CamiEnviament::Directe;
}

bool EsAdrecaEnviable(const QString& parEMail)
{
    const QString adreca = parEMail.trimmed();
    return !adreca.isEmpty() && !adreca.startsWith(QLatin1Char('-'));
}

QString DestinatarisSMTP(const QString& parEMail)
{
    QStringList adreces;
    // Empty and blank pieces are dropped, so "a; ;b;" becomes "a,b" and the sender gets no empty
    // recipient.
    for (const QString& adreca : parEMail.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!adreca.trimmed().isEmpty())
            adreces << adreca.trimmed();
    return adreces.join(QLatin1Char(','));
}

tM61EnvDadesSpooler SolicitudSpool(const TM61EnviamentCorreuFaxCarta& parMissatge, TM61CamiEnviament parCami,
                                   const QString& parCarpetaSpool, const QString& parRemitent,
                                   const QString& parRTFBuit, const QDateTime& parAra)
{
    tM61EnvDadesSpooler dades;
    const bool carta = parCami == TM61CamiEnviament::Carta;
    dades.Empresa = parMissatge.Empresa;
    dades.Persona = parMissatge.Persona;
    dades.Referencia = parMissatge.Assumpte;
    dades.Grup = parMissatge.Serie;
    dades.DataHora = parAra;
    // The mark is turned into a yes or no: 0 gives false, every other value true.
    dades.FitxerMajuscules = parMissatge.MarcaDocument != 0;
    dades.Medi = carta ? quint8(kMitjaCarta) : parMissatge.Medi;
    dades.Cos = parMissatge.Cos;
    dades.Assumpte = parMissatge.Assumpte;
    dades.Previsualitzar = parMissatge.Previsualitza;
    dades.NumEnviaments = parMissatge.NombreCartes;
    dades.TitolDocument = parMissatge.DadesExtra;
    dades.Idioma = parMissatge.IdiomaDestinatari;
    if (carta) {
        dades.Origen = parMissatge.EMail;
        dades.Domicili = parMissatge.Domicili;
        dades.Localitat = parMissatge.Localitat;
        dades.Pais = parMissatge.Pais;
        // A letter ends here, so its request keeps the default fax, transmission, attachments and
        // read confirmation, and an empty body stays empty.
        return dades;
    }
    dades.Fax = NomesDigitsIComes(parMissatge.Fax);
    dades.ModeEnviament = parMissatge.Transmissio;
    dades.Extra = parCarpetaSpool;
    dades.EMail = parMissatge.EMail;
    dades.Origen = parRemitent;
    // Code 3 separates the texts because each may itself hold code 2 or code 7.
    dades.Adjunts = parMissatge.Adjunts.join(kAdjuntLlista);
    dades.ConfirmarLectura = parMissatge.ConfirmacioLectura;
    // An e-mail with extra data and no attachments keeps its empty body; any other spooled message
    // with a blank body gets the empty document instead.
    const bool cosBuitAdmes = parMissatge.Medi != kMitjaEMail || parMissatge.DadesExtra.isEmpty()
                              || !parMissatge.Adjunts.isEmpty();
    if (dades.Cos.trimmed().isEmpty() && cosBuitAdmes)
        dades.Cos = parRTFBuit;
    return dades;
}

QString PrefixAssumptePaquet(quint8 parTipus, const QString& parPrograma)
{
    static const char* const kPrefixos[] = {nullptr, nullptr, "@@@", "@D@", "@T@", "@E@", "@I@", nullptr, "@C@", "@O@"};
    // The table is indexed by the kind and holds 0 to 9. Kinds 0, 1 and 7 have no prefix, and kind
    // 10 falls past the end, so the size is tested before the entry is read.
    if (parTipus >= std::size(kPrefixos) || !kPrefixos[parTipus])
        return QString();
    return QLatin1String(kPrefixos[parTipus]) + parPrograma + QLatin1Char(' ');
}

QString EmbolcallaCosAmpladaFixa(const QString& parHTML, int parAmplada)
{
    const QString amplada = QStringLiteral("width: %1px;").arg(parAmplada);
    // The same width goes into the body, the table and the cell: with 600, each %1 becomes "width:
    // 600px;". The tags opened here are the ones closed at the replaced "</body>".
    const QString obertura = QStringLiteral("<body style=\"%1\"><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                            "style=\"%1\"><tr><td align=\"left\" valign=\"top\" style=\"%1 "
                                            "display: inline-block;\">")
                                 .arg(amplada);
    // Only the body tags are replaced; HTML without them comes back unchanged.
    QString html = parHTML;
    // A body tag the converter wrote with attributes of its own is replaced whole too.
    html.replace(QRegularExpression(QStringLiteral("<body(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption),
                 obertura);
    html.replace(QLatin1String("</body>"), QLatin1String("</td></tr></table></body>"));
    return html;
}

bool SeparaAdjuntsDirectes(const QStringList& parTextos, QStringList& parRutes, QStringList& parNoms)
{
    // Both lists are emptied before the count is tested, so a refusal does not leave the
    // attachments of an earlier call in them.
    parRutes.clear();
    parNoms.clear();
    if (parTextos.size() > kMaxAdjuntsDirectes)
        return false;
    for (const QString& text : parTextos) {
        const QString ruta = RutaDeFitxerAdjunt(text);
        const QString nom = text.section(kAdjuntNom, 1);
        parRutes << ruta;
        // One name is added for each path, so the same index in both lists means the same
        // attachment.
        parNoms << (nom.isEmpty() ? ruta : nom);
    }
    return true;
}
