#pragma once

// The point-of-sale devices of the workstation (ticket printers, cash drawer, customer display,
// barcode reader, scale, card reader), bound at each log-in to the ports that the user's row of
// USUARIOS names, with the escapes of their models: from the common table CFGDSP (descriptions
// starting with "D") or from the spreadsheet of predefined models "<program>DSPNN.XLS". What a
// barcode reader or a scale sends is collected on the main thread, converted by its expression
// in the report language and typed into the focused control as characters. Nothing is reported
// to the user: a device that cannot be bound stays silent. Main thread only.

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class tM72DadesDeThread;
class tM72PortObert;

enum tM72TPVDispositiu {
    tpvImpresoraTickets,
    tpvImpresoraElaboracio1,
    tpvImpresoraElaboracio2,
    tpvImpresoraElaboracio3,
    tpvCajon,
    tpvVisor,
    tpvLectorEAN,
    tpvBascula,
    tpvLectorTarjetas
};
constexpr int cNumDispositiusTPV = 9;

// In the order of the columns of CFGDSP.
enum tM72TPVTipusEscape {
    D_ACCESO, D_INICIO, D_FINAL, D_EXPA_ON, D_EXPA_OFF, D_SUBR_ON, D_SUBR_OFF,
    D_COLR_ON, D_COLR_OFF, D_CORTE, D_ZUMBADOR, D_ADIC_1, D_ADIC_2, D_ADIC_3
};
constexpr int cNumTipusEscape = 14;
QString NomColumnaEscape(tM72TPVTipusEscape parTipus);

// Port kinds: 0 none, 1-3 LPT1-LPT3, 4-12 COM1-COM9, 13 a system printer.
constexpr int cPortImpressora = 13;
constexpr int cNumTipusPort = 14;

class tM72LectorPort;

// The escapes of every device and what the two readers have collected.
class TM72TPVEstructuraEscapes : public QObject {
public:
    TM72TPVEstructuraEscapes();
    ~TM72TPVEstructuraEscapes() override;

    std::array<std::array<QString, cNumTipusEscape>, cNumDispositiusTPV> Escapes;
    QString BasculaCaractersRebuts;
    QString BasculaCadenaAPosarABufferTeclat;
    QString CaractersRebutsEAN;
    // The readers of the scale's and the barcode reader's ports; none when not reading.
    std::unique_ptr<tM72LectorPort> LectorBascula;
    std::unique_ptr<tM72LectorPort> LectorEAN;

    // One character from the scale or the reader.
    void SincronitzaRebCaracterBascula(const QString& parTxt);
    void SincronitzaRebCaracterEAN(const QString& parTxt);
};

// Reads a device's serial port as it receives, one character at a time, into the structure's
// step of the device. Closing the port or destroying the reader ends the reading.
class tM72LectorPort : public QObject {
public:
    tM72LectorPort(tM72TPVDispositiu parDispositiu, tM72PortObert& parPort);
    tM72TPVDispositiu Dispositiu() const { return fDispositiu; }
    const tM72PortObert& Port() const { return fPort; }

private:
    void llegeix();
    tM72TPVDispositiu fDispositiu;
    tM72PortObert& fPort;
};

// The structure once a device has been configured; none before.
TM72TPVEstructuraEscapes* EstructuraEscapes();

// What the devices need of the windows, installed by the desktop part with the key hook:
// typing a text into the focused control as its characters (a carriage return as Enter), and
// selecting the whole text of a focused typed edit.
struct tM72EntradaDispositius {
    std::function<void(const QString& parText)> TeclejaText;
    std::function<void()> SeleccionaEditActiu;
    // Runs the work under the operation-in-progress window (texts by number, no cancel).
    std::function<void(int parTitol, int parText, const std::function<void()>& parFeina)> AmbOperacioEnProces;
};
tM72EntradaDispositius& EntradaDispositius();

// Binds every device of the user's row in USUARIOS (the columns it has); true when a reader it
// names was already reading.
bool ConfiguraDispositiusUsuari(tM72DadesDeThread& parContext, const QString& parPrograma, const QString& parUsuari);
void ConfiguraDispositiu(tM72TPVDispositiu parDispositiu, const QString& parDescripcio, const QString& parPort,
                         const QString& parPrograma, tM72DadesDeThread& parContext, const QString& parConfiguracio);
// True when the device's definition was found (its escapes are then stored).
bool CarregaEscapesDispositiu(tM72TPVDispositiu parDispositiu, const QString& parDescripcio,
                              const QString& parPrograma, tM72DadesDeThread& parContext);
void EnviaEscape(tM72TPVDispositiu parDispositiu, tM72TPVTipusEscape parTipus);
void EscriuAPort(const QString& parText, tM72TPVDispositiu parDispositiu);
void AlliberaPortDispositiu(tM72TPVDispositiu parDispositiu);
// Every device unbound, every port closed, the readers stopped.
void InicialitzaPorts();
void TancaPorts();

// What the tables hold (the readers and the scale read them too).
int PortDispositiu(tM72TPVDispositiu parDispositiu);
bool PortObert(int parTipusPort);
int UsosPort(int parTipusPort);
tM72PortObert* PortDelTipus(int parTipusPort);
bool TicketEnCurs();
bool BasculaLenta();
// The amount the "#DIBAL#" placeholder carries.
QString& ValorDibal();
// A value of the row of USUARIOS that the last ConfiguraDispositiusUsuari read ("U_BAS_COD");
// empty for a column the row lacks.
QString ValorUsuariDispositius(const QString& parColumna);

// The text that a device's expression (D_ADIC_1) makes of a reading: every "@" replaced by
// parSubstitut and carriage returns removed; empty when the expression fails.
QString AvaluaExpressioDispositiu(const QString& parExpressio, const QString& parSubstitut);
