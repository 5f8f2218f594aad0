/*
 * Drives the point-of-sale devices of a workstation, such as ticket printers, cash drawer,
 * display, barcode reader and scale. ObrePortsDispositius reads the user's record and
 * ConfiguraDispositiu gives each device its escapes and port type; output then goes through
 * EnviaImpressioDirecta and EnviaTexteDispositiu. A print job has to begin with the access escape,
 * which opens the port, and end with the final one, which gives it up. Input runs the other way:
 * TRebIOThread passes each byte to RebCaracter, which turns a finished reading into a macro. The
 * state in EstatTPV is common to all this, and devices on one port are counted there so that the
 * last to leave closes it.
 */
#include "M61TPV.h"

#include "CodePages.h"
#include "DevicePorts.h"
#include "EscapeNotation.h"
#include "M61MACRO.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldUtilities.h"
#include "RawPrinterJob.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPort>

std::function<QString(const QString&, const QString&, const QString&)> OnAvaluaExpressioDispositiu;
std::function<void(const QString&)> OnReprodueixMacroDispositiu;

namespace {

// One slot per port type. Usos counts the devices holding the port, and Configuracio can be filled
// in before Port is opened.
struct TPortTPV {
    std::unique_ptr<tM72PortObert> Port;
    int Usos = 0;
    QString Configuracio;
};

struct TEstatTPV {
    // By device: 0 for none, 1 to 3 for LPT1 to LPT3, 4 to 12 for COM1 to COM9, and
    // kPortImpressoraTPV for a printer known by its name.
    std::array<int, kNombreDispositiusTPV> TipusPort{};
    std::array<QString, kNombreDispositiusTPV> NomImpressora;
    std::array<std::unique_ptr<tM72TreballImpressoraCrua>, kNombreDispositiusTPV> Impressora;
    // Whether the device counts among its port's users.
    std::array<bool, kNombreDispositiusTPV> UsaPort{};
    std::array<TPortTPV, kNombreTipusPortTPV> Ports;
    // True from a printer's start escape to its final one; drawer and display are ignored
    // meanwhile.
    bool Ocupat = false;
    std::unique_ptr<TM61TPVEstructuraEscapes> Estructura;
};

TEstatTPV& EstatTPV()
{
    static TEstatTPV estat;
    return estat;
}

// This and the next table are indexed by device number and must keep the same order: device 4 has
// the letter C and the prefix U_CAJ. The first four devices share the letter I, so they pick from
// the same models.
const char* const kLletresTPV = "IIIICVEBT";
const char* const kPrefixosTPV[kNombreDispositiusTPV] = {"U_IMT", "U_IM1", "U_IM2", "U_IM3", "U_CAJ",
                                                         "U_VIS", "U_LCB", "U_BAS", "U_LTC"};
// Must follow the escape numbers, since CarregaEscapesDispositiu stores the column at index n as
// escape n.
const char* const kCampsEscapeTPV[kNombreEscapesTPV] = {
    "D_ACCESO", "D_INICIO", "D_FINAL", "D_EXPA_ON", "D_EXPA_OFF", "D_SUBR_ON", "D_SUBR_OFF",
    "D_COLR_ON", "D_COLR_OFF", "D_CORTE", "D_ZUMBADOR", "D_ADIC_1", "D_ADIC_2", "D_ADIC_3"};
// The name the scale's reading has inside its expression: handed over as a value, so that
// nothing the scale sends can change the expression.
const char* const kNomLecturaBascula = "LECTURA_BASCULA";

bool EsLectorTPV(int parDispositiu)
{
    return parDispositiu == dtpvLectorEAN || parDispositiu == dtpvBascula;
}

bool EsImpressoraTPV(int parDispositiu)
{
    return parDispositiu >= dtpvImpresoraTickets && parDispositiu <= dtpvImpresoraElaboracio3;
}

bool EsValidTPV(int parDispositiu)
{
    return parDispositiu >= 0 && parDispositiu < kNombreDispositiusTPV;
}

QString NomPortTPV(int parTipus)
{
    // The reverse of TipusPortTPV: 2 gives LPT2 and 7 gives COM4. Any other type, 0 included,
    // gives the NUL device.
    if (parTipus >= 1 && parTipus <= 3)
        return QStringLiteral("LPT%1").arg(parTipus);
    if (parTipus >= 4 && parTipus <= 12)
        return QStringLiteral("COM%1").arg(parTipus - 3);
    return QStringLiteral("NUL");
}

// The text's characters as the bytes they stand for; a character beyond one byte is "?".
QByteArray BytesTPV(const QString& parText)
{
    QByteArray bytes;
    bytes.reserve(parText.size());
    for (const QChar c : parText)
        bytes += c.unicode() <= 0xFF ? char(c.unicode()) : '?';
    return bytes;
}

void TancaPortTPV(int parTipus)
{
    TEstatTPV& estat = EstatTPV();
    const tM72PortObert* port = estat.Ports[size_t(parTipus)].Port.get();
    if (estat.Estructura && port)
        // A reader of a closed port has nothing more to read.
        for (auto* fil : {&estat.Estructura->FilEAN, &estat.Estructura->FilBascula})
            if (*fil && &(*fil)->Port() == port)
                fil->reset();
    // The readers above hold a reference to the port, so they have to be gone before this
    // assignment destroys it.
    estat.Ports[size_t(parTipus)] = TPortTPV();
}

// The device's share of its port or printer given up.
void TancaDispositiuTPV(int parDispositiu)
{
    TEstatTPV& estat = EstatTPV();
    const int tipus = estat.TipusPort[size_t(parDispositiu)];
    // A named printer is not shared through a slot: each device owns its print job, and no count
    // is kept.
    if (tipus == kPortImpressoraTPV) {
        estat.Impressora[size_t(parDispositiu)].reset();
        return;
    }
    if (tipus <= 0 || tipus >= kPortImpressoraTPV)
        return;
    TPortTPV& port = estat.Ports[size_t(tipus)];
    // A display that keeps its message between tickets keeps its port.
    if (parDispositiu == dtpvVisor && port.Configuracio.trimmed().startsWith(u'L', Qt::CaseInsensitive))
        return;
    if (port.Port)
        port.Port->Buida();
    // UsaPort makes a device give back its share only once, even if it is closed twice. With two
    // printers on COM1, Usos goes from 2 to 1 at the first, and the port closes at the second.
    if (!estat.UsaPort[size_t(parDispositiu)])
        return;
    estat.UsaPort[size_t(parDispositiu)] = false;
    if (--port.Usos <= 0)
        TancaPortTPV(tipus);
}

void EscriuBytesTPV(const QByteArray& parBytes, int parDispositiu)
{
    TEstatTPV& estat = EstatTPV();
    const int tipus = estat.TipusPort[size_t(parDispositiu)];
    if (tipus == kPortImpressoraTPV) {
        // Without an open job the bytes are dropped, as they are below for a port that is not
        // open.
        if (auto& impressora = estat.Impressora[size_t(parDispositiu)])
            impressora->Escriu(parBytes);
        return;
    }
    tM72PortObert* port = PortTPV(tipus);
    if (!port)
        return;
    // Writes wait 10 seconds, the drawer and display's 100 ms, the scale's port keeps its own.
    const int espera = parDispositiu == dtpvBascula                            ? 1000
                       : parDispositiu == dtpvCajon || parDispositiu == dtpvVisor ? 100
                                                                                  : 10000;
    port->Escriu(parBytes, espera);
}

void FinalitzaPortsTPV()
{
    // The ports go first: TancaPortTPV looks for their readers in the structure, which must still
    // exist then.
    TancaPortsDispositius();
    EstatTPV().Estructura.reset();
}

TM61TPVEstructuraEscapes& CreaEstructuraTPV()
{
    TEstatTPV& estat = EstatTPV();
    // The exit routine is registered only along with a new structure, so repeated calls do not
    // queue it again.
    if (!estat.Estructura) {
        estat.Estructura = std::make_unique<TM61TPVEstructuraEscapes>();
        // The unit's finalization closes the ports, while the application's objects still exist.
        qAddPostRoutine(&FinalitzaPortsTPV);
    }
    return *estat.Estructura;
}

// The device table of a model: the installation's own ("D...") in the data root, the standard
// ones in the program folder, read only.
bool ObreTaulaDispositiusTPV(TM61Taula& parTaula, const QString& parModel)
{
    const TM61GLOB& glob = *M61GLOB;
    // The capital D is compared as it stands, so a model with a small d is looked for among the
    // standard ones.
    const bool propis = parModel.startsWith(u'D');
    parTaula.SetSubdir(propis ? glob.CarpetaArrel : glob.CarpetaPrograma);
    parTaula.SetTableName(glob.CodiModulFitxers + (propis ? QStringLiteral("DSP.DBF") : QStringLiteral("DSPNN.DBF")));
    parTaula.SetReadOnly(!propis);
    try {
        parTaula.Obre();
        return true;
    } catch (const EM72Error&) {
        return false;
    }
}

QString CampTextTPV(TM61Taula& parTaula, const QStringList& parCamps, const QString& parCamp)
{
    // A column the table lacks reads as empty, so the caller needs no check of its own.
    return parCamps.contains(parCamp, Qt::CaseInsensitive) ? parTaula.FieldByName(parCamp).AsString() : QString();
}

// "chr(49)+chr(50)+chr(51)" for the reading "123".
QString TermesChrTPV(const QByteArray& parLectura)
{
    QStringList termes;
    // The cast keeps high bytes positive: E9 hex becomes chr(233). With each byte written as a
    // number, a quote or an operator in the reading has no effect on the expression.
    for (const char byte : parLectura)
        termes << QStringLiteral("chr(%1)").arg(int(uchar(byte)));
    return termes.join(u'+');
}

QString ValorLecturaTPV(int parDispositiu, const QByteArray& parLectura, const QString& parExpressio)
{
    const QString lectura = QString::fromLatin1(parLectura);
    // No expression gives the reading as it came, and an expression without an evaluator gives an
    // empty text. Otherwise '@' stands for the reading.
    if (parExpressio.isEmpty())
        return lectura;
    if (!OnAvaluaExpressioDispositiu)
        return QString();
    // For the barcode reader, "left(@,2)" with the reading "12" becomes "left(chr(49)+chr(50),2)".
    if (parDispositiu == dtpvLectorEAN) {
        QString expressio = parExpressio;
        return OnAvaluaExpressioDispositiu(expressio.replace(u'@', TermesChrTPV(parLectura)), QString(), QString());
    }
    QString expressio = parExpressio;
    // The scale's expression gets a name in place of '@', and the reading travels beside it as
    // that name's value, without carriage returns.
    expressio.replace(u'@', QString::fromLatin1(kNomLecturaBascula)).remove(u'\r');
    return OnAvaluaExpressioDispositiu(expressio, QString::fromLatin1(kNomLecturaBascula), QString(lectura).remove(u'\r'));
}

QString NomMacroDispositiuTPV(int parDispositiu)
{
    const TM61GLOB& glob = *M61GLOB;
    // The user's letter is part of the name, so users with different letters do not overwrite each
    // other's macro. The extension is left out here; RebCaracter adds ".MCR" when it has the macro
    // played.
    return glob.CarpetaPrograma + glob.CodiModulFitxers
           + (parDispositiu == dtpvBascula ? QStringLiteral("LBASC") : QStringLiteral("LEAN"))
           + QString(glob.LletraUsuari).trimmed();
}

}  // namespace

