#pragma once

// TM61MACFIF: the list of the window macros of the program (its ".MCR" files in the root
// folder): play one or several, record a new one, stop the recording, delete. TM61MACF2F asks
// the name of a new macro.

#include "M61TRAR.h"

class TM61BotoDEL;
class TM61BotoFIN;
class TM61BotoINI;
class TM61BotoINS;
class TM61Edit;
class TM61SGrid;
class QTimer;

class TM61MACFIF : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61MACFIF(QWidget* parPare = nullptr);

    TM61SGrid* Llista = nullptr;
    TM61BotoFIN* M61BotoFIN;
    TM61BotoINI* M61BotoINI;
    TM61BotoDEL* Borrar;
    TM61BotoINS* NovaMacro = nullptr;
    QTimer* Timer;

    int NombreMacros = 0;
    bool DobleClic = false;
    QString NomNovaMacro;

    void CarregaLlista();
    void ActualitzaBotons();
    void AceptarClick();
    void BorrarClick();
    void NovaMacroClick();
    void M61BotoFINClick();

    // The name of the macro recorded last (kept across openings, cleared when the program ends).
    static QString UltimaMacroGravada;

protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override;

private:
    void FormCreate();
    QString FitxerFila(int parFila) const;
    // The list's rows chosen (the selected ones, else the current one), top first.
    QList<int> FilesTriades() const;
};

class TM61MACF2F : public TTM61TRAR {
    Q_OBJECT
public:
    explicit TM61MACF2F(TM61MACFIF* parLlista, QWidget* parPare = nullptr);

    QLabel* LNomMacro;
    TM61Edit* NomMacro;

    void AceptarClick();

private:
    TM61MACFIF* fLlista;
};
