#pragma once

// What the run path of report definitions needs of windows and of other subsystems, as hooks
// that the program installs once at start-up: the print preview (its window is built apart
// and plugs in here), the progress window, message boxes, printers, the page-range question,
// the designer, the correspondence and the master archive. Every hook may be left empty: the
// run then does without it as its comment says, so the rules are tested without windows.

#include "Llistats.Motor.Definicions.h"
#include "M72.Defs.Tipus.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class tLLDocument;
class tLLImpressora;
class tM72CuaImpressio;
class tM72LISRDef;

// The nine destinations of a report run, in this order.
enum tM72DestiLlista : quint8 {
    tM72DestiLlistaImpressora,
    tM72DestiLlistaPantalla,
    tM72DestiLlistaPantallaConinuaUltimLlistat,
    tM72DestiLlistaExporta,
    tM72DestiLlistaExportaSerialitzat,
    tM72DestiLlistaCorrespondencia,
    tM72DestiLlistaPrimeraPlanaACanvas,
    tM72DestiLlistaMergeRTFPlexora7,
    tM72DestiLlistaGenerador
};

// Modal results of the preview that the run reads.
constexpr int cResultatPreviewSensePlanes = 3;
constexpr int cResultatPreviewTancat = 4;
constexpr int cResultatPreviewGenerador = 6;
constexpr int cResultatPreviewObreRegistre = 12;
constexpr int cResultatPreviewEnviaCorrespondencia = 13;
constexpr int cResultatPreviewEnviaDocumentEmail = 14;
// Posted to the main window after a preview closed to open the record behind a hint.
constexpr int cMissatgeObreRegistreHint = 1131;

// Scoped: the preview window's own enum has the same value names.
enum class tM72PautatPreview { No, Si, Desactivat };

// The preview window as the run sees it. It is a QObject so that the global object can keep
// it (result 12) and free it when a new one replaces it or the company closes.
class tM72PreviewLlista : public QObject {
public:
    using QObject::QObject;
    // The printer of the window's printer panel; the run copies its own printer into it.
    virtual tLLImpressora* Impressora() = 0;
    // The document shown, started for the preview; the window owns it until the run takes
    // it back (any result but 12: the run ends its printing and frees it, or opens the
    // designer on it after result 6).
    virtual void PosaDocument(std::unique_ptr<tLLDocument> parDocument) = 0;
    virtual tLLDocument* Document() = 0;
    virtual std::unique_ptr<tLLDocument> TreuDocument() = 0;
    virtual void PosaMostrarPautat(tM72PautatPreview parPautat) = 0;
    // First show of a new preview, and the plain modal show of a kept one; the modal result.
    virtual int ShowModalInicial() = 0;
    virtual int ShowModal() = 0;
};

// The printer a run makes when the caller gives none.
struct tM72ImpressoraUsuari {
    QString Nom;          // printer name from the user's row ("" the system's default)
    int Safata = 0;       // paper bin, 0: the printer's own
    bool FixaColor = false;  // only for the first two printers
    bool Color = false;
};

// What the designer is opened on.
struct tM72EntradaGenerador {
    // Changed in place; it stays the caller's.
    tLLDocument* Document = nullptr;
    // The run's options (the document's own when none).
    tM72Opcions* Opcions = nullptr;
    // The designer's letterhead mode: 0 a report document, 1 the letterhead of reports, 2 of
    // texts, 3 of letters, 4 the footer of e-mails.
    int EditantMembrete = 0;
    // The master the document comes from (its default-report button loads it); empty: none.
    QString NomDocumentEditant;
    // The company's letterheads of reports and of RTF texts, as stored text.
    QByteArray MembretesLlistes;
    QByteArray MembretesTextes;
    bool DesactivaPreview = false;
    // What opens the expression builder for the designer's property dialog.
    std::function<int(tM72Opcions& parOpcions)> ObreConstructorExpressions;
};

