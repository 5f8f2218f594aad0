#pragma once

// The old framework's printer definitions: the two a user's record holds (the second one's
// fields end in "_2"), the printer names without their port and session suffixes, and the
// shifts a definition makes in a report's designed margins.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class TM61Taula;

struct TM61DefImpre {
    QString NomImpressora;      // "U_NOMIMP"; empty when no such printer exists
    qint32 DesplEsquerre = 0;   // "U_MARIZ", millimetres
    qint32 DesplDret = 0;       // "U_MARDE"
    qint32 DesplSuperior = 0;   // "U_MARSU"
    qint32 DesplInferior = 0;   // "U_MARIN"
    bool ModeText = false;      // "U_TXGR" = "T"
    bool Color = false;         // "U_IM_COL" = "S"
    qint32 IdiomaLlistats = 1;  // "U_IDLIS", 1 or more
    bool Membret = true;        // "U_MEMBR" = "S"; on when the field does not exist
    QString FontText;           // "U_FONTXT"
    bool Pauta = true;          // "U_PAUTA" = "S"; on when the field does not exist
};

// One printer's whole configuration: a definition and the device settings read from the
// printer (as the platform's device mode keeps them).
class TW14ConfiguracioImpressora {
public:
    TM61DefImpre Definicio;
    quint8 Orientacio = 1;  // 1 portrait, 2 landscape
    quint16 Paper = 0, LlargadaPaper = 0, AmpladaPaper = 0;
    qint16 Safata = 0, Qualitat = 0, ResolucioY = 0, ColorDispositiu = 0;
    quint16 Copies = 1;
    qint16 Intercalat = 0;
    QString NomDispositiu;  // at most 132 characters
    QByteArray ExtraDispositiu;

    // Definition, orientation, device values, device name and private data.
    void Assign(const TW14ConfiguracioImpressora& parOrigen) { *this = parOrigen; }
};

// What a print-button bar shows of a configuration: printer, quality, paper and orientation.
struct TW14InfoPrinter {
    QString NomImpressora, Qualitat, Paper, Orientacio;
};
// The old report engine's continuous-paper code (2 to 7 for the known lengths) of a paper
// length and width; without it every custom size reads as unknown.
using TM61CodiPaperContinu = std::function<int(int Llargada, int Amplada)>;
// Fills the info from the configuration with the language texts (646, 647 orientation; 40313 to
// 40320 and 40320 + code papers; 660 - quality, or the value and 665); nothing but the name is
// filled when the configuration names no printer.
void OmpleInfoImpressora(const TW14ConfiguracioImpressora& parConfig, TW14InfoPrinter& parInfo,
                         const std::function<QString(int)>& parTexte, const TM61CodiPaperContinu& parContinu = {});

// The user's two definitions (0 the main one, 1 the second).
std::array<TM61DefImpre, 2>& ImpressoresM61();

// The name cut before its last " on " and then before its last " en la sesión ".
QString NetejaNomImpressora(const QString& parNom);
// The name, or the current printer's when it is empty, cleaned.
QString DonaNomImpressora(const QString& parNom, const QString& parImpressoraActual);
// The text trimmed read as an integer, or 1 when that is 0 or less (or not a number).
qint32 DonaEnterCampPositiu(const QString& parText);

// A field of the user's record by name; none when the table has no such field.
using TM61LectorCamp = std::function<std::optional<QString>(const QString& Camp)>;
// Definition parDefinicio (0 or 1) from the user's fields; the printer name is emptied when
// none of parImpressores has it once cleaned.
TM61DefImpre DefinicioDeCamps(int parDefinicio, const TM61LectorCamp& parCamp, const QStringList& parImpressores);
// Fills ImpressoresM61()[parDefinicio] from the current record of the users table.
void PosaDefImpressora(int parDefinicio, TM61Taula& parUsuaris, const QStringList& parImpressores);

// A report's designed margins (twips, as first given) and what the definition makes of them
// (centimetres; the report converts them back).
struct TM61MargesDissenyats {
    qint32 Esquerre = 0, Dret = 0, Superior = 0, Inferior = 0;
};
struct TM61MargesInforme {
    double Esquerre = 0, Dret = 0, Superior = 0, Inferior = 0;
    // The printer offsets the report keeps (millimetres, across and down).
    qint32 DesplacamentH = 0, DesplacamentV = 0;
    // A designed margin of the fixed-margins value (28346 twips; -28346 for top and bottom).
    bool MargesFixos = false;
    // The top margin was the fixed value: colour, ruled paper and the report's extra flag go off.
    bool SuperiorFix = false;
};
constexpr qint32 kMargeFixTwips = 28346;
TM61MargesInforme CalculaMargesInforme(const TM61DefImpre& parDefinicio, bool parApaisat,
                                       const TM61MargesDissenyats& parDisseny);
