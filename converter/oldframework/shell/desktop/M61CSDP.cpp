// TM61CSDPF, the old data utilities window: its panels, progress texts, marks, the disk estimate
// and the entry points of backups and restores; and the duplicate reminder.

#include "M61CSDP.h"

#include "DataServer.h"
#include "DriveListLogic.h"
#include "M61CSDP.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "OldMessages.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QIODevice>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kTagMenuCopiesCSDP = 9605;
constexpr int kTagFerDuplicatCSDP = 10202;
constexpr int kTextDuplicatEndarrerit = 514;
constexpr int kTextTitolTancar = 515;
constexpr int kTextSortirPrograma = 516;
constexpr int kTextTitolCanviEmpresa = 517;

QAction* AccioAmbTagCSDP(const QList<QAction*>& parAccions, int parTag)
{
    for (QAction* accio : parAccions)
        if (accio->property("Tag").toInt() == parTag)
            return accio;
    return nullptr;
}

// The make-duplicate command of the main menu, when both it and its menu are there and enabled.
QAction* AccioFerDuplicat()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return nullptr;
    QAction* copies = AccioAmbTagCSDP(principal->findChildren<QAction*>(), kTagMenuCopiesCSDP);
    if (!copies || !copies->isEnabled() || !copies->menu())
        return nullptr;
    QAction* duplicat = AccioAmbTagCSDP(copies->menu()->findChildren<QAction*>(), kTagFerDuplicatCSDP);
    if (!duplicat)
        duplicat = AccioAmbTagCSDP(copies->menu()->actions(), kTagFerDuplicatCSDP);
    return duplicat && duplicat->isEnabled() ? duplicat : nullptr;
}

QString TitolDuplicat(int parText)
{
    return M61GLOB->Texte(parText) + M61GLOB->NomPrograma;
}

// "Leave the program?" with OK and "Regresar"; false when the user goes back.
bool ConfirmaSortidaCSDP()
{
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextSortirPrograma), m61Informacio, m61b::Ok | m61b::Regresar, 0,
                                           TitolDuplicat(kTextTitolTancar));
    return resposta != m61r::Reintentar;
}

bool CarpetaDuplicatsRemovible()
{
    const QString carpeta = M61GLOB->CarpetaDuplicats;
    if (carpeta.isEmpty())
        return false;
    return EsCarpetaRemovible(CamiLocal(carpeta.left(1) + QStringLiteral(":\\")));
}

}  // namespace

bool RecordaDuplicat(bool parTancant)
{
    const TM61GLOB& glob = *M61GLOB;
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (glob.CodiModul == QLatin1String("KR") || glob.CodiModul == QLatin1String("KW")
        || glob.CodiModulFitxers == QLatin1String("ZP") || (pantalla && pantalla->geometry().width() <= 639))
        return true;
    if (glob.CodiEmpresa.trimmed().isEmpty())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    QAction* ferDuplicat = AccioFerDuplicat();
    if (!ferDuplicat)
        return true;
    if (CarpetaDuplicatsRemovible())
        return parTancant ? ConfirmaSortidaCSDP() : true;
    const QDate canvi = DataDarrerCanviEmpresa(glob.CarpetaEmpresa, glob.CodiModul, glob.CodiEmpresa.trimmed());
    const QDate duplicat = DataDuplicatEmpresa(glob.CarpetaDuplicats, glob.CodiModul, glob.CodiEmpresa.trimmed());
    if (!DuplicatEndarrerit(canvi, duplicat))
        return parTancant ? ConfirmaSortidaCSDP() : true;
    const int botons = parTancant ? (m61b::Si | m61b::No | m61b::Regresar) : (m61b::Ok | m61b::Cancel | m61b::Regresar);
    const int resposta = MostraMissatgeM61(M61GLOB->Texte(kTextDuplicatEndarrerit), m61Avis, botons, 0,
                                           TitolDuplicat(parTancant ? kTextTitolTancar : kTextTitolCanviEmpresa));
    if (resposta == m61r::Reintentar)
        return false;
    if (resposta == m61r::Si || resposta == m61r::Ok)
        ferDuplicat->trigger();
    return true;
}

TM61CSDPF::TM61CSDPF(QWidget* parPare) : QDialog(parPare)
{
    setObjectName(QStringLiteral("M61CSDPF"));
    FormCreate();
}

TM61CSDPF::~TM61CSDPF() = default;

void TM61CSDPF::FormCreate() {}
void TM61CSDPF::MostraPanell(int) {}
void TM61CSDPF::MostraProgres(bool) {}
void TM61CSDPF::PosaMaximProgres() {}
void TM61CSDPF::MostraNumeroFitxer(int) {}
void TM61CSDPF::MostraEmpresa(const QString&) {}
void TM61CSDPF::BotoMarcarClick() {}
void TM61CSDPF::BotoMarcarTodoClick() {}
void TM61CSDPF::CalculaDiscsNecessaris() {}
void TM61CSDPF::CopiaFitxersAStream(QIODevice&, QIODevice*, int&) {}
bool TM61CSDPF::IniciaRecuperacio(quint8, bool) { return false; }
bool TM61CSDPF::IniciaCopia(quint8) { return false; }
void TM61CSDPF::NumeroEmpresaExit() {}
void TM61CSDPF::CancelarClick() {}
void TM61CSDPF::RefrescaIconesUnitats() {}
void TM61CSDPF::closeEvent(QCloseEvent* parEvent) { QDialog::closeEvent(parEvent); }
void TM61CSDPF::keyPressEvent(QKeyEvent* parEvent) { QDialog::keyPressEvent(parEvent); }
void TM61CSDPF::showEvent(QShowEvent* parEvent) { QDialog::showEvent(parEvent); }
void TM61CSDPF::resizeEvent(QResizeEvent* parEvent) { QDialog::resizeEvent(parEvent); }
bool TM61CSDPF::event(QEvent* parEvent) { return QDialog::event(parEvent); }
bool TM61CSDPF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return QDialog::eventFilter(parObjecte, parEvent); }
void TM61CSDPF::AfegeixCarpetesNuvol() {}
void TM61CSDPF::PosaTitols() {}
void TM61CSDPF::AcabaOperacio() {}
void TM61CSDPF::EscriuRegistreFinal() {}
void TM61CSDPF::MostraRutesDades() {}
QWidget* TM61CSDPF::Panell(int) const { return nullptr; }
QList<QAbstractButton*> TM61CSDPF::BotonsPanell(int) const { return {}; }
