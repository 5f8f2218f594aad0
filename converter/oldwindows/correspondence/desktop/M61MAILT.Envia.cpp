// The old mail window's sending half (a split of M61MAILT): the checks of a message, the FIN
// and OK buttons, the message of the window handed on for its one recipient, and
// EnviaCorreuFaxCarta, which prints a letter, writes a spool entry or sends an e-mail straight
// to the user's SMTP server. A message that does not go says why and keeps everything typed.

#include "M61MAILT.h"

#include "CoverSheet.h"
#include "DataServer.h"
#include "InformeImpressio.h"
#include "M61ACTF.h"
#include "M61ADJ.h"
#include "M61Controls.h"
#include "M61Edit.h"
#include "M61MAILE.h"
#include "M61PRNDL.Regles.h"
#include "M61SMTP.Regles.h"
#include "M61VGLOB.h"
#include "MailSending.Regles.h"
#include "MailSpool.h"
#include "MessageReport.h"
#include "PrintQueueFiles.h"
#include "PrintQueuePrinters.h"
#include "RichTextControl.h"
#include "SpoolEmail.h"
#include "SpoolWriter.h"
#include "TM61FDLG.h"

#include "M72.Defs.Impressores.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Number of the text used as the title of this window's messages.
constexpr int kTitolEnviaMAILT = 1300;
// Letters under this size may not come out of a fax machine.
constexpr qreal kPuntsMinimsFaxMAILT = 10.0;

int AvisaEnviaMAILT(const QString& parText, tM61TipusMissatge parTipus, quint16 parBotons = m61b::Ok)
{
    // The messages can appear without globals too; the title is then empty.
    return MostraMissatge(parText, parTipus, parBotons, 0, M61GLOB ? M61GLOB->Texte(kTitolEnviaMAILT) : QString());
}

QString TexteEnviaMAILT(int parNumero)
{
    return M61GLOB ? M61GLOB->Texte(parNumero) : QString();
}

// Any character of 1 to 9 points from the start of the text (pictures and tables included).
bool TeLletraPetitaMAILT(const QTextDocument& parDocument)
{
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Blank stretches do not count: a small space prints nothing that could be illegible.
            if (!fragment.isValid() || fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Text without a size of its own takes the document's default. Qt reports -1 points
            // for a font set in pixels, which the lower limit of 1 leaves out: 9.5 points is
            // small, 10 is not, and -1 is ignored.
            const qreal punts = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                                 : parDocument.defaultFont().pointSizeF();
            if (punts >= 1 && punts < kPuntsMinimsFaxMAILT)
                return true;
        }
    return false;
}

QString TreuAmpersandMAILT(QString parText)
{
    // The label's ampersand marks its shortcut key and would show up in the middle of a message.
    return parText.remove(QLatin1Char('&')).trimmed();
}

}  // namespace

// Collects the window's values and leaves the decision to ValidaDadesEnviament, which answers with
// a text number, 0 for no objection, and the field at fault. The message is shown here and the
// focus goes to that field.
bool TM61MAILTF::ValidaEnviament()
{
    TM61DadesValidacio dades;
    dades.Medi = Medi;
    dades.Serie = Serie;
    dades.TextBuit = EsTextBuit();
    for (int i = 0; i < EditAdjunts->Elements().size(); ++i)
        dades.RutesAdjunts << DonaRutaAdjunt(i);
    dades.Assumpte = Asunto->text();
    dades.Fax = Fax->text();
    dades.AddrEMail = AddrEMail->text();
    // A tick in a box that is hidden or disabled does not count, the same condition EnviaMissatge
    // applies.
    dades.CRMMarcat = CheckGravar_a_CRM->isVisible() && CheckGravar_a_CRM->isEnabled() && CheckGravar_a_CRM->Checked();
    dades.Numero = Numero->text();
    dades.NomTemporalCua = DonaNomTemporalCua();
    const TM61ResultatValidacio resultat = ValidaDadesEnviament(dades);
    if (resultat.Text != 0) {
        QString text = TexteEnviaMAILT(resultat.Text);
        // This text ends with the name of the number, so the window's own label is added to it.
        if (resultat.Text == 1343)
            text += QLatin1Char(' ') + TreuAmpersandMAILT(LEmpresa->text());
        AvisaEnviaMAILT(text, resultat.Avis ? m61Avis : m61Informacio);
        QWidget* camp = nullptr;
        switch (resultat.Camp) {
        case TM61CampValidacio::Editor: camp = RTFEdit; break;
        case TM61CampValidacio::Asunto: camp = Asunto; break;
        case TM61CampValidacio::Fax: camp = Fax; break;
        case TM61CampValidacio::Adjunts: camp = EditAdjunts; break;
        case TM61CampValidacio::AddrEMail: camp = AddrEMail; break;
        case TM61CampValidacio::Numero: camp = Numero; break;
        case TM61CampValidacio::Cap: break;
        }
        // A control that is hidden or disabled cannot take the focus; the message alone has to do.
        if (camp && camp->isEnabled() && camp->isVisible())
            camp->setFocus();
        return false;
    }
    // Small letters are a question, not an error: answering yes sends the message all the same.
    if (resultat.ComprovaLletraPetita && TeLletraPetitaMAILT(*RTFEdit->document()))
        return AvisaEnviaMAILT(TexteEnviaMAILT(1449), m61Avis, m61b::Si | m61b::No) == m61r::Si;
    return true;
}