QChar LletraDispositiuTPV(int parDispositiu)
{
    return EsValidTPV(parDispositiu) ? QChar::fromLatin1(kLletresTPV[parDispositiu]) : QChar();
}

QString PrefixDispositiuTPV(int parDispositiu)
{
    return EsValidTPV(parDispositiu) ? QString::fromLatin1(kPrefixosTPV[parDispositiu]) : QString();
}

int TipusPortTPV(const QString& parPort)
{
    // "COM1:" names COM1, as the port is opened by the text before the colon.
    const QString nom = parPort.section(u':', 0, 0).trimmed().toUpper();
    if (nom.isEmpty())
        return 0;
    // Only a name of four characters can be a port: "COM3" gives 6 and "LPT2" gives 2. "COM10" and
    // "LPT4" fail both tests below and are taken as printer names.
    const int numero = nom.size() == 4 ? nom.at(3).digitValue() : -1;
    if (nom.startsWith(QStringLiteral("LPT")) && numero >= 1 && numero <= 3)
        return numero;
    if (nom.startsWith(QStringLiteral("COM")) && numero >= 1 && numero <= 9)
        return 3 + numero;
    return kPortImpressoraTPV;
}

// ---- Readers

TRebIOThread::TRebIOThread(int parDispositiu, tM72PortObert& parPort) : fDispositiu(parDispositiu), fPort(parPort)
{
    // Only a serial port signals its data, so on another port Llegeix is never called. No thread
    // is started here: reading happens in answer to the signal.
    if (QSerialPort* serie = fPort.Serie())
        connect(serie, &QSerialPort::readyRead, this, &TRebIOThread::Llegeix);
}

