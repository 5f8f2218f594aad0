#pragma once

// The old RTF mail merge's data and rules that need no window: the merge object's settings
// (tRTFMergeDades, the base of tRTFMerge in desktop/M61MERGE.h), the three forms of a template's
// merge field ("0030CLIENTES.C_NOMBRE", "0012??FECHA?", "<a href=...#FIELD#...>text</a>"), the
// value of a field for the current record (record table, company table, the module's related
// table, secondary tables), the two merge passes over a text with the question answers they
// keep, the record filter, and the small rules of the run (channels, progress texts, export
// types, attachment entries).

#include "Rtf.h"

#include <QString>
#include <QStringList>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTextDocument;
class TAval3;
class TLlistaAliases;
class TM61Taula;
class TM61WPRichText;
class NouTTableInforme;

// --- Process-wide state of the merge, the RTF print unit and the print preview.

// Names of the question fields met in the current merge, in order.
extern QStringList PreguntesFusio;
// One answer per question, "-" before a proposed answer, "*" before one fixed for the run.
extern QStringList RespostesFusio;
// Every question field counts as asked once.
extern bool PreguntesUnicaVegada;
// Print across the records page by page; the RTF print dialog before the first record printed;
// open an exported file with its program afterwards.
extern bool ImpressioPerPagines;
extern bool ImpressioDialegPrimer;
extern bool ObreDespresExportar;
// The merge was started from the RTF print preview (answers reused, the preview's page the
// default); the state of the RTF editor window a merge opens (0 that of the main window, 1
// maximised, else normal). The preview sets them.
extern bool DesDePrevisualitzacio;
extern int EstatFinestraEditor;

// --- Field names.

enum class TTipusCampMerge { Normal, Pregunta, Enllac };
struct TCampMerge {
    TTipusCampMerge Tipus = TTipusCampMerge::Normal;
    int Amplada = 0;           // the first four characters, read tolerantly
    QString Identificador;     // the name looked up (table prefix dropped, "?" removed)
    bool PreguntaUnica = false;  // "??": asked once for the whole run
    QString Enllac;            // hyperlink: the link as written ("...#FIELD#...")
    QString TextVisible;       // hyperlink: the text it shows
};
TCampMerge AnalitzaCampMerge(const QString& parNomCamp);
// A question field's box: its four width characters times 105 twips.
int AmpladaPreguntaMerge(const QString& parNomCamp);
// A hyperlink field's target: the link without "#FIELD#", followed by the value.
QString DestiEnllacMerge(const TCampMerge& parCamp, const QString& parValor);
// The stored document's placeholder of a marked field: "0010?NOMBRE" gives "NOMBRE XX?".
QString MarcaCampMerge(const QString& parNomCamp);

// The explicit value of a field: name, character 2, value; at most 30 characters. False when
// no entry names it.
bool ValorFixMerge(const QStringList& parValorsFixos, const QString& parIdentificador, QString& parValor);

// "08001 BARCELONA": five digits, a blank, more text.
bool EsLocalitatAmbCodiPostal(const QString& parValor);
// BORKA7 over a "VQDOC" document table drops the postal code of its locality fields.
QString AjustaValorLocalitat(const QString& parPrograma, const QString& parTaulaDocuments,
                             const QString& parIdentificador, const QString& parValor);

// The related table of a module for a record table (empty Prefix: none).
struct TTaulaRelacionadaMerge {
    QString Prefix;       // five letters, the company suffix follows
    QString CampClau;     // read from the record
    QString CampBuscat;   // sought in the related table
    QString Tag;
};
TTaulaRelacionadaMerge DonaTaulaRelacionadaMerge(const QString& parModul, const QString& parNomTaulaRegistres);

// A secondary table's relation: parts split at character 0; the second is the tag, the third
// the key field, the rest the record table's source ("ABS(FIELD)" for an absolute value).
struct TRelacioMerge {
    QString Tag;
    QString CampClau;
    QString Font;
    bool Absolut = false;
    bool Valida = false;
};
TRelacioMerge AnalitzaRelacioMerge(const QString& parRelacio);

// Literal anchors of a template's text ("<a href=\"...\">text</a>") are replaced by their
// visible text: a field of the whole anchor when its link names "#FIELD#" and parTeCamp knows
// the field, a plain link when it names none, plain text otherwise.
void ConverteixEnllacos(QTextDocument& parDocument, const std::function<bool(const QString&)>& parTeCamp);

// --- Channels, progress and outputs of a run.

bool TeEMailMerge(const QString& parEMail);
bool TeDomiciliMerge(const QString& parDomicili);
// Whether a record of the selection is sent on the channel (0 e-mail, 1 fax, 2 letter) with the
// preference (0 none, 1 e-mail first, 2 e-mail or fax before letter).
bool CanalAdmetMerge(quint8 parCanal, quint8 parPreferencia, const QString& parEMail, const QString& parFax,
                     const QString& parDomicili);
// The language text of the progress caption.
int DonaTexteProgresMerge(quint8 parMode, bool parEnviaCorrespondencia, quint8 parCanal, bool parIndicadorGlobal);
// The export type of a proposed file name: 1 RTF (".RTF", ".C01"), 2 text, 3 HTML, 4 PDF.
int TipusExportacioMerge(const QString& parNom);
// A PDF export's file: a ".PDF" extension in any case replaced by ".PDF".
QString NomFitxerPDFMerge(const QString& parNom);
// A chosen name without extension gets that extension.
QString NomFitxerExportacioMerge(const QString& parNom, const QString& parExtensio);
// The message's base name: the template without extension when it names an ".RTF", else the
// document's name for a selection, else empty.
QString NomBaseMissatgeMerge(const QString& parPlantilla, const QString& parNomDocument, bool parPerSeleccio);

