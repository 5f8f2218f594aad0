#include "M72.Correspondencia.Enviaments.h"

#include "DbConnection.h"
#include "DocumentStorage.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Taula.h"
#include "M72.Defs.TaulaTemporal.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "MailingSelection.h"
#include "MergeQuestions.h"
#include "MessagePackage.h"
#include "MessagePreview.h"
#include "OperationProgressWindow.h"
#include "PassiveControls.h"
#include "ReportRunHooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressBar>
#include <QTextCursor>
#include <QTemporaryFile>
#include <QTextDocument>

#include <algorithm>

namespace enviamentsSpooler {

constexpr int cTextProcessant = 111;
constexpr int cTextProgresEnviament = 973;
constexpr int cTextDescripcioPreview = 988;

int idiomaUsuari()
{
    tM72GLOB* glob = GLOB();
    return glob && glob->Idioma && glob->Idioma->NumIdioma > 0 ? glob->Idioma->NumIdioma : 1;
}

// The main context's initial data, none without a company open.
QVariant valorINI(const QString& parCamp)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    return context ? context->ValorINI(parCamp) : QVariant();
}

// A letterhead or footer document: the initial-data value, else the master layout; none when
// both are empty or missing.
QByteArray textDocumentMembrete(const QString& parCampINI, const QString& parMaster)
{
    QByteArray text;
    try {
        text = valorINI(parCampINI).toString().toUtf8();
    } catch (const EM72Error&) {
        text.clear();  // no company open: the master
    }
    if (!text.trimmed().isEmpty())
        return text;
    try {
        return DonaLlistatMaster(parMaster);
    } catch (const EM72ArxiuMaster&) {
        return {};
    }
}

// A footer or letterhead: its document and its first part when that is a mail-merge part. The
// part's evaluator is made at its first use, with the program's variables of the company and
// the user.
struct tDocumentMembrete {
    std::unique_ptr<tLLDocument> Document;
    tLLFusionRTF* Fusio = nullptr;
    bool AvaluadorIniciat = false;

    bool Carrega(const QString& parCampINI, const QString& parMaster)
    {
        const QByteArray text = textDocumentMembrete(parCampINI, parMaster);
        if (text.isEmpty())
            return false;
        Document = std::make_unique<tLLDocument>();
        QString error;
        CarregaDocumentDefinicio(*Document, text, nullptr, true, &error);
        const QList<tLLComponent*> parts = Document->Components<tLLComponent>();
        Fusio = parts.isEmpty() ? nullptr : dynamic_cast<tLLFusionRTF*>(parts.first());
        return true;
    }

    // The text of the recipient's language merged; none when no text serves it.
    std::optional<rtf::RichText> TexteFusionat(int parIdioma)
    {
        tLLRTF* texte = Fusio ? TexteSegonsIdioma(*Fusio, parIdioma) : nullptr;
        if (!texte || !texte->RTF.Body)
            return std::nullopt;
        if (!AvaluadorIniciat) {
            Fusio->Opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), parIdioma);
            Fusio->IniciaExpressionsAvaluador();
            if (OnInicialitzaAvaluadorInforme)
                OnInicialitzaAvaluadorInforme(Fusio->Avaluador.get(), ThreadPrincipal());
            AvaluadorIniciat = true;
        }
        // The part's own text stays unmerged for the next message.
        rtf::RichText fusionat = texte->RTF.Clone();
        const auto valor = [this](int, const QString& parNom, const QString& parText) {
            return Fusio->RTFMailMergeGetText2(parNom, parText);
        };
        rtf::ReplaceMergeFields(*fusionat.Body, valor);
        return fusionat;
    }
};

// The answers of the questions window for the whole mailing; once the user cancels it, no more
// questions are asked.
struct tPreguntes {
    QList<PreguntesList> Respostes;
    bool FerPreguntes = true;
};

// A text merged with the recipient's row and the answers given so far (by the editor's callback),
// then its questions asked.
void fusionaIPregunta(tM72EditorRTFambFuncioMergePerCorrespondencia& parEditor, rtf::RichText& parText,
                      tPreguntes& parPreguntes, const DbQuery* parQuery)
{
    parEditor.LlistaEditPreguntesGLOBALS = parPreguntes.Respostes;
    parEditor.IndexPreguntaGLOBAL = 0;
    parEditor.QueryMerge = parQuery;
    parEditor.OnMailMergeGetText = RTFMailMergeGetTextCorrespondencia;
    parEditor.FesMailMerge(parText);
    if (!parPreguntes.FerPreguntes)
        return;
    QList<PreguntesList> individuals;
    int comptador = 0;
    parPreguntes.FerPreguntes = DemanaPreguntesRTF(parText, individuals, comptador, parPreguntes.Respostes, 0);
}