void TRebIOThread::Llegeix()
{
    // What a reading types may close the ports, and this reader with them.
    const QPointer<TRebIOThread> viu(this);
    char byte = 0;
    // viu has to be tested first, because fPort refers to a port that may be gone together with
    // this reader. The structure is fetched again for each byte, since a reading can change the
    // state in between.
    while (viu && fPort.Serie() && fPort.Serie()->read(&byte, 1) == 1) {
        fDarrerCaracter = byte;
        if (TM61TPVEstructuraEscapes* estructura = EstructuraEscapesTPV())
            estructura->RebCaracter(fDispositiu, byte);
    }
}

TM61TPVEstructuraEscapes::TM61TPVEstructuraEscapes() = default;
TM61TPVEstructuraEscapes::~TM61TPVEstructuraEscapes() = default;

void TM61TPVEstructuraEscapes::RebCaracter(int parDispositiu, char parCaracter)
{
    if (!EsLectorTPV(parDispositiu) || !M61GLOB)
        return;
    const auto& escapes = Escapes[size_t(parDispositiu)];
    // The second additional escape holds the terminator, of which only the first character counts.
    // When it is empty, a zero byte ends the reading.
    const QString terminador = escapes[kEscapeAdicional2];
    const char final = terminador.isEmpty() ? '\0' : char(terminador.at(0).unicode());
    QByteArray& lectura = parDispositiu == dtpvLectorEAN ? LecturaEAN : LecturaBascula;
    if (parCaracter != final) {
        lectura += parCaracter;
        return;
    }
    // The buffer is emptied before the reading is evaluated, so bytes that come in meanwhile start
    // a new one. The terminator itself was never stored.
    const QByteArray rebut = lectura;
    lectura.clear();
    const QString valor = ValorLecturaTPV(parDispositiu, rebut, escapes[kEscapeAdicional1].trimmed());
    const QString macro = NomMacroDispositiuTPV(parDispositiu);
    if (!CreaMacroDeTexte(macro, valor, true))
        return;
    // A barcode is played at once; a reading from the scale only goes into its macro file.
    if (parDispositiu == dtpvLectorEAN && OnReprodueixMacroDispositiu)
        OnReprodueixMacroDispositiu(macro + QStringLiteral(".MCR"));
}

