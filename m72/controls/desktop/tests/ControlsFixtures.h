#pragma once

// What the window tests of the controls share: a global object whose main window records the
// framework messages it is sent, and a grid that records the keys and wheel turns it is given.

#include "AbstractGrid.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"

#include <QList>
#include <QObject>

#include <memory>

struct MissatgeRebut {
    int Numero;
    qintptr WParam;
    qintptr LParam;
};

class FinestraPrincipalProva : public QObject {
public:
    QList<MissatgeRebut> Rebuts;
    qintptr Resposta = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != tM72Missatge::Tipus())
            return QObject::event(event);
        auto* missatge = static_cast<tM72Missatge*>(event);
        Rebuts.append({missatge->Numero(), missatge->WParam(), missatge->LParam()});
        missatge->PosaResultat(Resposta);
        return true;
    }
};

class ReixaProva : public tM72GridAbstracte {
public:
    using tM72GridAbstracte::tM72GridAbstracte;
    QList<int> Tecles;
    QList<bool> Linies;  // true: down
    bool BaseDades = false;
    bool Editor = false;
    bool Combo = false;

    void SimulaKeyDown(int parTecla, Qt::KeyboardModifiers) override { Tecles.append(parTecla); }
    void DesplacaUnaLinia(bool parAvall) override { Linies.append(parAvall); }
    bool EsReixaBaseDades() const override { return BaseDades; }
    bool EditorInPlaceVisible() const override { return Editor; }
    bool ComboInPlaceVisible() const override { return Combo; }
};

// A global object for one test, with the recording main window.
struct GlobProva {
    tM72GLOB Glob{QStringList{}};
    FinestraPrincipalProva Principal;
    GlobProva() { Glob.PosaFormulariPrincipal(&Principal); }
    ~GlobProva() { Glob.PosaFormulariPrincipal(nullptr); }
};
