// TM61MainF's menus (a split of unit M61Main): every item carries its operation as Tag, which
// is also its text number and the access right the framework checks; the commands behind the
// items and the header's shortcuts to them.

#include "M61Main.h"
#include "M61FEMPL.Regles.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "PlanaDisseny.h"
#include "INFOCAP.h"
#include "ReportDesigner.h"
#include "INFORME3.h"
#include "Informe.h"
#include "LanguageTexts.h"
#include "PrintQueuePrinters.h"
#include "AliasDef.h"
#include "TemporaryTables.h"
#include "ValorAval.h"
#include "InformeImpressio.h"
#include "M61ACER.h"
#include "M61AGE.h"
#include "M61BOTO.h"
#include "M61CTTAU.h"
#include "M61Calc.h"
#include "M61EMPL2.h"
#include "M61Edit.h"
#include "M61FEMPL.h"
#include "M61FIDX.h"
#include "M61HELP3F.h"
#include "M61IMTH.h"
#include "M61Main.Regles.h"
#include "M61SERV.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Missatges.h"
#include "OldMessages.h"
#include "OldUtilities.h"
#include "OperationAccess.h"
#include "TM61ACCESF.h"
#include "WindowOpening.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <vector>

namespace {

// One row of a drop-down menu. A Tag of 0 makes a separator and its other fields are not read. A
// null Ordre gives an item with no handler. Nom is read as Latin-1 and Titol as UTF-8, so accented
// text belongs in Titol only.
struct TM61DefItemMenuPrincipal {
    int Tag;
    const char* Nom;
    const char* Titol;
    void (TM61MainF::*Ordre)();
};

// One drop-down of the menu bar with its rows in screen order. Items may be empty, as for 9616;
// the menu is created all the same.
struct TM61DefMenuPrincipal {
    int Tag;
    const char* Nom;
    const char* Titol;
    std::vector<TM61DefItemMenuPrincipal> Items;
};

// Starts null, and here it is only handed to ExecutaFinestraModal, together with operation 9654.
TM61ACERF* gInformacioProgramaMain = nullptr;
// The letterheads' report runner, made on first use and kept for the run, with the alias list
// its headers editor reads the letterheads through: "INW" is the company's mail settings table
// (module + "INC" + company), which holds them.
std::unique_ptr<TInforme3> gInforme31;
// The runner is given a raw pointer to this list, while the list and its table belong to these two
// pointers. Whoever replaces or resets them must first take the list away from the runner.
std::unique_ptr<TLlistaAliases> gAliasesMembrets;
std::unique_ptr<TM61TaulaAmbTemporal> gTaulaMembrets;

// Rebuilds the alias list and its table for the company open now. gInforme31 must already exist,
// and no letterhead editor may still be reading the old table; DefineixCapcalera sees to both.
// With a blank company code the runner gets an empty list.
void PreparaAliasesMembrets()
{
    // Detached first because the next two assignments destroy the previous list and table, and the
    // runner would be left pointing at freed memory. The list is replaced before the table that
    // was registered in it.
    gInforme31->SetLListaAliases(nullptr);
    gAliasesMembrets = std::make_unique<TLlistaAliases>(nullptr);
    gTaulaMembrets = std::make_unique<TM61TaulaAmbTemporal>();
    if (!M61GLOB->CodiEmpresa.trimmed().isEmpty()) {
        try {
            gTaulaMembrets->SetSubdir(M61GLOB->CarpetaEmpresa);
            // The code is trimmed before it goes into the name: with a module files' code of "XX"
            // and a company of "AB " the table is "XXINCAB.DBF".
            gTaulaMembrets->SetTableName(M61GLOB->CodiModulFitxers + QStringLiteral("INC") + M61GLOB->CodiEmpresa.trimmed() +
                                         QStringLiteral(".DBF"));
            ObreTaula(*gTaulaMembrets, 1001);
            RegistraTaulaAlias(*gAliasesMembrets, QStringLiteral("INW"), *gTaulaMembrets, false);
        } catch (const EM72Error&) {
            // Without the table the editor tells that the letterhead cannot be read.
        }
    }
    // Attached even when the table could not be opened; the list then simply has no "INW" alias.
    gInforme31->SetLListaAliases(gAliasesMembrets.get());
}
TM61FIDX* gReindexacioMain = nullptr;

}  // namespace

