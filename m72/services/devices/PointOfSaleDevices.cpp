/*
 * Binds each point-of-sale device to a serial or parallel port or to a system printer, sends it
 * its escapes and gathers what the barcode reader and the scale send back. All state sits in the
 * one structure that Estat() returns. ConfiguraDispositiusUsuari reads the user's row and binds
 * device by device; EnviaEscape then opens what is needed at D_ACCESO, writes through EscriuAPort
 * and releases at D_FINAL. Received bytes go from tM72LectorPort to the structure's step for the
 * device, which ends a reading at its terminator. Ports are shared by use count and close with
 * their last user.
 */
#include "PointOfSaleDevices.h"

#include "CodePages.h"
#include "DbConnection.h"
#include "DevicePorts.h"
#include "EscapeNotation.h"
#include "Llistats.Motor.Avaluador.h"
#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "RawPrinterJob.h"
#include "SpreadsheetReader.h"
#include "WinPaths.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSerialPort>

#include <optional>

namespace {

// One slot per port kind. Usos counts the devices whose UsaPort flag is set for this port: two
// printers on LPT1 make 2, and the port closes when the second one lets go.
struct tPortObert {
    std::unique_ptr<tM72PortObert> Port;
    int Usos = 0;
};

// The unit's tables; the structure lives from the first configuration to the end.
struct tEstatDispositius {
    std::array<int, cNumDispositiusTPV> PortDispositiu{};
    std::array<QString, cNumDispositiusTPV> NomImpressoraDispositiu;
    std::array<std::unique_ptr<tM72TreballImpressoraCrua>, cNumDispositiusTPV> HandleImpressoraDispositiu;
    // Whether the device counts as one of its port's users.
    std::array<bool, cNumDispositiusTPV> UsaPort{};
    std::array<tPortObert, cNumTipusPort> PortsOberts;
    // One string per port, not per device: the last device configured on a port sets it.
    std::array<QString, cNumTipusPort> ConfigPort;
    bool TicketEnCurs = false;
    bool BasculaLenta = false;
    QString ValorDibal;
    QHash<QString, QString> FilaUsuari;
    std::unique_ptr<TM72TPVEstructuraEscapes> Estructura;
};

tEstatDispositius& Estat()
{
    static tEstatDispositius estat;
    return estat;
}

// Indexed by tM72TPVDispositiu and compared with D_CODIGO: tpvBascula is 7 and gives "B", and the
// four printers share "I". A new device needs its letter at the same position.
const char* const cLletraDispositiu = "IIIICVEBT";

// Indexed by tM72TPVTipusEscape, so the order must match the enumeration; the names also build the
// query on CFGDSP and pick the cells of a spreadsheet row.
const QString cColumnesEscape[cNumTipusEscape] = {
    QStringLiteral("D_ACCESO"),  QStringLiteral("D_INICIO"),   QStringLiteral("D_FINAL"),
    QStringLiteral("D_EXPA_ON"), QStringLiteral("D_EXPA_OFF"), QStringLiteral("D_SUBR_ON"),
    QStringLiteral("D_SUBR_OFF"), QStringLiteral("D_COLR_ON"), QStringLiteral("D_COLR_OFF"),
    QStringLiteral("D_CORTE"),   QStringLiteral("D_ZUMBADOR"), QStringLiteral("D_ADIC_1"),
    QStringLiteral("D_ADIC_2"),  QStringLiteral("D_ADIC_3")};

bool EsLector(tM72TPVDispositiu parDispositiu)
{
    return parDispositiu == tpvLectorEAN || parDispositiu == tpvBascula;
}

// 1-3 for LPT1-LPT3, 4-12 for COM1-COM9, 13 for any other name, 0 for none.
int TipusDelPort(const QString& parNom)
{
    const QString nom = parNom.trimmed().toUpper();
    if (nom.isEmpty())
        return 0;
    // A number counts in four-character names alone: "COM3" gives 3 + 3 = 6, while "COM10" has
    // five characters and falls through to cPortImpressora, as a printer's name does.
    const int numero = nom.size() == 4 ? nom.at(3).digitValue() : -1;
    if (nom.startsWith(QStringLiteral("COM")) && numero >= 1 && numero <= 9)
        return 3 + numero;
    if (nom.startsWith(QStringLiteral("LPT")) && numero >= 1 && numero <= 3)
        return numero;
    return cPortImpressora;
}

QString NomDelTipus(int parTipus)
{
    if (parTipus >= 1 && parTipus <= 3)
        return QStringLiteral("LPT%1").arg(parTipus);
    if (parTipus >= 4 && parTipus <= 12)
        return QStringLiteral("COM%1").arg(parTipus - 3);
    return QStringLiteral("NUL");
}

void TancaPort(int parTipus)
{
    tEstatDispositius& estat = Estat();
    // Readers hold a reference to their port, so those on this one go before it is destroyed. They
    // are found by address because both readers may share a port.
    const tM72PortObert* port = estat.PortsOberts[parTipus].Port.get();
    if (estat.Estructura && port)
        // A reader of a closed port has nothing more to read.
        for (auto* lector : {&estat.Estructura->LectorEAN, &estat.Estructura->LectorBascula})
            if (*lector && &(*lector)->Port() == port)
                lector->reset();
    estat.PortsOberts[parTipus] = tPortObert();
}

void TancaAlFinal()
{
    InicialitzaPorts();
    Estat().Estructura.reset();
}

// Device bytes: the text in the users' code page; a code below 256 that the page lacks is
// sent as that byte, as the escapes carry them.
QByteArray BytesDispositiu(const QString& parText)
{
    QByteArray bytes;
    bytes.reserve(parText.size());
    // Converted one by one, so that a character the page lacks affects no other: U+20AC becomes
    // byte 0x80, and a character above U+00FF outside the page becomes "?".
    for (const QChar c : parText) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
        } else if (CapEnCodePage(QString(c), CodePage::Windows1252)) {
            bytes += CodificaCodePage(QString(c), CodePage::Windows1252);
        } else if (c.unicode() <= 0xFF) {
            bytes += char(c.unicode());
        } else {
            bytes += '?';
        }
    }
    return bytes;
}