// The same over the editor's own text.
void fusionaIPregunta(tM72EditorRTFambFuncioMergePerCorrespondencia& parEditor, tPreguntes& parPreguntes,
                      const DbQuery* parQuery)
{
    rtf::RichText text = parEditor.TextRic();
    fusionaIPregunta(parEditor, text, parPreguntes, parQuery);
    if (text.Body.get() != parEditor.document())
        parEditor.PosaTextRic(text);
}

// A merged RTF attachment written to a temporary file of its own, kept until the message is packed.
QString desaTemporal(const QByteArray& parContingut, std::vector<std::unique_ptr<QTemporaryFile>>& parTemporals)
{
    auto fitxer = std::make_unique<QTemporaryFile>();
    if (!fitxer->open())
        throw EM72Error(QStringLiteral("No se puede crear el archivo temporal %1").arg(fitxer->fileTemplate()));
    fitxer->write(parContingut);
    fitxer->flush();
    const QString nom = fitxer->fileName();
    parTemporals.push_back(std::move(fitxer));
    return nom;
}

// The first attachment's single RTF file is a text of its own: merged as the body is.
bool esTexteAdjunt(const tM72ArrayOfAdjunts& parAdjunts, int parAdjunt)
{
    return parAdjunt == 0 && parAdjunts.at(0).FitxersAdjunts.size() == 1
           && parAdjunts.at(0).FitxersAdjunts.first().NomOutlook.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

// The window that shows the run's progress, when one is showing.
TM72OENPRF* finestraProgres()
{
    TM72OENPRF* finestra = OperacioEnProcesActual();
    return finestra && finestra->isVisible() ? finestra : nullptr;
}

// The spooler table of the correspondence connection, opened on no row (the builder only appends).
std::unique_ptr<tM72Taula> obreTaulaSpooler(tM72DadesDeThread& parContext)
{
    auto taula = std::make_unique<tM72Taula>(&parContext);
    taula->Connection = &parContext.ConnexioCorrespondencia();
    taula->TableName = QStringLiteral("SPOOLER");
    taula->Q9CustomWhere = QStringLiteral("1=0");
    taula->Open();
    return taula;
}

// The merged body of one message with its footer (e-mail) or letterhead (letter); null for a
// letter or fax without text. Merged on a copy of the text of its own: shown in an editor, every
// message's copy would be laid out for a window no one sees.
QByteArray cosMissatge(tM72EditorRTFambFuncioMergePerCorrespondencia& parFusio, tM72CopiesFusio& parCopies,
                       bool parBuit, tM72CorrespondenciaTipusEnviament parTipus, tDocumentMembrete& parPeu,
                       tDocumentMembrete& parMembrete, int parIdioma, tPreguntes& parPreguntes, const DbQuery* parQuery)
{
    if (parTipus != teEMail && parBuit)
        return {};
    const bool ambPeu = parTipus == teEMail && parPeu.Fusio;
    const bool ambMembrete = parTipus == teCarta && parMembrete.Fusio;
    rtf::RichText& missatge = parCopies.Copia(ambPeu || ambMembrete);
    fusionaIPregunta(parFusio, missatge, parPreguntes, parQuery);
    if (ambPeu) {
        if (std::optional<rtf::RichText> text = parPeu.TexteFusionat(parIdioma))
            missatge.SetHeaderFooter(rtf::HeaderFooterKind::Footer, rtf::PageRange::LastPage, text->Body);
    } else if (ambMembrete) {
        if (std::optional<rtf::RichText> text = parMembrete.TexteFusionat(parIdioma))
            AplicaCapcaleraRTF(missatge, *text, rtf::PageRange::FirstPage);
    }
    return rtf::WriteRich(missatge);
}

// The attachments of one message: the first one's single RTF file merged as a text of its own
// (under the office's current text letterhead when it has one) into a temporary file.
tM72ArrayOfAdjunts adjuntsMissatge(const tM72LlistaAdjunts& parAdjunts, tPreguntes& parPreguntes, const DbQuery* parQuery,
                                   std::vector<std::unique_ptr<QTemporaryFile>>& parTemporals)
{
    tM72ArrayOfAdjunts adjunts;
    for (int a = 0; a < parAdjunts.Count(); ++a)
        adjunts.append(parAdjunts.GetAdjunt(a));
    if (adjunts.isEmpty() || !esTexteAdjunt(adjunts, 0))
        return adjunts;
    tM72FitxerAdjunt& fitxer = adjunts[0].FitxersAdjunts[0];
    tM72EditorRTFambFuncioMergePerCorrespondencia texte;
    QString error;
    if (!texte.CarregaFitxer(fitxer.NomDisc, &error))
        throw EM72Error(QStringLiteral("No se puede leer el archivo adjunto %1: %2").arg(fitxer.NomDisc, error));
    if (tLLRTF::TeMembrete(texte.TextRic()))
        AplicaMembreteTextes(texte);
    fusionaIPregunta(texte, parPreguntes, parQuery);
    fitxer.NomDisc = desaTemporal(texte.RTF(), parTemporals);
    return adjunts;
}

// The in-memory table's current letter printed now, on the printer the message report chooses.
void imprimeixCarta(tM72TaulaMemoria& parTaula, int parIdioma, const QString& parAsunto)
{
    tM72Opcions opcions;
    PosaFilaSpoolerTemporal(opcions, parTaula);
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), parIdioma);
    opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"), parAsunto);
    ExecutaLlistatEnviament(opcions, tM72DestiLlistaImpressora);
}

