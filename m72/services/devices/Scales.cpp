/*
 * Fetches weights from the scale that the user's row names and types them into the focused
 * control. LecturaPesABascula posts a message to the single current object; its handling sends the
 * request, and a second message waits until the shared device structure holds the finished text. A
 * serial scale fills that text through its port reader, while the two TCP/IP models ask over a
 * socket and fill it within DemanaPes. At log-in the old object is ended, the devices are
 * configured and, if the user has a scale, a new object is connected.
 */
#include "Scales.h"

#include "M72.Defs.Errors.h"
#include "M72.Defs.Funcions.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "PointOfSaleDevices.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>

namespace {

// The QPointer turns null when an owner deletes the scale, so it does not dangle.
QPointer<tM72Bascula>& Actual()
{
    static QPointer<tM72Bascula> actual;
    return actual;
}

QString ModelUsuari()
{
    return ValorUsuariDispositius(QStringLiteral("U_BAS_COD")).trimmed().toUpper();
}

bool MacroEnCurs()
{
    return GLOB() && GLOB()->MacrosEstat != tme_Inactiu;
}

}  // namespace

tM72Bascula::tM72Bascula(QObject* parOwner) : QObject(parOwner)
{
    Dorm = [](int parMs) { QThread::msleep(ulong(parMs)); };
    ReintentsBasculaLenta = 0;
    RetardBasculaLenta = 0;
    LlegeixConfiguracio();
    // Zero means no value was read, so a line REINTENTOS=0 also ends at the default of 10.
    if (ReintentsBasculaLenta == 0)
        ReintentsBasculaLenta = 10;
    if (RetardBasculaLenta == 0)
        RetardBasculaLenta = 150;
    if (Actual())
        throw EM72Error(QStringLiteral("Mas de un componente tM72Bascula"));
}

tM72Bascula::~tM72Bascula()
{
    if (Actual() == this)
        Actual() = nullptr;
}

