#pragma once

// The widget-free rules of turning an extra-field layout into controls: which kind of controls a
// sheet gets (design, plain or data-aware), the added fields' types, the sizes of edits, memos
// and value-list boxes, the labels' accelerators, the value a field's list allows, and the
// layout a maintenance window shows when its table has no stored one.

#include <QString>
#include <QStringList>

class tW22CExtra_Definicio;

// The kind of controls of a sheet: movable design controls in the layout designer, plain
// unbound controls named after their fields, or controls bound to the window's data source.
enum class TM61ModeCampsExtra { Disseny, Simple, Dades };

// The company-settings table's slot in the table list.
constexpr int kFitxerConfiguracioEmpresa = 17;

// The mode of a sheet from its scroll box's owner (the designer's frame, the auxiliary
// extra-field window, a maintenance window), the table's slot and name and the program.
TM61ModeCampsExtra DonaModeCampsExtra(bool parPropietariDisseny, bool parPropietariAuxiliar, int parFitxer,
                                      const QString& parPrograma, const QString& parTaula);

// An added field of the slot (exact comparison): its edit type, decimals and length; false when
// the name is not one of the slot's added fields.
bool DonaTipusCampAfegit(int parFitxer, const QString& parNom, int& parTipus, int& parDecimals, int& parLongitud);

// Width of a field's edit: eight pixels a character and seven more.
int AmpladaEditCampExtra(int parLongitud);
// Width of a value-list box: the arrow, eight pixels a character of the longest description, 10.
int AmpladaLlistaValorsCampExtra(int parAmpladaFletxa, int parDescripcioMesLlarga);
// A memo's size when the layout leaves it 0: from its place to the scroll box's right edge less
// 17 (and a scroll bar when it starts below the box's height), down to 12 above the box's bottom.
int AmpladaMemoCampExtra(int parAncho, int parX, int parY, int parAmpladaCaixa, int parAlcadaCaixa, int parAmpladaBarra);
int AlcadaMemoCampExtra(int parAlto, int parY, int parAlcadaCaixa);

// The captions with an accelerator each, taken in order: a caption that has one keeps it, the
// others get "&" before their first character that is no blank, "_" or one already taken
// (compared in upper case, ASCII letters only); a caption with no free character is left.
QStringList PosaAcceleradorsCaptions(const QStringList& parCaptions);

// The values of an encoded value list (the texts before each character 1), as stored.
QStringList ValorsLlistaCampExtra(const QString& parValors);
// Whether the field's value list allows the value: any value without a list (or without the
// field's editor in the definition), else exactly one of its values.
bool ValorPermesCampExtra(const tW22CExtra_Definicio& parDefinicio, const QString& parCamp, const QString& parValor);

// The large-screen rule of the maintenance windows: the active monitor at least 1024 wide and
// higher than AmpladaFinestraMant.
bool EsPantallaGranCampsExtra(int parAmpladaMonitor, int parAlcadaMonitor);
// The names of an observations field: "OBSERVACIO" and "OBSERVAC".
bool EsCampObservacionsCampsExtra(const QString& parCamp);
// The observations memo of a table: the last added field is a memo named "OBSERVACIO" or
// "OBSERVAC" (any memo name for parQualsevolNom).
bool UltimCampEsMemoObservacions(int parFitxer, bool parQualsevolNom);

// Prepares the layout a window shows for the slot: the stored one (true) or default sheets
// with the added fields (three sheets for a maintenance window or "LGASC", "VQASC", "KVCRM",
// else one). With the large-screen rule holding (parReglaPantalla) the observations memo that a
// maintenance window shows on its own sheet is left out of the default sheets (for "LGASC" and
// "VQASC" any last memo; parQualsevolMemo, the windows "LGASMFF" and "VQASMFF", frees any memo).
bool PreparaDefinicioCampsExtra(int parFitxer, tW22CExtra_Definicio* parDefinicio, bool parFinestraManteniment,
                                bool parReglaPantalla, bool parQualsevolMemo = false);
// Empties the definition: every sheet's elements, from the last, then the sheets.
void BuidaDefinicioCampsExtra(tW22CExtra_Definicio& parDefinicio);
