#pragma once

// TM72CorrespondenciaTextos: the texts page of the correspondence window, the text library:
// the folder tree, the texts of the selected folder and the preview of the selected text. From
// here folders and texts are created, renamed and deleted (through the naming process), a text
// is designed, previewed, printed, exported to an RTF file, taken into the message of the
// sending page, and the library is searched by name or content (F3, then Down and Up). The
// rules without widgets are in TextPage.h.

#include "M72.Operacions.Correspondencia.Pagina.h"
#include "TextLibrary.h"

#include <QList>
#include <QString>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class tM72CercaTXT;
class tM72EditorRTF;
struct tM72GridPropietatsCelda;
class tM72StringGrid;
struct tM72Correspondencia_InfoTexte;

class TM72CorrespondenciaTextos : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    TM72CorrespondenciaTextos(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaTextos() override;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    bool BotoPremut(tControlsAModificar parBoto) override;
    bool TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods) override;
    void CarregaIdioma() override;
    void Tanca() override;

    // A text search is running (Down and Up go through its matches); the window clears it on
    // every change of page, which ends the search.
    bool CercaTXT_Activa = false;
    // Stores the folder selected in the tree for the user ("TXT_CORR").
    void DesaDarreraCarpeta();
    // Starts a text search from that folder path (levels joined by the search separator), by
    // name or inside the texts.
    void CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor, bool parIncloureSubdirs,
                         bool parBuscaDinsRTF);
    // The preview of the selected text is shown, and the height of the texts grid's panel (the
    // window's resizing keeps it above 150).
    bool DetallMostrat() const;
    int AlcadaPanellReixa() const;

    QSplitter* SplitterCarpetes;
    QTreeWidget* TreeCarpetes;
    QSplitter* SplitterDetall;
    QWidget* PanellReixa;
    QLabel* TitolReixa;
    tM72StringGrid* ReixaTextos;
    tM72EditorRTF* TextosDetallText;
    // The library's top level; none until the tree is built.
    QTreeWidgetItem* NodeCarpetaArrel = nullptr;
    QMenu* MenuCarpetes;
    QAction* AccioNovaCarpeta;
    QAction* AccioPropietatsCarpeta;
    QAction* AccioEsborraCarpeta;
    QMenu* MenuTextos;
    QAction* AccioEditaTexte;
    QAction* AccioPropietatsTexte;
    QAction* AccioEsborraTexte;
    QAction* AccioNouTexte;

    // The selected folder's path (the root: all empty) and the current text; none without one.
    tM72CarpetaTextos CarpetaSeleccionada() const;
    bool HiHaTexteSeleccionat() const;
    QString NomTexteSeleccionat() const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    bool arbreEnfocat() const;
    bool esSupervisor() const;
    QString usuari() const;
    void creaMenus();
    void omplePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) const;
    // The tree (true) or the grid takes the focus.
    void enfoca(bool parArbre);
    void canviFocus();

    // Tree and grid.
    void construeixArbre();
    QTreeWidgetItem* afegeixNode(QTreeWidgetItem* parPare, const QString& parTitol, const QString& parAcces,
                                 const QString& parUsuari);
    tM72CarpetaTextos camiNode(const QTreeWidgetItem* parNode) const;
    QTreeWidgetItem* nodeDeCarpeta(const tM72CarpetaTextos& parCarpeta, bool parFinsOnArribi) const;
    void restauraDarreraCarpeta();
    void carregaReixa();
    void posaFilaTexte(int parFila, const QString& parNom, const QString& parAcces, const QVariant& parData,
                       const QString& parUsuari);
    void refrescaDetall();
    QByteArray contingutSeleccionat() const;

    // Commands.
    void novaCarpeta();
    void propietatsCarpeta();
    void esborraCarpeta();
    void nouTexte();
    void propietatsTexte();
    void esborraTexte();
    void dissenyaTexte();
    void imprimeixTexte(bool parPantalla);
    void exportaTexte();
    void usaTexteAlMissatge();
    void mostraDetall();

    // The text search.
    void cercaTextos();
    void acabaCerca();
    void seguentCoincidencia(bool parEndavant);
    void seleccionaCoincidencia(const QString& parCami);

    std::unique_ptr<tM72CercaTXT> fCerca;
    bool fDetallMostrat = false;
    bool fOmplintReixa = false;
    bool fArbreEnfocat = false;
    // The splitters' last accepted sizes.
    QList<int> fMidesDetall;
    QList<int> fMidesArbre;
};
