#pragma once

// M61WPBORD: the old RTF editor's cell-border dialog TM61WPParagraphBord and the attribute dialog
// TM61WPParagraphBorderDlg that opens it on an editor: the sides, their colours, dotted or double
// lines, width, inner spacing and shading of the selected cells, with a sample. The rules are in
// M61WPBORD.Regles.h.

#include "M61WPBORD.Regles.h"
#include "PAREDIA.h"

#include <QObject>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class TM61CheckBox;
class TM61Edit;
class TM61Marc;

// The sample cell: "  Test  " in its box, the sides drawn.
class TM61MostraVoraWP : public QWidget {
    Q_OBJECT
public:
    explicit TM61MostraVoraWP(QWidget* parPare = nullptr);
    std::function<TM61ValorsVoraWP()> Valors;
    TM61DibuixVoraWP Dibuix() const;

protected:
    void paintEvent(QPaintEvent* parEvent) override;
};

class TM61WPParagraphBord : public TFPareDia {
    Q_OBJECT
public:
    TM61WPParagraphBord(QTextEdit* parEditor, QWidget* parPare = nullptr);
    ~TM61WPParagraphBord() override;

    QTextEdit* Editor = nullptr;
    TM61Marc *MarcBordes = nullptr, *MarcSombra = nullptr, *MarcEstil = nullptr;
    QToolButton *btnTop = nullptr, *btnLeft = nullptr, *btnRight = nullptr, *btnBottom = nullptr, *cbxAll = nullptr;
    QToolButton *btnTColor = nullptr, *btnLColor = nullptr, *btnRColor = nullptr, *btnBColor = nullptr,
                *BtnAllColor = nullptr;
    QToolButton* drBox = nullptr;
    TM61CheckBox *Dotted = nullptr, *Ndouble = nullptr;
    QLabel *LPenWidth = nullptr, *LSpace = nullptr, *LShading = nullptr;
    TM61Edit *vePenWidth = nullptr, *veSpace = nullptr, *cpxShadingValue = nullptr;
    QComboBox* cbxShading = nullptr;
    QLabel* LNomTaula = nullptr;
    QLineEdit* NomTaula = nullptr;
    TM61MostraVoraWP* PaintBox1 = nullptr;

    // The values the controls show, and the controls from values.
    TM61ValorsVoraWP Valors() const;
    void MostraValors(const TM61ValorsVoraWP& parValors);
    // Reads the cell at the editor's cursor.
    void LlegeixCella();
    // Writes the values into the selected cells (or the current one) and re-formats.
    void AplicaCanvisClick() override;
    void BAceptarClick() override;
    // A colour for a side (parCostat < 0: all), as the colour selector answers it.
    void TriaColor(int parCostat, int parIndex);

private:
    void FormCreate();
    void Refresca();
    std::array<QToolButton*, 4> fCostats{};
    std::array<QToolButton*, 4> fColors{};
    std::array<int, 4> fIndexColors{{-1, -1, -1, -1}};
    bool fMostrant = false;
};

class TM61WPParagraphBorderDlg : public QObject {
    Q_OBJECT
public:
    explicit TM61WPParagraphBorderDlg(QObject* parPare = nullptr);
    QTextEdit* EditBox = nullptr;
    bool AutoUpdate = false;
    // The dialog on EditBox; true when it ended with OK. Needs an EditBox.
    bool Execute();
    // The dialog while it runs.
    TM61WPParagraphBord* Dialeg = nullptr;
};