// "chr(65)+chr(66)" for "AB": a reading enters the expression as codes, so that no quote in it
// can end a literal.
QString CodisChr(const QString& parText)
{
    if (parText.isEmpty())
        return QStringLiteral("''");
    QStringList codis;
    for (const QChar c : parText)
        codis << QStringLiteral("chr(%1)").arg(c.unicode());
    return codis.join(u'+');
}

// The text of a finished reading: the collected characters through the device's expression.
QString ConverteixLectura(tM72TPVDispositiu parDispositiu, const QString& parRebut)
{
    const QString expressio = Estat().Estructura->Escapes[parDispositiu][D_ADIC_1].trimmed();
    return expressio.isEmpty() ? parRebut : AvaluaExpressioDispositiu(expressio, CodisChr(parRebut));
}

// Appends the character, or returns the finished reading at the terminator.
std::optional<QString> AfegeixCaracter(tM72TPVDispositiu parDispositiu, QString& parBuffer, const QString& parTxt)
{
    // Only the first character of D_ADIC_2 ends a reading, and with none defined characters are
    // just collected. With a carriage return as terminator, "1", "2" and the return give the
    // reading "12" and an empty buffer. parTxt must not be empty; both callers check it.
    const QString terminador = Estat().Estructura->Escapes[parDispositiu][D_ADIC_2];
    if (terminador.isEmpty() || parTxt.at(0) != terminador.at(0)) {
        parBuffer += parTxt;
        return std::nullopt;
    }
    const QString rebut = parBuffer;
    parBuffer.clear();
    return ConverteixLectura(parDispositiu, rebut);
}

