/*
 * Builds the page setup dialog, fills it from a page with Mostra and reads the edited page back
 * with Pagina. FPagina holds the page given to Mostra plus the background colour picked through
 * IDialogos. Paper, orientation, sizes and margins live only in the controls until Pagina copies
 * them into the result. Choosing a standard paper or orientation puts that paper's size into the
 * width and height fields and locks them; Personalizado leaves them editable. Margins are capped
 * on the way out.
 */
#include "reportwindows/DialogoPagina.h"

#include "common/Dialogos.h"
#include "reportwindows/RotulosFormulario.h"
#include "ui/NomeControle.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The order matches the items added to cmbxPapel, so a combo index maps straight to a paper here
// and back in Mostra.
const TPapel kPapeis[] = {TPapel::A4, TPapel::A3, TPapel::Carta, TPapel::Personalizado};

// A millimetre field from 0 to maximo with one decimal; callers may raise the minimum afterwards,
// as the paper sizes do to 10 mm.
QDoubleSpinBox *CampoMm(const QString &nome, double maximo)
{
    auto *campo = new QDoubleSpinBox;
    campo->setObjectName(nome);
    campo->setRange(0, maximo);
    campo->setDecimals(1);
    campo->setSuffix(QStringLiteral(" mm"));
    return campo;
}

} // namespace

TDialogoPagina::TDialogoPagina(IDialogos &dialogos, QWidget *parent)
    : QDialog(parent), FDialogos(dialogos)
{
    NomeiaControle(this, QStringLiteral("dlgPagina"), QStringLiteral("Configurar página"));
    setWindowTitle(QStringLiteral("Configurar página"));
    cmbxPapel = new QComboBox;
    cmbxPapel->setObjectName(QStringLiteral("cmbxPapel"));
    cmbxPapel->addItems({QStringLiteral("A4 (210 × 297 mm)"), QStringLiteral("A3 (297 × 420 mm)"),
                         QStringLiteral("Carta (215,9 × 279,4 mm)"),
                         QStringLiteral("Personalizado")});
    cmbxOrientacao = new QComboBox;
    cmbxOrientacao->setObjectName(QStringLiteral("cmbxOrientacao"));
    cmbxOrientacao->addItems({QStringLiteral("Retrato"), QStringLiteral("Paisagem")});
    spedtLarguraPapel = CampoMm(QStringLiteral("spedtLarguraPapel"), 5000);
    spedtAlturaPapel = CampoMm(QStringLiteral("spedtAlturaPapel"), 5000);
    spedtLarguraPapel->setMinimum(10);
    spedtAlturaPapel->setMinimum(10);
    spedtMargemEsquerda = CampoMm(QStringLiteral("spedtMargemEsquerda"), 500);
    spedtMargemSuperior = CampoMm(QStringLiteral("spedtMargemSuperior"), 500);
    spedtMargemDireita = CampoMm(QStringLiteral("spedtMargemDireita"), 500);
    spedtMargemInferior = CampoMm(QStringLiteral("spedtMargemInferior"), 500);
    btnFundo = new QPushButton(QStringLiteral("Cor de &fundo..."));
    btnFundo->setObjectName(QStringLiteral("btnFundoPagina"));

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("&Papel"), cmbxPapel);
    layout->addRow(QStringLiteral("&Orientação"), cmbxOrientacao);
    layout->addRow(QStringLiteral("&Largura do papel"), spedtLarguraPapel);
    layout->addRow(QStringLiteral("&Altura do papel"), spedtAlturaPapel);
    layout->addRow(QStringLiteral("Margem &esquerda"), spedtMargemEsquerda);
    layout->addRow(QStringLiteral("Margem &superior"), spedtMargemSuperior);
    layout->addRow(QStringLiteral("Margem &direita"), spedtMargemDireita);
    layout->addRow(QStringLiteral("Margem &inferior"), spedtMargemInferior);
    layout->addRow(QStringLiteral("Fundo"), btnFundo);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->setObjectName(QStringLiteral("btnsPagina"));
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOkPagina"));
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancelarPagina"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    layout->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated fires on the user's choice only, so the index changes Mostra makes do not re-enter
    // PapelMudou; Mostra calls it itself once the fields are filled.
    connect(cmbxPapel, &QComboBox::activated, this, &TDialogoPagina::PapelMudou);
    NomeiaRotulos(this);
    connect(cmbxOrientacao, &QComboBox::activated, this, &TDialogoPagina::PapelMudou);
    connect(btnFundo, &QPushButton::clicked, this, [this] {
        // The picker starts from the current background, or opaque white when the page has none;
        // an empty result leaves the page as it was.
        const auto cor = FDialogos.EscolherCor(this, QStringLiteral("Cor de fundo da página"),
                                               FPagina.Fundo.isValid() ? FPagina.Fundo.rgba()
                                                                       : qRgba(255, 255, 255, 255));
        if (cor) {
            FPagina.Fundo = QColor::fromRgba(*cor);
            MostraFundo();
        }
    });
}