// Takes down everything DefineixCapcalera built, users before what they use: editors, then the
// runner's link to the list, the list, the table and at last the runner. Other report designers
// stay open, since the cast picks only TFInformeCap. Afterwards gInforme31 is null, so the next
// letterhead command makes a new one.
void AlliberaMembretsPrincipal()
{
    // The editors read the letterheads through the runner and its table: they go first.
    for (TFInforme* finestra : DissenyadorsOberts())
        if (auto* editor = dynamic_cast<TFInformeCap*>(finestra))
            delete editor;
    if (gInforme31)
        gInforme31->SetLListaAliases(nullptr);
    gAliasesMembrets.reset();
    gTaulaMembrets.reset();
    gInforme31.reset();
}

namespace {

// The menu owns the new action. The "Tag" property is what ItemMenu searches by, so an item made
// without this function would not be found by its operation.
QAction* AfegeixItemMenuPrincipal(QMenu* parMenu, int parTag, const QString& parNom, const QString& parTitol)
{
    QAction* item = parMenu->addAction(parTitol);
    item->setObjectName(parNom);
    item->setProperty("Tag", parTag);
    return item;
}

// Whether the open company may be left and its tables closed; false stops the command.
bool DeixaEmpresaMenuPrincipal()
{
    // With no company open there is nothing to leave, and the command may go on.
    if (M61GLOB->CodiEmpresa.trimmed().isEmpty())
        return true;
    // The call with 1 is reached only when the call with 3 agrees, so a refusal stops the command
    // before it.
    if (!ObreTancaEmpresa(3))
        return false;
    return ObreTancaEmpresa(1);
}

// The counterpart of DeixaEmpresaMenuPrincipal, for a command that has finished with the company's
// files. It goes by the company code as it stands at that moment and does nothing when it is
// blank.
void ReobreEmpresaMenuPrincipal()
{
    if (!M61GLOB->CodiEmpresa.trimmed().isEmpty())
        ObreTancaEmpresa(0);
}

}  // namespace

// Searches all the form's descendant actions and returns the first with this Tag, or null.
// Sub-menu items and the titles on the menu bar are found too, as they carry a Tag as well. An
// action without the property reads as 0, so 0 is no usable operation here.
QAction* TM61MainF::ItemMenu(int parOperacio) const
{
    for (QAction* accio : findChildren<QAction*>())
        if (accio->property("Tag").toInt() == parOperacio && !accio->isSeparator())
            return accio;
    return nullptr;
}

