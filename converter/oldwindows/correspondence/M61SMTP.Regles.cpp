// The old framework's SMTP sender: the message it builds and the worker that sends it.
#include "M61SMTP.Regles.h"

#include "CodePages.h"
#include "M61VGLOB.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

bool MostraFinestraEnviament = true;
bool EnviamentDesDeCua = false;
std::function<std::unique_ptr<TM61VistaEnviamentSMTP>()> OnCreaFinestraEnviamentSMTP;
QStringList ConnectaASMTP;
long TempsConnexioSMTP = 20000;

namespace {

constexpr int kLiniaMaximaSMTP = 500;
constexpr int kIntentsConnexioSMTP = 3;
// The work mode of a write: the message going out.
constexpr int kModeEscripturaSMTP = 1;
constexpr int kTextRemitentNoValidSMTP = 1457;
const QByteArray kHTMLBuitSMTP = QByteArrayLiteral("<html><head></head><body></body></html>");

tM61ResultatEnviamentSMTP gDarrerEnviamentSMTP;

// The session a mailing keeps, with what it was opened for.
struct tSessioLotSMTP {
    int Oberts = 0;
    quint64 Numero = 0;  // the outermost mailing's, while one is open
    tM72CompteSortida Compte;
    QStringList ConnectaA;
    long TempsConnexio = 0;
    std::unique_ptr<tM72SessioSmtp> Sessio;
};
tSessioLotSMTP gLotSMTP;

// The thread a mailing keeps for its messages, each exchange run on it in turn: a thread made
// and joined for every message costs more than its wait on the server.
class tFilLotSMTP {
public:
    tFilLotSMTP() : fFil([this] { Serveix(); }) {}
    ~tFilLotSMTP()
    {
        {
            std::lock_guard<std::mutex> bloqueig(fMutex);
            fPlega = true;
        }
        fHiHaFeina.notify_one();
        fFil.join();
    }
    tFilLotSMTP(const tFilLotSMTP&) = delete;
    tFilLotSMTP& operator=(const tFilLotSMTP&) = delete;

    // Starts the message's exchange; Acabat tells when it has ended.
    void Encarrega(std::function<void()> parFeina)
    {
        {
            std::lock_guard<std::mutex> bloqueig(fMutex);
            fFeina = std::move(parFeina);
            fAcabada = false;
        }
        fHiHaFeina.notify_one();
    }
    bool Acabat()
    {
        std::lock_guard<std::mutex> bloqueig(fMutex);
        return fAcabada;
    }
    // Waits for the end of the exchange, parMs at most (below zero: without a limit).
    void Espera(int parMs)
    {
        std::unique_lock<std::mutex> bloqueig(fMutex);
        const auto acabada = [this] { return fAcabada; };
        if (parMs < 0)
            fHaAcabat.wait(bloqueig, acabada);
        else
            fHaAcabat.wait_for(bloqueig, std::chrono::milliseconds(parMs), acabada);
    }

private:
    void Serveix()
    {
        for (;;) {
            std::function<void()> feina;
            {
                std::unique_lock<std::mutex> bloqueig(fMutex);
                fHiHaFeina.wait(bloqueig, [this] { return fPlega || fFeina; });
                if (!fFeina)
                    return;
                feina = std::move(fFeina);
                fFeina = nullptr;
            }
            try {
                feina();
            } catch (...) {
                // The exchange keeps its own outcome; the worker stays for the next message.
            }
            {
                std::lock_guard<std::mutex> bloqueig(fMutex);
                fAcabada = true;
            }
            // Told with the lock let go: the waiting thread wakes once, not a second time for
            // the lock that this thread would still hold.
            fHaAcabat.notify_all();
        }
    }