// Looks the model up in the program's spreadsheet: row 0 holds the headings, and the first row
// with the device's letter and the description gives a map from heading to cell. An unreadable
// sheet, a missing key heading or no match gives none.
std::optional<QHash<QString, QString>> DefinicioDeFullaCalcul(tM72TPVDispositiu parDispositiu,
                                                              const QString& parDescripcio, const QString& parPrograma)
{
    tM72FullaLlegida fulla;
    try {
        fulla = LlegeixPrimeraFulla(winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\") + parPrograma + QStringLiteral("DSPNN.XLS")));
    } catch (const EM72Error&) {
        return std::nullopt;
    }
    int columnaCodi = -1;
    int columnaDescripcio = -1;
    for (int c = 0; c < fulla.Columnes(); ++c) {
        const QString nom = fulla.Cella(0, c).trimmed().toUpper();
        if (nom == QStringLiteral("D_CODIGO"))
            columnaCodi = c;
        else if (nom == QStringLiteral("D_DESCRIP"))
            columnaDescripcio = c;
    }
    if (columnaCodi < 0 || columnaDescripcio < 0)
        return std::nullopt;
    const QString lletra(QChar::fromLatin1(cLletraDispositiu[parDispositiu]));
    for (int f = 1; f < fulla.Files(); ++f) {
        if (fulla.Cella(f, columnaCodi) != lletra || fulla.Cella(f, columnaDescripcio) != parDescripcio)
            continue;
        QHash<QString, QString> valors;
        for (int c = 0; c < fulla.Columnes(); ++c)
            valors.insert(fulla.Cella(0, c).trimmed().toUpper(), fulla.Cella(f, c));
        return valors;
    }
    return std::nullopt;
}

std::optional<QHash<QString, QString>> DefinicioDeCFGDSP(tM72TPVDispositiu parDispositiu, const QString& parDescripcio,
                                                         tM72DadesDeThread& parContext)
{
    QStringList columnes{QStringLiteral("D_CODIGO"), QStringLiteral("D_DESCRIP")};
    for (const QString& columna : cColumnesEscape)
        columnes << columna;
    const QString sql = QStringLiteral("SELECT ") + columnes.join(u',') + QStringLiteral("\nFROM CFGDSP\n")
                        + QStringLiteral("WHERE (D_CODIGO=:D_CODIGO) AND (D_DESCRIP=:D_DESCRIP)");
    try {
        auto query = parContext.ConnexioComu().Open(
            sql, DbParams({{QStringLiteral("D_CODIGO"), QString(QChar::fromLatin1(cLletraDispositiu[parDispositiu]))},
                           {QStringLiteral("D_DESCRIP"), parDescripcio}}));
        if (!query->Next())
            return std::nullopt;
        QHash<QString, QString> valors;
        for (const QString& columna : columnes)
            valors.insert(columna, query->Value(columna).toString());
        return valors;
    } catch (const EM72Error&) {
        // A common database without the table of devices defines none.
        return std::nullopt;
    }
}

}  // namespace

QString NomColumnaEscape(tM72TPVTipusEscape parTipus)
{
    return cColumnesEscape[parTipus];
}

TM72TPVEstructuraEscapes::TM72TPVEstructuraEscapes() = default;
// Defined here, where tM72LectorPort is complete: destroying the unique_ptr members needs the full
// type, which the header declares after this class.
TM72TPVEstructuraEscapes::~TM72TPVEstructuraEscapes() = default;

// A finished weight is not typed here but left for tM72Bascula::EsperaLecturaBascula, which polls
// for it; a later reading replaces one not yet taken.
void TM72TPVEstructuraEscapes::SincronitzaRebCaracterBascula(const QString& parTxt)
{
    if (parTxt.isEmpty())
        return;
    if (const auto lectura = AfegeixCaracter(tpvBascula, BasculaCaractersRebuts, parTxt))
        BasculaCadenaAPosarABufferTeclat = *lectura;
}

void TM72TPVEstructuraEscapes::SincronitzaRebCaracterEAN(const QString& parTxt)
{
    if (parTxt.isEmpty())
        return;
    const auto lectura = AfegeixCaracter(tpvLectorEAN, CaractersRebutsEAN, parTxt);
    if (lectura && !lectura->isEmpty() && EntradaDispositius().TeclejaText)
        EntradaDispositius().TeclejaText(*lectura);
}

