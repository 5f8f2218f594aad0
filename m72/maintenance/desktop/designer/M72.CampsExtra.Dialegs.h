#pragma once

// The window beside the extra-fields design surface: the list of extra tabs, the structure tree
// of labels, frames and fields, the property dialog, accept and cancel of the whole design and
// the export and import of the configuration file.

#include "M72.CampsExtra.Tipus0.h"
#include "TypedEdit.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;
class QScrollArea;
class QSplitter;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QLabel;
class tM72ComboBox;
class tM72SpeedButton;
class TM72cExtraFrameDisseny;
class TM72CampsExtraFinestraDlgPestanyes;
class TM72CampsExtraFinestraDlgEstructura;
class TM72CampsExtraFinestraDlgPropietats;

class TM72CampsExtraFinestraDlgContenidora : public QWidget {
    Q_OBJECT
public:
    // Raises EM72Error when the owner is not a design surface.
    explicit TM72CampsExtraFinestraDlgContenidora(QWidget* aOwner);

    QWidget* PanelPerDockDialegs;
    QSplitter* Splitter;
    QPushButton* BotoINT;
    QPushButton* BotoESC;
    QPushButton* BotoImportar;
    QPushButton* BotoExportar;
    TM72CampsExtraFinestraDlgPestanyes* DlgPestanyes;
    TM72CampsExtraFinestraDlgEstructura* DlgEstructura;
    TM72CampsExtraFinestraDlgPropietats* DlgPropietats;
    TM72cExtraFrameDisseny* Frame;
    tM72cExtraControls* cExtraControls() const;

    void BotoINTClick();
    void BotoESCClick();
    void BotoExportarClick();
    void BotoImportarClick();
    // The model written to the file (".XML" added to a name without extension); false, told,
    // when the file cannot be created.
    bool ExportaFitxer(const QString& parFitxer);
    // The file's configuration in place of the model, the trees and tabs rebuilt; false, told
    // with 3763 and the model untouched, when it is no extra-fields configuration.
    bool ImportaFitxer(const QString& parFitxer);
    // Placed beside its host and shown.
    void Colloca();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

class TM72CampsExtraFinestraDlgPestanyes : public QWidget {
    Q_OBJECT
public:
    explicit TM72CampsExtraFinestraDlgPestanyes(TM72CampsExtraFinestraDlgContenidora* aOwner);
    QTreeWidget* TreeView;
    TM72CampsExtraFinestraDlgContenidora* FinestraDlgs;
    void ConstrueixArbre();
    void MarcaTreeNodePestanyaDelFrame(int pIndex);
    void TreeViewClick();
    // The tab object of a node.
    tM72cExtraControlScrollbox* PestanyaDeNode(QTreeWidgetItem* parNode) const;
    QTreeWidgetItem* NodeDePestanya(const tM72cExtraControlScrollbox* parPestanya) const;
};

class TM72CampsExtraFinestraDlgEstructura : public QWidget {
    Q_OBJECT
public:
    explicit TM72CampsExtraFinestraDlgEstructura(TM72CampsExtraFinestraDlgContenidora* aOwner);
    ~TM72CampsExtraFinestraDlgEstructura() override;
    QTreeWidget* TreeView;
    QAction* Eliminar1;
    TM72CampsExtraFinestraDlgContenidora* FinestraDlgs;
    TM72cExtraFrameDisseny* Frame;
    QTreeWidgetItem* GrupEtiquetes = nullptr;
    QTreeWidgetItem* GrupMarcs = nullptr;
    QTreeWidgetItem* GrupCamps = nullptr;

