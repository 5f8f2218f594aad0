#pragma once

// The controls of one book page of the SII records window, shared by the window's own files.

#include "SII.Manteniment.Finestra.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class DbConnection;
class QGridLayout;

struct TSIIMantenimentMF::tPagina {
    // The book as the program defines it, and as the company database's table holds it (Def
    // points to the latter once the grid has been opened on a database).
    const tSIIDefLlibre* Llibre = nullptr;
    tSIIDefLlibre DefTaula;
    const tSIIDefLlibre* Def = nullptr;
    const DbConnection* ConnexioTaula = nullptr;
    QGridLayout* GraellaDetall = nullptr;
    QWidget* Pagina = nullptr;
    QLabel* NumeroNom = nullptr;
    tM72DBGrid* Reixa = nullptr;
    QLabel* DescripError = nullptr;
    QWidget* PanellDetall = nullptr;
    QMap<QString, QWidget*> Controls;
    QMap<QString, QLabel*> Etiquetes;
    QMap<QString, tSIITipusControl> Tipus;
    QList<QPair<tSIITipusRelacio, QPushButton*>> BotonsRelacio;
};
