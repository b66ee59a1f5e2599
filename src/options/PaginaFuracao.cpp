/*
 * Options page for drilling: a material list ending in an "Outro" entry, plus numeric fields for
 * density, drill diameter, tip angle and maximum depth. AplicaConfig loads a TConfigFuracao,
 * Valores reads one back as texts, and Mudou reports any edit to the combo or the fields. A listed
 * material fills in the density and disables its field, while "Outro" lets the density be typed.
 */
#include "options/PaginaFuracao.h"

#include "balance/FormataValor.h"
#include "balance/Furacao.h"
#include "controls/NumIO.h"
#include "ui/NomeControle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

TNumIO *NovoCampo(QWidget *dono, const QString &nome, double minimo, double maximo)
{
    auto *campo = new TNumIO(dono);
    NomeiaControle(campo, nome);
    campo->SetInputFormat(TInFormat::itFloat);
    // Stored texts carry the writer's decimal mark, comma or point.
    campo->SetDecPlaceSep(TDecPSep::dsBoth);
    campo->SetRangeLow(minimo);
    campo->SetRangeHigh(maximo);
    return campo;
}

void Legenda(QFormLayout *form, const QString &texto, QWidget *controle)
{
    auto *rotulo = new QLabel(texto);
    // The buddy lets the label's mnemonic move focus to the control, and the same text becomes the
    // control's accessible name.
    rotulo->setBuddy(controle);
    controle->setAccessibleName(texto);
    form->addRow(rotulo, controle);
}

} // namespace

TPaginaFuracao::TPaginaFuracao(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabFuracao"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    cmbxMaterial = new QComboBox(this);
    NomeiaControle(cmbxMaterial, QStringLiteral("cmbxMaterial"));
    for (const TMaterialFuracao &m : MateriaisFuracao)
        cmbxMaterial->addItem(QStringLiteral("%1 (%2 g/cm³)")
                                  .arg(QString::fromUtf16(m.Nome), FormataValor(m.Densidade)));
    // Added after the listed materials, so its index equals MateriaisFuracao.size(), which
    // cmbxMaterialChange reads as a typed density.
    cmbxMaterial->addItem(QStringLiteral("Outro (densidade digitada)"));
    NumIODensidade = NovoCampo(this, QStringLiteral("NumIODensidade"), 0.0, 30.0);
    NumIODiametroBroca = NovoCampo(this, QStringLiteral("NumIODiametroBroca"), 0.0, 200.0);
    NumIOAnguloPonta = NovoCampo(this, QStringLiteral("NumIOAnguloPonta"), 0.0, 180.0);
    NumIOProfundidadeMaxima =
        NovoCampo(this, QStringLiteral("NumIOProfundidadeMaxima"), 0.0, 1000.0);
    Legenda(form, QStringLiteral("Material:"), cmbxMaterial);
    Legenda(form, QStringLiteral("Densidade (g/cm³):"), NumIODensidade);
    Legenda(form, QStringLiteral("Diâmetro da broca (mm):"), NumIODiametroBroca);
    Legenda(form, QStringLiteral("Ângulo da ponta (graus):"), NumIOAnguloPonta);
    Legenda(form, QStringLiteral("Profundidade máxima (mm):"), NumIOProfundidadeMaxima);
    layout->addLayout(form);
    auto *nota = new QLabel(
        QStringLiteral("Ao remover massa, o resultado mostra os furos. A profundidade conta da "
                       "ponta da broca; o cone da ponta entra na massa retirada."),
        this);
    nota->setObjectName(QStringLiteral("lblNotaFuracao"));
    nota->setWordWrap(true);
    layout->addWidget(nota);
    layout->addStretch();

    // Loaded before the connections below, so filling in the defaults fires no slot; the defaults
    // still pass through cmbxMaterialChange inside AplicaConfig.
    AplicaConfig(TConfigFuracao());
    connect(cmbxMaterial, &QComboBox::currentIndexChanged, this,
            &TPaginaFuracao::cmbxMaterialChange);
    for (TNumIO *campo :
         {NumIODensidade, NumIODiametroBroca, NumIOAnguloPonta, NumIOProfundidadeMaxima})
        connect(campo, &TNumIO::OnChange, this, &TPaginaFuracao::Mudou);
}

void TPaginaFuracao::cmbxMaterialChange()
{
    // A listed material shows its density; only "Outro" takes a typed one.
    const std::size_t i = static_cast<std::size_t>(cmbxMaterial->currentIndex());
    // A currentIndex of -1 converts to a very large size_t, so it also counts as a typed density.
    const bool digitada = i >= MateriaisFuracao.size();
    NumIODensidade->setEnabled(digitada);
    if (!digitada)
        NumIODensidade->setText(FormataValor(MateriaisFuracao[i].Densidade));
    Q_EMIT Mudou();
}

void TPaginaFuracao::AplicaConfig(const TConfigFuracao &c)
{
    // Blocks this page's Mudou while loading, including the one from the combo change and the
    // fields' OnChange, which is relayed as Mudou.
    const QSignalBlocker bloqueio(this);
    // Density is set before the material: for a listed material, cmbxMaterialChange then
    // overwrites it with that material's value, while for "Outro" the stored text stays.
    NumIODensidade->setText(c.Densidade);
    NumIODiametroBroca->setText(c.Diametro);
    NumIOAnguloPonta->setText(c.AnguloPonta);
    NumIOProfundidadeMaxima->setText(c.ProfundidadeMaxima);
    cmbxMaterial->setCurrentIndex(qBound(0, c.Material, kMateriaisFuracao - 1));
    // Called directly because setCurrentIndex emits no currentIndexChanged when the index does not
    // change, yet the density field must still follow the material.
    cmbxMaterialChange();
}

TConfigFuracao TPaginaFuracao::Valores() const
{
    TConfigFuracao c;
    c.Material = cmbxMaterial->currentIndex();
    // Texts are returned as shown, so a listed material's density is saved in its FormataValor
    // form.
    c.Densidade = NumIODensidade->text();
    c.Diametro = NumIODiametroBroca->text();
    c.AnguloPonta = NumIOAnguloPonta->text();
    c.ProfundidadeMaxima = NumIOProfundidadeMaxima->text();
    return c;
}