struct tM72HooksLlista {
    // --- The preview, connected by the preview window. Without it a preview run behaves as
    // a preview closed at once (result 4).
    std::function<std::unique_ptr<tM72PreviewLlista>(const tM72LISRDef& parDefinicio)> CreaPreview;

    // --- Printers. Without CreaImpressora the run makes none (printing then needs one given).
    std::function<std::unique_ptr<tLLImpressora>(const tM72ImpressoraUsuari& parImpressora)> CreaImpressora;
    // Whether the printer is the one of that name (for the user's second printer's settings).
    std::function<bool(tLLImpressora* parImpressora, const QString& parNom)> EsImpressora;
    // Copies orientation, paper, bin and colour into another printer.
    std::function<void(tLLImpressora* parDesti, tLLImpressora* parOrigen)> CopiaCaracteristiques;
    // The print queue; without one a printer run prints nothing and says so.
    std::function<tM72CuaImpressio*()> Cua;

    // --- Windows. Without ExecutaAmbOperacioEnProces the work runs directly.
    std::function<void(const QString& parTitol, int parText, bool parPermetCancelar, const std::function<void()>& parFeina)>
        ExecutaAmbOperacioEnProces;
    std::function<void()> AmagaOperacioEnProces;
    // Whether a progress window is open, and whether its cancel button was pressed.
    std::function<bool()> HiHaOperacioEnProces;
    std::function<bool()> OperacioCancelada;
    std::function<void(const QString& parText)> PosaTextOperacio;
    // Information message of a language text (caption text 100, OK button).
    std::function<void(int parText)> MissatgeInformacio;
    // An error the engine or the database gave, shown as it stands.
    std::function<void(const QString& parMissatge)> MissatgeError;
    std::function<bool()> CtrlPremut;
    // The page range before a sending: "#" cancelled, "" all pages, "3-5".
    std::function<QString()> PreguntaIntervalPagines;
    // Posts a framework message to the main window.
    std::function<void(int parMissatge)> PostaAFormulariPrincipal;

    // --- The designer on a document (a report's or a letterhead); true when the user accepted
    // (the caller then stores it). Without it destination 8 opens nothing.
    std::function<bool(const tM72EntradaGenerador& parEntrada)> ObreGenerador;
    // The expression builder on its options ("#expresion#", "#tablas#"...); its modal result.
    // Without it the builder is not offered (the result is a cancel).
    std::function<int(tM72Opcions& parOpcions)> ObreConstructorExpressions;

    // --- Correspondence: sends the PDF as a message. Without it nothing is sent.
    std::function<void(int parIndexTaula, int parCodiDestinatari, const QString& parAssumpte,
                       const QString& parFitxer, const QString& parNomFitxer)>
        Envia;
    // The subject in the recipient's language: text parText of the language library parIdioma;
    // empty when it cannot be had.
    std::function<QString(int parText, int parIdioma)> TextIdiomaDestinatari;

    // --- Master archive: a master layout by name; empty when missing. Without it the global
    // object's archive is read.
    std::function<QByteArray(const QString& parNom)> DonaLlistatMaster;
};

// The hooks in force (installed once at start-up on the main thread).
tM72HooksLlista& HooksLlista();
void PosaHooksLlista(const tM72HooksLlista& parHooks);

// The preview kept after result 12 (the global object's when there is one); none otherwise.
tM72PreviewLlista* PreviewGuardada();
// Replaces the kept preview (the one kept before is freed); none frees it.
void PosaPreviewGuardada(tM72PreviewLlista* parPreview);
// Takes the kept preview away without freeing it.
std::unique_ptr<tM72PreviewLlista> TreuPreviewGuardada();

// A master layout of the archive by name (through the hook when installed); empty without
// an archive. Raises EM72ArxiuMaster when the archive or the entry is missing.
QByteArray DonaLlistatMaster(const QString& parNom);