void TDialogoPagina::Mostra(const TPaginaModelo &pagina)
{
    FPagina = pagina;
    const QSignalBlocker b1(cmbxPapel), b2(cmbxOrientacao);
    // The paper's position in kPapeis is its combo index.
    cmbxPapel->setCurrentIndex(
        int(std::find(std::begin(kPapeis), std::end(kPapeis), pagina.Papel) - std::begin(kPapeis)));
    cmbxOrientacao->setCurrentIndex(pagina.Paisagem ? 1 : 0);
    spedtLarguraPapel->setValue(pagina.LarguraMm);
    spedtAlturaPapel->setValue(pagina.AlturaMm);
    spedtMargemEsquerda->setValue(pagina.MargemEsquerda);
    spedtMargemSuperior->setValue(pagina.MargemSuperior);
    spedtMargemDireita->setValue(pagina.MargemDireita);
    spedtMargemInferior->setValue(pagina.MargemInferior);
    // Runs after the stored sizes are set: for a standard paper it replaces them with that paper's
    // size for the orientation and disables the fields, for Personalizado it keeps the stored
    // sizes.
    PapelMudou();
    MostraFundo();
}

void TDialogoPagina::PapelMudou()
{
    // std::max turns index -1 (nothing chosen) into the first paper, A4.
    const TPapel papel = kPapeis[std::max(0, cmbxPapel->currentIndex())];
    const bool personalizado = papel == TPapel::Personalizado;
    spedtLarguraPapel->setEnabled(personalizado);
    spedtAlturaPapel->setEnabled(personalizado);
    if (personalizado)
        return;
    // Only the width and height of this default page are used; the margin fields are left as they
    // are.
    const TPaginaModelo padrao = NovaPagina(papel, cmbxOrientacao->currentIndex() == 1);
    spedtLarguraPapel->setValue(padrao.LarguraMm);
    spedtAlturaPapel->setValue(padrao.AlturaMm);
}

void TDialogoPagina::MostraFundo()
{
    // An invalid colour means no background was set; the button then names white.
    const QColor cor = FPagina.Fundo.isValid() ? FPagina.Fundo : QColor(Qt::white);
    btnFundo->setText(QStringLiteral("Cor de &fundo... (%1)").arg(cor.name()));
}

TPaginaModelo TDialogoPagina::Pagina() const
{
    // Starting from FPagina keeps the objects and the chosen background; every value the controls
    // show is written over it.
    TPaginaModelo p = FPagina;
    p.Papel = kPapeis[std::max(0, cmbxPapel->currentIndex())];
    p.Paisagem = cmbxOrientacao->currentIndex() == 1;
    p.LarguraMm = spedtLarguraPapel->value();
    p.AlturaMm = spedtAlturaPapel->value();
    // Margins never leave less than 10 mm to print on.
    p.MargemEsquerda = std::min(spedtMargemEsquerda->value(), p.LarguraMm / 2 - 5);
    p.MargemDireita = std::min(spedtMargemDireita->value(), p.LarguraMm / 2 - 5);
    p.MargemSuperior = std::min(spedtMargemSuperior->value(), p.AlturaMm / 2 - 5);
    p.MargemInferior = std::min(spedtMargemInferior->value(), p.AlturaMm / 2 - 5);
    return p;
}