bool TM61MAILTF::ModulSSLPerEnviament() const
{
    // Only an e-mail sent from here to a server named with its port goes over SSL; the spool's
    // own sender takes the others.
    if (Medi != kMitjaEMail || !ServidorSMTP.contains(u':'))
        return true;
    // The path is chosen by the same function as in EnviaCorreuFaxCarta, so the check matches the
    // way the message will really go.
    if (DonaCamiEnviament(Medi, Tipus, M61GLOB ? M61GLOB->CarpetaSpooler : QString()) == TM61CamiEnviament::Spool)
        return true;
    return ComprovaModulsNecessaris(BitModul(0));
}

void TM61MAILTF::BotoFINClick()
{
    if (!BotoFIN->isEnabled())
        return;
    Fresc = false;
    // The focus code is read before ActivaControls(21) can change it. The first press therefore
    // just moves to the accept button, and a press made when the code is already 21 sends.
    const quint8 anterior = CodiFocus;
    ActivaControls(21);
    if (anterior != 21) {
        Aceptar->setFocus();
        return;
    }
    if (!ValidaEnviament() || !ModulSSLPerEnviament())
        return;
    // Holding Ctrl while pressing asks for the print dialog.
    if (QApplication::queryKeyboardModifiers() & Qt::ControlModifier)
        DemanaDialegImpressio = true;
    if (Medi == kMitjaCarta) {
        // The printer is created just for this check and released at the end of the block. With no
        // factory, no printer or no device settings the letter is not started and the window stays
        // as it is.
        const std::unique_ptr<tM72Printer> impressora = CreaImpressoraLlistat() ? CreaImpressoraLlistat()() : nullptr;
        if (!impressora || !TeDevModeImpressora(*impressora))
            return;
    }
    if (EnviaFusio(false))
        FinalitzaEnviament();
}

void TM61MAILTF::AceptarClick()
{
    if (CodiFocusAnterior != 21) {
        // The first press on the button only lands there.
        ActivaControls(21);
        return;
    }
    if (!ValidaEnviament() || !ModulSSLPerEnviament())
        return;
    // Ordinary messages go through EnviaFusio with the preview on; package types go straight to
    // EnviaMissatge without it and then close the window with result 1.
    if (!EsTipusPaquetMail(Tipus)) {
        if (EnviaFusio(true))
            FinalitzaEnviament();
        return;
    }
    if (EnviaMissatge(false)) {
        ModalResult = 1;
        SortirClick();
    }
}

void TM61MAILTF::FinalitzaEnviament()
{
    // As a window of its own it closes with result 1. Embedded in the correspondence window it
    // stays open, is emptied for the next message, and its owner is told what to show.
    if (!EsIncrustada()) {
        ModalResult = 1;
        close();
        return;
    }
    // Kept before NetejaFinestra, which may reset the medium that is needed at the end.
    const quint8 medi = Medi;
    NetejaFinestra();
    TM61MAILEF* propietari = Propietari();
    if (!propietari->EstatDisponible())
        return;
    propietari->PosaGrupSpool(Serie);
    if (medi != kMitjaCarta)
        propietari->MostraEstatDespresEnviament();
}

