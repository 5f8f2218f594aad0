#pragma once

// The backup's and the restore's questions as process definitions shown in the process window:
// the backup options, the restore source, an archive's password and the destination company of
// a restored company archive; and the routines the main window's commands and the start-up call.

#include "M72.TrarDef.h"

#include <QMap>

// The backup options: scope, what to include, destination folder, password, deletion of older
// archives. Accepted, it runs the backup window; an archive that cannot be begun brings the
// options back.
class tM72FinestraCopiaSeguretat : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tM72FinestraCopiaSeguretat(QObject* AOwner = nullptr);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool ValidaCanviControl(const tM72EstatControl& parControl, tM72DadesDeThread* parThread, const tM72Opcions& parOpcions,
                            tM72Opcions& parOpcionsResposta, QString& parMissatge) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
    QString NomClasse() const override { return QStringLiteral("tM72COPIA"); }
    // The archives the last run wrote, and those it mailed.
    QStringList ArxiusEscrits;
    QStringList ArxiusEnviats;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
};

// The restore source: a folder whose archives the chooser lists, or the e-mail entry of the
// folder tree, which opens the mailbox window.
class TM72FinestraCopiaSeguretatRecuperacio : public tM72TrarDef {
    Q_OBJECT
public:
    explicit TM72FinestraCopiaSeguretatRecuperacio(QObject* AOwner = nullptr);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
    QString NomClasse() const override { return QStringLiteral("TM72RECCOP"); }
    // Whether the tree's selected node is the e-mail entry.
    bool CorreuEscollit() const;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;
};

// An archive's own password: three wrong answers give up.
class TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw : public tM72TrarDef {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretatRecuperacioPreguntaPsw(QObject* AOwner, const QMap<QString, QString>& parResum);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
    QString NomClasse() const override { return QStringLiteral("TM72RECPSW"); }

private:
    QMap<QString, QString> fResum;
};

// The company a single company archive goes to, initialised with the archive's.
class TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti : public tM72TrarDef {
    Q_OBJECT
public:
    TM72FinestraCopiaSeguretatRecuperacioPreguntaEmpresaDesti(QObject* AOwner, const QString& parEmpresa);
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    QString NomClasse() const override { return QStringLiteral("TM72RECEMP"); }

private:
    QString fEmpresa;
};

// The questions of a restore; false when the user cancels.
bool PreguntaClauCopia(const QMap<QString, QString>& parResum, QString& parClau);
bool PreguntaEmpresaDestiCopia(QString& parEmpresa);
bool ConfirmaSubstitucioCopia(const QStringList& parEmpreses);

// The main window's "Copia de Seguridad" and "Recuperación Copia de Seguridad".
int ObreCopiaSeguretat();
int ObreRecuperacioCopia();
// The restore window on the archives of parOpcions ("ruta", "OP0"...); its modal result.
int ObreFinestraRecuperacio(const tM72Opcions& parOpcions);
// "Duplicación de Datos", "Recuperación del Duplicado" and "Reconstrucción Empresa".
int ObreDuplicat();
int ObreDuplicatRecuperacio();
int ObreReconstruccio();
// The commands 1030 to 1032, 1041 and 1042 through the main window's command setter.
void InstallaComandesCopiaSeguretat(const std::function<void(int, std::function<void(QObject*)>)>& parPosaComanda);