    void ConstrueixArbre();
    // The node of a new object (its name given, a field's definition added); null for a kind
    // that has none.
    QTreeWidgetItem* NouNode(tM72cExtraControl* parcExtraControl);
    void EliminarObjecte(bool parDesdeEstructura);
    void MarcaTreeNodesDelFrame();
    void CanviatTreeNodeActiu();
    void SeleccionaNomesNode(QTreeWidgetItem* parNode);
    void DesmarcaArbreEstructura();
    int ComptaControlsSeleccionats() const;
    tM72cExtraControl* ObjecteDeNode(QTreeWidgetItem* parNode) const;
    QTreeWidgetItem* NodeDeObjecte(const tM72cExtraControl* parObjecte) const;
    void CanviaObjecteNode(QTreeWidgetItem* parNode, tM72cExtraControl* parObjecte);
    // A stand-alone field object (on no tab) belongs to this dialog.
    bool EsIndependent(const tM72cExtraControl* parObjecte) const;
    // A stand-alone object for a field taken off the surface (the old one is already freed).
    tM72cExtraControl* CreaIndependent(const QString& parCamp, bool parMemo);
    void TreuIndependent(const tM72cExtraControl* parObjecte);
    // Starts dragging the node's object onto the surface (the mouse is held by the tree).
    void IniciaArrossegament(QTreeWidgetItem* parNode);
    bool Arrossegant() const { return fArrossegat != nullptr; }
    // Drops where the mouse is released; an addition dropped nowhere is undone.
    void AcabaArrossegament(QPoint parGlobal);
    void ArrossegamentA(QPoint parGlobal);
    void TreeViewEndDrag(bool parDeixat);
    // The structure's fields in the order of the fields group.
    void ReordenaEstructuraSegonsArbre();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    QHash<QTreeWidgetItem*, tM72cExtraControl*> fObjectes;
    std::vector<std::unique_ptr<tM72cExtraControl>> fIndependents;
    QTreeWidgetItem* fArrossegat = nullptr;
    bool fSincronitzant = false;
};

// The in-place editor of one property.
class tM72CampsExtraEditorPropietats : public tM72Edit {
public:
    using tM72Edit::tM72Edit;
    // The value last loaded or applied.
    QVariant ValorInicial;
    QVariant ValorQuanEntraEditar;
    // The property, lower case.
    QString NomPropietat;
    // The table (default-value row only).
    QString Taules;
};

class TM72CampsExtraFinestraDlgPropietats : public QWidget {
    Q_OBJECT
public:
    explicit TM72CampsExtraFinestraDlgPropietats(TM72CampsExtraFinestraDlgContenidora* aOwner);
    QScrollArea* ScrollBox = nullptr;
    tM72cExtraControl* fObj = nullptr;
    tM72cExtraControlScrollbox* fPestanya = nullptr;
    bool SemaforCarregantPropietats = false;
    TM72cExtraFrameDisseny* Frame;
    TM72CampsExtraFinestraDlgContenidora* FinestraDlgs;
    QList<tM72cextraComponent*> ObjectesReferenciats;
    QLabel* Capcalera = nullptr;
    tM72ComboBox* ComboTipus = nullptr;
    QTableWidget* ReixaValors = nullptr;

    void CarregaPropietats(QWidget* pformulari);
    void CanviadaPosicioOMida(QWidget* Sender, bool parCanviatX, bool parCanviatY, bool parCanviatW, bool parCanviatH);
    void CanviaPosicioDragOver(int X, int Y);
    QVariant LlegeixValorPropietat(tM72cextraComponent* vObj, const QString& parPropietat) const;
    void EscriuValorPropietat(const QString& parPropietat, const QString& parValor);
    // The editor of a property (lower case), null when the row is not shown.
    tM72CampsExtraEditorPropietats* Editor(const QString& parPropietat) const;
    // Runs the editor's check (with messages when asked); true when accepted and applied.
    bool ValidaIAplica(tM72CampsExtraEditorPropietats* parEditor, bool parMostrarMissatges);
    void TipusChange();
    // The value-list grid's cell checked and the list applied; false when refused.
    bool ValorsValidaCell(int parFila, int parColumna, const QString& parText);
    // The grid's current row taken out of the value list (Ctrl+Delete); a single row is emptied.
    void ValorsEsborraFiles();
    // Ctrl+Insert: an empty row before the grid's current row, its value cell edited; nothing
    // when the current row is empty. An inserted row left empty goes when the cursor leaves it.
    void ValorsInsereixFila();
    // The default value's search button (and F3 in its editor): the expression builder on the
    // model's table with the SQL functions, asked through the main window's search (code 10006);
    // an accepted expression replaces the editor's text, all selected.
    void BuscaPredefinit();
    tM72SpeedButton* BotoBuscaPredefinit = nullptr;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    QString TipusActual() const;
    void AfegeixEditorPropietat(QWidget* parArea, int& parTop, const QString& parPropietat, int parTextLabel,
                                const QString& parLabel = QString());
    void AfegeixComboPropietat(QWidget* parArea, int& parTop);
    void AfegeixReixaValors(QWidget* parArea, int& parTop);
    QString ValorsDeReixa() const;
    QHash<QString, tM72CampsExtraEditorPropietats*> fEditors;
    QStringList fValorsPerTipus;
};
