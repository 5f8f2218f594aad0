#include "SendingThread.h"

#include "CodePages.h"
#include "DbMetadata.h"
#include "FirebirdServerFunctions.h"
#include "M72.BD.h"
#include "M72.Defs.Errors.h"
#include "M72.Defs.FitxerTemporal.h"
#include "M72.Defs.FuncionsSistema.h"
#include "M72.GLOB.h"
#include "MessagePackage.h"
#include "OutgoingMessage.h"
#include "Rtf.h"
#include "SpoolerBatch.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <optional>

namespace {

constexpr int cIntentsConnexio = 3;
// Rows taken in one transaction, and how long outcomes may wait to be written.
constexpr int cMidaLotEnvio = 100;
constexpr int cMsEscripturaEstats = 2000;
// Why a message was not sent, as its row keeps it.
constexpr int cTextMotiuConnexio = 63484, cTextMotiuRebutjat = 63485, cTextMotiuNoEnviat = 63486,
              cTextNoEsCorreu = 63487, cTextInterromput = 63488;

QString MotiuNoEnviat(const QString& parError)
{
    return TextProgramaODefecte(cTextMotiuNoEnviat, QStringLiteral("No se ha podido enviar el mensaje: %1")).arg(parError);
}

// On a MariaDB server of this machine the thread reads its rows without the compressed protocol:
// the server would compress every package of the mailing for no bytes saved on any wire.
void SenseCompressioEnLocal(DbConnection& parConnexio)
{
    if (!parConnexio.Connected() || !DbIsMySql(parConnexio) || !IsThisMachine(parConnexio.Param(QStringLiteral("Server"))))
        return;
    bool canviat = false;
    for (QString& param : parConnexio.Params())
        if (param.startsWith(QLatin1String("Compress="), Qt::CaseInsensitive)
            && param.compare(QLatin1String("Compress=False"), Qt::CaseInsensitive) != 0) {
            param = QStringLiteral("Compress=False");
            canviat = true;
        }
    if (!canviat)
        return;
    parConnexio.Disconnect();
    parConnexio.Connect();
}

// A file unpacked in memory written to a temporary file of its own, for the work that reads a
// file (the RTF turned into PDF); false when it cannot be.
bool AlDisc(tM72FitxerAdjunt& parFitxer)
{
    if (!parFitxer.EnMemoria)
        return true;
    const QString temporal = tM72FitxerTemporal::CreaFitxerTemporalManual();
    if (temporal.isEmpty())
        return false;
    QFile fitxer(temporal);
    if (!fitxer.open(QIODevice::WriteOnly | QIODevice::Truncate) || fitxer.write(parFitxer.Contingut) != parFitxer.Contingut.size()) {
        fitxer.close();
        QFile::remove(temporal);
        return false;
    }
    parFitxer.NomDisc = temporal;
    parFitxer.NomDiscEsTemporal = true;
    parFitxer.EnMemoria = false;
    parFitxer.Contingut.clear();
    return true;
}

}  // namespace

void EscriuLogSmtp(const QString& parFitxer, const QString& parText)
{
    if (parFitxer.isEmpty())
        return;
    QFile fitxer(parFitxer);
    if (!fitxer.open(QIODevice::Append))
        return;
    const QDateTime ara = QDateTime::currentDateTime();
    const QString entrada = QStringLiteral("Fecha: ") + ara.toString(QStringLiteral("dd/MM/yy HH:mm")) + QStringLiteral("\r\n")
                            + parText + QStringLiteral("\r\n\r\n");
    fitxer.write(CodificaCodePageSubstituint(entrada, CodePage::Windows1252));
}

int DonaAmpladaMissatgeHTML()
{
    // Courier New advances 0.6 em: 9 pixels a letter at 11 points on a 96 dpi screen.
    return 80 * 9 + 8;
}

