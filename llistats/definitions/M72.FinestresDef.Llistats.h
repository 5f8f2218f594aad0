#pragma once

// A report group as the reports window shows it: its titles and colour, its fixed reports and
// the kinds of user lists and charts that belong to it. Each group of the program derives.

#include "M72.FinestresDef.Llista.h"

#include <functional>
#include <memory>

struct tM72PropietatsGrupLlistes {
    int NumTagMenu = 0;
    int NumTagCaption = 0;
    int NumTagProgramables = 0;
    quint32 Color = 0;
    int TagLlistaPredefinida = 0;
    int TagMantenimentAssociat = 0;
};

// Makes a bare object of a definition class (the class of a fixed report or a user list).
using tM72ClasseLlista = std::function<std::unique_ptr<tM72LISRDef>()>;

struct tM72DefLlistaFixa {
    tM72ClasseLlista Classe;
    QString NomClasse;  // the definition class name ("tTXB111F"), which gives the group code
    int NumTag = 0;
    int HelpContext = 0;
    QString TeFormat;
};
struct tM72DefLlistaUsuari {
    tM72ClasseLlista Classe;  // may be empty: the general user list then
    QString GrupLlistes;
    int NumTag = 0;
    bool EsRTFenllocInforme = false;
};
struct tM72DefGraficsUsuari {
    QString GrupGrafics;
    int NumTag = 0;
};
using tM72ArrayDefLlistesFixes = QList<tM72DefLlistaFixa>;
using tM72ArrayDefLlistesUsuari = QList<tM72DefLlistaUsuari>;
using tM72ArrayDefGraficsUsuari = QList<tM72DefGraficsUsuari>;

class tM72LlistDEFF {
public:
    virtual ~tM72LlistDEFF() = default;
    virtual tM72PropietatsGrupLlistes DefineixPropietatsGrupLlistes() const = 0;
    virtual tM72ArrayDefLlistesFixes DefineixArrayLlistesFixes() const = 0;
    virtual tM72ArrayDefLlistesUsuari DefineixArrayLlistesUsuari() const { return {}; }
    virtual tM72ArrayDefGraficsUsuari DefineixArrayGraficsUsuari() const { return {}; }
};
