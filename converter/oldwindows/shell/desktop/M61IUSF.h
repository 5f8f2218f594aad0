#pragma once

// TM61IUSFF, the dialog " Crear / Borrar Usuarios" that imports into the running program's users
// file the users of another program of the family it lacks. Opened from the new-user window's
// "Importar#Usuarios" button. The import itself is ../M61IUSF.Regles.h.

#include "M61IUSF.Regles.h"
#include "M61TRAR.h"

class QLabel;
class TM61ComboBox;

class TM61IUSFF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61IUSFF(QWidget* parPare = nullptr);

    QLabel* LPrograma;
    TM61ComboBox* Programa;
    // The last import's result (nothing added before OK).
    TResultatImportacioUsuaris Resultat;

    void AceptarClick();
    // Runs the import of the chosen program into Resultat (OK names a failure to the user).
    void ImportaUsuarisPrograma();
};