TM61TPVEstructuraEscapes* EstructuraEscapesTPV()
{
    return EstatTPV().Estructura.get();
}

// ---- Configuration

void ObrePortsDispositius()
{
    if (!M61GLOB)
        return;
    TM61Taula usuaris;
    try {
        ObreTaula(usuaris, 0);
        // The settings come from the record whose U_CODIGO is the current user's letter. With no
        // such record nothing is configured.
        if (!BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QString(M61GLOB->LletraUsuari)}))
            return;
    } catch (const EM72Error&) {
        // Without the users table the workstation has no devices.
        return;
    }
    // The order counts when devices that open their port later share one: each overwrites the
    // slot's configuration while the port is closed, so the last one's stays. Between 5 and 4 that
    // is the one of 4.
    for (const int dispositiu : {0, 1, 2, 3, 5, 4, 6, 7, 8})
        ConfiguraDispositiuUsuari(dispositiu, PrefixDispositiuTPV(dispositiu), usuaris);
    const QStringList camps = usuaris.FieldNames();
    TEstatTPV& estat = EstatTPV();
    for (const int dispositiu : {int(dtpvLectorEAN), int(dtpvBascula)}) {
        // Cutting to four characters turns "COM1:" into the port's name. Readers are attached only
        // to COM ports that are open, as PortTPV answers null for the others.
        const int tipus = TipusPortTPV(CampTextTPV(usuaris, camps, PrefixDispositiuTPV(dispositiu) + QStringLiteral("_POR")).left(4));
        tM72PortObert* port = tipus >= 4 && tipus <= 12 ? PortTPV(tipus) : nullptr;
        if (!port || !estat.Estructura)
            continue;
        auto& fil = dispositiu == dtpvLectorEAN ? estat.Estructura->FilEAN : estat.Estructura->FilBascula;
        if (!fil)
            fil = std::make_unique<TRebIOThread>(dispositiu, *port);
    }
}

