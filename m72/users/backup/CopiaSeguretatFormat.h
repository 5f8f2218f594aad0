#pragma once

// The backup archive's format: kinds, markers and names, the structure lines (".DEF"), the
// field text of the data lines (".DAT"), the summary ("Resumen.Txt") and the archive
// password. Writer and restores share these routines so that both read the same format.

#include "M72.Defs.Errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <functional>
#include <memory>

// A backup or a restore that cannot go on; the message is for the user.
class EM72CopiaSeguretat : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// The archive cannot be begun at all (a missing or read-only folder): the user may choose
// another destination.
class EM72CopiaNoCreada : public EM72CopiaSeguretat {
public:
    using EM72CopiaSeguretat::EM72CopiaSeguretat;
};

enum tM72TipusCopiaSeguretat {
    tcsCopiaSeguretat,
    tcsCopiaSeguretat_Imatges,
    tcsCopiaSeguretat_Textos,
    tcsCopiaSeguretat_Informes,
    tcsCopiaSeguretat_Terminals,
    tcsComunicacions,
    tcsComptabilitzacio
};

// The six-character marker of a kind in the subject of a mail that carries an archive.
QString DonaMarcaTipusCopia(int parTipus);

// Program codes of the family in their order, and the product name of one ("" when unknown).
QStringList CodisProgramesFamilia();
QString NomProducteFamilia(const QString& parPrograma2);

// The base of an archive's file name: "TX_2018_0001", "TX_IMAG_ANEX", "M72_TEXT_COR"...
QString BaseNomCopia(tM72TipusCopiaSeguretat parTipus, const QString& parPrograma2,
                     const QString& parExercici = QString(), const QString& parEmpresa = QString());
// parBase + "_yyyymmdd_hhmmss." + extension ("ZIP", or "ZQ9" for e-mail).
QString NomFitxerCopia(const QString& parBase, const QDateTime& parMoment, bool parCorreu = false);

// The kind of an archive by its file name (no folder), for the running program parPrograma2.
tM72TipusCopiaSeguretat TipusCopiaPerNom(const QString& parNomFitxer, const QString& parPrograma2);

// One column of a structure member.
struct tM72CampCopia {
    QString Nom;
    QString Tipus;  // "char", "int", "bigint", "numeric", "date", "time", "timestamp", "datetime", "memo"
    int Longitud = 0;
    int Decimals = 0;
    bool NotNull = false;
    QString Clau;     // "AUTOINC", "KEY" or empty
    QString Default;  // the value without the word DEFAULT; empty when none
};

// The structure type of an engine's type name.
QString TipusCopiaDeTipusBD(const QString& parTipusBD);
// Whether a four-character "?_ID" column of that table counts as identity.
bool EsColumnaAutoinc(const QString& parTaula, const QString& parColumna);
// The SII detail tables ("..SIIAA", "..SIIAB", "..SIIAC", "..SIIBA", "..SIIBB").
bool EsTaulaDetallSII(const QString& parTaula);
bool EsTaulaCapcaleraSII(const QString& parTaula);

// One ".DEF" line without its line end.
QString LiniaEstructura(const tM72CampCopia& parCamp);
// Reads one ".DEF" line; raises EM72CopiaSeguretat for a malformed one, an unknown type or
// a name that is not an identifier.
tM72CampCopia LlegeixLiniaEstructura(const QString& parLinia);
// Every line of a structure member.
QList<tM72CampCopia> LlegeixEstructura(const QByteArray& parDef);

// The ".DAT" text of one value for a structure type (Windows-1252 bytes). Raises
// EM72CopiaSeguretat "Tipo no soportado : <type>" for a type the format has no text for.
QByteArray CodificaCampCopia(const QVariant& parValor, const QString& parTipus);

// What a column's values are in the format, told once per table instead of by the type's
// name for every value: the integer kinds, NUMERIC without decimals (written as an amount,
// read as a whole number) and with them, and a type the format has no text for. A "memo"
// restored into a column that keeps bytes (not text) is MemoBinari: its value is the raw bytes
// of the field, never a text (ClasseCampCopia does not tell it: the destination does).
enum class tM72ClasseCampCopia { Caracter, Memo, MemoBinari, Enter, NumericEnter, Decimal, Data, Hora, Moment, NoSuportat };
tM72ClasseCampCopia ClasseCampCopia(const QString& parTipus, int parDecimals);
inline tM72ClasseCampCopia ClasseCampCopia(const tM72CampCopia& parCamp)
{
    return ClasseCampCopia(parCamp.Tipus, parCamp.Decimals);
}
// The text of a data member as it is made: bytes added at its end, in room made ahead in large
// steps, so that the few bytes of a value are written in place.
class tM72BufferDadesCopia {
public:
    explicit tM72BufferDadesCopia(qsizetype parCapacitat = 256) { Creix(parCapacitat); }
    // Room for parMida more bytes at the end; they count once Avanca is told where they end.
    char* Reserva(qsizetype parMida)
    {
        if (parMida > fCapacitat - fMida)
            Creix(parMida);
        return fDades.get() + fMida;
    }
    void Avanca(const char* parFi) { fMida = parFi - fDades.get(); }
    void Afegeix(char parByte)
    {
        *Reserva(1) = parByte;
        ++fMida;
    }
    void Afegeix(const char* parDades, qsizetype parMida)
    {
        std::memcpy(Reserva(parMida), parDades, size_t(parMida));
        fMida += parMida;
    }
    const char* Dades() const { return fDades.get(); }
    qsizetype Mida() const { return fMida; }
    QByteArray Bytes() const { return QByteArray(fDades.get(), fMida); }
    void Buida() { fMida = 0; }

private:
    void Creix(qsizetype parMida);

