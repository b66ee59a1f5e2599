#pragma once

#include "reportengine/ModeloRelatorio.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class IDialogos;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// A picture file chosen by the operator and read (bounded by the report
// engine); nothing when cancelled or unreadable (told).
std::optional<QByteArray> EscolheFigura(IDialogos &dialogos, QWidget *dono);

// The object inspector: the properties of the selected objects, each change
// handed to the designer as a change of every selected object (one undo
// step). Geometry and name need a single object; the other fields show the
// first one's values and set them on all.
class TInspetorObjeto : public QWidget
{
    Q_OBJECT

public:
    using TMudanca = std::function<void(TObjetoRelatorio &)>;
    using TAltera = std::function<void(const QString &descricao, const TMudanca &, int mescla)>;

    TInspetorObjeto(IDialogos &dialogos, QWidget *parent = nullptr);

    void DefineAltera(TAltera altera) { FAltera = std::move(altera); }
    void Mostra(const QList<TObjetoRelatorio> &selecionados);

    // The designer's picture dialog: reads a picture file into the selected
    // picture objects (also used by "Inserir figura").
    void CarregaFigura();

private:
    void Cria();
    void Altera(const QString &descricao, const TMudanca &mudanca, int mescla = 0);
    void EscolheFonte();
    void EscolheCor(const QString &titulo, QColor TObjetoRelatorio::*campo);

    IDialogos &FDialogos;
    TAltera FAltera;
    QList<TObjetoRelatorio> FSelecionados;
    QLabel *lblSelecao = nullptr;
    QLineEdit *edtNome = nullptr;
    QDoubleSpinBox *spedtX = nullptr, *spedtY = nullptr, *spedtLargura = nullptr,
                   *spedtAltura = nullptr, *spedtEspessura = nullptr;
    QPlainTextEdit *memoTexto = nullptr;
    QLabel *lblFonte = nullptr;
    QPushButton *btnFonte = nullptr, *btnCorTexto = nullptr, *btnCorFundo = nullptr,
                *btnSemFundo = nullptr, *btnCorMoldura = nullptr, *btnCarregarFigura = nullptr,
                *btnLimparFigura = nullptr;
    QComboBox *cmbxAlinhamento = nullptr, *cmbxVertical = nullptr, *cmbxAjuste = nullptr;
    QCheckBox *chckQuebra = nullptr, *chckMarcacao = nullptr, *chckMoldura = nullptr,
              *chckAutomatico = nullptr;
    QSpinBox *spedtPlano = nullptr;
};