// Builds the bar from one table, then hangs the letterheads' sub-menu on item 10205, and last
// hides the items that must not show at the start. It has to run before anything that uses
// MenuFinestres or item 10308, such as MostraUltimaLlista, which does not test them for null.
void TM61MainF::CreaMenus()
{
    using M = TM61MainF;
    // The order of the rows is the order on screen, and for "Ventanas" it is also a contract: its
    // four fixed rows are counted by kFixesMenuFinestresMain, and the separator at index 1 is
    // shown and hidden by position. Adding or moving a row there means changing those places too.
    const std::vector<TM61DefMenuPrincipal> menus {
        {9600, "Configuracion", "Configuración",
         {{9614, "ActivacinClienteServidor1", "Activación Cliente/Servidor", &M::ActivacinClienteServidor1Click},
          {9904, "CrearBorrarUsuario1", "Crear / Borrar Usuarios", &M::CrearBorrarUsuario1Click},
          {9905, "NivelesdeAcceso1", "&Niveles de Acceso", &M::NivelesdeAcceso1Click},
          {9613, "ConfiguracionUsuarioG", "Terminal Usuario", &M::ConfiguracionUsuarioGClick},
          {9625, "SeleccionUsuarioG", "Selección Usuario", &M::LlUsuClick},
          {0, nullptr, nullptr, nullptr},
          {10305, "NuevaEmpresaG", "Crear / Borrar Empresa", &M::NuevaEmpresaGClick},
          {9609, "AbrirEmpresaG", "Seleccionar Empresa", &M::AbrirEmpresaGClick},
          {10110, "DatosInicialesG", "Datos Iniciales", nullptr},
          {10111, "DefinirOperacionesG", "Definir Operaciones", nullptr},
          {10205, "MembretesG", "Membretes y Piés", nullptr},
          {9701, "AccesoOperacionesG", "Acceso de los Usuarios", &M::AccesoOperacionesGClick},
          {9610, "CambioFechaG", "Cambio de Fecha", &M::CambioFechaGClick},
          {10199, "AgendaG", "Agenda", &M::AgendaGClick},
          {0, nullptr, nullptr, nullptr},
          {9607, "SalirG", "Salir del Programa", &M::SalirGClick}}},
        {9616, "Complementos", "Complementos", {}},
        {9605, "Utilidades", "Utilidades",
         {{10202, "DuplicacionDatosU", "Duplicación de Datos", &M::DuplicacionDatosUClick},
          {10307, "RecuperacionDatosU", "Recuperación del Duplicado", &M::RecuperacionDatosUClick},
          {0, nullptr, nullptr, nullptr},
          {10233, "IndexacionU", "Indexación Ficheros Empresa", &M::IndexacionUClick},
          {10234, "ReconstruccionU", "Reconstrucción Ficheros Empresa", nullptr},
          {0, nullptr, nullptr, nullptr},
          {10301, "ListadeEmpresasU", "Lista de Empresas", &M::ListadeEmpresasUClick},
          {10204, "CambiarNumeroU", "Cambiar Número de Empresa", &M::CambiarNumeroUClick},
          {9901, "TransformarFicherosEmpresasU", "Transformar Ficheros Empresas", &M::TransformarFicherosEmpresasUClick}}},
        {9617, "Accesorios", "Accesorios",
         {{10302, "MacrosG", "Macros de Ventana", &M::MacrosGClick},
          {10203, "CopiaSeguridadA", "Copia de Seguridad", &M::CopiaSeguridadAClick},
          {10306, "RecuperacionCopiaU", "Recuperación Copia de Seguridad", &M::RecuperacionCopiaUClick},
          {0, nullptr, nullptr, nullptr},
          {9618, "CalculadoraA", "Calculadora", &M::CalculadoraAClick},
          {10232, "CorrespondenciaU", "Correspondencia", &M::CorrespondenciaUClick}}},
        {9606, "Ventanas", "Ventanas",
         {{10308, "MenuVolveraltimoListado", "Volver Última Lista", &M::MenuVolveraltimoListadoClick},
          {0, nullptr, nullptr, nullptr},
          {9652, "CerrarTodasV", "Cerrar Todas", &M::CerrarTodasVClick},
          {0, nullptr, nullptr, nullptr}}},
        {9611, "Ayudas", "Ayudas",
         {{9612, "TemasA", "Guia del Usuario", &M::TemasAClick},
          {9615, "UltimasRevisionesA", "Últimas Versiones", &M::UltimasRevisionesAClick},
          {10259, "ServiciosenLnea1", "Servicios y Herramientas", &M::ServiciosenLnea1Click},
          {9654, "InformacionProgramaA", "Información del Programa", &M::InformacionProgramaAClick}}},
    };
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("Menu"));
    for (const TM61DefMenuPrincipal& definicio : menus) {
        QMenu* menu = barra->addMenu(QString::fromUtf8(definicio.Titol));
        menu->setObjectName(QString::fromLatin1(definicio.Nom));
        // The Tag goes on the menu's action and not on the QMenu, because ItemMenu looks through
        // actions only.
        menu->menuAction()->setProperty("Tag", definicio.Tag);
        menu->menuAction()->setObjectName(QString::fromLatin1(definicio.Nom) + QStringLiteral("Item"));
        for (const TM61DefItemMenuPrincipal& item : definicio.Items) {
            if (item.Tag == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* accio = AfegeixItemMenuPrincipal(menu, item.Tag, QString::fromLatin1(item.Nom), QString::fromUtf8(item.Titol));
            if (item.Ordre) {
                // The lambda keeps its own copy of the method pointer: the table is local to this
                // method and is gone by the time the item is triggered.
                auto ordre = item.Ordre;
                connect(accio, &QAction::triggered, this, [this, ordre] { (this->*ordre)(); });
            }
        }
        // These two menus are kept in members because they are used beyond this loop: "Ventanas"
        // gets one item per open window later on, and "Complementos" has no rows of its own in the
        // table.
        if (definicio.Tag == 9616)
            MenuComplements = menu;
        if (definicio.Tag == 9606)
            MenuFinestres = menu;
    }
    // The letterheads' sub-menu.
    if (QAction* membrets = ItemMenu(10205)) {
        // An action does not own the menu set on it, so the form is made the parent. That also
        // puts the sub-menu's items among the form's descendants, where ItemMenu(3100) and the
        // like find them.
        auto* submenu = new QMenu(this);
        submenu->setObjectName(QStringLiteral("MembretesMenu"));
        membrets->setMenu(submenu);
        const std::vector<std::pair<int, const char*>> items {{3100, "Membrete Primera Página"},
                                                              {3101, "Membrete Páginas Siguientes"},
                                                              {3103, "Membrete de Cartas"},
                                                              {3102, "Membrete de Fax"}};
        for (const auto& [tag, titol] : items) {
            // The operation alone tells these items apart: 3102 gives an item named "Membrete3102"
            // that calls DefineixCapcalera(3102).
            QAction* accio = AfegeixItemMenuPrincipal(submenu, tag, QStringLiteral("Membrete%1").arg(tag), QString::fromUtf8(titol));
            connect(accio, &QAction::triggered, this, [this, op = tag] { DefineixCapcalera(op); });
        }
        // The e-mail footer has its own command and does not pass through DefineixCapcalera, whose
        // loop over open editors covers 3100 to 3103 only.
        QAction* peu = AfegeixItemMenuPrincipal(submenu, 3104, QStringLiteral("PideeMail1"), QStringLiteral("Pié de E-Mail"));
        connect(peu, &QAction::triggered, this, &TM61MainF::PideeMail1Click);
    }
    // The results of ItemMenu are used unchecked from here on, because 9625, 9614 and 10308 are
    // rows of the table above. Removing one of those rows means removing its line here as well.
    if (EsModulSenseBarra(M61GLOB->CodiModul))
        ItemMenu(9625)->setVisible(false);
    // "Activación Cliente/Servidor" shows only when the module asks for it.
    ItemMenu(9614)->setVisible(false);
    // "Volver Última Lista" and the separator under it stay hidden until MostraUltimaLlista finds
    // a print job.
    ItemMenu(10308)->setVisible(false);
    if (QList<QAction*> items = MenuFinestres->actions(); items.size() > 1)
        items[1]->setVisible(false);
}

