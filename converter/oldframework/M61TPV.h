#pragma once

// The old framework's point-of-sale devices: ticket and production printers, cash drawer,
// customer display, barcode reader, scale and card reader, each a model of the device tables
// (module + "DSP.DBF" in the data root for the installation's own models, whose names start with
// "D"; module + "DSPNN.DBF" in the program folder for the standard ones) put on the port that the
// user's record names. Escapes and texts go out through the current devices' ports and raw
// printer jobs; what the barcode reader and the scale send is collected on the main thread and
// turned into a keyboard macro. Nothing is reported to the user. Main thread only.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TM61Taula;
class tM72PortObert;

enum TM61DispositiuTPV {
    dtpvImpresoraTickets,
    dtpvImpresoraElaboracio1,
    dtpvImpresoraElaboracio2,
    dtpvImpresoraElaboracio3,
    dtpvCajon,
    dtpvVisor,
    dtpvLectorEAN,
    dtpvBascula,
    dtpvLectorTarjetas
};
constexpr int kNombreDispositiusTPV = 9;
// Escape slots in the order of the device table's fields D_ACCESO ... D_ADIC_3.
constexpr int kNombreEscapesTPV = 14;
constexpr int kEscapeAcces = 0, kEscapeInici = 1, kEscapeFinal = 2, kEscapeAdicional1 = 11, kEscapeAdicional2 = 12;
// Port kinds: 0 none, 1-3 LPT1-LPT3, 4-12 COM1-COM9, 13 a printer of the system.
constexpr int kPortImpressoraTPV = 13;
constexpr int kNombreTipusPortTPV = 14;

// The device-kind letter of a position in the device table ("IIIICVEBT") and the prefix of its
// fields in the users table ("U_IMT", "U_IM1" ... "U_LTC").
QChar LletraDispositiuTPV(int parDispositiu);
QString PrefixDispositiuTPV(int parDispositiu);
// The port kind of a port text (up to a colon): "LPT2" is 2, "COM1" 4, empty 0, any other name a
// printer of the system (13).
int TipusPortTPV(const QString& parPort);

// A reader of the barcode reader's or the scale's port: every byte the port receives is handed
// to the escape structure's parser of its device.
class TRebIOThread : public QObject {
public:
    TRebIOThread(int parDispositiu, tM72PortObert& parPort);
    int Dispositiu() const { return fDispositiu; }
    const tM72PortObert& Port() const { return fPort; }
    char DarrerCaracter() const { return fDarrerCaracter; }

private:
    void Llegeix();
    int fDispositiu;
    tM72PortObert& fPort;
    char fDarrerCaracter = 0;
};

class TM61TPVEstructuraEscapes : public QObject {
public:
    TM61TPVEstructuraEscapes();
    ~TM61TPVEstructuraEscapes() override;

    // The converted escapes of every position; for the readers slot 11 is their expression
    // as written and the first character of slot 12 their reading's terminator.
    std::array<std::array<QString, kNombreEscapesTPV>, kNombreDispositiusTPV> Escapes;
    // What the barcode reader and the scale have sent since their last terminator.
    QByteArray LecturaEAN, LecturaBascula;
    std::unique_ptr<TRebIOThread> FilEAN, FilBascula;

    // One byte from a reader's port (positions 6 and 7).
    void RebCaracter(int parDispositiu, char parCaracter);
};

// The structure, created when the first model is loaded; none before.
TM61TPVEstructuraEscapes* EstructuraEscapesTPV();

// The old report evaluator, which this library does not see: the value of the expression with
// the identifier parNomLectura (when not empty) standing for the text parLectura; empty when
// it fails. Until it is set a device with an expression types nothing.
extern std::function<QString(const QString& Expressio, const QString& NomLectura, const QString& Lectura)>
    OnAvaluaExpressioDispositiu;
// Plays the macro file (its full name with ".MCR") into the focused control.
extern std::function<void(const QString& FitxerMacro)> OnReprodueixMacroDispositiu;

// Configures the nine devices from the current user's record (0, 1, 2, 3, 5, 4, 6, 7, 8) and
// starts the readers of the barcode reader's and the scale's COM ports.
void ObrePortsDispositius();
// Closes every port and resets the port and device tables; the readers end with their ports.
void TancaPortsDispositius();
// The user table positioned on the user: the device of parPrefix when the table has its
// "_COD" field.
void ConfiguraDispositiuUsuari(int parDispositiu, const QString& parPrefix, TM61Taula& parUsuaris);
// A model "0" with no port and no settings is no device.
void ConfiguraDispositiu(int parDispositiu, const QString& parModel, const QString& parPort, const QString& parConfiguracio);
// Whether the model was found (its escapes are then stored); an unopenable table finds none.
bool CarregaEscapesDispositiu(int parDispositiu, const QString& parModel);
// Sends the escape of the slot (0 opens, 1 starts, 2 ends a job).
void EnviaImpressioDirecta(int parDispositiu, int parEscape);
// Sends a text: accented capitals plain, in the OEM code page below 1,000 characters.
void EnviaTexteDispositiu(int parDispositiu, const QString& parText);
// Writes the text's characters as bytes to the position's port or printer.
void EscriuDispositiu(const QString& parText, int parDispositiu);

// What the tables hold.
int PortDispositiuTPV(int parDispositiu);
QString ImpressoraDispositiuTPV(int parDispositiu);
bool PortTPVObert(int parTipusPort);
// The open port of a kind 1 to 12; none when closed.
tM72PortObert* PortTPV(int parTipusPort);
int UsosPortTPV(int parTipusPort);
// Set while a printer of positions 0 to 3 runs a job: the drawer and the display are silent.
bool DispositiusTPVOcupats();
// The settings text recorded for a port kind.
QString ConfiguracioPortTPV(int parTipusPort);