void TancaPortsDispositius()
{
    TEstatTPV& estat = EstatTPV();
    // Open ports go through TancaPortTPV so that their readers are removed. The loop after this
    // one also clears slots that only held a configuration.
    for (int tipus = 1; tipus < kPortImpressoraTPV; ++tipus)
        if (estat.Ports[size_t(tipus)].Port)
            TancaPortTPV(tipus);
    for (auto& port : estat.Ports)
        port = TPortTPV();
    estat.TipusPort.fill(0);
    for (QString& nom : estat.NomImpressora)
        nom.clear();
    for (auto& impressora : estat.Impressora)
        impressora.reset();
    estat.UsaPort.fill(false);
    estat.Ocupat = false;
}

void ConfiguraDispositiuUsuari(int parDispositiu, const QString& parPrefix, TM61Taula& parUsuaris)
{
    const QStringList camps = parUsuaris.FieldNames();
    // A users table without this device's code column leaves the device as it was.
    if (!camps.contains(parPrefix + QStringLiteral("_COD"), Qt::CaseInsensitive))
        return;
    ConfiguraDispositiu(parDispositiu, CampTextTPV(parUsuaris, camps, parPrefix + QStringLiteral("_COD")),
                        CampTextTPV(parUsuaris, camps, parPrefix + QStringLiteral("_POR")),
                        CampTextTPV(parUsuaris, camps, parPrefix + QStringLiteral("_CFG")));
}

void ConfiguraDispositiu(int parDispositiu, const QString& parModel, const QString& parPort, const QString& parConfiguracio)
{
    if (!EsValidTPV(parDispositiu))
        return;
    TEstatTPV& estat = EstatTPV();
    QString model = parModel.trimmed();
    const QString port = parPort.trimmed();
    const QString configuracio = parConfiguracio.trimmed();
    // The code 0 with neither port nor configuration is treated as no device at all.
    if (model == u"0" && port.isEmpty() && configuracio.isEmpty())
        model.clear();
    // The old share is given up while TipusPort still names the old port; cleared first, the port
    // could no longer be found. Any return from here until a type is set leaves the device with
    // type 0, which the output calls ignore.
    TancaDispositiuTPV(parDispositiu);
    estat.TipusPort[size_t(parDispositiu)] = 0;
    estat.NomImpressora[size_t(parDispositiu)].clear();
    if (model.isEmpty() || !CarregaEscapesDispositiu(parDispositiu, model))
        return;
    const int tipus = TipusPortTPV(port);
    if (tipus == 0)
        return;
    if (tipus == kPortImpressoraTPV) {
        estat.NomImpressora[size_t(parDispositiu)] = port;
        estat.TipusPort[size_t(parDispositiu)] = tipus;
        return;
    }
    TPortTPV& slot = estat.Ports[size_t(tipus)];
    if (parDispositiu <= dtpvVisor) {
        // Printers, drawer and display open their port when a job starts.
        estat.TipusPort[size_t(parDispositiu)] = tipus;
        // An open port keeps the settings it was opened with.
        if (!slot.Port)
            slot.Configuracio = configuracio;
        return;
    }
    // Devices after the display take their port now and hold it between jobs. If another device
    // has opened it already, they share it under that one's configuration.
    if (!slot.Port) {
        slot.Port = ObrePort(port, configuracio, parDispositiu == dtpvBascula);
        slot.Configuracio = configuracio;
    }
    // The type is recorded only when the port is open, so a failed opening leaves the device
    // without a port.
    if (!slot.Port)
        return;
    estat.TipusPort[size_t(parDispositiu)] = tipus;
    ++slot.Usos;
    estat.UsaPort[size_t(parDispositiu)] = true;
}