// The header fields must exist already, and this must run once only: a second run would connect
// each field twice and run its command twice per click. The year field leads to
// CanviExerciciClick, which no menu item offers.
void TM61MainF::ConnectaDrecera()
{
    connect(NumEmp, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::AbrirEmpresaGClick);
    connect(NomEmp, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::AbrirEmpresaGClick);
    connect(LlUsu, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::LlUsuClick);
    connect(NomUsu, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::LlUsuClick);
    connect(AnyEmpresa, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::CanviExerciciClick);
    connect(Data, &TM61CampCapcaleraF::Clicat, this, &TM61MainF::CambioFechaGClick);
}

// Indexes 0 to 7 press the function buttons and 8 to 11 trigger help items: 10 gives kItems[2],
// which is 10259. The caller must stay within 0 to 11. A disabled button or item is left alone.
void TM61MainF::BarraBotoClick(int parIndex)
{
    if (parIndex < 8) {
        if (BotonsFn[parIndex]->isEnabled())
            BotonsFn[parIndex]->click();
        return;
    }
    static constexpr std::array<int, 4> kItems {9612, 9615, 10259, 9654};
    if (QAction* item = ItemMenu(kItems[parIndex - 8]); item && item->isEnabled())
        item->trigger();
}

void TM61MainF::ActivacinClienteServidor1Click() {}

void TM61MainF::NivelesdeAcceso1Click()
{
    MostraNivellsAcces();
}

void TM61MainF::AbrirEmpresaGClick()
{
    QCoreApplication::processEvents();
    // The access level is asked here because the header's number and name fields call this slot
    // directly, without passing through the menu item. Level 0 opens nothing.
    if (DonaNivellAccesOperacio(9609) != 0)
        TM61FEMPL::ObreEmpresaDeLlista();
}

// A refusal to close is told by a beep only; the company then stays as TancaEmpresaActiva left it.
void TM61MainF::CerrarEmpresaGClick()
{
    QCoreApplication::processEvents();
    if (!TancaEmpresaActiva())
        QApplication::beep();
}