// The first message shown on screen; true when the user asked there to send the mailing.
bool mostraPreview(tM72TaulaMemoria& parTaula, int parIdioma, tM72CorrespondenciaTipusEnviament parTipus, qint64 parCompte)
{
    tM72Opcions opcions;
    PosaFilaSpoolerTemporal(opcions, parTaula);
    opcions.fPosaValorOpcio(QStringLiteral("{NumeroIdioma}"), parIdioma);
    // The preview offers sending for e-mail messages (its document kind 1).
    opcions.fPosaValorOpcio(QStringLiteral("{PreviewTipoDocumento}"), int(parTipus) + 1);
    opcions.fPosaValorOpcio(QStringLiteral("DescripcionDocumento"),
                            TextProgramaODefecte(cTextDescripcioPreview) + u' ' + QString::number(parCompte));
    const tM72Opcions resposta = ExecutaLlistatEnviament(opcions, tM72DestiLlistaPantalla);
    return resposta.fBuscaValorOpcio(QStringLiteral("{PreviewEnviarCorrespondencia}")).toString() == QLatin1String("S");
}

// The rows of one mailing go in one transaction of the spooler's connection: the sending thread
// sees them only at the pending-mail check after the loop, and one commit spares the engine a
// write per message. Rows already posted when an error leaves the loop are kept.
class tTransaccioEnviaments {
public:
    explicit tTransaccioEnviaments(DbConnection* parConnexio)
        : fConnexio(parConnexio && !parConnexio->InTransaction() ? parConnexio : nullptr)
    {
        if (fConnexio)
            fConnexio->StartTransaction();
    }
    ~tTransaccioEnviaments()
    {
        if (fConnexio && fConnexio->InTransaction()) {
            try {
                fConnexio->Commit();
            } catch (...) {
            }
        }
    }
    tTransaccioEnviaments(const tTransaccioEnviaments&) = delete;
    tTransaccioEnviaments& operator=(const tTransaccioEnviaments&) = delete;
    void Confirma()
    {
        if (fConnexio && fConnexio->InTransaction())
            fConnexio->Commit();
    }

private:
    DbConnection* fConnexio;
};

}  // namespace enviamentsSpooler
namespace envSpl = enviamentsSpooler;

// ---- The merge editor

tM72EditorRTFambFuncioMergePerCorrespondencia::tM72EditorRTFambFuncioMergePerCorrespondencia(QWidget* parOwner)
    : tM72EditorRTF(parOwner)
{
}

tM72EditorRTFambFuncioMergePerCorrespondencia::~tM72EditorRTFambFuncioMergePerCorrespondencia() = default;

void tM72EditorRTFambFuncioMergePerCorrespondencia::FesMailMerge()
{
    rtf::RichText text = TextRic();
    FesMailMerge(text);
}

