#pragma once

// tM61EditAdjunts: a focusable list of attached files drawn as a wrapping row of underlined
// names, each after the small icon of its file type, with a keyboard and mouse selection. An
// entry is the shown name, optionally followed by the character of code 4 and the caller's own
// data (the documents behind it); the icon is that of the name's part before code 2. It keeps
// no files: its owner fills the entries and reacts to its signals.

#include <QFrame>
#include <QList>
#include <QStringList>

class tM61EditAdjunts : public QFrame {
    Q_OBJECT
public:
    explicit tM61EditAdjunts(QWidget* parPropietari = nullptr);

    // The entries; every change lays the control out again (Redistribueix).
    const QStringList& Elements() const { return fElements; }
    void PosaElements(const QStringList& parElements);
    void AfegeixElement(const QString& parElement);
    void TreuElement(int parIndex);

    // The entry's text before the first code 4; empty out of range.
    QString DonaNomAdjunt(int parIndex) const;
    bool TeObjecte(int parIndex) const;
    bool TeAlgunObjecte() const;
    void PosaSeleccionat(int parIndex, bool parSeleccionat);
    QRect RectangleElement(int parIndex) const;
    void Redistribueix();
    void SetEnabled(bool parActiu);

signals:
    void OnEnter(QObject* parEmissor);
    void OnExit(QObject* parEmissor);
    void OnResize(QObject* parEmissor);
    void OnKeyDown(QObject* parEmissor, int parTecla, Qt::KeyboardModifiers parEstat);
    void OnSelectedChanged(QObject* parEmissor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int AlcadaTextAdjunts() const;
    int AmpladaNomAdjunt(int parIndex) const;
    void DesseleccionaTotsAdjunts();
    int PrimerSeleccionatAdjunts() const;

    QStringList fElements;
    QList<bool> fSeleccio;
    bool fPrimerDibuix = true;
};
