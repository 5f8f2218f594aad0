#pragma once

// The rules of the SII records window that need no window: row colours, the error description of a
// record, which fields a record's state lets the user change, the mandatory fields of each book,
// what saving and deleting do to a record's state, and the counterpart's exclusive identification.
// Books are named by their letter, "A" to "I"; fields by their column name ("R_EF_NIF").

#include "Money.h"

#include <QDate>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>

// Row colours by record state.
constexpr QRgb cColorSIIBlanc = 0xFFFFFF;
constexpr QRgb cColorSIIVerd = 0xD5FFD5;
constexpr QRgb cColorSIITaronja = 0xFFE4CA;
constexpr QRgb cColorSIIVermell = 0xFFD5D5;
// The window's main colour.
constexpr QRgb cColorSIIBlau = 0x0075EA;

// A row of any book; in books A and B a contrast state "4" is red whatever the state.
QRgb ColorFilaSII(QChar parLlibre, const QString& parEstat, const QString& parContraste = QString());

// The description of a record's error code. A code "*" and a field name names that field:
// parEtiqueta gives the caption of its label (the field name when it gives none) and parCampMarcat
// receives the field, so that the window paints it.
QString DescripcioErrorSII(const QString& parCodi, const std::function<QString(const QString&)>& parEtiqueta = {},
                           QString* parCampMarcat = nullptr);

// What the editability of a record depends on.
struct tSIIEstatEdicio {
    bool Afegint = false;
    bool ModificantJaEnviat = false;
    QString Estat;
    QString Modif;
};

// The state rule: whether an ordinary field (parIdentitat false) or an identity field may change.
bool PermetEditarSegonsEstat(const tSIIEstatEdicio& parEstat, bool parIdentitat);
// The fields that identify a record at the agency, by book.
QStringList CampsIdentitatSII(QChar parLlibre);
bool EsCampIdentitatSII(QChar parLlibre, const QString& parCamp);

// The six counterpart fields.
QStringList CampsContrapartSII();

// A book's detail as the rules read and correct it, by field name. The window answers from its
// controls; tests from a map.
class tSIIDetall {
public:
    virtual ~tSIIDetall() = default;
    virtual QString Text(const QString& parCamp) const = 0;
    // Whether the field's control is enabled (a disabled field always passes the checks).
    virtual bool Actiu(const QString& parCamp) const = 0;
    // Whether the book's table has the field: a version-1.0 book (the 2017 edition's) lacks the
    // version-1.1 fields, which then pass every check.
    virtual bool TeCamp(const QString& parCamp) const { return (void)parCamp, true; }
    virtual void PosaText(const QString& parCamp, const QString& parText) = 0;
    // The not-exempt type ("S1", "S2") of each of the issued invoice's breakdown frames.
    virtual QStringList TipusNoExemptMarcs() const { return {}; }
    virtual void PosaTipusNoExemptMarc(int parMarc, const QString& parTipus) { (void)parMarc, (void)parTipus; }
    // The first exempt row of a frame with a base and no cause: the frame's index, -1 when none.
    virtual int MarcAmbExemptaSenseCausa() const { return -1; }
};

// A message the check shows: a text number, and the field whose label caption fills its "%s"
// (text 60019) or that takes the focus.
struct tSIIMissatgeDetall {
    int Text = 0;
    QString Camp;
};

struct tSIIVerificacio {
    bool Ok = true;
    // The field that takes the focus: the first failing one.
    QString Focus;
    QList<tSIIMissatgeDetall> Missatges;
};

constexpr int cTextSIICampObligatori = 60019;
constexpr int cTextSIIExemptaSenseCausa = 60191;
inline const QString cDescripcioPrimerSemestreSII = QStringLiteral("Registro del primer semestre");

// The mandatory fields of a book's record, in the book's order; the first-semester rules correct
// the fields they force, so that a second check passes. parExercici is the database's exercise.
tSIIVerificacio VerificaRegistreSII(QChar parLlibre, tSIIDetall& parDetall, int parExercici,
                                    const QDate& parAvui = QDate::currentDate());
// The counterpart's mandatory fields: the name, then the NIF or the foreign identification.
bool VerificaContrapartSII(const tSIIDetall& parDetall, tSIIVerificacio& parResultat);

// A received invoice's VAT period against its accounting date.
bool PeriodeIVAAcceptatSII(const QDate& parDataComptable, int parPeriode, int parExercici);

// The field validators of the issued invoice date and of the received accounting date.
void ValidaDataFacturaEmesaSII(tSIIDetall& parDetall, const QDate& parData, const QDate& parAvui = QDate::currentDate());
void ValidaDataComptableRebudaSII(tSIIDetall& parDetall, const QDate& parData,
                                  const QDate& parAvui = QDate::currentDate());
// An exemption cause: empty or "E1" to "E6".
bool CausaExempcioValidaSII(const QString& parCausa);

// The fields that the SII version and the invoice type lock, by book: parTancats receives the
// fields not editable; parMarcats and parDesmarcats the check boxes forced on and off.
struct tSIICampsSegonsVersio {
    QStringList Tancats, Marcats, Desmarcats;
};
tSIICampsSegonsVersio CampsSegonsVersioSII(QChar parLlibre, const QString& parVersio, const QString& parTipusFactura);

// The counterpart's exclusive identification: the NIF only while the foreign identification is
// blank, the foreign fields only while the NIF is blank, both only while the name is enabled.
struct tSIIHabilitacioIdentificacio {
    bool NIF = false;
    bool Estranger = false;
};
tSIIHabilitacioIdentificacio HabilitacioIdentificacioSII(bool parPermes, const QString& parNIF, const QString& parPais,
                                                         const QString& parTipus, const QString& parIdentificador);

// State, error and modification mark of a record.
struct tSIIEstatRegistre {
    QString Estat;
    QString Error;
    QString Modif;
    bool operator==(const tSIIEstatRegistre&) const = default;
};

// Saving a record that had been sent makes it pending again, as a modification when the agency
// holds it.
tSIIEstatRegistre EstatDespresDeGravarSII(const tSIIEstatRegistre& parAbans);

enum class tSIIAccioEsborrar { Elimina, Restaura, MarcaBaixa };
// Deleting the current record: a new one goes, a cancelled one comes back, the rest is cancelled.
tSIIAccioEsborrar AccioEsborrarSII(const QString& parEstat, const QString& parModif);
// The question asked before: 60177 to restore, 60041 otherwise.
int PreguntaEsborrarSII(const QString& parEstat);

// An amount as the detail shows it (comma, two decimals; zero blank unless parZeroVisible). Typed
// amounts are read with TexteAMoneda, as every amount of the program.
QString TextImportSII(const Money& parImport, bool parZeroVisible = false);

// The amount of a rate over a base, rounded to cents.
Money QuotaSII(const Money& parBase, const Money& parTipus);