tM72CosMissatge ConverteixRTFAHTML(const QByteArray& parRtf, tM72LlistaAdjunts& parImatges)
{
    tM72CosMissatge cos;
    QTextDocument document;
    rtf::Read(parRtf, document);
    // The pictures in the order the text meets them; each uses up its number.
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            ++cos.NumIMG;
            const QString tipus = format.property(rtf::PictureKindProperty).toString().toLower();
            if (tipus != QLatin1String("jpeg") && tipus != QLatin1String("jpg"))
                continue;
            const QString temporal = tM72FitxerTemporal::CreaFitxerTemporalManual();
            QFile fitxer(temporal);
            const QByteArray bytes = format.property(rtf::PictureBytesProperty).toByteArray();
            if (temporal.isEmpty() || !fitxer.open(QIODevice::WriteOnly) || fitxer.write(bytes) != bytes.size()) {
                if (!temporal.isEmpty())
                    QFile::remove(temporal);
                continue;
            }
            fitxer.close();
            const QString nom = QStringLiteral("Imagen") + QString::number(cos.NumIMG);
            parImatges.Add(nom, {{temporal, true, nom}});
            format.setName(QStringLiteral("cid:") + nom + QStringLiteral("@Q9"));
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    cos.Text = document.toPlainText();
    QString html = document.toHtml();
    if (html.trimmed().isEmpty())
        html = QStringLiteral("<html><head></head><body></body></html>");
    const QString ample = QString::number(DonaAmpladaMissatgeHTML());
    static const QRegularExpression obertura(QStringLiteral("<body(?:\\s+style=\"([^\"]*)\")?[^>]*>"));
    QString resultat;
    qsizetype desde = 0;
    for (auto it = obertura.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        resultat += html.mid(desde, m.capturedStart() - desde);
        resultat += QStringLiteral("<body style=\"width:%1px;%2\"><table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                   "style=\"width:%1px\"><tr><td align=\"left\" valign=\"top\" "
                                   "style=\"width:%1px;display:inline-block\">")
                        .arg(ample, m.captured(1));
        desde = m.capturedEnd();
    }
    resultat += html.mid(desde);
    resultat.replace(QStringLiteral("</body>"), QStringLiteral("</td></tr></table></body>"));
    cos.Html = resultat;
    return cos;
}

QByteArray TipusContingutAdjunt(const QString& parNomOutlook)
{
    const QString ext = QFileInfo(parNomOutlook).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return "application/pdf";
    if (ext == QLatin1String("zip") || ext == QLatin1String("zq9"))
        return "application/zip";
    if (ext == QLatin1String("ppt") || ext == QLatin1String("pptx"))
        return "application/vnd.ms-powerpoint";
    if (ext == QLatin1String("xls") || ext == QLatin1String("xlsx"))
        return "application/vnd.ms-excel";
    if (ext == QLatin1String("doc") || ext == QLatin1String("docx"))
        return "application/msword";
    if (ext == QLatin1String("rtf"))
        return "application/rtf";
    return "application/octet-stream";
}

bool ConverteixRTFAPDF(const QString& parFitxer)
{
    QFile entrada(parFitxer);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    rtf::RichText text;
    if (!rtf::ReadRich(entrada.readAll(), text))
        return false;
    entrada.close();
    const rtf::PageLayout disposicio(text);
    const QString temporal = parFitxer + QStringLiteral(".pdf");
    {
        QPdfWriter pdf(temporal);
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(text.Page.PaperWidth / 1440.0 * 25.4, text.Page.PaperHeight / 1440.0 * 25.4),
                                  QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter pintor;
        if (!pintor.begin(&pdf))
            return false;
        rtf::PainterSink sink(pintor);
        for (int i = 0; i < disposicio.PageCount(); ++i) {
            if (i > 0)
                pdf.newPage();
            disposicio.PaintPage(i, sink);
        }
        pintor.end();
    }
    QFile::remove(parFitxer);
    return QFile::rename(temporal, parFitxer);
}

