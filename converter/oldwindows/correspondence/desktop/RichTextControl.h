#pragma once

// TM61WPRichText: the old framework's rich-text editor control, the program's RTF editor under
// the old name with the old framework's rules: it tells the old main window that it exists
// (1896) and when it is set up (1895), sends Ctrl+P and Ctrl+O to it (1894 with -1 and -3), reads
// with "-ignoreunkownfonts" and, after every load, widens or cuts each merge field's placeholder
// to the width its name declares. CarregaEditorRTFDeCamp loads the RTF document of a memo field
// into one on the framework's page.

#include "RichTextEditor.h"

class QIODevice;
class TM61Taula;

class TM61WPRichText : public tM72EditorRTF {
    Q_OBJECT
public:
    explicit TM61WPRichText(QWidget* parent = nullptr);

    // Sends the old main window 1895 (true) or 1896 (false) with the editor as first parameter.
    void NotificaFinestraPrincipal(bool parPreparat);
    // Rewrites every merge field's placeholder whose length is not its declared width.
    void AjustaCampsFusio();

    // Loads the rest of the stream (cleared first when asked) with the reader format; true when
    // it was read, and then the placeholders are adjusted.
    bool CarregaDeStream(QIODevice& parStream, const QString& parFormat, bool parBuida = true);
    // The same from a file; a file that is missing or empty clears the editor and answers true.
    bool CarregaDeFitxer(const QString& parFitxer, bool parBuida = true, const QString& parFormat = QString());
    // The reader format of the last load (for the callers that report it).
    QString DarrerFormatLectura() const { return fDarrerFormat; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool LlegeixBytes(const QByteArray& parBytes, const QString& parFormat, bool parBuida);
    QString fDarrerFormat;
};

// The old framework's page: A4, margins 397, 397, 567 and 850 twips (left, right, top, bottom).
rtf::PageSetup PaginaRTFM61();
// Loads the document of the row's field (StoredRtf.h's rule) into the editor on that page. A
// document the editor cannot read leaves it empty on the same page; false then, and when the
// stored document was damaged (what came before the damage is shown when it reads). Never
// raises for a bad document; a table with neither the field nor "INFORME" raises its error.
bool CarregaEditorRTFDeCamp(TM61WPRichText& parEditor, TM61Taula& parTaula, const QString& parCamp);