    std::unique_ptr<char[]> fDades;
    qsizetype fMida = 0;
    qsizetype fCapacitat = 0;
};

// Appends the text CodificaCampCopia gives for a value of the column parTipus, of class
// parClasse, to parDesti (the same bytes, the same refusal).
void AfegeixCampCopia(tM72BufferDadesCopia& parDesti, const QVariant& parValor, tM72ClasseCampCopia parClasse,
                      const QString& parTipus);

// Appends what AfegeixCampCopia writes for a "char" value whose text is these ISO 8859-1
// bytes (the same bytes, converted only where Windows-1252 differs).
void AfegeixTextLatin1CampCopia(tM72BufferDadesCopia& parDesti, const char* parDades, qsizetype parMida);

// Reads the values of a data member row after row, as the format splits them: from bytes in
// memory, or pulled piece by piece from a source (which answers the bytes it put in parDesti,
// up to parMax, and 0 at the end), holding no more than the row being read and one piece.
class tM72LectorDadesCopia {
public:
    using Font = std::function<qint64(char* parDesti, qint64 parMax)>;
    // Longer rows are refused (text 46395) when read from a source.
    static constexpr qsizetype cMaximBytesFila = qsizetype(256) << 20;
    explicit tM72LectorDadesCopia(QByteArray parDades) : fDades(std::move(parDades)), fFi(true) {}
    explicit tM72LectorDadesCopia(Font parFont) : fFont(std::move(parFont)) {}
    // The next row's raw values (nothing quoted is NUL: a null is an invalid QVariant;
    // otherwise a QByteArray of the value's bytes); false at the end of the data.
    bool SeguentFila(QList<QVariant>& parValors);
    // The same values, their bytes one after another in one array that the next row reuses.
    struct Fila {
        struct Valor {
            qsizetype Inici = 0;
            qsizetype Mida = 0;
            bool Nul = false;
        };
        QByteArray Bytes;
        QList<Valor> Valors;
    };
    bool SeguentFila(Fila& parFila);
    // Bytes of the data read so far.
    qint64 Posicio() const { return fBase + fPos; }

private:
    // One row from what the buffer holds; parSencera: it ended inside the buffer.
    bool FilaDelBuffer(Fila& parFila, bool& parSencera);
    void Omple();

    Font fFont;
    QByteArray fDades;
    qsizetype fPos = 0;
    qint64 fBase = 0;  // bytes of the source dropped from the buffer's front
    bool fFi = false;  // the source has no more bytes
};

// The value of a raw ".DAT" field for a structure column (null stays null). Raises
// EM72CopiaSeguretat for a text that is not a number or a date of its type.
QVariant DescodificaCampCopia(const QVariant& parBrut, const tM72CampCopia& parCamp);
// The same for the raw bytes parDades..parDades+parMida of a value that is not NUL, of
// the column's class (ClasseCampCopia): what DescodificaCampCopia gives, the same refusals;
// for MemoBinari the bytes themselves (a QByteArray).
QVariant DescodificaCampCopia(const char* parDades, qsizetype parMida, const tM72CampCopia& parCamp,
                              tM72ClasseCampCopia parClasse);

// Summary lines ("key=value", CR LF between them). parClau non-blank adds ClaveHash last.
QByteArray TextResumCopia(const QList<QPair<QString, QString>>& parValors, const QString& parClau);
// The summary's keys (upper case) and values; values end at a second "=".
QMap<QString, QString> LlegeixResumCopia(const QByteArray& parText);
// Whether parClau opens an archive whose summary is parResum (true when it has none).
bool ClauCopiaCorrecta(const QMap<QString, QString>& parResum, const QString& parClau);
bool CopiaTeClau(const QMap<QString, QString>& parResum);

// The password every archive is encrypted with: the installation's setting, whose default
// is the system's own; as Windows-1252 bytes.
QByteArray ClauArxiuCopia();
// Changes the setting for this process (the installation's value, read at start-up).
void PosaClauArxiuCopia(const QString& parClau);

// Clears / restores the first byte of an e-mailed archive (the "P" of the ZIP signature).
void EsborraSignaturaZip(const QString& parFitxer);
void RestauraSignaturaZip(const QString& parFitxer);

// The user-facing message of one of the backup's language texts, in Spanish when the
// program's text library is not open. Arguments replace %1, %2...
QString TextCopia(int parNumero);