tM72ProcessadorEnvio::tM72ProcessadorEnvio(const tM72SMTPCfg& parCfg) : fCfg(parCfg) {}

tM72ProcessadorEnvio::~tM72ProcessadorEnvio() = default;

tM72ResultatEnvio tM72ProcessadorEnvio::PeticioEnvio(const QString& parAsunto, const QString& parEMailFax,
                                                     tM72CorrespondenciaTipusEnviament parDesti,
                                                     const tM72LlistaAdjunts& parAdjunts, const QByteArray& parMissatge)
{
    fDarrerMotiu.clear();
    if (parDesti != teEMail) {
        fDarrerMotiu = MotiuNoEnviat(
            TextProgramaODefecte(cTextNoEsCorreu, QStringLiteral("el mensaje no es de correo electrónico.")));
        return tM72ResultatEnvio_Error;
    }
    if (!fSessio) {
        tM72CompteSortida compte;
        compte.Servidor = fCfg.Host;
        compte.Usuari = fCfg.Usuari;
        compte.Clau = fCfg.Password;
        compte.Adreca = fCfg.EmailRemitent;
        compte.Certificats = FitxerCertificats;
        fSessio = std::make_unique<tM72SessioSmtp>(compte);
    }
    fSessio->ConnectaA = ConnectaA;

    tM72LlistaAdjunts imatges;
    const tM72CosMissatge cos = Cos(parMissatge, imatges);
    const bool ambImatges = cos.NumIMG > 0;
    const bool ambAdjunts = parAdjunts.Count() > 0;

    tM72MissatgeSortint missatge;
    missatge.De = fCfg.EmailRemitent;
    missatge.Per = parEMailFax.split(u',', Qt::SkipEmptyParts);
    missatge.Assumpte = parAsunto;
    missatge.Organitzacio = CodiPrograma;
    missatge.Programa = CodiPrograma;

    // The tree: the two texts under the alternative part, the pictures beside them under the
    // related part, the attachments at the top.
    const auto textPart = [](const QByteArray& parTipus, const QString& parText) {
        tM72PartCorreu part;
        part.Tipus = parTipus;
        part.Dades = parText.toUtf8();
        part.Codificacio = "quoted-printable";
        return part;
    };
    tM72PartCorreu alternatiu;
    alternatiu.Tipus = "multipart/alternative";
    alternatiu.Parts = {textPart("text/plain; charset=utf-8", cos.Text), textPart("text/html; charset=utf-8", cos.Html)};
    const auto fitxerPart = [](const tM72FitxerAdjunt& parFitxer, const QString& parNom, const QByteArray& parTipus,
                               const QString& parId) -> std::optional<tM72PartCorreu> {
        if (parFitxer.NomOutlook.isEmpty()
            || (!parFitxer.EnMemoria && (parFitxer.NomDisc.isEmpty() || !QFileInfo::exists(parFitxer.NomDisc))))
            return std::nullopt;
        tM72PartCorreu part;
        if (parFitxer.EnMemoria)
            part.Dades = parFitxer.Contingut;
        else
            part.Fitxer = parFitxer.NomDisc;
        part.NomFitxer = parNom;
        part.Tipus = parTipus;
        part.Codificacio = "base64";
        part.IdContingut = parId;
        return part;
    };
    QList<tM72PartCorreu> partsImatges;
    for (int i = 0; i < imatges.Count(); ++i)
        for (const tM72FitxerAdjunt& fitxer : imatges.GetAdjunt(i).FitxersAdjunts)
            if (auto part = fitxerPart(fitxer, fitxer.NomOutlook + QStringLiteral(".jpg"), "image/jpeg",
                                       fitxer.NomOutlook + QStringLiteral("@Q9")))
                partsImatges << *part;
    QList<tM72PartCorreu> partsAdjunts;
    for (int i = 0; i < parAdjunts.Count(); ++i)
        for (const tM72FitxerAdjunt& fitxer : parAdjunts.GetAdjunt(i).FitxersAdjunts)
            if (auto part = fitxerPart(fitxer, fitxer.NomOutlook, TipusContingutAdjunt(fitxer.NomOutlook), {}))
                partsAdjunts << *part;
    const QByteArray relacionat = "multipart/related; type=\"multipart/alternative\"";
    if (ambAdjunts && ambImatges) {
        tM72PartCorreu grup;
        grup.Tipus = relacionat;
        grup.Parts = QList<tM72PartCorreu>{alternatiu} + partsImatges;
        missatge.Tipus = "multipart/mixed";
        missatge.Parts = QList<tM72PartCorreu>{grup} + partsAdjunts;
    } else if (ambAdjunts) {
        missatge.Tipus = "multipart/mixed";
        missatge.Parts = QList<tM72PartCorreu>{alternatiu} + partsAdjunts;
    } else if (ambImatges) {
        missatge.Tipus = relacionat;
        missatge.Parts = QList<tM72PartCorreu>{alternatiu} + partsImatges;
    } else {
        missatge.Tipus = alternatiu.Tipus;
        missatge.Parts = alternatiu.Parts;
    }

    tM72ResultatEnvio resultat = tM72ResultatEnvio_ErrorConnexioSMTP;
    for (int intent = cIntentsConnexio; intent >= 1; --intent) {
        const bool connectat = fSessio->Connectat();
        QString error;
        const tM72SessioSmtp::tResultat enviat = fSessio->Envia(missatge, error);
        if (enviat == tM72SessioSmtp::tResultat::Ok) {
            if (!connectat)
                ++fConnexions;
            return tM72ResultatEnvio_OK;
        }
        if (enviat == tM72SessioSmtp::tResultat::ErrorEnviament) {
            if (!connectat)
                ++fConnexions;
            EscriuLogSmtp(FitxerLog, QStringLiteral("Error Envío: ") + error);
            fDarrerMotiu = TextProgramaODefecte(cTextMotiuRebutjat,
                                                QStringLiteral("El servidor de correo %1 no ha aceptado el mensaje: %2"))
                               .arg(fCfg.Host, error);
            return tM72ResultatEnvio_Error;
        }
        // Never the password.
        EscriuLogSmtp(FitxerLog, QStringLiteral("Usuario: %1\r\nPort: %2\r\nIntento Conexión: %3\r\nError Conexión: %4")
                                     .arg(fCfg.Usuari)
                                     .arg(DonaConnexioCorreu(tM72ProtocolCorreu::Smtp, fCfg.Host).Port)
                                     .arg(intent)
                                     .arg(error));
        resultat = tM72ResultatEnvio_ErrorConnexioSMTP;
        fDarrerMotiu = TextProgramaODefecte(cTextMotiuConnexio,
                                            QStringLiteral("No se ha podido conectar con el servidor de correo %1: %2"))
                           .arg(fCfg.Host, error);
    }
    return resultat;
}