void tM72EditorRTFambFuncioMergePerCorrespondencia::FesMailMerge(rtf::RichText& parText)
{
    if (!OnMailMergeGetText)
        return;
    const auto valor = [this](int, const QString& parNom, const QString& parText) {
        return OnMailMergeGetText(*this, parNom, parText);
    };
    // One edit of the document: a shown one is laid out again once, not after every field.
    QTextCursor edicio(parText.Body.get());
    edicio.beginEditBlock();
    rtf::ReplaceMergeFields(*parText.Body, valor);
    edicio.endEditBlock();
    for (rtf::HeaderFooter& bloc : parText.HeadersFooters)
        if (bloc.Text)
            rtf::ReplaceMergeFields(*bloc.Text, valor);
}

namespace {

// The merge fields of a text and of its headers and footers in order, each document's closed by
// its paragraph count.
QStringList CampsDelTexte(const rtf::RichText& parTexte)
{
    QStringList camps;
    const auto afegeix = [&](const QTextDocument* parDocument) {
        if (!parDocument)
            return;
        for (const rtf::MergeFieldRef& camp : rtf::MergeFields(*parDocument))
            camps << camp.Name;
        camps << QString::number(parDocument->blockCount());
    };
    afegeix(parTexte.Body.get());
    for (const rtf::HeaderFooter& bloc : parTexte.HeadersFooters)
        afegeix(bloc.Text.get());
    return camps;
}

bool EsPregunta(const QString& parCamp)
{
    return TipusCampFusio(parCamp) != tM72TipusCampFusio::Normal;
}

}  // namespace

tM72CopiesFusio::tM72CopiesFusio(const rtf::RichText& parTexte)
    : fTexte(parTexte), fCamps(CampsDelTexte(parTexte)),
      fReutilitzable(std::none_of(fCamps.cbegin(), fCamps.cend(), EsPregunta))
{
}

rtf::RichText& tM72CopiesFusio::Copia(bool parNova)
{
    if (parNova || !fReutilitzable || !fCopia || CampsDelTexte(*fCopia) != fCamps) {
        fCopia = fTexte.Clone();
        // Merged message after message: no undo history grows with them.
        if (fCopia->Body)
            fCopia->Body->setUndoRedoEnabled(false);
        for (rtf::HeaderFooter& bloc : fCopia->HeadersFooters)
            if (bloc.Text)
                bloc.Text->setUndoRedoEnabled(false);
    }
    return *fCopia;
}

bool tM72EditorRTFambFuncioMergePerCorrespondencia::EsBuit() const
{
    return document()->toPlainText().trimmed().isEmpty();
}

QString RTFMailMergeGetTextCorrespondencia(tM72EditorRTFambFuncioMergePerCorrespondencia& parSender,
                                           const QString& parNomCamp, const QString&)
{
    tM72FontsFusio fonts;
    tM72DadesDeThread* context = ThreadPrincipal();
    fonts.DataUsuari = context && context->DataUsuari().isValid() ? context->DataUsuari().date() : QDate::currentDate();
    fonts.ValorINI = envSpl::valorINI;
    fonts.Query = parSender.QueryMerge;
    fonts.Respostes = &parSender.LlistaEditPreguntesGLOBALS;
    return ValorCampFusioCorrespondencia(parNomCamp, fonts, parSender.IndexPreguntaGLOBAL);
}

QString RTFMailMergeGetTextMembrete(tM72EditorRTFambFuncioMergePerCorrespondencia&, const QString& parNomCamp,
                                    const QString& parContingut)
{
    return ValorCampFusioMembrete(parNomCamp, parContingut, envSpl::valorINI);
}

void AplicaMembreteTextes(tM72EditorRTF& parEditor)
{
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context || !context->GetConnexioEmpresa().Connected())
        return;
    const QByteArray membrete = envSpl::textDocumentMembrete(QStringLiteral("I_MEMBRTXT"), QStringLiteral("M72MembreteMasterTxt"));
    rtf::RichText text = parEditor.TextRic();
    AplicaMembreteRTF(text, membrete);
    parEditor.Pagina = text.Page;
    parEditor.CapcaleresPeus = text.HeadersFooters;
    tM72EditorRTFambFuncioMergePerCorrespondencia fusio;
    fusio.PosaTextRic(parEditor.TextRic());
    fusio.OnMailMergeGetText = RTFMailMergeGetTextMembrete;
    fusio.FesMailMerge();
    parEditor.PosaTextRic(fusio.TextRic());
}

