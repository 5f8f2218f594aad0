#pragma once

// The message report: a spool message printed or previewed through the report "M61MAILI" of the
// report library (recipient data, the text line by line, its RTF pages and page files, a send
// button in the preview), the pieces of a message being prepared previewed or printed through
// "M61MAILC", and the page set-up that lays RTF text out between the message report's bands.
// Both reports run through the listing run (ExecutaLlistat) with the callbacks of this unit.

#include "SpoolWriter.Regles.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QTextDocument;
class TInforme;
class TM61Taula;
class TM61WPRichText;
class tLLCanvas;

// The page measures of the message report in millimetres, read once a run of the program.
struct TMidesPaginaMissatge {
    int CapcaleraPrimera = 0;
    int Capcalera = 0;
    int Peu = 0;
    int Detall = 0;
    int CaratulaFax = 0;
    int CaratulaCarta = 0;
    bool operator==(const TMidesPaginaMissatge&) const = default;
};
// Reads them from "M61MAILI" (and the cover designs of the company settings); 0 on any error.
void DonaMidesPaginaMissatge(TMidesPaginaMissatge& parMides);
// The measures kept for the run (read at the first use).
const TMidesPaginaMissatge& MidesPaginaMissatge();
// Forgets the kept measures (a new report library).
void OblidaMidesPaginaMissatge();
// The height in millimetres of the cover design kept in a blob field of the company settings
// table (zlib, a report's detail page); 0 on any error or when the table is closed.
int DonaAlcadaCaratula(TM61Taula& parEmpresa, const QString& parCamp, TInforme& parInforme);

// The kinds of RTF page.
enum : quint8 { kPaginaRTFMissatge = 0, kPaginaRTFFax = 1, kPaginaRTFCarta = 2 };
// Sets a rich-text control on the 80-column page of that kind: width DonaAmplada80ColumnesTwips,
// height 29.7 cm, no margins, portrait; the first page shortened by the report's detail band
// (message) or header and cover (fax, letter), later pages by the header.
void ConfiguraPaginaRTF(TM61WPRichText& parEditor, quint8 parTipus);

// A document laid out on the pages of a kind: the body page heights (first, later) in layout
// units, no line split across pages.
class TPaginesRTF {
public:
    TPaginesRTF(QTextDocument& parDocument, quint8 parTipus);
    // The same with the body heights given (layout units).
    TPaginesRTF(QTextDocument& parDocument, qreal parPrimera, qreal parSeguents);
    int NombrePagines() const { return int(fInicis.size()); }
    // Draws body page parPagina (from 0) on the canvas with its top left corner at parOrigen
    // (device pixels).
    void DibuixaPagina(int parPagina, tLLCanvas& parCanvas, const QPoint& parOrigen) const;
    // The height in layout units of the whole document.
    qreal AlcadaTotal() const;

private:
    void Pagina(qreal parPrimera, qreal parSeguents);
    QTextDocument& fDocument;
    QList<qreal> fInicis;
};

// Prints or previews a spool message through "M61MAILI". parFitxer: the message file (a leading
// "*" marks a local file used as it stands); parDiaHora "yyyymmddhhnn" (empty: now); parMedi 0
// e-mail, 1 fax, other print; parMode the listing run's output mode (10 exports the first page
// to the queue's base name + ".PW"). Returns the run's result: 5 when the preview was closed
// with its send button.
quint16 ImprimeixMissatge(const QString& parFitxer, const QString& parTitol, const QString& parReferencia,
                          const QString& parAssumpte, const QString& parEmpresaEnvia, const QString& parEmpresa,
                          const QString& parPersona, const QString& parDesti, const QString& parDiaHora,
                          bool parBotoEnviar, int parNumDestinataris, quint8 parMedi, quint8 parMode);
// The spool page's view and print of the current entry of an open spool table: the message file
// in the spool folder, the reference S_USUENVL, fax when S_TELFAX has no "@", the send time only
// for a sent entry, no send button.
quint16 ImprimeixEntradaSpool(TM61Taula& parSpool, const QString& parCarpetaSpool, quint8 parMode);

// Previews the pieces being prepared (covers ".C01" onward, then pages ".001" onward) through
// "M61MAILC"; true when closed with the send button.
bool PrevisualitzaPeces(quint8 parMode, int parNumDestinataris);
// Prints the prepared letters through "M61MAILC" (previewed first when asked); true when they
// were printed (a preview: closed with its print button).
bool ImprimeixCartes(bool parPrevisualitzar, int parNumCartes);

// The body page piece of an e-mail (".C01"): merged through the mail merge while a fax cover
// prints (the merge is the RTF merge's, which sets OnFusionaCosMissatge), else empty.
void PreparaCosEMail(const tM61EnvDadesSpooler& parDades);
// The mail merge of the body into the ".C01" piece; unset until the RTF merge is there.
extern std::function<bool(const tM61EnvDadesSpooler& Dades, const QString& Peca)> OnFusionaCosMissatge;
// Set while a fax cover sheet prints (the printer configuration's fax mark).
extern bool MarcaFaxImpressora;