// Collects the numbers and folders of the neighbouring years from the company's table and lets
// TriaCanviExercici choose. Without a company, without an active table or without a destination,
// nothing changes.
void TM61MainF::CanviExerciciClick()
{
    if (EsModulSenseBarra(M61GLOB->CodiModul) || M61GLOB->CodiEmpresa.trimmed().isEmpty())
        return;
    TM61Taula& ini = M61GLOB->TaulaEmpresa();
    if (!ini.Active())
        return;
    // A field the table does not have gives nullopt and not 0, so the choice can tell a missing
    // field from a stored zero.
    auto numero = [&ini](const char* parCamp) -> std::optional<int> {
        const QString camp = QString::fromLatin1(parCamp);
        if (!ini.DonaCampMotor(camp))
            return std::nullopt;
        return int(ini.FieldByName(camp).AsInteger());
    };
    TM61EntradaCanviExercici entrada;
    entrada.NumSeguent = numero("I_NUM_SIG");
    entrada.EmpresaSeguent = numero("I_EMP_SIG");
    entrada.NumAnterior = numero("I_NUM_ANT");
    entrada.CarpetaSeguent = M61GLOB->CarpetaExerciciSeguent;
    entrada.CarpetaAnterior = M61GLOB->CarpetaExerciciAnterior;
    if (const auto desti = TriaCanviExercici(entrada, &TM61MainF::ExisteixEmpresaACarpeta))
        CanviaCarpetaEmpresa(desti->Carpeta, desti->Empresa);
}

// A company counts as present when the folder holds at least one file named after the module's
// first file plus the normalised code, with any extension. A folder that does not exist gives an
// empty list, hence false.
bool TM61MainF::ExisteixEmpresaACarpeta(const QString& parCarpeta, const QString& parEmpresa)
{
    const QString carpeta = CarpetaAmbBarra(parCarpeta);
    const QString base = M61GLOB->Fitxers[M61GLOB->PrimerFitxerModul].Nom + m61::NormalitzaCodiEmpresa(parEmpresa);
    const QDir dir(CamiLocal(carpeta));
    return !dir.entryList({base + QStringLiteral(".*")}, QDir::Files).isEmpty();
}

// Leaves the open company, switches folder and code, opens the new one, and then gives the user a
// place to go on from. If the old company may not be left, nothing has changed yet; if the new one
// does not open, the command ends with the company closed through CerrarEmpresaGClick.
void TM61MainF::CanviaCarpetaEmpresa(const QString& parCarpeta, const QString& parEmpresa)
{
    // Guarded pointers, because the child window or its control may be destroyed while events run
    // and the company changes; they then read as null and the focus is not given back.
    QPointer<QWidget> filla;
    QPointer<QWidget> control;
    if (!M61GLOB->CodiEmpresa.trimmed().isEmpty()) {
        if (!DeixaEmpresaMenuPrincipal())
            return;
        if (QMdiSubWindow* activa = ClientMDI->activeSubWindow(); activa && activa->widget()) {
            filla = activa->widget();
            control = filla->focusWidget();
            if (auto* edit = qobject_cast<TM61Edit*>(control.data()); edit && edit->hasFocus())
                edit->clear();
            if (control)
                control->clearFocus();
        }
    }
    QCoreApplication::processEvents();
    // The folder is set before the code, so that CanviaEmpresaActiva already runs with the new
    // folder in place.
    M61GLOB->CarpetaEmpresa = CarpetaAmbBarra(parCarpeta);
    CanviaEmpresaActiva(m61::NormalitzaCodiEmpresa(parEmpresa));
    if (M61GLOB->CodiEmpresa.trimmed().isEmpty()) {
        CerrarEmpresaGClick();
        return;
    }
    if (!ObreTancaEmpresa(0)) {
        CerrarEmpresaGClick();
        return;
    }
    auto* inicial = qobject_cast<QAbstractButton*>(M61GLOB->BotoInicial);
    // The initial button is pressed only when no child window is open. Otherwise the focus goes
    // back to the remembered control, and only if its window is still there and still the active
    // one.
    if (inicial && ClientMDI->subWindowList().isEmpty() && inicial->isEnabled()) {
        inicial->click();
    } else if (filla && control && ClientMDI->activeSubWindow() && ClientMDI->activeSubWindow()->widget() == filla) {
        control->setFocus();
    }
}