bool CarregaEscapesDispositiu(int parDispositiu, const QString& parModel)
{
    if (!EsValidTPV(parDispositiu) || !M61GLOB)
        return false;
    TM61TPVEstructuraEscapes& estructura = CreaEstructuraTPV();
    TM61Taula taula;
    if (!ObreTaulaDispositiusTPV(taula, parModel))
        return false;
    const QString lletra(LletraDispositiuTPV(parDispositiu));
    const QString model = parModel.trimmed();
    // The tables hold a few models: read through, so that the match does not depend on the
    // key builder installed for the seek.
    try {
        const QStringList camps = taula.FieldNames();
        for (taula.First(); !taula.Eof(); taula.Next()) {
            // Letter and description together pick the model, case included, and the first match
            // wins.
            if (CampTextTPV(taula, camps, QStringLiteral("D_CODIGO")).trimmed() != lletra
                || CampTextTPV(taula, camps, QStringLiteral("D_DESCRIP")).trimmed() != model)
                continue;
            for (int escape = 0; escape < kNombreEscapesTPV; ++escape) {
                const QString valor = CampTextTPV(taula, camps, QString::fromLatin1(kCampsEscapeTPV[escape]));
                // The readers' expression is a text of the report language, not an escape.
                estructura.Escapes[size_t(parDispositiu)][size_t(escape)] =
                    escape == kEscapeAdicional1 && EsLectorTPV(parDispositiu) ? valor : ConverteixEscapes(valor);
            }
            taula.Close();
            return true;
        }
    } catch (const EM72Error&) {
    }
    // Reached when no model matches or the table fails; ConfiguraDispositiu then gives the device
    // no port.
    taula.Close();
    return false;
}

// ---- Output

void EnviaImpressioDirecta(int parDispositiu, int parEscape)
{
    if (!EsValidTPV(parDispositiu) || parEscape < 0 || parEscape >= kNombreEscapesTPV)
        return;
    TEstatTPV& estat = EstatTPV();
    if (!estat.Estructura)
        return;
    if (estat.Ocupat && (parDispositiu == dtpvCajon || parDispositiu == dtpvVisor))
        return;
    // The flag changes even for a printer without a port, since the type is looked at only
    // afterwards. A start must therefore be followed by a final escape, or drawer and display stay
    // blocked until TancaPortsDispositius.
    if (EsImpressoraTPV(parDispositiu) && parEscape == kEscapeInici)
        estat.Ocupat = true;
    else if (EsImpressoraTPV(parDispositiu) && parEscape == kEscapeFinal)
        estat.Ocupat = false;
    const int tipus = estat.TipusPort[size_t(parDispositiu)];
    if (tipus == 0)
        return;
    auto& impressora = estat.Impressora[size_t(parDispositiu)];
    // The job opens on the access escape only and lasts until the final one, so text sent in
    // between belongs to the same job.
    if (tipus == kPortImpressoraTPV && parEscape == kEscapeAcces && !impressora) {
        const QString document = (M61GLOB ? M61GLOB->NomPrograma : QString()) + QStringLiteral(" : Impresión Directa");
        impressora = tM72TreballImpressoraCrua::Obre(estat.NomImpressora[size_t(parDispositiu)], document);
        if (!impressora)
            return;
    }
    TPortTPV& slot = estat.Ports[size_t(tipus)];
    // For a port the access escape takes a share, and opens it if no other device has. UsaPort
    // keeps a repeated access from being counted twice.
    if (tipus != kPortImpressoraTPV && parDispositiu <= dtpvVisor && parEscape == kEscapeAcces
        && !estat.UsaPort[size_t(parDispositiu)]) {
        if (!slot.Port)
            slot.Port = ObrePort(NomPortTPV(tipus), slot.Configuracio, false);
        if (slot.Port) {
            ++slot.Usos;
            estat.UsaPort[size_t(parDispositiu)] = true;
        }
    }
    const bool obert = tipus == kPortImpressoraTPV ? bool(impressora) : bool(slot.Port);
    // For a printer, drawer or display this is where an escape ends when no access escape came
    // before it.
    if (!obert)
        return;
    const auto& escapes = estat.Estructura->Escapes[size_t(parDispositiu)];
    const bool esImpressora = EsImpressoraTPV(parDispositiu) || tipus == kPortImpressoraTPV;
    // The access escape goes out once more here, directly ahead of the start sequence.
    if (parEscape == kEscapeInici && esImpressora && !escapes[kEscapeAcces].isEmpty())
        EscriuDispositiu(escapes[kEscapeAcces], parDispositiu);
    // The scale label's amount is a value of the global module that this program leaves empty.
    const QString escape = SubstitueixDibal(escapes[size_t(parEscape)], QString(), CaracterA(m61::SeparadorDecimal(), 0));
    if (!escape.isEmpty())
        EscriuDispositiu(escape, parDispositiu);
    // The final escape gives up the port even when its own text is empty. Devices after the
    // display keep theirs, unless they print through a named printer.
    if (parEscape == kEscapeFinal && (parDispositiu <= dtpvVisor || tipus == kPortImpressoraTPV))
        TancaDispositiuTPV(parDispositiu);
}

