#pragma once

// TTXEMPMF: the companies window. The register of the client companies of the tax year, one
// record at a time: the record tab with the company's identification, addresses, representative
// and bank account, and one panel per return model showing whether the company files it; the
// forms tab with the models grids, whose save keeps the company's returns in step; the
// framework's global-edit tab. TTXEMMF1F asks the month model 349 goes monthly from.

#include "M72.Finestres.MantenimentR.h"
#include "MessageBox.h"
#include "TX.Finestres.Empreses_B.Formularis.h"

#include <QMap>
#include <QPointer>

#include <optional>

class QComboBox;
class QLabel;
class tM72StringGrid;

class TTXEMPMF : public TM72MANTRF {
    Q_OBJECT
public:
    TTXEMPMF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXEMPMF() override;

    // ---- Record tab
    tM72Edit* PERSONA = nullptr;
    tM72Edit* IDIOMA = nullptr;
    tM72Label* LIDIOMA = nullptr;
    tM72Edit* DOMICILIO = nullptr;
    tM72Edit* LOCALIDAD = nullptr;
    tM72Edit* TELEFONO = nullptr;
    tM72Edit* TELEFAX = nullptr;
    tM72Edit* EMAIL = nullptr;
    tM72Edit* NOMBREFISCAL = nullptr;
    tM72Edit* NIF = nullptr;
    tM72Edit* LETRAS = nullptr;
    tM72Edit* SUBCUENTA = nullptr;
    tM72Edit* IBAN_BCO = nullptr;
    QLabel* NomBanc = nullptr;
    tM72Edit* DOMICILIOF = nullptr;
    tM72Edit* LOCALIDADF = nullptr;
    tM72Edit* ADMHAC = nullptr;
    tM72Edit* REPRESENTANTE = nullptr;
    tM72Edit* CARGO = nullptr;
    tM72Edit* NIFR = nullptr;
    tM72Edit* NOTARIA = nullptr;
    tM72Edit* FPODERES = nullptr;
    tM72Edit* COMENTARIO = nullptr;
    tM72Edit* ClauSeleccio = nullptr;
    // The information grid and the model panels over it (by model code; "SII" too).
    QWidget* ReixaInfo = nullptr;
    QMap<QString, QLabel*> Panells;

    // ---- Forms tab
    QWidget* PestanyaFormularis = nullptr;
    QLabel* DescripcioFormularis = nullptr;
    QWidget* TitolFormularis = nullptr;
    QLabel* LPeriodo = nullptr;
    QLabel* LPresentacion = nullptr;
    QLabel* LFormaPago = nullptr;
    tM72StringGrid* Formularis = nullptr;
    tM72StringGrid* FormularisSII = nullptr;
    tTXFormularisEmpresa LogicaFormularis;

    bool fValidarNIF = true;
    bool fValidarIBAN = true;
    const QColor ColorMarcs;

    // The company shown; 0 with none.
    int EmpresaActual() const;
    bool EsPestanyaFormularis() const;
    // The grid holding the window's focus; none outside them.
    tM72StringGrid* ReixaActiva() const;
    // The refresh of the tab shown: bank name and panels, or the forms grids and their snapshot.
    void RefrescaPestanya();
    // Saves the forms tab; true when the company was read again.
    bool GravaFormularis();

    void CarregaIdioma() override;
    void PosaTotEnBlanc() override;
    void NotificacioLecturaRegistre() override;
    void NotificacioGravacioRegistre(tEstat parNouEstat) override;
    void BotoINIClick() override;
    void BotoFINClick() override;
    void BotoSUPClick() override;
    void BotoF3Click() override;
    // The company sheet of the company shown: its options window, or printed at once.
    void ImprimeixFitxa(bool parDirecta);

protected:
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    void DistribueixFormularis();
    void PageControlChange() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    tM72Edit* Camp(QWidget* parPare, const QString& parNom, const QString& parCamp, int parLongitud, int parText,
                   const QString& parEtiqueta);
    tM72StringGrid* CreaReixa(const QString& parNom, bool parEsSII);
    void CreaPanells();
    void RefrescaPanells();
    void RefrescaNomBanc();
    void MostraNomBanc();
    bool ValidaNIF(tM72Edit* parEdit, QString& parText, bool parMostrarMissatges);
    void VerificaNIF(tM72Edit* parEdit);
    void RefrescaNomCapcalera();
    bool ValidaIBAN(QString& parText);
    // Toggles the mark of the current cell of the grid given, or of the grid holding the focus.
    void Boto2LinAClickFormularis(tM72StringGrid* parReixa = nullptr);
    // The forms grids' mouse and keys.
    void PremutReixaFormularis(tM72StringGrid* parReixa, const QPoint& parPunt);
    void ClicReixaFormularis(tM72StringGrid* parReixa, int parCol, int parRow);
    bool TeclaFormularis(tM72StringGrid* parReixa, int parTecla);
    // Makes a cell of the forms tab current and gives its grid the focus.
    void EnfocaCellaFormularis(const tTXCellaFormularis& parCella);
    bool PotImportar() const;
    void ImportaEmpresaMostrada();
    bool PotObrirImportacio() const;
    void ObreImportacioEmpreses();
    void BotoF4ClickEmpreses();
    void MostraAnnexosEmpresa();
    void PreparaBotoAnnexos(tModificacions& parBoto);
    // The search code of the focused field (postal codes, tax offices); 0 elsewhere.
    int CodiBuscaFocus() const;
    void PreparaBotonsImpressio(tModificacionsAFerAControls& parModificacions);
    void EntraAReixa();
    void EsborraEmpresa();
    TTXEMPMF_B* Logica() const;

    QList<QPair<QWidget*, QWidget*>> fCamps;
    QWidget* fMarcFiscal = nullptr;
};

extern QPointer<TTXEMPMF> TXEMPMF;

// Opens (or brings forward) the companies window; from a field (its F2 link) a new window shows
// the field's company.
QWidget* ObreFinestraEmpreses(QObject* parCridador = nullptr);

// The dialog of model 349's switch to monthly: the message and the months offered.
class TTXEMMF1F : public TM72DLGF {
    Q_OBJECT
public:
    explicit TTXEMMF1F(const QStringList& parMesos, QWidget* parent = nullptr);
    QLabel* LComboMes = nullptr;
    QComboBox* ComboMes = nullptr;
};

// Asks the first monthly month of model 349 among parMesos ("04", ...); none when refused.
std::optional<QString> DemanaPrimerMesMensual349(const QStringList& parMesos);