// Keeps a reference to the port and does not own it, so the reader must be destroyed first;
// TancaPort and InicialitzaPorts see to that.
tM72LectorPort::tM72LectorPort(tM72TPVDispositiu parDispositiu, tM72PortObert& parPort)
    : fDispositiu(parDispositiu), fPort(parPort)
{
    if (QSerialPort* serie = fPort.Serie())
        connect(serie, &QSerialPort::readyRead, this, &tM72LectorPort::llegeix);
}

void tM72LectorPort::llegeix()
{
    // What a reading types may close the ports (and this reader) before the next character.
    const QPointer<tM72LectorPort> viu(this);
    char byte = 0;
    // One character at a time: a step may end a reading and the next starts with what follows.
    while (viu && fPort.Serie() && fPort.Serie()->read(&byte, 1) == 1) {
        // Fetched again for each byte, since typing the previous reading may have run code that
        // changed the devices.
        TM72TPVEstructuraEscapes* estructura = EstructuraEscapes();
        if (!estructura)
            return;
        // The cast keeps bytes above 127 positive: 0xE9 becomes U+00E9, the character with the
        // same code.
        const QString txt = QString(QChar(uchar(byte)));
        if (fDispositiu == tpvLectorEAN)
            estructura->SincronitzaRebCaracterEAN(txt);
        else
            estructura->SincronitzaRebCaracterBascula(txt);
    }
}

TM72TPVEstructuraEscapes* EstructuraEscapes()
{
    return Estat().Estructura.get();
}

tM72EntradaDispositius& EntradaDispositius()
{
    static tM72EntradaDispositius entrada;
    return entrada;
}

QString AvaluaExpressioDispositiu(const QString& parExpressio, const QString& parSubstitut)
{
    QString expressio = parExpressio;
    // The replacement is textual, so parSubstitut must itself be valid in the language: "@" with
    // the reading "AB" becomes chr(65)+chr(66).
    expressio.replace(u'@', parSubstitut);
    expressio.remove(u'\r');
    try {
        tLLAvaluador avaluador;
        const int numero = avaluador.Compila(expressio);
        avaluador.Avalua(numero);
        return avaluador.Resultat(numero).toString();
    } catch (const EM72Error&) {
        return QString();
    }
}

bool ConfiguraDispositiusUsuari(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parUsuari)
{
    // The row is read whole before any device is bound: binding reads CFGDSP on the same connection.
    QHash<QString, QString> fila;
    try {
        auto query = parContext.ConnexioComu().Open(QStringLiteral("SELECT * FROM USUARIOS WHERE U_CODIGO=:USUARIO"),
                                                   DbParams({{QStringLiteral("USUARIO"), parUsuari}}));
        if (!query->Next())
            return false;
        for (int i = 0; i < query->FieldCount(); ++i)
            fila.insert(query->FieldName(i).toUpper(), query->Value(i).toString());
    } catch (const EM72Error&) {
        return false;
    }
    Estat().FilaUsuari = fila;
    bool lectorJaExistia = false;
    // Each prefix gives three columns, as in U_BAS_COD, U_BAS_POR and U_BAS_CFG. The three
    // tpvImpresoraElaboracio printers have no entry and are not bound here.
    const struct {
        const char* Prefix;
        tM72TPVDispositiu Dispositiu;
    } columnes[] = {{"U_IMT", tpvImpresoraTickets}, {"U_VIS", tpvVisor},     {"U_CAJ", tpvCajon},
                    {"U_LCB", tpvLectorEAN},        {"U_BAS", tpvBascula},   {"U_LTC", tpvLectorTarjetas}};
    for (const auto& columna : columnes) {
        const QString prefix = QString::fromLatin1(columna.Prefix);
        // A row without the column leaves the device as it was; an empty value in it releases the
        // device.
        if (fila.contains(prefix + QStringLiteral("_COD")))
            ConfiguraDispositiu(columna.Dispositiu, fila.value(prefix + QStringLiteral("_COD")),
                                fila.value(prefix + QStringLiteral("_POR")), parPrograma, parContext,
                                fila.value(prefix + QStringLiteral("_CFG")));
        if (!EsLector(columna.Dispositiu) || !fila.contains(prefix + QStringLiteral("_POR")))
            continue;
        const int tipus = TipusDelPort(fila.value(prefix + QStringLiteral("_POR")).left(4));
        if (tipus < 4 || tipus > 12)
            continue;
        TM72TPVEstructuraEscapes* estructura = EstructuraEscapes();
        if (!estructura)
            continue;
        auto& lector = columna.Dispositiu == tpvLectorEAN ? estructura->LectorEAN : estructura->LectorBascula;
        // A reader that outlived the rebinding, for instance because another device keeps the port
        // open, goes on reading and is reported; a new one needs a port that did open.
        if (lector)
            lectorJaExistia = true;
        else if (tM72PortObert* port = PortDelTipus(tipus))
            lector = std::make_unique<tM72LectorPort>(columna.Dispositiu, *port);
    }
    return lectorJaExistia;
}

