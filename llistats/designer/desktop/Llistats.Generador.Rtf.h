#pragma once

// The toolbar under which an RTF text is edited: in the report designer for the texts of
// mail-merge parts, and in the correspondence windows. It binds itself to one tM72EditorRTF and
// offers, besides the formatting buttons, page set-up, letterhead on and off, merge fields chosen
// in the expression builder, pictures, tables, cell borders, hyperlinks, zoom, line spacing and
// import and export of RTF, HTML and text files. The page set-up, cell and hyperlink dialogs are
// opened by name (RtfToolbarLogic.h); their buttons are off while none is registered.

#include "DesignerModes.h"
#include "M72.Defs.Tipus.h"
#include "RichTextEditor.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFontComboBox;
class QFrame;
class QToolButton;
class tLLCursor;
class tLLFusionRTF;
struct tM72QueryConstructor;

class TLLRTFGeneradorBarraBotons : public QWidget {
    Q_OBJECT
    Q_PROPERTY(tM72EditorRTF* EditorRTF READ EditorRTF WRITE PosaEditorRTF)
    Q_PROPERTY(bool NomesUnaLinea READ NomesUnaLinea WRITE PosaNomesUnaLinea)
public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

    explicit TLLRTFGeneradorBarraBotons(QWidget* parent = nullptr);
    ~TLLRTFGeneradorBarraBotons() override;

    // The editor every command acts on; writing it binds the toolbar (again for another editor).
    tM72EditorRTF* EditorRTF() const { return fEditorRTF; }
    void PosaEditorRTF(tM72EditorRTF* parEditor);

    // One row of formatting buttons (36 pixels high) instead of two (78).
    bool NomesUnaLinea() const { return fNomesUnaLinea; }
    void PosaNomesUnaLinea(bool parNomesUnaLinea);

    TScrollStyle Regles = ssBoth;
    // The tables offered for fields.
    bool MostrarNomesTaulaINI = false;
    bool MostrarNomesTaulaINIiUSU = false;
    QString MostrarTaula;
    // Passed to the expression builder with every field insertion.
    tM72Opcions OpcionsPerConstructorExpressions;

    // --- What the owner tells the toolbar (the report designer sets all of them)
    // Opens the expression builder on its options; its modal result (1 accepted). Unset: the
    // fields button is off.
    std::function<int(tM72Opcions& parOpcions)> OnMostraConstructorExpressions;
    // The owner is the report designer, in that letterhead mode, with that letterhead of texts
    // (empty: the company's or the master's).
    bool PropietariGenerador = false;
    tLLEditantMembrete EditantMembrete = tLLem_No;
    QByteArray MembreteTextesGenerador;
    // The mail-merge part whose text is edited, when there is one.
    QPointer<tLLFusionRTF> FusioEditada;
    // Page set-up and letterhead offered (the designer turns them off while it edits the
    // letterheads of texts and letters and the e-mail footer).
    bool PaginaIMembreteActius = true;

    // A text was changed through the editor since the last binding or import.
    bool Modificat() const { return fModificat; }

    // Imports a file into the editor; exports its text (true when a file was written).
    void ImportaArxiu();
    bool ExportaArxiu();
    // Imports or exports that file without a dialog; false after the warning 993.
    bool ImportaFitxer(const QString& parFitxer);
    bool ExportaFitxer(const QString& parFitxer);

    void BotoMEMBRETEClick();
    void BotoPAGINAClick();
    void BotoCAMPOSClick();
    void BotoGRAFICOClick();
    void BotoTABLAClick();
    void BotoBORDERSClick();
    void BotoLINKClick();
    void BotoLINIAClick();
    void BotoREALClick();
    void BotoSENCERClick();
    void BotoZOOMINClick();
    void BotoZOOMOUTClick();
    void BotoF2Click();
    void ComboInterlineatClick(int parIndex);

    // --- Components (found by these names)
    QWidget* WPToolPanel = nullptr;
    QToolButton* BotoPAGINA = nullptr;
    QToolButton* BotoMEMBRETE = nullptr;
    QToolButton* BotoCAMPOS = nullptr;
    QToolButton* BotoGRAFICO = nullptr;
    QToolButton* BotoTABLA = nullptr;
    QToolButton* BotoLINIA = nullptr;
    QToolButton* BotoREAL = nullptr;
    QToolButton* BotoF2 = nullptr;
    QToolButton* BotoAJUDA = nullptr;
    QToolButton* BotoBUSCAR = nullptr;
    QToolButton* BotoSUBSTITUIR = nullptr;
    QToolButton* BotoCORTAR = nullptr;
    QToolButton* BotoCOPIAR = nullptr;
    QToolButton* BotoPEGAR = nullptr;
    QToolButton* BotoUNDO = nullptr;
    QToolButton* BotoUNIR = nullptr;
    QToolButton* BotoPARTIR = nullptr;
    QToolButton* BotoANTERIOR = nullptr;
    QToolButton* BotoSEGUENT = nullptr;
    QToolButton* BotoSENCER = nullptr;
    QToolButton* BotoZOOMIN = nullptr;
    QToolButton* BotoZOOMOUT = nullptr;
    QToolButton* BotoNOIDENTAR = nullptr;
    QToolButton* BotoIDENTAR = nullptr;
    QToolButton* BotoNUMEROS = nullptr;
    QToolButton* BotoPUNTS = nullptr;
    QToolButton* BotoDRETA = nullptr;
    QToolButton* BotoJUSTIFICAR = nullptr;
    QToolButton* BotoCENTRE = nullptr;
    QToolButton* BotoESQUERRA = nullptr;
    QToolButton* BotoTATXAT = nullptr;
    QToolButton* BotoSUBINDEX = nullptr;
    QToolButton* BotoSUPERINDEX = nullptr;
    QToolButton* BotoSUBRATLLAT = nullptr;
    QToolButton* BotoCURSIVA = nullptr;
    QToolButton* BotoNEGRETA = nullptr;
    QToolButton* BotoBORDERS = nullptr;
    QToolButton* BotoLINK = nullptr;
    QFontComboBox* ComboFontName = nullptr;
    QComboBox* ComboFontSize = nullptr;
    QComboBox* ComboFontColor = nullptr;
    QComboBox* ComboFonsColor = nullptr;
    QComboBox* ComboParFonsColor = nullptr;
    QComboBox* ComboInterlineat = nullptr;
    QFrame* LiniaHoritzontal = nullptr;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
    void showEvent(QShowEvent* parEvent) override;

private:
    void creaComponents();
    void disposa();
    void actualitzaEstat();
    void actualitzaFormat();
    void aplicaMembreteTextes();
    // The edited merge part's query opened for the builder (its cursor; none when it does not open).
    std::unique_ptr<tLLCursor> obreQueryFusio(tM72QueryConstructor& parQuery) const;
    void obreEnllac(const QString& parAdreca);

    QPointer<tM72EditorRTF> fEditorRTF;
    bool fNomesUnaLinea = false;
    bool fModificat = false;
    bool fActualitzant = false;
    QString fCarpetaInicial;
    QList<QMetaObject::Connection> fConnexions;
};

// A toolbar for an owner to place over its RTF editor.
TLLRTFGeneradorBarraBotons* CreaBarraBotonsRTF(QWidget* parPare);