// An attachment entry that is a template to merge: character 7 around it, "*" for the data
// server. False for any other entry.
struct TAdjuntFusioMerge {
    QString Fitxer;
    bool AlServidor = false;
};
bool AnalitzaAdjuntFusioMerge(const QString& parEntrada, TAdjuntFusioMerge& parAdjunt);
// The entry of the merged PDF: its path, character 2, the template's name with ".PDF".
QString EntradaAdjuntPDFMerge(const QString& parPDF, const QString& parPlantilla);

// --- The merge object's data (the run is tRTFMerge's, desktop/M61MERGE.h).

inline constexpr int kNombreTaulesSecundariesMerge = 71;
using TTipusRelacionsTaulesSecundaries = std::array<QString, kNombreTaulesSecundariesMerge + 1>;  // 1..71

class tRTFMergeDades {
public:
    tRTFMergeDades();
    virtual ~tRTFMergeDades();
    tRTFMergeDades(const tRTFMergeDades&) = delete;
    tRTFMergeDades& operator=(const tRTFMergeDades&) = delete;

    QString CodiDestinatari, NomDestinatari, PersonaDestinatari, EMailDestinatari, FaxDestinatari;
    QString DomiciliDestinatari, LocalitatDestinatari, PaisDestinatari;
    QString NomDocument;
    QString TexteMissatge;
    quint8 OpcioFinestraCorreu = 0;
    bool AmbAnotacioCRM = false;
    bool ConfirmacioLectura = false;
    QString ModeTransmissio = QStringLiteral("A");
    int IdiomaDestinatari = 0;
    bool PlantillaAlServidor = true;
    QString FitxerPDF;
    QStringList Adjunts;
    QString FitxerRTFSortida;
    int PaginaProposada = -1;
    int NombrePagines = INT_MAX;
    bool PerSeleccio = false;
    bool EnviaCorrespondencia = false;
    QString CampEMail;
    bool NomesRegistreActual = false;
    bool ForcaFusio = false;
    bool OcultaRang = false;
    // 0 print; 1 send, answers standing; 2 print after the dialog (send with a preview);
    // 3 store; 4 export; 5 edit; 6 send by correspondence; 7 write a PDF.
    quint8 ModeFusio = 0;
    quint8 Canal = 0;        // 0 e-mail, 1 fax, 2 letter
    quint8 Preferencia = 0;  // 0 none, 1 e-mail first, 2 e-mail or fax before letter
    bool MarcaDocument = true;
    TM61Taula* TaulaDocuments = nullptr;
    QString CampDocument;
    bool ComprovaTitol = true;
    bool PermetPrevisualitzar = true;
    bool DemanaRespostes = true;
    bool ExecucioDirecta = false;
    bool BlancSiZero = false;
    TM61Taula* TaulaRegistres = nullptr;
    std::array<TM61Taula*, kNombreTaulesSecundariesMerge + 1> TaulesSecundaries {};  // 1..71
    TTipusRelacionsTaulesSecundaries RelacionsTaules;
    QString FormulaFiltre;
    std::unique_ptr<TAval3> AvaluadorFiltre;
    std::unique_ptr<TLlistaAliases> AliasosFiltre;
    std::unique_ptr<TM61Taula> TaulaRelacionada;
    QString TipusDocument;
    QString Plantilla;
    int IndexResposta = 0;
    bool PrimerRegistre = true;
    bool Fallada = false;
    int RegistresProcessats = 0;
    bool HiHaCampsRegistre = false;
    bool NomesPreguntesFixes = true;
    QStringList CampsConservats;
    QStringList CampsMarcats;
    bool OpcioEditor = true;
    QStringList ValorsFixos;
    std::function<void(tRTFMergeDades& Fusio)> OnRegistre;
    std::function<bool(tRTFMergeDades& Fusio)> OnCanviRegistre;
    TM61WPRichText* EditorFusio = nullptr;

    // The value of a field name for the current record; empty for an empty identifier.
    QString DonaValorCamp(const QString& parNomCamp);
    // The text the first and the final pass give a field (name, its current text).
    QString OmpleCampPrevi(const QString& parNomCamp, const QString& parTextActual);
    QString OmpleCamp(const QString& parNomCamp, const QString& parTextActual);
    // Runs a pass over every merge field of the text (body, headers and footers); hyperlink
    // fields become links.
    void ExecutaPassadaPrevia(rtf::RichText& parText);
    void ExecutaPassadaFinal(rtf::RichText& parText);
    // Clears PreguntesFusio / RespostesFusio unless the answers are reused (preview, mode 1).
    void IniciaPreguntes();
    void IniciaRespostes();

    // The filter and the secondary tables.
    void PreparaFiltre();
    bool ValidaFiltre(bool parSalta);
    void TancaFiltre();
    // Raises the table's error for a relation naming a missing field or tag.
    void PosicionaTaulesSecundaries();
    // Moves the record table to its next record and calls OnRegistre.
    void SeguentRegistre();

protected:
    bool RespostesReutilitzades() const;
    // The related table of the module for a field missing from the record table; null when none.
    TM61Taula* TaulaConsultada(const QString& parIdentificador, bool& parBuit);
    QString ValorDeTaula(TM61Taula& parTaula, const QString& parIdentificador) const;
    bool TextConservat(const TCampMerge& parCamp, const QString& parTextActual, bool parPassadaFinal) const;
    void ExecutaPassada(rtf::RichText& parText, bool parFinal);

private:
    // The aliased copies of the filter's tables follow the record of the table they mirror.
    std::vector<std::pair<NouTTableInforme*, TM61Taula*>> fCopiesFiltre;
};

