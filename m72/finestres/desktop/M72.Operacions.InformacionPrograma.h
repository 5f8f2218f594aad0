#pragma once

// TM72InformacionProgramaF: the window about the program: its name, version, the database
// server's version and the maker's data with its e-mail and web addresses (settings of the
// installation; without them those links stay disabled).

#include "M72.Defs.FuncionsEscriptori.h"
#include "BaseWindow.h"
#include "M72.Operacions.ServeisiEines.Logica.h"

class tM72Button;
class tM72Label;

class TM72InformacionProgramaF : public TM72FinestraF {
    Q_OBJECT
public:
    TM72InformacionProgramaF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);

    tM72Label* Programa;
    tM72Label* LVersion;
    tM72Label* Version;
    tM72Label* LVersionServidor;
    tM72Label* VersionServidor;
    tM72Label* LDireccion;
    tM72Label* LTelefonoyFax;
    tM72Label* LEmail;
    tM72Label* EMail;
    tM72Label* LWeb;
    tM72Label* Web;
    tM72Button* BotoESC;

    void EMailClick();
    void WebClick();
    // Escape presses BotoESC, the window's cancel button.
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
};

// The server's version line of the main context's common connection.
QString DonaVersioServidor();
// The maker's addresses of this installation ("FABRICANTE.INI" in the installation folder).
tM72AdrecesFabricant AdrecesFabricant();
// Hook of the e-mail links until the correspondence sender is there: a new e-mail to the address
// with the subject; none: the links stay disabled.
extern std::function<void(const QString& parAdreca, const QString& parAssumpte)> OnEnviaEMailFabricant;
