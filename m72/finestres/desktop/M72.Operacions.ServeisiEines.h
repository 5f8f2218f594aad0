#pragma once

// TM72ServeisiEinesF: the services and tools window: links to the maker's support by e-mail,
// its web pages (tutorials, questions and answers, seminars, videos, news, customer area), the
// program information and the interval of the automatic search for updates. A link whose
// address or service is missing in this installation stays disabled.

#include "M72.Operacions.ServeisiEines.Logica.h"
#include "MdiChild.h"

#include <QDate>
#include <QMap>

class QLabel;
class QSpinBox;
class tM72Label;
class tM72Marc;

// The updater's settings, when the program has an updater.
struct tM72ActualitzadorServeis {
    std::function<int()> Interval;
    std::function<QDate()> UltimaCerca;
    std::function<void(int parDies)> GravaInterval;  // also switches the search on
    std::function<void()> Actualitza;                // the program update
};
extern tM72ActualitzadorServeis OnActualitzadorServeis;

class TM72ServeisiEinesF : public tM72FillaMDIF {
    Q_OBJECT
public:
    TM72ServeisiEinesF(QWidget* aOwner, int parOperacio, const tM72Opcions& parOpcions);
    ~TM72ServeisiEinesF() override;

    tM72Label* Servicios;
    tM72Marc* MarcServeis;
    tM72Marc* MarcEinesiUtilitats;
    QSpinBox* EditDias;
    tM72Label* DUltimaAct;
    // Link labels by their tag (1232 ... 1266).
    QMap<int, tM72Label*> Enllacos;

    // What a click on the link of tag parTag does: the web address it opens, empty for the
    // others (exposed for the window's tests).
    QString AdrecaEnllac(int parTag) const;
    void ClicaEnllac(int parTag);
    void BotoINTClick();
    void CarregaIdioma() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;
    // The build date is compared with this day; tests replace it.
    std::function<QDate()> Avui = [] { return QDate::currentDate(); };

protected:
    void resizeEvent(QResizeEvent* parEvent) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}

private:
    void AfegeixEnllac(tM72Marc* parMarc, int parFila, const QString& parNom, int parTag, const QString& parCaption,
                       int parTagDescripcio);
    bool EnllacDisponible(int parTag) const;
    QMap<int, QLabel*> fDescripcions;
    // The maker's addresses, read once when the window opens.
    tM72AdrecesFabricant fAdreces;
};

// Commands 1062 (this window) and 1063 (the program information, modal), opened by the main window.
void ObreServeisiEines();
void ObreInformacioPrograma();
