// The guide: what the program is for, a lab session step by step, the keys,
// the mouse and what each measure counts. A window of its own, in the
// language in use.
#pragma once

#include <QDialog>

class QTextBrowser;

class TDlgAyuda : public QDialog {
    Q_OBJECT
public:
    explicit TDlgAyuda(QWidget* parent = nullptr);

    QTextBrowser* txtGuia;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Rotular();
};
