#pragma once

// TM72FinestraServeiFireBird: the common shape of the tool windows that run a Firebird server
// service on a company (duplicate, duplicate recovery, rebuild): the header with the company,
// the server drive combo (Firebird only), the memo of the service's progress, and the rule that
// the window does not close while a service runs.

#include "ToolDialog.h"

class QComboBox;
class QPlainTextEdit;
class tM72DadesDeThread;

class TM72FinestraServeiFireBird : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraServeiFireBird(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* LCapcalera;
    tM72Label* LNomEmpresa;
    tM72Label* LDisc;
    QComboBox* ComboBoxDisc;
    QPlainTextEdit* Memo;

    bool fProcessant = false;
    bool FinalitzatOK = false;

    static bool EsFireBird();
    // Both Ctrl and Shift held down now.
    static bool CtrliShift();
    // The selected drive letter; parDefecte when the combo is hidden or empty.
    QString DiscSeleccionat(const QString& parDefecte) const;
    void AfegeixLinia(const QString& parLinia);
    // A line of the service's output: unchanged while Ctrl and Shift are held down; otherwise,
    // for a line about a table the program titles (after parMarca, parDesplacament on), text
    // parText and the title.
    void MostraLiniaServei(const QString& parLinia, const QString& parMarca, int parDesplacament, int parText);

protected:
    // The header: parText, a blank and the open company's number; its name below.
    void PosaCapcalera(int parText);
    // Shows the drive label and combo (moving parABaixar down by 29 pixels and growing the
    // window) and fills it with the server's drives, parDisc selected.
    void MostraDisc(const QString& parCaption, const QString& parDisc, const QList<QWidget*>& parABaixar);
    void done(int parResultat) override;
    void closeEvent(QCloseEvent* event) override;
};
