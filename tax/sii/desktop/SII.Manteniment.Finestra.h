#pragma once

// TSIIMantenimentMF: the SII records window. One company at a time: its header on the main
// page (last submission per book, user, observations) and one page per book with the book's
// grid coloured by record state, the agency's error of the current record under it, and the
// record's detail, in which records are added, changed, accepted and deleted. The rules are
// the logic units' (SII.Manteniment.Regles.h, SII.Manteniment.Registres.h); this window shows
// them and forwards the user's actions.

#include "MdiChild.h"
#include "SII.Manteniment.Marcs.h"
#include "SII.Manteniment.Botons.h"
#include "SII.Manteniment.Llibres.h"
#include "SII.Manteniment.Registres.h"

#include <QMap>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TM72MainF;
class tM72DBGrid;
class tM72Edit;


class TSIIMantenimentMF : public tM72FillaMDIF {
    Q_OBJECT
public:
    TSIIMantenimentMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TSIIMantenimentMF() override;

    // The opening check, asked before the window opens; false: it must not stay open.
    static bool VerificaSIIPeriodeTest();

    QTabWidget* PageControl = nullptr;
    tM72Edit* Empresa = nullptr;
    // Modify a record already sent.
    QPushButton* Boto2LinE = nullptr;
    QLabel* NomEmpresa = nullptr;
    QLabel* Usuari = nullptr;
    QPlainTextEdit* Observacions = nullptr;
    QMap<QChar, QLabel*> DatesEnviament;

    // Loads a company that has an SII header; false when it has none.
    bool CarregaEmpresa(int parEmpresa);
    int NumEmpresa() const { return fEmpresa; }
    // Moves through the companies with a header (from the company field's number when
    // searching) and loads the one reached; nothing is loaded when none is, and the end flags
    // keep the direction that failed.
    void BuscaiCarregaDeclaracio(tSIIMantenimentMoviment parDireccio);
    bool TaulaDeclaracioBOF = true;
    bool TaulaDeclaracioEOF = true;
    // A company typed whose E_SII is "S".
    bool EmpresaAmbDeclaracioActiva() const;
    // Back to no company: the main page, the company field focused.
    void PosaTotEnBlanc() override;
    // INT: enters the record in a book's grid, clears the window when a company is shown.
    void BotoINTClick();
    // 0 the main page, 1 to 9 the books A to I.
    void MostraPagina(int parPagina);
    QChar LlibreActiu() const;
    tM72DBGrid* Reixa(QChar parLlibre) const;
    QLabel* DescripError(QChar parLlibre) const;
    QLabel* NumeroNom(QChar parLlibre) const;
    // The detail control bound to a field of a book.
    QWidget* Control(QChar parLlibre, const QString& parCamp) const;
    QColor ColorFila(QChar parLlibre, int parFila);
    QList<TSII_FrameFactura*> MarcsEmesa() const { return fMarcsEmesa; }
    QList<TSII_FrameFacturaRebuda*> MarcsRebuda() const { return fMarcsRebuda; }
    tSIILlistaDades LlistaFacturesAgrupades, LlistaFacturesRectificades, LlistaImmobles;

    bool Afegint() const { return fAfegint; }
    bool ModificantJaEnviat() const { return fModificantJaEnviat; }
    // Boto2LinB, Boto2LinE, FIN, INI (leaving) and SUP (with Ctrl: the delete dialog).
    void Afegeix();
    void ModificaEnviat();
    bool Accepta();
    void Abandona();
    void Esborra(bool parAmbCtrl);
    // The relation buttons of books A and B, and their dialog on the record's list.
    QPushButton* BotoRelacio(QChar parLlibre, tSIITipusRelacio parTipus) const;
    void MostraRelacio(tSIITipusRelacio parTipus);
    // The current row into the detail, with its error and the enabling of its fields.
    void CarregaDetall();
    // Whether a field of the active book may change now.
    bool EsCampEditable(const QString& parCamp) const;

    // Import (Boto2LinA), send (Boto2LinD), query (F2, books A and B) and export (F4, books A and
    // B): the SII dialogs on the loaded company; after OK the window shows what they changed.
    void Importa();
    void Envia(bool parConsulta);
    void Exporta();

    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

