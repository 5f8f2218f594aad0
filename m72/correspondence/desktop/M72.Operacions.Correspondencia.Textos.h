#pragma once

// TM72CorrespondenciaTextos: the texts page of the correspondence window, the text library:
// folder tree, texts grid and preview of the selected text.

#include "M72.Operacions.Correspondencia.Pagina.h"

#include <QString>

class TM72CorrespondenciaTextos : public tM72PaginaCorrespondencia {
    Q_OBJECT
public:
    TM72CorrespondenciaTextos(TM72Correspondencia& parFinestra, QWidget* parPare);
    ~TM72CorrespondenciaTextos() override;

    void Activada() override;
    void PreparaBotons(tModificacionsAFerAControls& parModificacions) override;
    bool BotoPremut(tControlsAModificar parBoto) override;
    bool TeclaPremuda(int parTecla, Qt::KeyboardModifiers parMods) override;

    // A text search is running (Down and Up go through its matches).
    bool CercaTXT_Activa = false;
    // Stores the folder selected in the tree for the user.
    void DesaDarreraCarpeta();
    // Starts a text search from that folder, by name or inside the texts.
    void CercaTXT_Inicia(const QString& parCarpetaInicial, const QString& parValor, bool parIncloureSubdirs,
                         bool parBuscaDinsRTF);
    // The preview of the selected text is shown, and the height of the texts grid's panel (the
    // window's resizing keeps it above 150).
    bool DetallMostrat() const;
    int AlcadaPanellReixa() const;
};