// Releases the device's old port, loads its escapes and binds the new port, in that order.
// Printers, drawer and display only note the port, which EnviaEscape opens at D_ACCESO; the
// barcode reader, scale and card reader open theirs now, unless they are on a system printer. A
// missing definition or a port that fails to open here leaves the device at kind 0, where
// EnviaEscape sends nothing.
void ConfiguraDispositiu(tM72TPVDispositiu parDispositiu, const QString& parDescripcio, const QString& parPort,
                         const QString& parPrograma, tM72DadesDeThread& parContext, const QString& parConfiguracio)
{
    tEstatDispositius& estat = Estat();
    const QString port = parPort.trimmed();
    const QString configuracio = parConfiguracio.trimmed();
    QString descripcio = parDescripcio.trimmed();
    // A lone "0" stands for no device; with a port or settings beside it, it is looked up as a
    // description.
    if (descripcio == QStringLiteral("0") && port.isEmpty() && configuracio.isEmpty())
        descripcio.clear();
    // Must precede the change of PortDispositiu, from which the release learns which port to give
    // back.
    AlliberaPortDispositiu(parDispositiu);
    // Released, it is bound to nothing until its new port is known.
    estat.PortDispositiu[parDispositiu] = 0;
    if (descripcio.isEmpty() || !CarregaEscapesDispositiu(parDispositiu, descripcio, parPrograma, parContext))
        return;
    const int tipus = TipusDelPort(port);
    if (tipus == 0)
        return;
    if (tipus == cPortImpressora) {
        estat.NomImpressoraDispositiu[parDispositiu] = port;
        estat.HandleImpressoraDispositiu[parDispositiu].reset();
        estat.PortDispositiu[parDispositiu] = tipus;
        return;
    }
    if (parDispositiu < tpvLectorEAN) {
        estat.PortDispositiu[parDispositiu] = tipus;
    } else {
        tPortObert& slot = estat.PortsOberts[tipus];
        // A port another device has opened is shared as it stands, and these settings do not
        // reopen it.
        if (!slot.Port) {
            slot.Port = ObrePort(port, configuracio, parDispositiu == tpvBascula);
            if (slot.Port && parDispositiu == tpvBascula)
                estat.BasculaLenta = slot.Port->Configuracio().Lenta;
        }
        if (slot.Port) {
            estat.PortDispositiu[parDispositiu] = tipus;
            ++slot.Usos;
            estat.UsaPort[parDispositiu] = true;
        }
    }
    // EnviaEscape opens a port with these settings later, and AlliberaPortDispositiu looks in them
    // for the display's final "L".
    estat.ConfigPort[tipus] = configuracio;
}