// ---- The builder

int CreaEnviamentsSpooler(bool parPreview, bool parMembreteActivat, DbConnection* parConnexio, int parNumEnviamentSerie,
                          const QString& parCampIdioma, const QString& parCampPais, const QString& parCampLocalitat,
                          const QString& parCampDomicili, const QString& parCampFax, const QString& parCampEMail,
                          const QString& parCampPersona, const QString& parCampEmpresa, bool,
                          int parIdioma, const QString& parPais, const QString& parLocalitat,
                          const QString& parDomicili, const QString& parFax, const QString& parEMail,
                          const QString& parPersona, const QString& parEmpresa,
                          tM72CorrespondenciaTipusEnviament parTipusEnviament, tM72LlistaAdjunts& parAdjunts,
                          tM72EditorRTF& parMissatge, const QString& parAsunto, const QString& parDiaHora,
                          tLLImpressora*, tM72Taula* parTaulaSpooler, tM72ConsultaDestinataris* parQuery)
{
    Q_UNUSED(parConnexio);
    tM72DadesDeThread* context = ThreadPrincipal();
    if (!context)
        throw EM72Error(QStringLiteral("No hay contexto de datos para preparar la correspondencia"));

    // Without the fax product (never in this program) fax messages carry no number.
    const bool ambFax = tM72CorrespondenciaProcessadorSpooler::HiHaPostra7Activat();
    tM72CampsDestinatari camps;
    camps.Nom = parCampEmpresa;
    camps.Persona = parCampPersona;
    camps.EMail = parCampEMail;
    camps.Fax = ambFax ? parCampFax : QString();
    camps.Domicili = parCampDomicili;
    camps.Localitat = parCampLocalitat;
    camps.Pais = parCampPais;
    camps.Idioma = parCampIdioma;
    // A single recipient may come with a query too (the form's number): its row feeds the merge.
    const bool ambQuery = parQuery != nullptr;
    const bool enSerie = ambQuery && parNumEnviamentSerie != -1;
    envSpl::tPreguntes preguntes;

    // The recipients: counted and read on a connection of their own, read only and rolled back.
    qint64 compte = 1;
    if (ambQuery) {
        try {
            compte = CompteDestinataris(*parQuery);
        } catch (const EM72Error& error) {
            qWarning().noquote() << "Envíos: recuento de destinatarios:" << error.Missatge();
            return cEnviamentsErrorCompte;
        }
    }
    DbQuery* query = ambQuery ? &parQuery->Obre() : nullptr;
    context->ObraBDCorrespondencia();
    if (TM72OENPRF* finestra = envSpl::finestraProgres())
        finestra->Texto->setText(TextProgramaODefecte(envSpl::cTextProcessant));

    tM72EditorRTFambFuncioMergePerCorrespondencia fusio;
    fusio.PosaTextRic(parMissatge.TextRic());

    envSpl::tDocumentMembrete peu;
    if (parTipusEnviament == teEMail && (parPreview || parMembreteActivat))
        peu.Carrega(QStringLiteral("I_PIEEMAIL"), QStringLiteral("M72MembretePieEmail"));
    envSpl::tDocumentMembrete membrete;
    if (parTipusEnviament == teCarta && !fusio.EsBuit()
        && membrete.Carrega(QStringLiteral("I_MEMBRCAR"), QStringLiteral("M72MembreteMasterCar")) && !parMembreteActivat
        && membrete.Fusio)
        BuidaTextosMembrete(*membrete.Fusio);

    // Previews and letters never reach the database.
    const bool enMemoria = parPreview || parTipusEnviament == teCarta;
    std::unique_ptr<tM72ConnexioTemporal> connexioTemporal;
    tM72TaulaMemoria* taulaMemoria = nullptr;
    std::unique_ptr<tM72Taula> taulaPropia;
    if (enMemoria) {
        const int index = context->QuinaTaulaEs(QStringLiteral("SPOOLER"));
        if (index < 0)
            throw EM72Error(QStringLiteral("No se encuentra la definición de la tabla SPOOLER"));
        taulaMemoria = &CreaTaulaSpoolerTemporal(connexioTemporal, context->Taules.at(index));
    } else if (!parTaulaSpooler) {
        taulaPropia = envSpl::obreTaulaSpooler(*context);
        parTaulaSpooler = taulaPropia.get();
    }

    const tM72RemitentSpooler remitent = RemitentSpooler(*context);
    int resultat = cEnviamentsCapMissatge;
    bool darrerAmbMissatge = false;
    QString darreraDiaHora;
    tM72DestinatariMissatge destinatari;
    qint64 numero = 0;
    bool hiHaFila = ambQuery ? query->Next() : true;
    envSpl::tTransaccioEnviaments transaccio(taulaMemoria ? nullptr : parTaulaSpooler->Connection);
    tM72AdjuntsComprimits comprimits;
    // The editor's text, taken once for the mailing: the messages are merged on copies of it.
    const rtf::RichText texteMissatge = parMissatge.TextRic();
    const bool texteBuit = texteMissatge.Body->toPlainText().trimmed().isEmpty();
    tM72CopiesFusio copies(texteMissatge);
    while (hiHaFila) {
        ++numero;
        if (TM72OENPRF* finestra = envSpl::finestraProgres(); finestra && compte > 0) {
            finestra->Texto->setText(
                TextProgresEnviament(TextProgramaODefecte(envSpl::cTextProgresEnviament), numero, compte));
            finestra->MostraProgressBar();
            finestra->ProgressBar->setRange(0, 1000);
            finestra->ProgressBar->setValue(int(std::min<qint64>(1000, numero * 1000 / compte)));
            QCoreApplication::processEvents();
            if (finestra->PolsatCancelar)
                break;
        }

        if (enSerie) {
            destinatari = ValorsDestinatari(*query, camps, envSpl::idiomaUsuari());
        } else {
            destinatari = {parIdioma, parPais,    parLocalitat, parDomicili, ambFax ? parFax : QString(),
                           parEMail,  parPersona, parEmpresa};
            if (destinatari.Idioma == 0)
                destinatari.Idioma = envSpl::idiomaUsuari();
        }
        bool ambMissatge = true;
        if (enSerie)
            ambMissatge = ExecutaLlistatDestinatariSerie(parNumEnviamentSerie, *query, destinatari.Idioma,
                                                         &parQuery->Connexio(), parAdjunts);

        if (ambMissatge) {
            const QByteArray cos = envSpl::cosMissatge(fusio, copies, texteBuit, parTipusEnviament, peu, membrete,
                                                       destinatari.Idioma, preguntes, query);
            std::vector<std::unique_ptr<QTemporaryFile>> temporals;
            const tM72ArrayOfAdjunts adjunts = envSpl::adjuntsMissatge(parAdjunts, preguntes, query, temporals);

            tM72MissatgeSpooler missatge;
            missatge.Remitent = remitent;
            missatge.Destinatari = destinatari;
            missatge.Tipus = parTipusEnviament;
            missatge.EnSerie = enSerie;
            missatge.Asunto = parAsunto;
            missatge.DiaHora = parDiaHora;
            missatge.Paquet = EscriuPaquetMissatge(cos, adjunts, &comprimits);
            if (taulaMemoria)
                AfegeixFilaSpooler(*taulaMemoria, missatge);
            else
                AfegeixFilaSpooler(*parTaulaSpooler, missatge);
            darreraDiaHora = parDiaHora;
            // A letter is printed as soon as it is built (a single one too: it has no other way
            // out of the in-memory table).
            if (parTipusEnviament == teCarta && !parPreview && compte > 0)
                envSpl::imprimeixCarta(*taulaMemoria, destinatari.Idioma, parAsunto);
        } else if (!enSerie || parPreview) {
            return cEnviamentsCapMissatge;
        }
        darrerAmbMissatge = ambMissatge;
        resultat = cEnviamentsCreats;
        if (!enSerie || parPreview)
            break;
        hiHaFila = query->Next();
    }
    transaccio.Confirma();

    if (darrerAmbMissatge) {
        if (parPreview) {
            if (envSpl::mostraPreview(*taulaMemoria, destinatari.Idioma, parTipusEnviament, compte))
                resultat = cEnviamentsEnviarDesDePreview;
        } else if (auto* principal = qobject_cast<TM72MainF*>(ConfiguracioContext().FormulariPrincipal)) {
            principal->AvisCorrepondenciaPendent(darreraDiaHora);
        }
    }
    return resultat;
}