    std::mutex fMutex;
    std::condition_variable fHiHaFeina, fHaAcabat;
    std::function<void()> fFeina;
    bool fAcabada = true;
    bool fPlega = false;
    std::thread fFil;
};
std::unique_ptr<tFilLotSMTP> gFilLotSMTP;

tFilLotSMTP& FilLotSMTP()
{
    if (!gFilLotSMTP)
        gFilLotSMTP = std::make_unique<tFilLotSMTP>();
    return *gFilLotSMTP;
}

bool MateixCompteSMTP(const tM72CompteSortida& parA, const tM72CompteSortida& parB)
{
    return parA.Servidor == parB.Servidor && parA.Usuari == parB.Usuari && parA.Clau == parB.Clau
           && parA.Adreca == parB.Adreca && parA.Certificats == parB.Certificats;
}

// The mailing's session for the account, opened anew when the account differs; none outside a
// mailing or when the progress window shows the whole exchange of each message.
tM72SessioSmtp* SessioLotSMTP(const tM72CompteSortida& parCompte)
{
    if (gLotSMTP.Oberts == 0 || MostraFinestraEnviament)
        return nullptr;
    if (!gLotSMTP.Sessio || !MateixCompteSMTP(gLotSMTP.Compte, parCompte) || gLotSMTP.ConnectaA != ConnectaASMTP
        || gLotSMTP.TempsConnexio != TempsConnexioSMTP) {
        gLotSMTP.Sessio.reset();
        gLotSMTP.Sessio = std::make_unique<tM72SessioSmtp>(parCompte);
        gLotSMTP.Compte = parCompte;
        gLotSMTP.ConnectaA = ConnectaASMTP;
        gLotSMTP.TempsConnexio = TempsConnexioSMTP;
    }
    return gLotSMTP.Sessio.get();
}

}  // namespace

tM61LotEnviamentSMTP::tM61LotEnviamentSMTP()
{
    static quint64 darrer = 0;
    if (++gLotSMTP.Oberts == 1)
        gLotSMTP.Numero = ++darrer;
}

tM61LotEnviamentSMTP::~tM61LotEnviamentSMTP()
{
    if (--gLotSMTP.Oberts == 0) {
        gFilLotSMTP.reset();
        gLotSMTP.Sessio.reset();
        gLotSMTP.Numero = 0;
    }
}

quint64 LotEnviamentSMTPObert()
{
    return gLotSMTP.Numero;
}

TM61IdMessageStream::TM61IdMessageStream()
{
    open(QIODevice::WriteOnly);
}

qint64 TM61IdMessageStream::readData(char*, qint64)
{
    return 0;
}

qint64 TM61IdMessageStream::writeData(const char*, qint64 parMida)
{
    fTotal += qint32(parMida);
    return parMida;
}

QString DonaMarcaTemps()
{
    const QDateTime ara = QDateTime::currentDateTime();
    const QDate dia = ara.date();
    const QTime hora = ara.time();
    // The C library's formatting: Qt's own costs more for every message of a mailing.
    char marca[40];
    std::snprintf(marca, sizeof marca, "%.4d%.2d%.2d%.2d%.2d%.2d%.3d", dia.year(), dia.month(), dia.day(), hora.hour(),
                  hora.minute(), hora.second(), hora.msec());
    return QString::fromLatin1(marca);
}

QString RemitentSenseEspecificar()
{
    return QStringLiteral("\"Sin especificar\"");
}

bool EsRemitentSenseEspecificar(const QString& parAdreca)
{
    return parAdreca.trimmed() == RemitentSenseEspecificar();
}

QString NetejaValorCapcalera(const QString& parValor)
{
    // A line break in a value would start a header of its own (a "Bcc:" slipped into a subject).
    // A value without one, as nearly every value is, is not matched against the pattern.
    if (!parValor.contains(u'\r') && !parValor.contains(u'\n'))
        return parValor;
    static const QRegularExpression salts(QStringLiteral("[\\r\\n]+"));
    QString valor = parValor;
    return valor.replace(salts, QStringLiteral(" "));
}