void EnviaTexteDispositiu(int parDispositiu, const QString& parText)
{
    if (!EsValidTPV(parDispositiu) || parText.isEmpty())
        return;
    TEstatTPV& estat = EstatTPV();
    const int tipus = estat.TipusPort[size_t(parDispositiu)];
    if (tipus == 0 || (estat.Ocupat && (parDispositiu == dtpvCajon || parDispositiu == dtpvVisor)))
        return;
    // Text never opens anything: an earlier call must have opened the port or the job, or the text
    // is dropped.
    const bool obert = tipus == kPortImpressoraTPV ? bool(estat.Impressora[size_t(parDispositiu)]) : PortTPV(tipus) != nullptr;
    if (!obert)
        return;
    QString text = parText;
    // Both strings must have the same length, as a letter is replaced by the one at the same
    // index. Only these accented capitals change; Ñ and small letters go on to the code page as
    // they are.
    static const QString accentuades = QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÜ");
    static const QString planes = QStringLiteral("AEIOUAEIOUU");
    for (QChar& c : text) {
        const qsizetype i = accentuades.indexOf(c);
        if (i >= 0)
            c = planes.at(i);
    }
    // The length decides the code page: 999 characters go out as Cp850, 1000 as Windows-1252.
    const QByteArray bytes = text.size() < 1000 ? CodificaCodePageSubstituint(text, CodePage::Cp850)
                                                 : CodificaCodePageSubstituint(text, CodePage::Windows1252);
    EscriuBytesTPV(bytes, parDispositiu);
}

void EscriuDispositiu(const QString& parText, int parDispositiu)
{
    // Each character goes out as one byte, without the code page conversion and the busy check of
    // EnviaTexteDispositiu.
    if (EsValidTPV(parDispositiu))
        EscriuBytesTPV(BytesTPV(parText), parDispositiu);
}

// ---- The tables

int PortDispositiuTPV(int parDispositiu)
{
    return EsValidTPV(parDispositiu) ? EstatTPV().TipusPort[size_t(parDispositiu)] : 0;
}

QString ImpressoraDispositiuTPV(int parDispositiu)
{
    // Filled only for a device on a named printer; one on LPT or COM gives an empty text.
    return EsValidTPV(parDispositiu) ? EstatTPV().NomImpressora[size_t(parDispositiu)] : QString();
}

bool PortTPVObert(int parTipusPort)
{
    return PortTPV(parTipusPort) != nullptr;
}

tM72PortObert* PortTPV(int parTipusPort)
{
    // Type 0 and named printers have no port object and give null. The slot keeps the ownership,
    // so a pointer held by a caller dangles once TancaPortTPV has run.
    if (parTipusPort < 1 || parTipusPort >= kPortImpressoraTPV)
        return nullptr;
    return EstatTPV().Ports[size_t(parTipusPort)].Port.get();
}

int UsosPortTPV(int parTipusPort)
{
    if (parTipusPort < 1 || parTipusPort >= kPortImpressoraTPV)
        return 0;
    // Counts devices, not writes: two devices that hold COM1 give 2, however much each has sent.
    return EstatTPV().Ports[size_t(parTipusPort)].Usos;
}

bool DispositiusTPVOcupats()
{
    return EstatTPV().Ocupat;
}

QString ConfiguracioPortTPV(int parTipusPort)
{
    if (parTipusPort < 1 || parTipusPort >= kPortImpressoraTPV)
        return QString();
    // For a port not opened yet, this is the configuration it will be opened with.
    return EstatTPV().Ports[size_t(parTipusPort)].Configuracio;
}
