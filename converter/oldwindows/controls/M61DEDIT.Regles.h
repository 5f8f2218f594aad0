#pragma once

// The data-aware controls' rules without a widget: the field data link that binds a control to
// one field of a data source's current record, the text an edit shows for a stored value and
// the value it writes back, the stored passwords, the next free code, the combo's item lookups,
// the check box's and radio group's stored texts, and the record files that follow a renumbered
// code. The edits, combos, memos, check boxes and radio groups all go through these routines.

#include "FieldDictionary.h"
#include "M61DataSource.h"
#include "M61Edit.Regles.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TM61Taula;
class TM61Camp;

// The modes of the maintenance bar (its ActivaBotons); ordinals are the old program's.
enum TM61PosaBotons : quint8 {
    bBlanc,              // a field with text
    bBlancNoINS,         // an empty field: INS not offered
    bEsCodi,             // the code field while a new record's code is typed
    bGlobal,
    bPeu,                // accepting: the OK button takes the focus
    bBusquedaperunCamp,
    bConsulta,
    bImprimirFitxa,
    bBorrant,
};

// The link of one data-aware control to one field of its data source's table. The source tells
// it when the record moves or the table changes (OnDataChange); UpdateRecord hands a pending
// change to the control (OnUpdateData) and CheckBrowseMode does the same before the record is
// left.
class TM61FieldDataLink {
public:
    TM61FieldDataLink() = default;
    ~TM61FieldDataLink();
    TM61FieldDataLink(const TM61FieldDataLink&) = delete;
    TM61FieldDataLink& operator=(const TM61FieldDataLink&) = delete;

    TM61DataSource* DataSource() const { return fFont; }
    // Follows the source (nullptr unlinks); the control is told at once.
    void PosaDataSource(TM61DataSource* parFont);
    QString FieldName() const { return fCamp; }
    void PosaFieldName(const QString& parCamp);
    bool ReadOnly = false;

    // The source's table, when it has one and it is open.
    TM61Taula* Taula() const;
    // Whether the open table has the field.
    bool TeCamp() const;
    // Raises the table layer's error when there is no such field.
    TM61Camp Camp() const;
    // The table's state is browsing (nothing edited or inserted).
    bool Navegant() const;
    bool Inserint() const;

    bool Modified() const { return fModificat; }
    void Modified(bool parModificat) { fModificat = parModificat; }
    // The control's change: the link writes it on the next UpdateRecord.
    void MarcaModificat() { fModificat = true; }
    // The field shown again; the pending change dropped.
    void Reset();
    // Hands a pending change to the control; the mark is cleared first, so a failing write is
    // not retried by the next move.
    void UpdateRecord();
    // Before the record is left: UpdateRecord.
    void CheckBrowseMode() { UpdateRecord(); }

    std::function<void()> OnDataChange;
    std::function<void()> OnUpdateData;

private:
    void Desconnecta();
    QPointer<TM61DataSource> fFont;
    QMetaObject::Connection fConnexio, fDestruccio;
    QString fCamp;
    bool fModificat = false;
};

// The definition of the link's field in the table list (the slot found by the table's component
// name, or by its file name when it has none or the program is "QUELDA7"); null when the table
// is not in the list or the field is not defined there.
const TCampoDef* DonaDefinicioCampEnllac(const TM61FieldDataLink& parEnllac);

// ---- Passwords

// The fields whose values are stored scrambled: "U_CLAVE", "U_CL_POP3", "U_CL_SMTP",
// "V_CL_FTP", "V_CL_LOCAL", "V_PSW_TPV" (without regard to case).
bool EsCampClau(const QString& parCamp);
// The text shown for a stored password (unscrambled).
QString ClauMostrada(const QString& parEmmagatzemada);
// The stored form of a typed password: trimmed, upper-cased for "U_CLAVE", scrambled.
QString ClauEmmagatzemada(const QString& parCamp, const QString& parTeclejada);

// ---- The edit