    // Enter walks the detail's fields only after the focus left INT on a book page.
    enum class tEstatModifGrup { Desactivat, ModificantTot, ModificantMarc };
    tEstatModifGrup PolsatModifGrup() const { return fPolsatModifGrup; }
    void PosaPolsatModifGrup(tEstatModifGrup parEstat) { fPolsatModifGrup = parEstat; }

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct tPagina;
    tPagina* Pagina(QChar parLlibre) const;
    void CreaPaginaPrincipal();
    void CreaPaginaLlibre(const tSIIDefLlibre& parLlibre);
    // The detail fields of the page's book in three columns, each check box over two cells.
    static void ColocaCampsDetall(tPagina& parPagina);
    // The page shows and saves only the fields its table has in the open company database.
    void AdaptaPaginaATaula(tPagina& parPagina);
    // A detail field on the framework's controls: typed edits (dates, amounts, upper-case NIFs
    // with their check button), questions (countries, period), lists and check boxes.
    QWidget* CreaControl(const tSIICampDetall& parCamp, QWidget* parPare);
    // The NIF fields' check when they are left, and their button.
    bool ValidaNIF(tM72Edit* parEdit, QString& parText, bool parMostrarMissatges);
    void ClickVerificaNIF(tM72Edit* parEdit);
    // The received VAT lines' deductible sum offered for the deductible quota when it differs
    // from it and from the sum last offered.
    void RecalculaTotalDeduible();
    // The first filled date edit of the detail that holds no date; none when all are dates.
    tM72Edit* DataNoValida() const;
    void ObreReixa(QChar parLlibre);
    // The company read again after a dialog changed its books.
    void RecarregaEmpresa();
    void MostraCapcalera();
    void ActivaControls();
    QString TextCamp(QChar parLlibre, const QString& parCamp) const;
    void PosaTextCamp(QChar parLlibre, const QString& parCamp, const QString& parText);
    void PosaImportCamp(QChar parLlibre, const QString& parCamp, const Money& parImport);
    tSIIEstatEdicio EstatEdicio() const;
    tSIIRegistre RecullRegistre();
    void AcabaEdicio();
    tSIILlistaDades& LlistaRelacio(tSIITipusRelacio parTipus);
    static void PosaTextBotoRelacio(QPushButton* parBoto, tSIITipusRelacio parTipus, qint64 parCompte);
    bool Pregunta(int parText, bool parRestaurar = false);
    // The position and state that follow the focus.
    void CanviFocus(QWidget* parAnterior, QWidget* parNou);
    void EntraINT();
    tSIIEstatBotons EstatBotons() const;
    int CodiBuscaFocus() const;
    bool FocusCausaExempcio() const;
    // The buttons that change meaning with the page and the position.
    void BotoINIClick();
    void BotoFINClick();
    void BotoF3Click();
    void EntraRegistre();
    // Before a change of page: the record being edited saved, INT focused, searches cancelled.
    bool PotCanviarPagina();
    void MouPagina(int parSentit);
    int EspaiObservacions() const;
    // Enter, Backspace, "+" and "-" in a book's detail; false when the key is not theirs.
    bool TeclaDetall(int parTecla, QWidget* parFocus);
    tSIIFocusDetall TipusFocusDetall(QWidget* parFocus, QTableWidget* parGraella, TSII_FrameFactura* parMarc) const;
    void EnfocaControl(QWidget* parControl, bool parEndavant);
    // Out of the record without accepting it: the buttons, INT focused.
    void DeixaAlsBotons();
    void AcceptaDesDelDarrerControl();
    void Informa(const QString& parText);

    std::array<std::unique_ptr<tPagina>, 9> fPagines;
    QList<TSII_FrameFactura*> fMarcsEmesa;
    QList<TSII_FrameFacturaRebuda*> fMarcsRebuda;
    int fEmpresa = 0;
    bool fAfegint = false;
    bool fModificantJaEnviat = false;
    bool fCarregant = false;
    bool fEmpresaSII = false;
    QMetaObject::Connection fConnexioFocus;
    tEstatModifGrup fPolsatModifGrup = tEstatModifGrup::Desactivat;
    // The deductible sum the user was last asked about; none since the record was loaded.
    std::optional<Money> fTotalDeduibleOfert;
};

// The open window, if any.
extern QPointer<TSIIMantenimentMF> SIIMantenimentMF;

// The SII records window behind its menu item (operation 10169), after the opening check.
void InstallaFinestraSII(TM72MainF& parPrincipal);
void ObreFinestraSII();
