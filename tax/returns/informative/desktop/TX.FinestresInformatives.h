#pragma once

// What the windows of the annual informative returns share: the frame colour, labelled editors
// laid on a frame, the summary page's three totals, and the link to the perceptions window.

#include "M72.Defs.Tipus.h"
#include "QuestionKinds.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>

class QWidget;
class tM72Descripcio;
class tM72Edit;
class tM72Label;
class tM72Marc;
class tM72Preg;
class tM72Taula;

inline const QColor cColorInformatives(0, 117, 234);

// Opens the perceptions window on a model, company and payee NIF; set by the program's start-up.
std::function<void(const QString& parModel, int parEmpresa, const QString& parNif)>& OnTXMostraPercepcions();

tM72Label* EtiquetaInformativa(QWidget* parPare, const QString& parText, int parX, int parY, int parAmplada = 0,
                               bool parNegreta = false);
// A typed edit bound to a field, named parNom, with its label above it.
tM72Edit* EditorInformativa(QWidget* parPare, const QString& parNom, const QString& parCamp, tM72TipusDada parTipus,
                            int parLongitud, const QString& parEtiqueta, int parX, int parY, int parAmplada);
// A question control bound to a field that shows its value also when disabled.
tM72Preg* PreguntaInformativa(QWidget* parPare, const QString& parNom, const QString& parCamp, tM72PregTipus parTipus,
                              const QString& parEtiqueta, int parX, int parY, int parAmplada);
tM72Marc* MarcInformativa(QWidget* parPare, const QString& parNom, const QString& parTitol, int parX, int parY,
                          int parAmplada, int parAlcada);

// A NIF editor's check: confirmed against the census rules, empty allowed or not.
std::function<bool(tM72Edit* parSender, QString& parText, bool parMostrar)> ValidaNifInformativa(bool parBuitAcceptat);

// Puts the cursor into a refused row's editor (a question's inner edit); nothing without one.
void EnfocaEditor(QWidget* parEditor);

// Asks the main window to open the search list of parCodi for the focused editor (a refused key
// offers its list).
void DemanaCerca(int parCodi);

// The summary page: "RESUMEN DE LOS DATOS DECLARADOS" and the panels D_001, D_002, D_003.
std::array<tM72Descripcio*, 3> ResumInformativa(QWidget* parPagina);
// The three boxes of the loaded header ("###,###,###,##0.00;;#": zero shows empty), or empty.
void MostraResumInformativa(const std::array<tM72Descripcio*, 3>& parPanells, tM72Taula* parCapcalera);