QString TallaLiniesLlarguesSMTP(const QString& parText)
{
    QStringList sortida;
    const QStringList linies = QString(parText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (QString linia : linies) {
        while (linia.size() > kLiniaMaximaSMTP) {
            int tall = kLiniaMaximaSMTP;
            for (int i = kLiniaMaximaSMTP - 1; i >= 0; --i)
                if (linia.at(i) == u';' || linia.at(i) == u' ') {
                    tall = i + 1;
                    break;
                }
            sortida << linia.left(tall);
            linia = linia.mid(tall);
        }
        sortida << linia;
    }
    return sortida.join(QStringLiteral("\r\n"));
}

QString TextPlaDeHTML(const QString& parHTML)
{
    QTextDocument document;
    document.setHtml(parHTML);
    return document.toPlainText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n')
        .replace(QChar::Nbsp, u' ');
}

namespace {

// Lines end in CR LF on the wire.
QByteArray LiniesCRLF(const QString& parText)
{
    QString text = parText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(u'\n', QStringLiteral("\r\n")).toUtf8();
}

tM72PartCorreu PartTextSMTP(const QByteArray& parTipus, const QByteArray& parDades)
{
    tM72PartCorreu part;
    part.Tipus = parTipus + "; charset=utf-8";
    part.Dades = parDades;
    part.Codificacio = "quoted-printable";
    return part;
}

tM72PartCorreu PartAgrupacioSMTP(const QByteArray& parTipus, QList<tM72PartCorreu> parParts)
{
    tM72PartCorreu part;
    part.Tipus = parTipus;
    part.Parts = std::move(parParts);
    return part;
}

// The old files are Windows-1252; a file already in UTF-8 goes as it is.
QByteArray TextFitxerUTF8(const QByteArray& parBytes)
{
    const QString utf8 = QString::fromUtf8(parBytes);
    if (utf8.toUtf8() == parBytes)
        return parBytes;
    return DescodificaCodePage(parBytes, CodePage::Windows1252).toUtf8();
}

QByteArray LlegeixFitxerHTMLSMTP(const QString& parCami)
{
    QFile fitxer(parCami);
    QByteArray contingut;
    if (fitxer.open(QIODevice::ReadOnly))
        while (!fitxer.atEnd())
            contingut += fitxer.read(1024);
    if (contingut.trimmed().isEmpty())
        return kHTMLBuitSMTP;
    return TextFitxerUTF8(contingut);
}

// The HTML and the plain text of a body as a message carries them.
struct tTextosCosSMTP {
    bool Fets = false;
    QString Cos;
    QByteArray HTML;
    QByteArray Text;
};

// A mailing sends one body to every recipient: the last body's texts are kept on this thread.
const tTextosCosSMTP& TextosCosSMTP(const QString& parCos)
{
    thread_local tTextosCosSMTP darrers;
    if (darrers.Fets && darrers.Cos == parCos)
        return darrers;
    const QString cos = TallaLiniesLlarguesSMTP(parCos);
    const QByteArray html = cos.trimmed().isEmpty() ? kHTMLBuitSMTP : LiniesCRLF(cos);
    darrers = {true, parCos, html, LiniesCRLF(TextPlaDeHTML(QString::fromUtf8(html)))};
    return darrers;
}

// A header's address list: "a@x.es, b@y.es".
QStringList LlistaAdrecesSMTP(const QString& parText)
{
    QStringList adreces;
    for (const QString& adreca : NetejaValorCapcalera(parText).split(u',', Qt::SkipEmptyParts))
        if (!adreca.trimmed().isEmpty())
            adreces << adreca.trimmed();
    return adreces;
}

QString AdrecaEnvelopeSMTP(const QString& parAdreca)
{
    QString adreca = NetejaValorCapcalera(parAdreca).trimmed();
    const int obre = int(adreca.indexOf(u'<'));
    const int tanca = int(adreca.lastIndexOf(u'>'));
    if (obre >= 0 && tanca > obre)
        adreca = adreca.mid(obre + 1, tanca - obre - 1);
    return adreca.trimmed();
}

// An inline picture: its display name is its content id, the character 2 and its file name.
tM72PartCorreu PartImatgeEnLiniaSMTP(const QString& parCami, const QString& parNom)
{
    const int separador = int(parNom.indexOf(QChar(2)));
    QString id = parNom.left(separador).trimmed();
    if (!id.startsWith(u'<'))
        id = u'<' + id + u'>';
    tM72PartCorreu part;
    part.Fitxer = parCami;
    part.Codificacio = "base64";
    part.Tipus = "image/jpeg";
    part.NomFitxer = parNom.mid(separador + 1);
    part.IdContingut = id.mid(1, id.size() - 2);
    part.EnLinia = true;
    return part;
}

// A file attachment under its display name (the file's own when blank), typed by its extension.
tM72PartCorreu PartAdjuntSMTP(const QString& parCami, const QString& parNom)
{
    static const QMimeDatabase tipusMime;
    tM72PartCorreu part;
    part.Fitxer = parCami;
    part.Codificacio = "base64";
    part.NomFitxer = parNom.trimmed().isEmpty() ? QFileInfo(parCami).fileName() : parNom;
    part.Tipus = tipusMime.mimeTypeForFile(part.NomFitxer, QMimeDatabase::MatchExtension).name().toUtf8();
    return part;
}

}  // namespace

tM61MissatgeSMTP ConstrueixMissatgeSMTP(const tM61DadesCorreuSMTP& parDades, const QString& parMarcaTemps,
                                        const QString& parPrograma)
{
    tM61MissatgeSMTP missatge;
    tM72MissatgeSortint& correu = missatge.Correu;
    correu.Per = LlistaAdrecesSMTP(parDades.Destinataris);
    QString assumpte = NetejaValorCapcalera(parDades.Assumpte);
    if (parDades.AvisRecepcio) {
        const QString bustia = NetejaValorCapcalera(parDades.BustiaRecepcio).trimmed();
        missatge.De = AdrecaEnvelopeSMTP(bustia);
        // The sender's address shown as the name of the receipt mailbox.
        correu.NomDe = AdrecaEnvelopeSMTP(parDades.De);
        correu.De = missatge.De;
        correu.RespondreA = AdrecaEnvelopeSMTP(parDades.De);
        correu.AvisLectura = missatge.De;
        correu.IdMissatge = NetejaValorCapcalera(parMarcaTemps) + QStringLiteral("@POSTRA7");
        assumpte += QStringLiteral("           (REFENVIO") + NetejaValorCapcalera(parMarcaTemps) + u')';
    } else {
        missatge.De = AdrecaEnvelopeSMTP(parDades.De);
        correu.De = NetejaValorCapcalera(parDades.De);
    }
    correu.Assumpte = assumpte;
    correu.Organitzacio = NetejaValorCapcalera(parPrograma);
    correu.Programa = correu.Organitzacio;

    const bool modeFitxerHTML = parDades.Adjunts.size() == 1 && QFileInfo::exists(parDades.Adjunts.first())
                                && parDades.NomsAdjunts.value(0).toLower().contains(QStringLiteral(".htm"));
    QByteArray tipus = "multipart/alternative";
    if (modeFitxerHTML) {
        correu.Parts << PartTextSMTP("text/plain", LiniesCRLF(TallaLiniesLlarguesSMTP(parDades.Cos)))
                       << PartTextSMTP("text/html", LlegeixFitxerHTMLSMTP(parDades.Adjunts.first()));
    } else {
        const tTextosCosSMTP& cos = TextosCosSMTP(parDades.Cos);
        const QList<tM72PartCorreu> textos{PartTextSMTP("text/plain", cos.Text), PartTextSMTP("text/html", cos.HTML)};
        QList<tM72PartCorreu> imatges, adjunts;
        for (int i = 0; i < parDades.Adjunts.size(); ++i) {
            const QString& cami = parDades.Adjunts.at(i);
            if (!QFileInfo::exists(cami))
                continue;
            const QString nom = NetejaValorCapcalera(parDades.NomsAdjunts.value(i));
            if (nom.contains(QChar(2)))
                imatges << PartImatgeEnLiniaSMTP(cami, nom);
            else
                adjunts << PartAdjuntSMTP(cami, nom);
        }
        const QByteArray relacionat = "multipart/related; type=\"multipart/alternative\"";
        if (!imatges.isEmpty() && !adjunts.isEmpty()) {
            tipus = "multipart/mixed";
            correu.Parts << PartAgrupacioSMTP(relacionat,
                                                QList<tM72PartCorreu>{PartAgrupacioSMTP("multipart/alternative", textos)}
                                                    + imatges)
                           << adjunts;
        } else if (!imatges.isEmpty()) {
            tipus = relacionat;
            correu.Parts << PartAgrupacioSMTP("multipart/alternative", textos) << imatges;
        } else if (!adjunts.isEmpty()) {
            tipus = "multipart/mixed";
            correu.Parts << PartAgrupacioSMTP("multipart/alternative", textos) << adjunts;
        } else {
            correu.Parts << textos;
        }
    }
    correu.Tipus = tipus;
    return missatge;
}

TSenderThread::TSenderThread(const tM72CompteSortida& parCompte, tM61MissatgeSMTP parMissatge)
    : fCompte(parCompte), fMissatge(std::move(parMissatge))
{
}

TSenderThread::~TSenderThread()
{
    wait();
}

void TSenderThread::run()
{
    Envia();
}

void TSenderThread::Envia()
{
    EnviamentCorrecte = true;
    TM61IdMessageStream comptador;
    try {
        std::optional<tM72SessioSmtp> propia;
        if (!SessioLot)
            propia.emplace(fCompte);
        tM72SessioSmtp& sessio = SessioLot ? *SessioLot : *propia;
        sessio.TempsConnexio = TempsConnexio;
        sessio.ConnectaA = ConnectaA;
        // A mailing's session outlives this thread and what its handlers hold.
        const auto deslliga = qScopeGuard([&sessio] {
            sessio.OnEstat = nullptr;
            sessio.OnProgres = nullptr;
        });
        sessio.OnEstat = [this](const QString& parLinia) {
            bool numeric = false;
            const int codi = parLinia.left(3).toInt(&numeric);
            UltimEstat = quint8(numeric ? qBound(0, codi / 100, 255) : 0);
            UltimTextEstat = parLinia;
            emit OnEstat(UltimEstat, parLinia);
        };
        bool iniciat = false;
        sessio.OnProgres = [this, &iniciat, &comptador](qint64 parEnviats, qint64 parTotal) {
            if (parTotal > 0 && !iniciat) {
                iniciat = true;
                UltimModeTreball = kModeEscripturaSMTP;
                TotalTreball = qint32(parTotal);
                emit OnIniciTreball(kModeEscripturaSMTP, parTotal);
            }
            if (parEnviats > comptador.Total()) {
                comptador.write(QByteArray(int(parEnviats - comptador.Total()), '\0'));
                PosicioTreball = comptador.Total();
                emit OnTreball(kModeEscripturaSMTP, PosicioTreball);
            }
        };
        tM72SessioSmtp::tResultat resultat = tM72SessioSmtp::tResultat::ErrorConnexio;
        QString error;
        for (fIntents = 1; fIntents <= kIntentsConnexioSMTP; ++fIntents) {
            resultat = sessio.Envia(fMissatge.Correu, error);
            if (resultat != tM72SessioSmtp::tResultat::ErrorConnexio)
                break;
        }
        fIntents = qMin(fIntents, kIntentsConnexioSMTP);
        if (resultat != tM72SessioSmtp::tResultat::Ok) {
            EnviamentCorrecte = false;
            emit OnError(error);
        } else {
            TotalTreball = qMax(TotalTreball, comptador.Total());
            PosicioTreball = TotalTreball;
            emit OnFiTreball(kModeEscripturaSMTP);
        }
    } catch (const std::exception& e) {
        // The library of sending could not be loaded, or the message could not be prepared.
        EnviamentCorrecte = false;
        emit OnError(QString::fromUtf8(e.what()));
    }
    emit OnFinal();
}

const tM61ResultatEnviamentSMTP& DarrerEnviamentSMTP()
{
    return gDarrerEnviamentSMTP;
}

namespace {

// The sender's view when no window is made: it only knows when the send has ended.
class TM61VistaSenseFinestraSMTP : public TM61VistaEnviamentSMTP {
public:
    void NetejaDetalls() override {}
    void AfegeixDetall(const QString&) override {}
    void IniciProgres(int, qint64) override {}
    void AvancaProgres(int, qint64) override {}
    void FiProgres(int) override {}
    void AfegeixEstat(int, const QString&) override {}
    void EnviamentAcabat(bool, bool) override { fAcabat = true; }
    // The sender itself waits for the end.
    void MostraModal() override {}
    bool Acabat() const override { return fAcabat; }

private:
    bool fAcabat = false;
};

// The thread's events wait in a list that a clock of the main thread empties into the view: the
// sender is also called from inside the handling of a posted event (a mailing run from a zero
// timer), where queued signals would not arrive until it returned.
class tCuaEsdevenimentsSMTP {
public:
    // Called on the sending thread.
    void Afegeix(std::function<void()> parEsdeveniment)
    {
        std::lock_guard<std::mutex> bloqueig(fMutex);
        fPendents << std::move(parEsdeveniment);
    }
    // Runs, on the main thread, what the thread told so far.
    void Executa()
    {
        QList<std::function<void()>> esdeveniments;
        {
            std::lock_guard<std::mutex> bloqueig(fMutex);
            esdeveniments.swap(fPendents);
        }
        for (const std::function<void()>& esdeveniment : esdeveniments)
            esdeveniment();
    }

private:
    std::mutex fMutex;
    QList<std::function<void()>> fPendents;
};

// The thread's signals (emitted on its own thread) reach the view through the list; its work
// events only when parProgres (a view that shows them).
void ConnectaFilAVistaSMTP(TSenderThread& parFil, tCuaEsdevenimentsSMTP& parCua, TM61VistaEnviamentSMTP* parVista,
                           const std::function<void(const QString&)>& parAfegeixDetall, bool parProgres)
{
    QObject::connect(&parFil, &TSenderThread::OnEstat, [&parCua, parVista](int parEstat, const QString& parText) {
        parCua.Afegeix([parVista, parEstat, parText] {
            gDarrerEnviamentSMTP.Detalls << parText;
            parVista->AfegeixEstat(parEstat, parText);
        });
    });
    if (parProgres) {
        QObject::connect(&parFil, &TSenderThread::OnIniciTreball, [&parCua, parVista](int parMode, qint64 parTotal) {
            parCua.Afegeix([parVista, parMode, parTotal] { parVista->IniciProgres(parMode, parTotal); });
        });
        QObject::connect(&parFil, &TSenderThread::OnTreball, [&parCua, parVista](int parMode, qint64 parPosicio) {
            parCua.Afegeix([parVista, parMode, parPosicio] { parVista->AvancaProgres(parMode, parPosicio); });
        });
        QObject::connect(&parFil, &TSenderThread::OnFiTreball, [&parCua, parVista](int parMode) {
            parCua.Afegeix([parVista, parMode] { parVista->FiProgres(parMode); });
        });
    }
    QObject::connect(&parFil, &TSenderThread::OnError, [&parCua, &parAfegeixDetall](const QString& parText) {
        parCua.Afegeix([&parAfegeixDetall, parText] {
            if (!parText.trimmed().isEmpty())
                parAfegeixDetall(parText);
        });
    });
}

tM61DadesCorreuSMTP DadesCorreuSMTP(const QString& parServidor, bool parAutenticar, const QString& parUsuari,
                                    const QString& parClau, bool parAvisRecepcio, const QString& parDe,
                                    const QString& parDestinataris, const QString& parBustiaRecepcio,
                                    const QString& parAssumpte, const QStringList& parAdjunts,
                                    const QStringList& parNomsAdjunts, const QString& parCos)
{
    tM61DadesCorreuSMTP dades;
    dades.Servidor = parServidor;
    dades.Autenticar = parAutenticar;
    dades.Usuari = parUsuari;
    dades.Clau = parClau;
    dades.AvisRecepcio = parAvisRecepcio;
    dades.De = parDe;
    dades.Destinataris = parDestinataris;
    dades.BustiaRecepcio = parBustiaRecepcio;
    dades.Assumpte = parAssumpte;
    dades.Adjunts = parAdjunts;
    dades.NomsAdjunts = parNomsAdjunts;
    dades.Cos = parCos;
    return dades;
}

}  // namespace

quint8 EnviaCorreuSMTP(const QString& parServidor, bool parAutenticar, const QString& parUsuari, const QString& parClau,
                       bool parAvisRecepcio, QString& parMessageID, const QString& parDe,
                       const QString& parDestinataris, const QString& parBustiaRecepcio, const QString& parAssumpte,
                       const QStringList& parAdjunts, const QStringList& parNomsAdjunts, const QString& parCos)
{
    gDarrerEnviamentSMTP = {};
    std::unique_ptr<TM61VistaEnviamentSMTP> vista;
    // A window that is never shown would only cost its making for every message of a mailing.
    if (OnCreaFinestraEnviamentSMTP && MostraFinestraEnviament)
        vista = OnCreaFinestraEnviamentSMTP();
    // Only a window shows the progress of the message going out.
    const bool ambProgres = vista != nullptr;
    if (!vista)
        vista = std::make_unique<TM61VistaSenseFinestraSMTP>();
    const bool dadesCompletes =
        !parServidor.trimmed().isEmpty() && !parUsuari.trimmed().isEmpty() && !parClau.trimmed().isEmpty();
    const std::function<void(const QString&)> afegeixDetall = [&vista](const QString& parLinia) {
        gDarrerEnviamentSMTP.Detalls << parLinia;
        vista->AfegeixDetall(parLinia);
    };

    // Without a sender address nothing goes: the server would be asked to relay for nobody.
    const QString de = AdrecaEnvelopeSMTP(parDe);
    if (de.isEmpty() || EsRemitentSenseEspecificar(parDe) || !de.contains(u'@')) {
        vista->NetejaDetalls();
        QString text = M61GLOB ? TexteSenseHintM61(kTextRemitentNoValidSMTP) : QString();
        if (text.isEmpty())
            text = QStringLiteral("No se envía el mensaje: la dirección del remitente no es válida:");
        afegeixDetall(text + u' ' + (parDe.trimmed().isEmpty() ? QStringLiteral("\"\"") : parDe.trimmed()));
        vista->EnviamentAcabat(false, dadesCompletes);
        if (MostraFinestraEnviament)
            vista->MostraModal();
        return 0;
    }

    const QString marca = DonaMarcaTemps();
    if (parAvisRecepcio)
        parMessageID = marca;
    tM61MissatgeSMTP missatge = ConstrueixMissatgeSMTP(
        DadesCorreuSMTP(parServidor, parAutenticar, parUsuari, parClau, parAvisRecepcio, parDe, parDestinataris,
                        parBustiaRecepcio, parAssumpte, parAdjunts, parNomsAdjunts, parCos),
        marca, M61GLOB ? M61GLOB->NomPrograma : QCoreApplication::applicationName());

    tM72CompteSortida compte;
    compte.Servidor = parServidor.trimmed();
    compte.Usuari = parAutenticar ? parUsuari : QString();
    compte.Clau = parAutenticar ? parClau : QString();
    compte.Adreca = missatge.De;
    // Made before the thread, so that it outlives it also when the wait is left by an exception.
    tCuaEsdevenimentsSMTP cua;
    TSenderThread fil(compte, std::move(missatge));
    fil.TempsConnexio = TempsConnexioSMTP;
    fil.ConnectaA = ConnectaASMTP;
    fil.SessioLot = SessioLotSMTP(compte);
    TM61VistaEnviamentSMTP* finestra = vista.get();
    ConnectaFilAVistaSMTP(fil, cua, finestra, afegeixDetall, ambProgres);
    // A mailing's messages go on its kept worker, one message on a thread of its own. A send
    // started while the worker still sends (from the events handled during that wait) takes a
    // session and a thread of its own: the mailing's session serves one exchange at a time.
    tFilLotSMTP* treballador = fil.SessioLot ? &FilLotSMTP() : nullptr;
    if (treballador && !treballador->Acabat()) {
        treballador = nullptr;
        fil.SessioLot = nullptr;
    }
    const auto haAcabat = [&] { return treballador ? treballador->Acabat() : fil.isFinished(); };
    const auto espera = [&](int parMs) {
        if (treballador)
            treballador->Espera(parMs);
        else if (parMs < 0)
            fil.wait();
        else
            fil.wait(parMs);
    };
    bool final = false;
    // Runs what the thread told; once it has ended, its outcome.
    const auto buida = [&] {
        const bool acabat = haAcabat();
        cua.Executa();
        if (acabat && !final) {
            final = true;
            finestra->EnviamentAcabat(fil.EnviamentCorrecte, dadesCompletes);
        }
    };
    // The clock empties the list while the shown window's own loop runs; without it the wait
    // below empties it.
    std::optional<QTimer> rellotge;
    if (MostraFinestraEnviament) {
        rellotge.emplace();
        rellotge->setInterval(20);
        QObject::connect(&*rellotge, &QTimer::timeout, buida);
        rellotge->start();
    }
    vista->NetejaDetalls();
    // The exchange ends before the thread object goes, also when the wait is left by an exception.
    const auto esperaFi = qScopeGuard([&] { espera(-1); });
    // Handed over last, right before the wait: the main thread has nothing left to run while
    // the worker sends.
    if (treballador)
        treballador->Encarrega([&fil] { fil.Envia(); });
    else
        fil.start();
    if (MostraFinestraEnviament)
        vista->MostraModal();
    while (!final) {
        espera(20);
        buida();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (rellotge)
        rellotge->stop();
    espera(-1);
    gDarrerEnviamentSMTP.Intents = fil.Intents();
    gDarrerEnviamentSMTP.Correcte = fil.EnviamentCorrecte;
    return fil.EnviamentCorrecte ? 1 : 0;
}
