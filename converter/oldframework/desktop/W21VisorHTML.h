#pragma once

// tW21VisorHTML: the old help viewer's page view, the current help view under the old name. Its
// pages come from the application's help file with the extension ".chm" (opened once, kept open);
// it answers the pages' pictures "ICONOAYUDA.BMP" and "IMGLST:<menu tag>" (a menu command's
// icon), and a click on a link goes first to its hot-spot handler (OnClicEnllac); a link to
// another page it does not load itself but asks the application's help for that page's number.

#include "M72.VisorHTML.h"

#include <QImage>
#include <QStringList>

#include <functional>

class tW21VisorHTML;

// The application's help file (the converter gives it; empty: no help file, every page empty).
void PosaFitxerAjudaAplicacioM61(const QString& parFitxer);
QString FitxerAjudaAplicacioM61();

// Opens the application's help file (its name with ".chm") as the help archive.
void ObreFitxerAjuda();
// The named file of the help into parFlux; empty when it cannot be read.
void LlegeixFluxAjuda(const QString& parNom, QByteArray& parFlux);
// The page file of a help number, with its anchor when the number is an anchor of a page.
QString DonaFitxerPagina(int parNumero);
// The help section of one number for the HTML hints: "++" + HTML, or empty.
QString DonaSeccioAjuda(int parNumero);

// The page of a number into the viewer, alone or appended to the pages shown (program links
// hidden when parEnllacos is false).
void MostraPagina(tW21VisorHTML* parVisor, int parNumero, bool parAfegeix, bool parEnllacos);
void CarregaPagina(tW21VisorHTML* parVisor, int parNumero, bool parEnllacos);
void AfegeixPagina(tW21VisorHTML* parVisor, int parNumero);

// The application's help asked for a page number (the old shell's own application help, when it
// is set; else the help window that holds the viewer shows it).
extern std::function<bool(int Numero)> OnAjudaAplicacioM61;

class tW21VisorHTML : public TM72VisorHTML {
    Q_OBJECT
public:
    explicit tW21VisorHTML(QWidget* parOwner = nullptr);

    // The help file name the viewer was created with (the application's, with ".chm").
    QString FitxerAjuda;
    // The pages seen as decimal numbers, oldest first, and the current index (kept by the help
    // window).
    QStringList Historia;
    int IndexHistoria = 0;

    // The hot-spot event: answers whether it handled the link (else the viewer follows it).
    std::function<bool(tW21VisorHTML* Sender, const QString& Adreca)> OnClicEnllac;
    // Asked when the viewer follows a link to another page and no application help is set.
    std::function<void(int Numero)> OnDemanaPagina;

    // The picture a page names: "ICONOAYUDA.BMP" and "IMGLST:n" (a transparent column as high as
    // the icons when no menu command has the tag); a null image for any other.
    QImage DonaImatgeAjuda(const QString& parNom) const;
    // The viewer's following of a link to another file: the number it names goes to the
    // application's help.
    void CarregaFitxerEnllac(const QString& parNom);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void ClicAdreca(const QString& parAdreca);
};