tM72CosMissatge tM72ProcessadorEnvio::Cos(const QByteArray& parRtf, tM72LlistaAdjunts& parImatges)
{
    if (fDarrerCos && fDarrerRtf == parRtf)
        return *fDarrerCos;
    fDarrerCos.reset();
    tM72CosMissatge cos = ConverteixRTFAHTML(parRtf, parImatges);
    // Picture files belong to one message: a text that made them is turned again for the next.
    if (parImatges.Count() == 0) {
        fDarrerRtf = parRtf;
        fDarrerCos = cos;
    }
    return cos;
}

tThreadEnvio::tThreadEnvio(tM72CorrespondenciaProcessadorSpooler* parSpooler) : fSpooler(parSpooler)
{
    // The context starts from the main one's identity, copied here on the main thread.
    DadesThread = std::make_unique<tM72DadesDeThread>();
    if (fSpooler->OnCopiaContext)
        fSpooler->OnCopiaContext(*DadesThread);
    if (fSpooler->OnCompteUsuari)
        fCompteUsuari = fSpooler->OnCompteUsuari();
}

tThreadEnvio::~tThreadEnvio()
{
    wait();
}

QList<tThreadEnvio::tIDEnCua> tThreadEnvio::SyncAgafaLotLlistaThreadPrincipal()
{
    std::lock_guard<std::mutex> bloqueig(fMutex);
    QList<tIDEnCua> lot;
    // A batch comes from one queue: single messages pass before the rest of a serial mailing.
    const bool enSerie = fSpooler->LlistaIDPendents.isEmpty();
    while (lot.size() < cMidaLotEnvio) {
        if (!lot.isEmpty() && fSpooler->LlistaIDPendents.isEmpty() != enSerie)
            break;
        const qint64 id = fSpooler->AgafaSeguent();
        if (id < 0)
            break;
        lot.append({id, enSerie});
    }
    IDaProcessar = lot.isEmpty() ? -1 : lot.constFirst().ID;
    const bool pendents = !fSpooler->LlistaIDPendents.isEmpty() || !fSpooler->LlistaIDPendentsEnvioEnSerie.isEmpty()
                          || IDaProcessar >= 0;
    emit MostraIcona(pendents);
    return lot;
}