// Gathers the window into one message and sends it. If sending fails it returns before any
// clearing, so the text, the recipient and the queue's files remain for another try.
bool TM61MAILTF::EnviaMissatge(bool parPrevisualitza)
{
    const QStringList entrades = EditAdjunts->Elements();
    if (entrades.isEmpty())
        EsborraTemporalsCua();
    TM61EnviamentCorreuFaxCarta missatge;
    missatge.Medi = Medi;
    missatge.Tipus = Tipus;
    missatge.MarcaDocument = MarcaDocument;
    // The second option gives "B"; the first, or none selected, gives "A".
    missatge.Transmissio = RadioGEnvio->ItemIndex() == 1 ? QStringLiteral("B") : QStringLiteral("A");
    ConfiguracioImpressoraM61().Assign(ConfiguracioImpressora);
    const int familia = DonaFamiliaPrograma(M61GLOB ? M61GLOB->NomPrograma : QString());
    // Only these program families record who the recipient is: the number and the first five
    // letters of the table's file, so "lgsbc01.dbf" is noted as "LGSBC".
    if (familia == 0 || familia == 1 || familia == 8) {
        missatge.NumeroDestinatari = Numero->text().trimmed();
        if (TM61Taula* taula = TaulaFontActual())
            missatge.TaulaDestinatari = taula->TableName().left(5).toUpper();
    }
    // Three forms of body: empty; plain text with trailing blanks cut and one line end, for an
    // e-mail whose single attachment is an HTML page; RTF for the rest. EnviaCorreuFaxCarta
    // recognises the last by its opening mark. Latin-1 is used both ways, so the RTF bytes come
    // back unchanged.
    if (EsTextBuit())
        missatge.Cos.clear();
    else if (Medi == kMitjaEMail && entrades.size() == 1 && EsRutaHTML(DonaRutaAdjunt(0)))
        missatge.Cos = RTFEdit->toPlainText().remove(QRegularExpression(QStringLiteral("\\s+$"))) + QStringLiteral("\r\n");
    else
        missatge.Cos = QString::fromLatin1(RTFEdit->RTF());
    missatge.Adjunts = TextsAdjuntsMissatge(entrades);
    // Documents marked to be merged for the recipient go as they are until the merge engine is
    // installed.
    for (QString& adjunt : missatge.Adjunts)
        if (adjunt.startsWith(kAdjuntFusio) && adjunt.endsWith(kAdjuntFusio)) {
            // The mark takes one character at each end, so a text of 12 gives a path of 10. The
            // entry is rebuilt as the path, the name separator and the bare file name.
            const QString ruta = adjunt.mid(1, adjunt.size() - 2);
            adjunt = ruta + kAdjuntNom + QFileInfo(ruta).fileName();
        }
    missatge.Empresa = Empresa->text().trimmed();
    missatge.Persona = Persona->text().trimmed();
    missatge.Fax = Fax->text().trimmed();
    missatge.EMail = AddrEMail->text().trimmed();
    missatge.Domicili = Domicilio->text().trimmed();
    missatge.Localitat = Localidad->text().trimmed();
    missatge.Pais = NomPais->text().trimmed();
    missatge.Assumpte = Asunto->text().trimmed();
    missatge.AnotaCRM = CheckGravar_a_CRM->isVisible() && CheckGravar_a_CRM->isEnabled() && CheckGravar_a_CRM->Checked();
    missatge.ConfirmacioLectura = Medi == kMitjaEMail && CheckConfirmarLectura->Checked();
    missatge.Previsualitza = parPrevisualitza;
    missatge.Serie = Serie;
    missatge.IdiomaDestinatari = IdiomaDestinatari;
    QString fitxer;
    if (!EnviaCorreuFaxCarta(missatge, fitxer))
        return false;
    // The address is read before the window is emptied, because types 2 to 6 put it back
    // afterwards.
    const QString adreca = AddrEMail->text();
    NetejaFinestra();
    EsborraTemporalsCuaC();
    EsborraTemporalsCua();
    if (Tipus >= 2 && Tipus <= 6)
        AddrEMail->setText(adreca);
    return true;
}

// The result tells the buttons whether to run FinalitzaEnviament, not whether the message went: a
// window that is not embedded gives false even after sending.
bool TM61MAILTF::EnviaFusio(bool parPrevisualitza)
{
    // A first attachment in RTF is a template to merge. Templates and series go to the hook; with
    // none installed nothing is sent and the answer is false.
    const bool plantilla = !EditAdjunts->Elements().isEmpty() && EsRutaRTF(DonaRutaAdjunt(0));
    if (Serie || plantilla)
        return OnEnviaFusioRTF ? OnEnviaFusioRTF(*this, parPrevisualitza) : false;
    // Copied now because a successful EnviaMissatge empties the window.
    const quint8 medi = Medi;
    bool enviat = EnviaMissatge(parPrevisualitza);
    if (!EsIncrustada())
        return false;
    if (enviat) {
        // Once sent from the embedded window, the status page is shown if it is available; a
        // letter does not lead there.
        enviat = Propietari()->EstatDisponible() && medi != kMitjaCarta;
        if (enviat)
            Propietari()->MostraPagina(TM61MAILEF::kPaginaEstado);
    }
    return enviat;
}

