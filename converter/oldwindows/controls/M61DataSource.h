#pragma once

// TM61DataSource: what links the old data-aware windows to one TM61Taula, as the platform's data
// source did: the grids that show the table and the windows that follow its current record are
// told through it when the record moves or the table changes.

#include <QObject>

#include <functional>

class TM61Taula;

class TM61DataSource : public QObject {
    Q_OBJECT
public:
    explicit TM61DataSource(QObject* parPare = nullptr);
    ~TM61DataSource() override;

    TM61Taula* DataSet() const { return fTaula; }
    // Links the source to the table (nullptr unlinks it); the table must outlive the link.
    void PosaDataSet(TM61Taula* parTaula);
    // A disabled source shows nothing to its grids.
    bool Enabled() const { return fActiu; }
    void PosaEnabled(bool parActiu);

    // After the current record moved or the table's data changed (the table's own moves tell it
    // by themselves; a window that moved the table by hand may call NotificaCanvi).
    std::function<void(TM61DataSource* Sender)> OnDataChange;
    void NotificaCanvi();

signals:
    // The record moved (Moviment true) or the table was opened, closed, written or refreshed.
    void DadesCanviades(bool Moviment);

private:
    TM61Taula* fTaula = nullptr;
    int fObservador = 0;
    bool fActiu = true;
};