bool tThreadEnvio::AturaDemanada(bool parEnSerie)
{
    std::lock_guard<std::mutex> bloqueig(fMutex);
    // A single message queued meanwhile passes before the rest of a serial batch.
    return fSpooler->NoProcessarMesEMails || (parEnSerie && !fSpooler->LlistaIDPendents.isEmpty());
}

void tThreadEnvio::TornaACua(const QList<tIDEnCua>& parIDs)
{
    std::lock_guard<std::mutex> bloqueig(fMutex);
    if (fSpooler->NoProcessarMesEMails)
        return;
    for (auto it = parIDs.crbegin(); it != parIDs.crend(); ++it) {
        QStringList& llista = it->EnSerie ? fSpooler->LlistaIDPendentsEnvioEnSerie : fSpooler->LlistaIDPendents;
        const QString id = QString::number(it->ID);
        if (!llista.contains(id))
            llista.prepend(id);
    }
}

void tThreadEnvio::run()
{
    std::unique_ptr<tM72ProcessadorEnvio> emissor;
    for (;;) {
        const QList<tIDEnCua> lot = SyncAgafaLotLlistaThreadPrincipal();
        if (lot.isEmpty() || !DadesThread)
            break;
        try {
            ProcessaLot(lot, emissor);
        } catch (const std::exception& error) {
            // The row in hand reads "O" already; the thread ends and the identifiers still
            // queued go to the next thread.
            const EM72Error* m72 = dynamic_cast<const EM72Error*>(&error);
            EscriuLogSmtp(fSpooler->LogSmtp ? fSpooler->FitxerLogSmtp : QString(),
                          QStringLiteral("Error Envío Spooler: ")
                              + (m72 ? m72->Missatge() : QString::fromLocal8Bit(error.what())));
            break;
        }
    }
    IDaProcessar = -1;
    emissor.reset();
    emit EstatCanviat();
    DadesThread.reset();
}

