#pragma once

#include <QWidget>

class QLabel;
class QTabWidget;
struct TConfigOpcoes;

// The options window: a tool window whose controls are the store of the
// display and behaviour options. Closing it only hides it.
class TFormOpcoes : public QWidget
{
    Q_OBJECT

public:
    // Reads its settings ("COM Port", "Tempo Rearme", "Residual Inicial") while created.
    TFormOpcoes(const QString &caminhoIni, TConfigOpcoes &config, QWidget *parent = nullptr);

    QTabWidget *PageControl() const { return FPaginas; }
    QLabel *StatusPaneOpcoes() const { return FStatus; }

Q_SIGNALS:
    void Fechou();

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    TConfigOpcoes &FConfig;
    QTabWidget *FPaginas = nullptr;
    QLabel *FStatus = nullptr;
};