bool TM61MAILTF::EnviaCorreuFaxCarta(const TM61EnviamentCorreuFaxCarta& parMissatge, QString& parFitxerMissatge)
{
    QString servidor, usuari, clau, remitent;
    bool autentica = false;
    // Read for every path, since the sender also goes into the cover sheet and the spool entry.
    DonaDadesSMTPUsuari(servidor, autentica, usuari, clau, remitent);
    const QString carpetaSpool = M61GLOB ? M61GLOB->CarpetaSpooler : QString();
    const TM61CamiEnviament cami = DonaCamiEnviament(parMissatge.Medi, parMissatge.Tipus, carpetaSpool);

    if (cami == TM61CamiEnviament::Carta) {
        const tM61EnvDadesSpooler dades = SolicitudSpool(parMissatge, cami, QString(), remitent, DonaRTFBuit());
        // The cover sheet is printed before the letters, and only when it has a body; otherwise
        // its temporary files are discarded. The result comes from the letters alone.
        if (!dades.Cos.trimmed().isEmpty())
            ImprimeixCaratula(dades);
        else
            EsborraTemporalsCuaC();
        return ImprimeixCartes(parMissatge.Previsualitza, parMissatge.NombreCartes);
    }

    if (cami == TM61CamiEnviament::Spool) {
        // Address and fax are checked before the spool is opened, so a message that cannot be
        // delivered leaves no entry. The fax needs at least one digit: commas alone are refused.
        if (parMissatge.Medi == kMitjaEMail && !EsAdrecaEnviable(parMissatge.EMail)) {
            AvisaEnviaMAILT(TexteEnviaMAILT(1344), m61Informacio);
            return false;
        }
        if (parMissatge.Medi == kMitjaFax && !NomesDigitsIComes(parMissatge.Fax).contains(QRegularExpression(QStringLiteral("\\d")))) {
            AvisaEnviaMAILT(TexteEnviaMAILT(1345), m61Informacio);
            return false;
        }
        // The spool table is owned here and released on return. If it cannot be opened the warning
        // names the folder.
        const std::unique_ptr<TM61Taula> spool = ObreTaulaSpool(carpetaSpool, false, false);
        if (!spool || !spool->Active()) {
            AvisaEnviaMAILT(TexteEnviaMAILT(1333) + QLatin1Char(' ') + NormalitzaCarpetaSpool(carpetaSpool), m61Avis);
            return false;
        }
        const tM61EnvDadesSpooler dades = SolicitudSpool(parMissatge, cami, carpetaSpool, remitent, DonaRTFBuit());
        return GravaMissatgeSpool(*spool, dades, parFitxerMissatge);
    }

    const QString destinataris = DestinatarisSMTP(parMissatge.EMail);
    if (!EsAdrecaEnviable(destinataris)) {
        AvisaEnviaMAILT(TexteEnviaMAILT(1344), m61Informacio);
        return false;
    }
    QStringList rutes, noms;
    // Paths and names form two parallel lists. An attachment list that cannot be split stops the
    // message before the server is contacted.
    if (!SeparaAdjuntsDirectes(parMissatge.Adjunts, rutes, noms)) {
        AvisaEnviaMAILT(TexteEnviaMAILT(1347), m61Avis);
        return false;
    }
    const QString assumpte =
        PrefixAssumptePaquet(parMissatge.Tipus, M61GLOB ? M61GLOB->NomPrograma : QString()) + parMissatge.Assumpte;
    QString html = parMissatge.Cos;
    // RTF becomes HTML and is wrapped to the width of 80 columns; a plain body is sent as it is.
    // The attachment lists are passed to the conversion too, so it must come before the send that
    // uses them.
    if (parMissatge.Cos.startsWith(QLatin1String("{\\rtf"))) {
        ConverteixRTFaHTML(parMissatge.Cos.toLatin1(), rutes, noms, html, 0);
        html = EmbolcallaCosAmpladaFixa(html, DonaAmplada80ColumnesPixels());
    }
    QString idMissatge;
    const bool enviat = EnviaCorreuSMTP(servidor, autentica, usuari, clau, parMissatge.ConfirmacioLectura, idMissatge,
                                        remitent, destinataris, remitent, assumpte, rutes, noms, html)
                        == 1;
    if (!enviat) {
        // The progress window, when shown, has already told the reason. The queue's files stay:
        // the message is kept for another try with the listing it carries.
        if (!MostraFinestraEnviament)
            AvisaEnviaMAILT(TexteEnviaMAILT(1332), m61Avis);
        return false;
    }
    // Reached only after the server accepted the message. For types 2 to 10 the attached files
    // themselves are then deleted from disk; a failed send has already returned and keeps them.
    EsborraTemporalsCua();
    if (parMissatge.Tipus >= 2 && parMissatge.Tipus <= 10)
        for (const QString& text : parMissatge.Adjunts)
            QFile::remove(RutaDeFitxerAdjunt(text));
    return true;
}