void tThreadEnvio::ProcessaLot(const QList<tIDEnCua>& parLot, std::unique_ptr<tM72ProcessadorEnvio>& parEmissor)
{
    tM72DadesDeThread& context = *DadesThread;
    DbConnection& connexio = context.ConnexioCorrespondencia();
    QList<qint64> ids;
    for (const tIDEnCua& id : parLot)
        ids << id.ID;
    QList<tM72EstatFilaSpooler> preses;
    try {
        if (!connexio.Connected()) {
            context.ObraBDCorrespondencia();
            SenseCompressioEnLocal(connexio);
            fAmbMotiu.reset();
        }
        if (!fAmbMotiu)
            fAmbMotiu = TeMotiuSpooler(connexio);
        preses = PrenFilesSpooler(connexio, ids, QDateTime::currentDateTime(), *fAmbMotiu);
    } catch (...) {
        // As for a single message: the one in hand is dropped, the rest go to the next thread.
        TornaACua(parLot.mid(1));
        throw;
    }
    if (preses.isEmpty())
        return;
    emit EstatCanviat();
    QList<tM72EstatFilaSpooler> estats;
    QElapsedTimer desDeEscrits;
    desDeEscrits.start();
    qsizetype seguent = 0;
    const auto tornaLaResta = [&] {
        QList<tIDEnCua> tornats;
        for (; seguent < preses.size(); ++seguent) {
            estats << preses.at(seguent);
            tornats << parLot.at(ids.indexOf(preses.at(seguent).S_ID));
        }
        return tornats;
    };
    tM72LecturesLotSpooler lectures(connexio);
    const auto acabaLectures = [&lectures] {
        try {
            lectures.Acaba();
        } catch (const DbEngineError&) {
            // The connection is lost: the write that follows tells it.
        }
    };
    try {
        while (seguent < preses.size() && !AturaDemanada(parLot.constFirst().EnSerie)) {
            const qint64 id = preses.at(seguent++).S_ID;
            IDaProcessar = id;
            if (std::optional<tM72EstatFilaSpooler> estat = ProcessaMissatge(id, lectures, parEmissor, estats))
                estats << *estat;
            // A slow server still shows its outcomes as they come.
            if (desDeEscrits.elapsed() >= cMsEscripturaEstats && seguent < preses.size()) {
                lectures.Acaba();
                EscriuEstatsSpooler(connexio, estats, *fAmbMotiu);
                estats.clear();
                desDeEscrits.restart();
                emit EstatCanviat();
            }
        }
    } catch (...) {
        acabaLectures();
        const QList<tIDEnCua> tornats = tornaLaResta();
        EscriuEstatsSpooler(connexio, estats, *fAmbMotiu);
        TornaACua(tornats);
        throw;
    }
    // The rows a stop left untouched are pending again, as they were (and queued again unless the
    // program is closing).
    acabaLectures();
    const QList<tIDEnCua> tornats = tornaLaResta();
    EscriuEstatsSpooler(connexio, estats, *fAmbMotiu);
    TornaACua(tornats);
    emit EstatCanviat();
}

void tThreadEnvio::Desempaqueta(const tM72FilaSpooler& parFila, tM72LlistaAdjunts& parAdjunts, QByteArray& parMissatge)
{
    if (!fDarrerPaquet || fDarrerPaquet->Paquet != parFila.S_MENSAJE) {
        fDarrerPaquet.reset();
        tM72LlistaAdjunts adjunts;
        tPaquetDesempaquetat paquet{parFila.S_MENSAJE, {}, {}};
        // In memory: the files are only read again to be encoded into the message.
        tM72CorrespondenciaProcessadorSpooler::DecodificaZIPEnvio(parFila.S_MENSAJE, &adjunts, paquet.Missatge,
                                                                  NomMissatgeSpooler(parFila.S_ID, parFila.S_ASUNTO), true);
        for (int i = 0; i < adjunts.Count(); ++i)
            paquet.Adjunts << adjunts.GetAdjunt(i);
        fDarrerPaquet = std::move(paquet);
    }
    for (const tM72Adjunt& adjunt : std::as_const(fDarrerPaquet->Adjunts))
        parAdjunts.Add(adjunt.Nom, adjunt.FitxersAdjunts);
    parMissatge = fDarrerPaquet->Missatge;
}