void tM72Bascula::LlegeixConfiguracio()
{
    QFile fitxer(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\M72BASCULACFG.TXT")));
    if (!fitxer.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Keys must start the line and match in case; 11 and 8 are their lengths with the equals sign.
    // Of repeated lines the last counts.
    for (const QString& linia : TexteDeStream(fitxer.readAll()).split(u'\n')) {
        if (linia.startsWith(QStringLiteral("REINTENTOS=")))
            ReintentsBasculaLenta = TexteAEnter(linia.mid(11).trimmed());
        else if (linia.startsWith(QStringLiteral("RETARDO=")))
            RetardBasculaLenta = TexteAEnter(linia.mid(8).trimmed());
    }
}

void tM72Bascula::DemanaPes()
{
    EnviaEscape(tpvBascula, D_EXPA_ON);
}

void tM72Bascula::Inicialitza(QObject* parOwner)
{
    if (Actual())
        return;
    const QString model = ModelUsuari();
    tM72Bascula* bascula = model == QStringLiteral("MDIBAL CMD")      ? new tM72BasculaDibalCmd(parOwner)
                           : model == QStringLiteral("MEPELSA NIXIE") ? new tM72BasculaEpelsaNixie(parOwner)
                                                                      : new tM72Bascula(parOwner);
    // Recorded after construction, since the constructor throws when a scale is already current.
    Actual() = bascula;
    static bool finalitzaAlFinal = false;
    if (!finalitzaAlFinal && QCoreApplication::instance()) {
        finalitzaAlFinal = true;
        qAddPostRoutine(&tM72Bascula::Finalitza);
    }
    // Connecting can block for the whole socket wait, so it runs under the progress window where
    // one is installed.
    const auto connecta = [bascula] { bascula->Connecta(); };
    if (EntradaDispositius().AmbOperacioEnProces)
        EntradaDispositius().AmbOperacioEnProces(111, 5670, connecta);
    else
        connecta();
}

void tM72Bascula::Finalitza()
{
    if (tM72Bascula* bascula = Actual()) {
        Actual() = nullptr;
        bascula->Desconnecta();
        delete bascula;
    }
}

tM72Bascula* tM72Bascula::BasculaActual()
{
    return Actual();
}

bool tM72Bascula::HiHaBascula()
{
    const QString model = ModelUsuari();
    if (model == QStringLiteral("MEPELSA NIXIE") || model == QStringLiteral("MDIBAL CMD"))
        return true;
    return !ValorUsuariDispositius(QStringLiteral("U_BAS_POR")).trimmed().isEmpty();
}

bool tM72Bascula::EsBasculaTCPIP(const QString& parNomBascula)
{
    const QString nom = parNomBascula.toUpper();
    return nom == QStringLiteral("EPELSA NIXIE") || nom == QStringLiteral("DIBAL CMD");
}

bool tM72Bascula::EsBasculaAmbInstruccionsPerTara()
{
    return ModelUsuari() == QStringLiteral("MDIBAL CMD");
}

void tM72Bascula::LecturaPesABascula(const QString& parDescripcio, const Money& parPreuUnitari)
{
    tM72Bascula* bascula = Actual();
    if (MacroEnCurs() || !bascula)
        return;
    bascula->Descripcio = parDescripcio;
    bascula->PreuUnitari = parPreuUnitari;
    // With the whole text selected, the typed weight replaces it.
    if (EntradaDispositius().SeleccionaEditActiu)
        EntradaDispositius().SeleccionaEditActiu();
    QCoreApplication::postEvent(bascula, new tM72Missatge(cMissatgeLectura, 0, 0));
}

void tM72Bascula::TararBascula()
{
    if (!MacroEnCurs() && Actual())
        Actual()->Tara();
}

void tM72Bascula::DestararBascula()
{
    if (!MacroEnCurs() && Actual())
        Actual()->Destara();
}

bool tM72Bascula::event(QEvent* parEvent)
{
    if (parEvent->type() != tM72Missatge::Tipus())
        return QObject::event(parEvent);
    const auto* missatge = static_cast<const tM72Missatge*>(parEvent);
    if (missatge->Numero() != cMissatgeLectura)
        return QObject::event(parEvent);
    // The two steps of a reading: 0 sends the request, another value waits for the answer.
    if (missatge->LParam() == 0)
        IniciaLecturaBascula();
    else
        EsperaLecturaBascula();
    return true;
}

void tM72Bascula::IniciaLecturaBascula()
{
    TM72TPVEstructuraEscapes* estructura = EstructuraEscapes();
    // One reading at a time: a request during the wait is ignored, so it cannot clear the
    // characters being collected.
    if (!estructura || SemaforEsperantLecturaBascula)
        return;
    SemaforEsperantLecturaBascula = true;
    estructura->BasculaCaractersRebuts.clear();
    DemanaPes();
    QCoreApplication::postEvent(this, new tM72Missatge(cMissatgeLectura, 1, 1));
}

void tM72Bascula::EsperaLecturaBascula()
{
    const QPointer<tM72Bascula> viu(this);
    const bool lenta = BasculaLenta();
    // At most 101 steps of 10 ms, about 1 second, or for a slow scale with the defaults 11 steps
    // of 150 ms, about 1.65 seconds; the events handled in each step add to it.
    const int passos = lenta ? ReintentsBasculaLenta + 1 : 101;
    const int retard = lenta ? RetardBasculaLenta : 10;
    const auto cadena = [] {
        TM72TPVEstructuraEscapes* estructura = EstructuraEscapes();
        return estructura ? estructura->BasculaCadenaAPosarABufferTeclat : QString();
    };
    for (int pas = 0; pas < passos && viu && cadena().isEmpty(); ++pas) {
        Dorm(retard);
        // Lets the port reader run, which puts the text in place during this loop; it may also
        // destroy this object, hence viu in the condition.
        QCoreApplication::processEvents();
    }
    if (!viu)
        return;
    QCoreApplication::processEvents();
    Dorm(lenta ? 2 * RetardBasculaLenta : 20);
    QCoreApplication::processEvents();
    if (TM72TPVEstructuraEscapes* estructura = EstructuraEscapes()) {
        const QString text = estructura->BasculaCadenaAPosarABufferTeclat;
        estructura->BasculaCadenaAPosarABufferTeclat.clear();
        if (!text.isEmpty() && EntradaDispositius().TeclejaText)
            EntradaDispositius().TeclejaText(text);
    }
    // Typing may have destroyed this object. The semaphore falls last, so requests handled while
    // typing are ignored.
    if (viu)
        SemaforEsperantLecturaBascula = false;
}

// ---- TCP/IP models

void tM72Bascula::ConnectaTCP(const QString& parPortPerDefecte)
{
    // The settings read "host:port:wait"; an empty or missing part takes its default, so "::500"
    // keeps the default host and port and waits 500 ms.
    const QStringList camps = ValorUsuariDispositius(QStringLiteral("U_BAS_CFG")).trimmed().split(u':');
    const auto camp = [&](int parIndex, const QString& parPerDefecte) {
        const QString valor = camps.value(parIndex).trimmed();
        return valor.isEmpty() ? parPerDefecte : valor;
    };
    const QString host = camp(0, QStringLiteral("127.0.0.1"));
    const int port = TexteAEnter(camp(1, parPortPerDefecte));
    const int espera = TexteAEnter(camp(2, QStringLiteral("1000")));
    fEsperaMs = espera > 0 ? espera : 1000;
    TCPIP_Bascula = std::make_unique<QTcpSocket>();
    TCPIP_Bascula->connectToHost(host, quint16(port));
    if (!TCPIP_Bascula->waitForConnected(fEsperaMs))
        TCPIP_Bascula->abort();
}

void tM72Bascula::DesconnectaTCP(const QByteArray& parDarreraOrdre)
{
    if (!TCPIP_Bascula)
        return;
    if (Connectat()) {
        if (!parDarreraOrdre.isEmpty()) {
            TCPIP_Bascula->write(parDarreraOrdre + "\r\n");
            TCPIP_Bascula->waitForBytesWritten(fEsperaMs);
        }
        TCPIP_Bascula->disconnectFromHost();
        if (TCPIP_Bascula->state() != QAbstractSocket::UnconnectedState)
            TCPIP_Bascula->waitForDisconnected(fEsperaMs);
    }
    // With the socket gone a second call does nothing, which matters because the destructors call
    // Desconnecta again after Finalitza has done so.
    TCPIP_Bascula.reset();
}

bool tM72Bascula::Connectat() const
{
    return TCPIP_Bascula && TCPIP_Bascula->state() == QAbstractSocket::ConnectedState;
}

bool tM72Bascula::EscriuLinia(const QString& parLinia)
{
    if (!Connectat())
        return false;
    TCPIP_Bascula->write(parLinia.toLatin1() + "\r\n");
    return TCPIP_Bascula->waitForBytesWritten(fEsperaMs);
}

std::optional<QString> tM72Bascula::LlegeixLinia()
{
    // One deadline for the whole line: data arriving in pieces does not extend it. A complete line
    // received before the connection closed is still returned.
    QDeadlineTimer limit(fEsperaMs);
    while (Connectat() && !TCPIP_Bascula->canReadLine())
        if (limit.hasExpired() || !TCPIP_Bascula->waitForReadyRead(int(limit.remainingTime())))
            return std::nullopt;
    if (!TCPIP_Bascula || !TCPIP_Bascula->canReadLine())
        return std::nullopt;
    QString linia = QString::fromLatin1(TCPIP_Bascula->readLine());
    while (linia.endsWith(u'\n') || linia.endsWith(u'\r'))
        linia.chop(1);
    return linia;
}

std::optional<QString> tM72Bascula::LlegeixResposta()
{
    QDeadlineTimer limit(fEsperaMs);
    // Polled in steps of 100 ms until something arrives.
    while (Connectat() && TCPIP_Bascula->bytesAvailable() == 0) {
        if (limit.hasExpired())
            return std::nullopt;
        TCPIP_Bascula->waitForReadyRead(int(qMin<qint64>(100, limit.remainingTime())));
    }
    if (!TCPIP_Bascula || TCPIP_Bascula->bytesAvailable() == 0)
        return std::nullopt;
    return QString::fromLatin1(TCPIP_Bascula->readAll());
}

bool tM72Bascula::TeMarca(const QString& parMarca)
{
    TM72TPVEstructuraEscapes* estructura = EstructuraEscapes();
    // A marker such as "#EPLCMD#" passes ConverteixEscapes unchanged, so it can be looked for in
    // the loaded escape.
    return estructura && estructura->Escapes[tpvBascula][D_EXPA_ON].contains(parMarca);
}

int DecimalsPes()
{
    if (!GLOB() || GLOB()->Programa2() != QStringLiteral("KV") || !GLOB()->ThreadPrincipal)
        return 0;
    // Held between 0 and 3: a setting of 5 gives 3, and one that is no number gives 0.
    return qBound(0, GLOB()->ThreadPrincipal->ValorINI(QStringLiteral("I_DEC_CANT")).toInt(), 3);
}

QString FormataPes(const Money& parPes, int parDecimals)
{
    const qint64 unitats = ArrodoneixMoneda(parDecimals, parPes).units();
    const qint64 absolut = unitats < 0 ? -unitats : unitats;
    QString text = QString::number(absolut / Money::UnitsPerWhole);
    if (parDecimals > 0) {
        // Padding keeps the leading zeros: with 10000 units in a whole, 1.05 leaves 500, padded to
        // "0500", and two decimals give "05".
        const QString decimals = QString::number(absolut % Money::UnitsPerWhole).rightJustified(4, u'0');
        text += SeparadorDecimal() + decimals.left(parDecimals);
    }
    return unitats < 0 ? QStringLiteral("-") + text : text;
}

// ---- EPELSA NIXIE

tM72BasculaEpelsaNixie::~tM72BasculaEpelsaNixie()
{
    tM72BasculaEpelsaNixie::Desconnecta();
}

void tM72BasculaEpelsaNixie::Connecta()
{
    ConnectaTCP(QStringLiteral("1000"));
}

void tM72BasculaEpelsaNixie::Desconnecta()
{
    DesconnectaTCP(QByteArray());
}

void tM72BasculaEpelsaNixie::DemanaPes()
{
    if (!TeMarca(QStringLiteral("#EPLCMD#")))
        return;
    const QString pes = LlegeixPesEpelsa();
    // Stored before the waiting step runs, so its loop ends at once. TeMarca has already shown
    // that the structure exists; the carriage return is typed as Enter.
    if (!pes.trimmed().isEmpty())
        EstructuraEscapes()->BasculaCadenaAPosarABufferTeclat = pes + QStringLiteral("\r\n");
}

std::optional<QString> tM72BasculaEpelsaNixie::ConsultaEpelsa(const QString& parOrdre)
{
    if (!EscriuLinia(parOrdre))
        return std::nullopt;
    return LlegeixLinia();
}

QString tM72BasculaEpelsaNixie::LlegeixPesEpelsa()
{
    if (!Connectat())
        return QString();
    const auto resposta = ConsultaEpelsa(QStringLiteral("EPLCMD021") + QStringLiteral("01") + QStringLiteral("000001"));
    if (!resposta)
        return QString();
    // The first six characters are skipped and the weight ends at the next blank: "abcdef 1.250
    // kg" leaves "1.250". A reply without that blank gives no weight.
    const QString text = resposta->mid(6).trimmed();
    const qsizetype blanc = text.indexOf(u' ');
    if (blanc < 0)
        return QString();
    return FormataPes(TexteAMoneda(text.left(blanc)), DecimalsPes());
}

// ---- DIBAL CMD

tM72BasculaDibalCmd::~tM72BasculaDibalCmd()
{
    tM72BasculaDibalCmd::Desconnecta();
}

void tM72BasculaDibalCmd::Connecta()
{
    ConnectaTCP(QStringLiteral("9090"));
    // A scale that connects but leaves "#I#" unanswered is disconnected again, without the closing
    // "#C#".
    if (Connectat() && !ConsultaDibal(QStringLiteral("#I#")))
        DesconnectaTCP(QByteArray());
}

void tM72BasculaDibalCmd::Desconnecta()
{
    DesconnectaTCP(QByteArrayLiteral("#C#"));
}

void tM72BasculaDibalCmd::DemanaPes()
{
    if (!TeMarca(QStringLiteral("#DIBALCMD#")))
        return;
    const QString pes = LlegeixPesDibal();
    if (pes.trimmed().isEmpty())
        return;
    // Stored before the article goes out, so a slow or missing reply to the article does not lose
    // the weight.
    EstructuraEscapes()->BasculaCadenaAPosarABufferTeclat = pes + QStringLiteral("\r\n");
    EnviaArticleDibal();
}

void tM72BasculaDibalCmd::Tara()
{
    // The reply is read only to take it off the socket; left there, it would be taken for the
    // answer to the next order.
    if (TeMarca(QStringLiteral("#DIBALCMD#")) && Connectat())
        ConsultaDibal(QStringLiteral("#TF#"));
}

void tM72BasculaDibalCmd::Destara()
{
    if (TeMarca(QStringLiteral("#DIBALCMD#")) && Connectat())
        ConsultaDibal(QStringLiteral("#TR#"));
}

std::optional<QString> tM72BasculaDibalCmd::ConsultaDibal(const QString& parOrdre)
{
    if (!EscriuLinia(parOrdre))
        return std::nullopt;
    return LlegeixResposta();
}

QString tM72BasculaDibalCmd::LlegeixPesDibal()
{
    if (!Connectat())
        return QString();
    const auto resposta = ConsultaDibal(QStringLiteral("#WL#"));
    if (!resposta)
        return QString();
    // A reply "#WL#1250#" splits into "WL" and "1250". With fewer parts value(1) is empty and the
    // conversion fails, so no weight results.
    const QStringList parts = resposta->split(u'#', Qt::SkipEmptyParts);
    bool enter = false;
    const qint64 grams = parts.value(1).trimmed().toLongLong(&enter);
    // A reply without a weight in grams gives none.
    if (!enter || grams < 0 || grams > 1000000000)
        return QString();
    // With 10000 units in a whole a gram is 10 units: 1250 grams make 12500 units, 1.25 before
    // rounding.
    return FormataPes(Money::fromUnits(grams * (Money::UnitsPerWhole / 1000)), DecimalsPes());
}

void tM72BasculaDibalCmd::EnviaArticleDibal()
{
    if (!Connectat())
        return;
    ConsultaDibal(QStringLiteral("#IN#") + Descripcio.trimmed() + QStringLiteral("#"));
    // The price goes as a whole number of thousandths: 2.35 is sent as 2350.
    const Money preu = (PreuUnitari * 1000).roundedTo(0);
    ConsultaDibal(QStringLiteral("#IP#") + preu.toString() + QStringLiteral("#"));
}

// ---- Log-in

void ConfiguraDispositiusDespresIdentificacio(tM72DadesDeThread& parContext, const QString& parPrograma,
                                             const QString& parUsuari)
{
    // The old scale ends and the ports close before anything is bound anew. HiHaBascula must
    // follow ConfiguraDispositiusUsuari, because it reads the user's row that this call stores.
    tM72Bascula::Finalitza();
    TancaPorts();
    ConfiguraDispositiusUsuari(parContext, parPrograma, parUsuari);
    if (tM72Bascula::HiHaBascula())
        tM72Bascula::Inicialitza();
}