// Opens the editor of one letterhead, or brings forward the one already open, so there is at most
// one for each. Nothing opens for an operation without a letterhead or when ComprovaImpressora
// returns true.
void TM61MainF::DefineixCapcalera(int parOperacio)
{
    const QString capcalera = CapcaleraMembret(parOperacio);
    if (capcalera.isEmpty() || ComprovaImpressora())
        return;
    if (TFInformeCap* obert = DonaEditorCapcalera(capcalera)) {
        obert->show();
        obert->raise();
        obert->activateWindow();
        return;
    }
    if (!gInforme31)
        gInforme31 = std::make_unique<TInforme3>();
    // The letterheads' tables are prepared again only while no letterhead editor uses them.
    bool algunEditorObert = false;
    for (int operacio = 3100; operacio <= 3103; ++operacio)
        algunEditorObert = algunEditorObert || DonaEditorCapcalera(CapcaleraMembret(operacio));
    if (!algunEditorObert)
        PreparaAliasesMembrets();
    if (M61GLOB->Idioma)
        gInforme31->SetFitxerIdioma(&M61GLOB->Idioma->Fitxer);
    // The operation's own text is preferred; when it is empty the menu item's text serves, and if
    // there is no such item the title stays blank.
    QString titol = TexteSenseHintM61(parOperacio);
    if (titol.isEmpty())
        if (QAction* item = ItemMenu(parOperacio))
            titol = item->text();
    TFInformeCap* editor =
        ImprimeixCapcalera(gInforme31.get(), capcalera, QLatin1Char(' ') + titol, quint16(ContextAjudaMembret(parOperacio)));
    // Only the fax (3102) and letter (3103) headers go on from here; the page letterheads have no
    // variables to set.
    if (!editor || !editor->Informe || (parOperacio != 3102 && parOperacio != 3103))
        return;
    // The fax and letter headers' memory variables, empty until a letter fills them.
    TInforme& informe = *editor->Informe;
    for (const char* nom : {"C_FECHA", "C_HORA", "C_REF", "C_EMPRESA", "C_PERSONA", "C_ASUNTO"})
        informe.PosaVariableInforme(QString::fromLatin1(nom), TValorAval::Text(QString()));
    informe.PosaVariableInforme(QStringLiteral("C_USUARIO"), TValorAval::Text(M61GLOB->NomUsuari));
    // Only 3102 and 3103 get this far, so the else branch is the fax: it gets a page count of 0
    // where the letter gets three blank address texts.
    if (parOperacio == 3103)
        for (const char* nom : {"C_DOMICILIO", "C_LOCALIDAD", "C_NOM_PAIS"})
            informe.PosaVariableInforme(QString::fromLatin1(nom), TValorAval::Text(QString()));
    else
        informe.PosaVariableInforme(QStringLiteral("C_NUMHOJAS"), TValorAval::Enter(0));
}

void TM61MainF::AgendaGClick()
{
    // The first argument is true only at access level 3; any other level still opens the agenda,
    // with false.
    MostraAgendaEmpresa(DonaNivellAccesOperacio(10199) == 3, false);
}

// Goes through closeEvent, so PotTancar can still refuse.
void TM61MainF::SalirGClick()
{
    close();
}

void TM61MainF::ListadeEmpresasUClick()
{
    ObreLlistaEmpreses(this, 0);
    DemanaDialegImpressio = false;
}

// The company's tables must be closed while the reindexing window works on its files. They are
// opened again once the call returns, whatever the user did in it.
void TM61MainF::IndexacionUClick()
{
    if (!DeixaEmpresaMenuPrincipal())
        return;
    ExecutaFinestraModal(gReindexacioMain, 10233);
    ReobreEmpresaMenuPrincipal();
}

void TM61MainF::CalculadoraAClick()
{
    // A numeric edit with the focus is the target: its value and decimals go in, the result
    // comes back in its width (emptied when it does not fit).
    auto* edit = qobject_cast<TM61Edit*>(QApplication::focusWidget());
    // No focused edit counts as type 0, so it falls outside 1 to 12 and opens the calculator on
    // its own, like an edit of another type.
    const int tipus = edit ? int(edit->EditTipus()) : 0;
    if (edit && tipus >= 1 && tipus <= 12) {
        ObreCalculadoraEdit(edit);
        return;
    }
    try {
        TTCalc::MostraCalculadora(2, m61::EurosAPessetes(10000), 0);
    } catch (const EM72Error&) {
    }
}

void TM61MainF::MenuVolveraltimoListadoClick()
{
    RefrescaPreviewCua();
}

void TM61MainF::CerrarTodasVClick()
{
    TancaTotesFinestres();
}

void TM61MainF::TemasAClick()
{
    // Does nothing until the help window exists.
    if (AjudaPrincipal) {
        AjudaPrincipal->show();
        AjudaPrincipal->raise();
    }
}


void TM61MainF::ServiciosenLnea1Click()
{
    ObreServeisM61(10259);
}

void TM61MainF::InformacionProgramaAClick()
{
    ExecutaFinestraModal(gInformacioProgramaMain, 9654);
}