std::optional<tM72EstatFilaSpooler> tThreadEnvio::ProcessaMissatge(qint64 parID, tM72LecturesLotSpooler& parLectures,
                                                                  std::unique_ptr<tM72ProcessadorEnvio>& parEmissor,
                                                                  QList<tM72EstatFilaSpooler>& parEstats)
{
    std::optional<tM72FilaSpooler> fila = parLectures.Llegeix(parID);
    // Cancelled (or taken over) since the batch was taken: not ours to send.
    if (!fila || fila->S_ESTADO != QChar(cEstatEnviant))
        return std::nullopt;
    QString lletra = QStringLiteral("O");
    QString motiu = MotiuNoEnviat(TextProgramaODefecte(cTextInterromput, QStringLiteral("el envío se ha interrumpido.")));
    try {
        tM72SMTPCfg cfg;
        cfg.EmailRemitent = fila->S_E_MAIL;
        cfg.Host = fila->S_SMTP_S;
        cfg.Usuari = fila->S_SMTP_U;
        // The row keeps no password: the logged-in user's own, when the row names his account.
        const bool compteUsuari = !fCompteUsuari.Servidor.isEmpty()
                                  && fCompteUsuari.Servidor.compare(fila->S_SMTP_S, Qt::CaseInsensitive) == 0
                                  && fCompteUsuari.Usuari == fila->S_SMTP_U;
        cfg.Password = DesxifraClau(compteUsuari ? fCompteUsuari.ClauDesada : fila->S_SMTP_C);
        if (!parEmissor || !(parEmissor->Cfg() == cfg)) {
            parEmissor.reset();
            parEmissor = std::make_unique<tM72ProcessadorEnvio>(cfg);
            parEmissor->FitxerLog = fSpooler->LogSmtp ? fSpooler->FitxerLogSmtp : QString();
            parEmissor->FitxerCertificats = fSpooler->FitxerCertificats;
        }
        tM72LlistaAdjunts adjunts;
        QByteArray missatge;
        try {
            Desempaqueta(*fila, adjunts, missatge);
        } catch (const EM72Error& error) {
            EscriuLogSmtp(parEmissor->FitxerLog, QStringLiteral("Error Envío Spooler: ") + error.Missatge());
            return EstatFilaSpooler(parID, lletra, QDateTime::currentDateTime(), MotiuNoEnviat(error.Missatge()));
        }
        // A lone RTF document as first attachment goes as PDF.
        if (adjunts.Count() > 0) {
            tM72Adjunt primer = adjunts.GetAdjunt(0);
            if (primer.FitxersAdjunts.size() == 1
                && primer.FitxersAdjunts[0].NomOutlook.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)
                && AlDisc(primer.FitxersAdjunts[0])) {
                if (ConverteixRTFAPDF(primer.FitxersAdjunts[0].NomDisc)) {
                    QString& nom = primer.FitxersAdjunts[0].NomOutlook;
                    nom = nom.left(nom.size() - 4) + QStringLiteral(".pdf");
                }
                // The list owns the temporary file from here, converted or not.
                adjunts.SetAdjunt(0, primer);
            }
        }
        tM72ResultatEnvio resultat = tM72ResultatEnvio_Error;
        try {
            resultat = parEmissor->PeticioEnvio(fila->S_ASUNTO, fila->S_DADDR, teEMail, adjunts, missatge);
            motiu = parEmissor->DarrerMotiu();
        } catch (const EM72Error& error) {
            EscriuLogSmtp(parEmissor->FitxerLog, QStringLiteral("Error Envío Spooler: ") + error.Missatge());
            motiu = MotiuNoEnviat(error.Missatge());
        }
        lletra = resultat == tM72ResultatEnvio_OK ? QStringLiteral("S") : QStringLiteral("O");
        if (resultat == tM72ResultatEnvio_OK)
            motiu.clear();
    } catch (...) {
        parEstats << EstatFilaSpooler(parID, lletra, QDateTime::currentDateTime(), motiu);
        throw;
    }
    // The reason goes with the state: whoever sees the state also finds why.
    return EstatFilaSpooler(parID, lletra, QDateTime::currentDateTime(), motiu);
}