// What the edit knows when it shows the current record's field.
struct TM61ValorCampMostrat {
    QString TextEdicio;   // the field's edit text
    QString TextPla;      // the field's plain string
    bool CampBuit = false;  // the stored field is empty (EsCampBuit)
    bool Inserint = false;  // the table is inserting
};

// The text a data edit shows for the field (before OnAdaptaCamp): the nullable numbers from
// the plain string, the rest from the edit text, through PosaValorEdit; a password unscrambled.
QString TextEditDeCamp(const TM61ConfigEdit& parConfig, const QString& parCamp, const TM61ValorCampMostrat& parValor);
// Zero shown empty, after OnAdaptaCamp: "0" while inserting a number, "0" in a sub-account,
// and "0" with the edit's decimals in a number unless the edit is the code "CODI" (for the
// nullable types only while the stored field is empty).
QString BuidaZeroMostrat(const TM61ConfigEdit& parConfig, const QString& parNomEdit, const QString& parText,
                         bool parCampBuit, bool parInserint);

// The next code of a table whose last code (by "TAG1") is parDarrer (empty: no records):
// the last plus 1, "1" for an empty table. parCap: the number does not fit parLongitudMaxima
// (then the last code is shown instead and counts as found).
QString SeguentCodi(const QString& parDarrer, int parLongitudMaxima, bool* parNoCap = nullptr);

// ---- Record files of a renumbered code

// Which files follow a record whose code changed: its pictures ".JPG" and ".BMP" and its
// attachments in the "IMG\" folder of the data folder. File names are the table's prefix,
// (for the company naming) "$Z" + company number + "$$", and the code made safe for file names.
struct TM61FitxersCodi {
    QString CarpetaImatges;  // the "IMG\" folder (old Windows path, trailing "\")
    bool Servidor = true;    // through the data server when it is active
    QString Prefix;          // the table's file-name prefix
    QString NumeroEmpresa;   // three digits
    bool NomsAmbEmpresa = false;  // the bar's picture naming holds the company marker
};
// The base name of a record's files for a code, plain or with the company marker.
QString NomBaseFitxersCodi(const TM61FitxersCodi& parFitxers, const QString& parCodi, bool parAmbEmpresa);
// Pictures: copied when plain-named, moved when company-named; attachments ("<code>$$<name>"):
// the company-named ones moved, then the plain-named ones copied. parCadaFitxer runs after each
// attachment (the window's messages). Answers the files that could not follow (empty: all did).
QStringList MouFitxersCodi(const TM61FitxersCodi& parFitxers, const QString& parCodiAntic, const QString& parCodiNou,
                           const std::function<void()>& parCadaFitxer = {});

// ---- The combo

// The item that shows a stored value: with stored values, the first equal to the trimmed value
// (case-sensitive); without, the first item whose trimmed text begins with the value's first
// character; parIndexDefecte when nothing matches.
int DonaIndexValorCombo(const QStringList& parItems, const QStringList& parItemsFitxer, const QString& parValor,
                        int parIndexDefecte);
// The position of the item equal to the trimmed text (exact), -1 when none (the combo's
// DonaIndexText answers 0 then).
int PosicioTextCombo(const QStringList& parItems, const QString& parText);
// The value a combo writes for its shown text: free text as shown; with stored values the
// entry of the item shown; without, the first character. parEscriu false when nothing is chosen
// (no item shows the text, or an empty text), so no value is written.
QString ValorComboAEscriure(const QStringList& parItems, const QStringList& parItemsFitxer, bool parTextLliure,
                            const QString& parText, bool* parEscriu);

// ---- The check box and the radio group

// Ticked when the field's edit text equals ValueChecked without regard to case.
bool CheckBoxMarcat(const QString& parValueChecked, const QString& parTextCamp);
// The text stored for a state, upper-cased.
QString ValorCheckBox(bool parMarcat, const QString& parValueChecked, const QString& parValueUnChecked);
// The item of a stored text: the last entry of parValues equal to it (upper-cased), -1 when none.
int IndexRadioGroup(const QStringList& parValues, const QString& parTextCamp);