bool CarregaEscapesDispositiu(tM72TPVDispositiu parDispositiu, const QString& parDescripcio,
                              const QString& parPrograma, tM72DadesDeThread& parContext)
{
    tEstatDispositius& estat = Estat();
    if (!estat.Estructura) {
        estat.Estructura = std::make_unique<TM72TPVEstructuraEscapes>();
        // The ports close with the application, while its objects can still be destroyed.
        qAddPostRoutine(&TancaAlFinal);
    }
    const auto valors = parDescripcio.startsWith(u'D') ? DefinicioDeCFGDSP(parDispositiu, parDescripcio, parContext)
                                                       : DefinicioDeFullaCalcul(parDispositiu, parDescripcio, parPrograma);
    if (!valors)
        return false;
    for (int tipus = 0; tipus < cNumTipusEscape; ++tipus) {
        // A column the definition lacks gives an empty value, and an empty escape is not sent.
        const QString valor = valors->value(cColumnesEscape[tipus]);
        // The readers' expressions are texts of the report language, not escapes.
        estat.Estructura->Escapes[parDispositiu][tipus] =
            tipus == D_ADIC_1 && EsLector(parDispositiu) ? valor : ConverteixEscapes(valor);
    }
    return true;
}

// Runs a device's cycle: D_ACCESO opens its port or print job, the following calls write to it,
// and D_FINAL writes and then releases it. Without an earlier D_ACCESO, the other escapes of a
// printer, drawer or display are dropped when nothing is open.
void EnviaEscape(tM72TPVDispositiu parDispositiu, tM72TPVTipusEscape parTipus)
{
    tEstatDispositius& estat = Estat();
    if (!estat.Estructura)
        return;
    // Keeps bytes of the drawer or display from landing inside a ticket when they share the
    // printer's port.
    if (estat.TicketEnCurs && (parDispositiu == tpvCajon || parDispositiu == tpvVisor))
        return;
    const bool impressora = parDispositiu <= tpvImpresoraElaboracio3;
    if (impressora && parTipus == D_INICIO)
        estat.TicketEnCurs = true;
    else if (impressora && parTipus == D_FINAL)
        estat.TicketEnCurs = false;
    const int tipus = estat.PortDispositiu[parDispositiu];
    if (tipus == 0)
        return;
    auto& treball = estat.HandleImpressoraDispositiu[parDispositiu];
    if (tipus == cPortImpressora && parTipus == D_ACCESO && !treball) {
        treball = tM72TreballImpressoraCrua::Obre(estat.NomImpressoraDispositiu[parDispositiu],
                                                  QStringLiteral("Impresión Directa"));
        if (!treball)
            return;
    }
    tPortObert& slot = estat.PortsOberts[tipus];
    // UsaPort makes a device count once however often D_ACCESO comes; otherwise one release could
    // not balance two openings.
    if (tipus != cPortImpressora && parDispositiu < tpvLectorEAN && parTipus == D_ACCESO && !estat.UsaPort[parDispositiu]) {
        if (!slot.Port)
            slot.Port = ObrePort(NomDelTipus(tipus), estat.ConfigPort[tipus], false);
        if (slot.Port) {
            ++slot.Usos;
            estat.UsaPort[parDispositiu] = true;
        }
    }
    const bool valid = tipus == cPortImpressora ? bool(treball) : bool(slot.Port);
    if (!valid)
        return;
    const auto& escapes = estat.Estructura->Escapes[parDispositiu];
    if (parTipus == D_INICIO && (impressora || tipus == cPortImpressora) && !escapes[D_ACCESO].isEmpty())
        EscriuAPort(escapes[D_ACCESO], parDispositiu);
    const QString escape = SubstitueixDibal(escapes[parTipus], estat.ValorDibal, CaracterA(SeparadorDecimal(), 0));
    if (!escape.isEmpty())
        EscriuAPort(escape, parDispositiu);
    // Released only after the final escape is written. Barcode reader, scale and card reader on a
    // real port keep it, since they go on receiving.
    if (parTipus == D_FINAL && (parDispositiu < tpvLectorEAN || tipus == cPortImpressora))
        AlliberaPortDispositiu(parDispositiu);
}

