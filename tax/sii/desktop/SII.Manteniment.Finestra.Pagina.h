#pragma once

// The controls of one book page of the SII records window, shared by the window's own files.

#include "SII.Manteniment.Finestra.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct TSIIMantenimentMF::tPagina {
    const tSIIDefLlibre* Def = nullptr;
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
