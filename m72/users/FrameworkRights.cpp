#include "FrameworkRights.h"

#include "M72.Defs.DretsAcces.h"
#include "M72.GLOB.h"

namespace {

struct Operacio {
    int tag;
    tM72ConjuntAccessos possibles;
    tM72Acces defecte;
    tM72ConjuntDisponibilitat disponibilitat;
};

const tM72ConjuntDisponibilitat cSempre{aoTancada, aoOberta};
const tM72ConjuntDisponibilitat cAmbEmpresa{aoOberta};
const tM72ConjuntAccessos cTotal{AcTotal};
const tM72ConjuntAccessos cSupervisor{AcNomesSupervisor};
const tM72ConjuntAccessos cCapOTotal{AcNingun, AcTotal};
const tM72ConjuntAccessos cCapLecturaOTotal{AcNingun, AcLectura, AcTotal};

// In the order of the main menu.
const Operacio cOperacions[] = {
    {1010, cTotal, AcTotal, cSempre},                            // Seleccionar Servidor
    {1011, cSupervisor, AcNomesSupervisor, cSempre},             // Crear/Borrar Usuarios
    {1012, cSupervisor, AcNomesSupervisor, cSempre},             // Niveles de Acceso
    {1021, cCapLecturaOTotal, AcTotal, cSempre},                 // Terminal Usuario
    {1015, cTotal, AcTotal, cSempre},                            // Seleccionar Usuario
    {1017, cCapOTotal, AcNingun, cSempre},                       // Crear/Borrar Empresa
    {1016, cTotal, AcTotal, cSempre},                            // Seleccionar Empresa
    {1013, cCapLecturaOTotal, AcNingun, cAmbEmpresa},            // Datos Iniciales
    {1026, cCapOTotal, AcTotal, cSempre},                        // Membretes y Piés
    {1027, cCapOTotal, AcTotal, cSempre},                        // Membrete Listados
    {1029, cCapOTotal, AcTotal, cSempre},                        // Membrete Textos
    {1014, cSupervisor, AcNomesSupervisor, cAmbEmpresa},         // Acceso de los Usuarios
    {1019, cTotal, AcTotal, cSempre},                            // Cambio de Fecha
    {1020, cCapLecturaOTotal, AcTotal, cAmbEmpresa},             // Agenda
    {1018, cTotal, AcTotal, cSempre},                            // Salir del Programa
    {1030, cCapOTotal, AcTotal, cAmbEmpresa},                    // Duplicación de Datos
    {1031, cCapOTotal, AcNingun, cSempre},                       // Recuperación del Duplicado
    {1032, cCapOTotal, AcNingun, cAmbEmpresa},                   // Reconstrucción Empresa
    {1033, cCapLecturaOTotal, AcLectura, cSempre},               // Lista de Empresas
    {1034, cCapOTotal, AcNingun, cSempre},                       // Cambiar Número de Empresa
    {1040, cCapLecturaOTotal, AcTotal, cSempre},                 // Macros de ventana
    {1041, cCapOTotal, AcTotal, cAmbEmpresa},                    // Copia de Seguridad
    {1042, cCapOTotal, AcNingun, cSempre},                       // Recuperación Copia de Seguridad
    {1044, cCapOTotal, AcTotal, cSempre},                        // Correspondencia
    {1051, tM72ConjuntAccessos{AcNingun, AcLectura}, AcLectura, cSempre},  // Cerrar Todas
    {1232, cCapOTotal, AcTotal, cSempre},                        // personal assistance
    {1250, cCapOTotal, AcTotal, cSempre},                        // program updates
    {1266, cCapOTotal, AcNingun, cSempre},                       // uninstalling the program
};

// "Servicios y Herramientas" and the three entries of the services window.
constexpr int cServeis = 1062;

// Written at start-up on the main thread, read afterwards.
QList<int>& operacionsComplements()
{
    static QList<int> operacions;
    return operacions;
}

}  // namespace

void DefineixDretsAccesFramework(tM72DretsAcces& parDretsAcces)
{
    for (const Operacio& operacio : cOperacions)
        parDretsAcces.DefineixAcces(operacio.tag, operacio.possibles, operacio.defecte, operacio.disponibilitat);
    parDretsAcces.DefineixRelacioPareFills(cServeis, {1232, 1250, 1266}, 0);
    DefineixAccesComplements(parDretsAcces);
    if (GLOB() && GLOB()->OnInicialitzaPartConstantsDretsAcces)
        GLOB()->OnInicialitzaPartConstantsDretsAcces(parDretsAcces);
}

void DefineixDretsAccesFramework()
{
    DefineixDretsAccesFramework(*GLOB()->DretsAcces);
}

void InstallaDretsAccesFramework()
{
    GLOB()->OnDefineixDretsAccesFramework = [](tM72DretsAcces& parDretsAcces) {
        DefineixDretsAccesFramework(parDretsAcces);
    };
}

void RegistraOperacionsComplements(const QList<int>& parOperacions)
{
    operacionsComplements() = parOperacions;
}

void DefineixAccesComplements(tM72DretsAcces& parDretsAcces)
{
    for (int operacio : operacionsComplements())
        parDretsAcces.DefineixAcces(operacio, cCapOTotal, AcTotal, cSempre);
}
