#pragma once

// What the structure tree's pop-up menu and its Delete key do to the document: adding report,
// merge and PDF parts, bands, groups, letterheads and texts, and deleting the selected objects
// while keeping the document sound (its last part, the background and groups still in use
// stay). The window rebuilds the tree, reloads the page and selects the object these name.

#include "DesignerModes.h"
#include "Llistats.Motor.Definicions.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QObject;
class tLLArbreEstructura;
class tLLBanda;
class tLLDocument;
class tLLFusionRTF;
class tLLInforme;
class tLLPDF;
class tLLRTF;

// The paper margins of a new report part, in centimetres.
constexpr double cMargeEsquerreInformeNou = 0.7;
constexpr double cMargeSuperiorInformeNou = 1.0;
constexpr double cMargeDretInformeNou = 0.7;
constexpr double cMargeInferiorInformeNou = 1.5;

// A new report part at the end of the document. The first report part of a document takes the
// company's letterheads (reports and texts); a further one a copy of every letterhead band of
// the first report part.
tLLInforme* AfegeixInformeADocument(tLLDocument& parDocument, const QByteArray& parMembretesLlistes,
                                    const QByteArray& parMembretesTextes);
// A letterhead band added to the target with every property and item of the source band.
tLLBanda* CopiaBandaMembrete(const tLLBanda& parOrigen, tLLInforme& parDesti);

// A new merge part with one new text in it; the text in parTexte.
tLLFusionRTF* AfegeixFusioADocument(tLLDocument& parDocument, tLLRTF*& parTexte);
// The merge part a new text goes into, from the focused object: a merge part, the one owning a
// text, or in the text letterhead modes the document's first part when the document is given
// and that part merges; none otherwise.
tLLFusionRTF* FusioPerTexteNou(QObject* parObjecte, tLLEditantMembrete parMode);
// A new text in the merge part; in the text letterhead modes its page margins are 0.
tLLRTF* AfegeixTexteAFusio(tLLFusionRTF& parFusio, tLLEditantMembrete parMode);
// A new PDF part holding the file's document titled by the file's name; none, and nothing left
// in the document, when the file cannot be imported (the reason in parError).
tLLPDF* AfegeixPDFADocument(tLLDocument& parDocument, const QString& parFitxer, QString* parError = nullptr);

// A band of that kind added to the report; the object to select: the band, or the group a
// group band created on a report that had none.
QObject* AfegeixBandaAInforme(tLLInforme& parInforme, tLLTipoBanda parTipus,
                              const std::function<tLLBanda*(tLLInforme&, tLLTipoBanda)>& parAfegeix = {});
// Letterhead printing switched on; the object to select: the first letterhead band (none when
// the report has none, or it already printed letterheads and nothing changed).
QObject* AfegeixMembretesAInforme(tLLInforme& parInforme, bool* parCanviat = nullptr);
// Listing letterhead mode: a new report part whose first band becomes a page header; the band.
tLLBanda* AfegeixMembreteLlistes(tLLDocument& parDocument);

// Whether the report has a page-footer band.
bool TeBandaPeuPagina(const tLLInforme& parInforme);

// The pop-up menu's items as the focused node decides them.
struct tLLEstatMenuEstructura {
    bool AfegirParts = false;        // AfegirInforme, AfegirFusioTextes, AfegirPDF
    bool AfegirGrup = false;
    bool AfegirBandes = false;       // the seven band items and AfegirBandaMembretes
    bool AfegirMembrete = false;
    bool AfegirText = false;
    bool PeuPaginaActiu = true;      // AfegirBandaPeuPagina enabled
    bool MembretesActiu = true;      // AfegirBandaMembretes enabled
};
tLLEstatMenuEstructura EstatMenuEstructura(const tLLArbreEstructura& parArbre);

// What deleting the selection did.
struct tLLResultatEsborrat {
    bool Esborrat = false;          // something was deleted
    bool BandaTractada = false;     // a band (or a report part) was handled, deleted or not
    bool ItemsEsborrats = false;
    tLLInforme* Informe = nullptr;  // the report to show again (none when nothing to show)
    QObject* Vei = nullptr;         // the object whose node is to be selected afterwards
};

// What deleting needs of the window: the text of a message to show (4162, 4163), and the
// frames of the objects of the selection taken off the page before their items go.
struct tLLAccionsEsborrat {
    std::function<void(int parText)> Missatge;
    std::function<void(const QList<QObject*>& parObjectes)> EsborraFrames;
};

// Deletes the objects of the tree's selected nodes. The tree's nodes may point at nothing
// afterwards: the caller builds it again (unless nothing was deleted or handled).
tLLResultatEsborrat EsborraObjectesMarcats(tLLArbreEstructura& parArbre, const tLLAccionsEsborrat& parAccions);

// The node to select after a deletion: the first node carrying the object, moved on past band
// nodes to the first node that is not a band (or the last node); none when the object has no
// node.
class tLLNodeEstructura;
tLLNodeEstructura* NodeDespresDEsborrar(const tLLArbreEstructura& parArbre, const QObject* parVei);
