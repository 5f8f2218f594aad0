#pragma once

// tM72Metafile: a preview page (the recorded page, its resolution and size) and its drawing.
// A plain page is replayed as recorded; a page with a search, print-time questions or the
// attachment links of a correspondence message is replayed record by record: the wanted
// occurrence of the search is redrawn highlighted, question markers become the answers
// (thumbnails) or input fields (the page), and link texts are collected.

#include "Llistats.Motor.Canvas.h"
#include "PreviewSearch.h"

#include <QList>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <functional>

class tLLDocument;
class tLLFontPlanesPreview;
class tLLInforme;

// The marker text a question is printed as, and its parsed fields.
inline constexpr char16_t cMarcaPregunta[] = u"XIDENTIFXVELTRSETXPREGX";
struct PreguntesList;
class tLLRTF;
struct tLLMarcaPregunta {
    int NumPregunta = -1;
    tLLInforme* Informe = nullptr;  // a banded part's question
    tLLRTF* RTF = nullptr;          // a merge text's question ("entry#part#text#I" or "#G")
    bool Global = false;
    QList<PreguntesList>* Llista = nullptr;  // the list that holds the entry
};
// The question a marker text names, when its part (and, for a merge, its RTF text) exists in
// the document.
bool LlegeixMarcaPregunta(const QString& parTexte, tLLDocument* parDocument, tLLMarcaPregunta& parMarca);

// Whether any report part of the document has print-time questions.
bool DocumentTePreguntes(const tLLDocument* parDocument);

// The highlight of the occurrence found (red 51, green 153, blue 254).
constexpr quint32 cColorRemarcat = 16685363;
// The text colour of an attachment link (blue).
constexpr quint32 cColorLinkAdjunt = 0xFF0000;

struct tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia {
    int NumeroAdjuntSeleccionat = -1;
    QStringList DescripcioFitxerAdjunt;
    QList<QRect> CoordenadesReals;
    QList<QRect> Coordenades;
};

// Joins a text record to the links of a correspondence page (pieces "(Fichero", " adjunto",
// " :" and the name, on one line).
void AfegeixPecaLink(tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, const QString& parTexte,
                     const QRect& parRect);
// The zoomed rectangles, one per link.
void RecalculaCoordenadesLinks(tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, double parZoom);
// The link under a point at the current zoom, -1 for none.
int LinkEnPunt(const tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia& parLinks, const QPoint& parPunt);

class tM72Metafile {
public:
    tLLPaginaGravada Registres;
    double Dpi = 96;
    QSize Mida;  // page pixels at 100 %

    QString CadenaARemarcar;
    int NumCoincidenciaARemarcar = 0;
    int CoincidenciaCoordY = 0;
    int CoincidenciaCoordX = 0;
    bool EsPerThumbs = false;
    bool EsPreviewCorrespondencia = false;
    tParametres_LinkAdjunt_MetaFileEnviosCorrespondencia Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;

    // The document whose questions the page shows; none for plain pages.
    tLLDocument* Document = nullptr;
    // Or any page source (it wins over Document when set).
    tLLFontPlanesPreview* Font = nullptr;
    // Page drawing: a question marker found (the window places its input field there).
    std::function<void(const tLLMarcaPregunta& parMarca, const QRect& parRect)> OnMarcaPregunta;

    void EsborraLinksAdjunts();
    void Buida() { Registres.clear(); }
    // Draws the page stretched over parDesti.
    void Draw(QPainter& parPainter, const QRect& parDesti);
};
