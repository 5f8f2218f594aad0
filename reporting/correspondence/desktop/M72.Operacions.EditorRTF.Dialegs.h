#pragma once

// The base of the RTF editor's page set-up, cell and hyperlink dialogs (" Diseño de Textos"): the
// tool dialog with the button bar they share (start moves to the first field, end to the accept
// button), and their registration by name for the RTF toolbar, once at start-up.

#include "ToolDialog.h"

class tM72Label;

class TM72EditorRTFDialeg : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72EditorRTFDialeg(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions, int parTextTitol,
                        const QString& parTitol);

    void BotoINIClick();
    void BotoFINClick();

protected:
    // The field the start button focuses.
    virtual QWidget* PrimerCamp() const = 0;
    // The page dialog's "Valores Iniciales".
    virtual bool AmbValorsInicials() const { return false; }
    // Writes the options and closes with OK.
    virtual void Accepta() = 0;
    void FormCreate() override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    // A label with a language text, its Spanish wording shown when the text is missing.
    tM72Label* Etiqueta(QWidget* parPare, const QString& parNom, int parNumText, const QString& parDefecte,
                        const QRect& parLloc);
    // The frames' and title's colour.
    static QColor ColorEina();
};

// Registers the page set-up ("TM72EditorRTFDefinirPagina"), cell ("TM72EditorRTFCeldas") and
// hyperlink ("TM72EditorRTFHyperLinks") dialogs for the RTF toolbar. Once at start-up, on the main
// thread.
void InstallaDialegsEditorRTF();
