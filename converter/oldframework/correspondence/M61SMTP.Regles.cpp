// The old framework's SMTP sender: the message it builds and the worker that sends it.
#include "M61SMTP.Regles.h"

bool MostraFinestraEnviament = false;
bool EnviamentDesDeCua = false;
std::function<std::unique_ptr<TM61VistaEnviamentSMTP>()> OnCreaFinestraEnviamentSMTP;
QStringList ConnectaASMTP;
long TempsConnexioSMTP = 20000;

TM61IdMessageStream::TM61IdMessageStream()
{
    // Opened on construction, so it takes writes at once without a call to open.
    open(QIODevice::WriteOnly);
}

qint64 TM61IdMessageStream::readData(char*, qint64)
{
    // Nothing is stored, so there is never anything to read back.
    return 0;
}

qint64 TM61IdMessageStream::writeData(const char*, qint64 parMida)
{
    // Only the size is kept: writes of 100 and 50 bytes raise the total by 150. Returning the full
    // size tells QIODevice that everything was accepted.
    fTotal += qint32(parMida);
    return parMida;
}

tM61MissatgeSMTP ConstrueixMissatgeSMTP(const tM61DadesCorreuSMTP&, const QString&, const QString&)
{
    return {};
}

QString TallaLiniesLlarguesSMTP(const QString& parText)
{
    return parText;
}

QString TextPlaDeHTML(const QString& parHTML)
{
    return parHTML;
}

QString DonaMarcaTemps()
{
    return QString();
}

QString NetejaValorCapcalera(const QString& parValor)
{
    return parValor;
}

TSenderThread::TSenderThread(const tM72CompteSortida& parCompte, tM61MissatgeSMTP parMissatge)
    : fCompte(parCompte), fMissatge(std::move(parMissatge))
{
}

TSenderThread::~TSenderThread()
{
    // A QThread must not be destroyed while it runs, so this blocks until run has returned; it
    // comes back at once if the thread was never started.
    wait();
}

void TSenderThread::run()
{
    // Emitted from the worker thread, so a receiver living in another thread gets it queued under
    // Qt's automatic connection.
    emit OnFinal();
}

static tM61ResultatEnviamentSMTP gDarrerEnviamentSMTP;

const tM61ResultatEnviamentSMTP& DarrerEnviamentSMTP()
{
    // A reference to the one static result, valid for the whole run; it holds default values until
    // something is stored there.
    return gDarrerEnviamentSMTP;
}

quint8 EnviaCorreuSMTP(const QString&, bool, const QString&, const QString&, bool, QString&, const QString&,
                       const QString&, const QString&, const QString&, const QStringList&, const QStringList&,
                       const QString&)
{
    return 0;
}