void EscriuAPort(const QString& parText, tM72TPVDispositiu parDispositiu)
{
    tEstatDispositius& estat = Estat();
    const int tipus = estat.PortDispositiu[parDispositiu];
    const QByteArray bytes = BytesDispositiu(parText);
    if (tipus == cPortImpressora) {
        if (auto& treball = estat.HandleImpressoraDispositiu[parDispositiu])
            treball->Escriu(bytes);
        return;
    }
    tM72PortObert* port = PortDelTipus(tipus);
    if (!port)
        return;
    const int espera = parDispositiu == tpvBascula                                 ? 1000
                       : parDispositiu == tpvCajon || parDispositiu == tpvVisor ? 100
                                                                                 : 10000;
    port->Escriu(bytes, espera);
}

// Gives back the port but leaves PortDispositiu as it is, so that the next D_ACCESO opens the same
// port again; only ConfiguraDispositiu and InicialitzaPorts unbind a device.
void AlliberaPortDispositiu(tM72TPVDispositiu parDispositiu)
{
    tEstatDispositius& estat = Estat();
    const int tipus = estat.PortDispositiu[parDispositiu];
    if (tipus == 0)
        return;
    if (tipus == cPortImpressora) {
        estat.HandleImpressoraDispositiu[parDispositiu].reset();
        return;
    }
    // A display that keeps its message between tickets keeps its port.
    if (parDispositiu == tpvVisor && estat.ConfigPort[tipus].trimmed().endsWith(u'L', Qt::CaseInsensitive))
        return;
    tPortObert& slot = estat.PortsOberts[tipus];
    if (slot.Port)
        slot.Port->Buida();
    // A device that took no share must not lower the count, or it would close the port under
    // another user.
    if (!estat.UsaPort[parDispositiu])
        return;
    estat.UsaPort[parDispositiu] = false;
    if (--slot.Usos <= 0)
        TancaPort(tipus);
}

// Drops every binding whatever the use counts say, but keeps the loaded escapes, the user's row
// and the DIBAL amount. The readers go first, because they refer to the ports destroyed further
// down.
void InicialitzaPorts()
{
    tEstatDispositius& estat = Estat();
    if (estat.Estructura) {
        estat.Estructura->LectorEAN.reset();
        estat.Estructura->LectorBascula.reset();
    }
    estat.PortDispositiu.fill(0);
    for (QString& nom : estat.NomImpressoraDispositiu)
        nom.clear();
    for (auto& treball : estat.HandleImpressoraDispositiu)
        treball.reset();
    estat.UsaPort.fill(false);
    for (tPortObert& slot : estat.PortsOberts)
        slot = tPortObert();
    for (QString& config : estat.ConfigPort)
        config.clear();
    estat.TicketEnCurs = false;
    estat.BasculaLenta = false;
}

void TancaPorts()
{
    InicialitzaPorts();
}

int PortDispositiu(tM72TPVDispositiu parDispositiu)
{
    return Estat().PortDispositiu[parDispositiu];
}

bool PortObert(int parTipusPort)
{
    return PortDelTipus(parTipusPort) != nullptr;
}

int UsosPort(int parTipusPort)
{
    return Estat().PortsOberts[parTipusPort].Usos;
}

tM72PortObert* PortDelTipus(int parTipusPort)
{
    // Kinds 0 and 13 have no port object. The table keeps ownership and the pointer is valid only
    // until the port closes, so a holder such as tM72LectorPort must go first.
    if (parTipusPort < 1 || parTipusPort >= cPortImpressora)
        return nullptr;
    return Estat().PortsOberts[parTipusPort].Port.get();
}

bool TicketEnCurs()
{
    return Estat().TicketEnCurs;
}

bool BasculaLenta()
{
    return Estat().BasculaLenta;
}

// A writable reference: the amount must be set before the escape is sent and stays until it is set
// again.
QString& ValorDibal()
{
    return Estat().ValorDibal;
}

QString ValorUsuariDispositius(const QString& parColumna)
{
    return Estat().FilaUsuari.value(parColumna.toUpper());
}
