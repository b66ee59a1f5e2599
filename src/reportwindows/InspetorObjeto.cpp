/*
 * Builds the object inspector form from tables of lengths, check boxes and buttons. Each table
 * entry names, through pointers to members, both the widget field it fills and the object member
 * it sets, and PoeLinha then lays the widgets out row by row on a two-column grid. Mostra fills
 * the form from the selection with every child's signals blocked, so showing values sends nothing
 * back. Operator edits go through Altera, which hands a description, a per-object change and a
 * merge key to the designer's callback. Font, colour and picture choices pass through IDialogos
 * before becoming a change.
 */
#include "reportwindows/InspetorObjeto.h"

#include "common/Dialogos.h"
#include "reportengine/EdicaoDesenho.h"
#include "reportengine/Figura.h"
#include "reportwindows/ArvoreRelatorio.h"
#include "reportwindows/ComandosDesenho.h"
#include "ui/NomeControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Open-file filter: one named group of picture extensions, then a catch-all after the ";;"
// separator.
const QString kFiltroFiguras =
    QStringLiteral("Figuras (*.bmp *.ico *.jpg *.jpeg *.png *.gif *.svg *.wmf *.emf);;"
                   "Todos os arquivos (*)");

// Array order matches the items of cmbxAlinhamento and cmbxVertical, so a combo index maps
// straight to a flag and back through IndiceAlinhamento.
const Qt::Alignment kHorizontais[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                      Qt::AlignJustify};
const Qt::Alignment kVerticais[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

// Returns the first option whose flag is set in a, or 0 when none is. For example, AlignVCenter
// alone gives horizontal index 0 (Esquerda) and vertical index 1 (Meio).
int IndiceAlinhamento(Qt::Alignment a, const Qt::Alignment *opcoes, int n)
{
    for (int i = 0; i < n; ++i) {
        if (a & opcoes[i])
            return i;
    }
    return 0;
}

// The field works in mm; callers convert to and from the object's units with MmParaUnidades and
// UnidadesParaMm.
QDoubleSpinBox *CampoMm(const QString &nome, double minimo, double maximo)
{
    auto *campo = new QDoubleSpinBox;
    campo->setObjectName(nome);
    campo->setRange(minimo, maximo);
    campo->setDecimals(2);
    campo->setSuffix(QStringLiteral(" mm"));
    // A value reaches the template when typed out (Enter, Tab) or stepped.
    campo->setKeyboardTracking(false);
    return campo;
}

QComboBox *Lista(const QString &nome, const QStringList &itens)
{
    auto *lista = new QComboBox;
    lista->setObjectName(nome);
    lista->addItems(itens);
    return lista;
}

// A caption that lends its text to `campo` (or only heads a group).
QLabel *Legenda(const char *texto, QWidget *campo, const QString &nome)
{
    auto *rotulo = new QLabel(QString::fromUtf8(texto));
    rotulo->setObjectName(nome);
    // With a buddy, the caption's & mnemonic moves focus to the field; a group heading passes
    // nullptr and has no target.
    if (campo)
        rotulo->setBuddy(campo);
    return rotulo;
}

// A length of the objects, in mm.
struct TMedida
{
    // Pointers to members let one loop create each field, store it in its inspector member and
    // write its value to the matching object member.
    QDoubleSpinBox *TInspetorObjeto::*Campo;
    const char *Nome;
    double TObjetoRelatorio::*Membro;
    const char *Descricao; // the undo step
    // Default range for positions and sizes; the frame thickness entry narrows it to 0 to 25 mm.
    double Minimo = -2000, Maximo = 5000;
};

// A property switched on and off.
struct TOpcao
{
    QCheckBox *TInspetorObjeto::*Caixa;
    const char *Nome;
    const char *Texto;
    bool TObjetoRelatorio::*Membro;
    const char *Descricao;
};

// Clique is a plain function pointer, so the table's lambdas capture nothing and receive the
// inspector as an argument.
struct TBotao
{
    QPushButton *TInspetorObjeto::*Botao;
    const char *Nome;
    const char *Texto;
    void (*Clique)(TInspetorObjeto &);
};

enum class TLinha
{
    Inteira,      // the control across both columns
    Espaco,       // a small gap between groups
    Campo,        // its caption above it, both across both columns
    Par,          // two captioned fields side by side
    Titulo,       // a caption heading a group
    Botoes,       // two controls side by side (the left one may be missing)
    RotuloEBotao, // a label taking the width, its button beside it
};

// Which members are read depends on Tipo. Controle2 is used by Par, Botoes and RotuloEBotao,
// Legenda2 only by Par, and Titulo uses only Legenda.
struct TLinhaFormulario
{
    TLinha Tipo;
    QWidget *Controle = nullptr;
    const char *Legenda = nullptr;
    QWidget *Controle2 = nullptr;
    const char *Legenda2 = nullptr;
};

// Puts one row of the form on `grade` from row `linha` on, and moves
// `linha` past it.
void PoeLinha(QGridLayout &grade, int &linha, const TLinhaFormulario &l)
{
    // A caption's object name is built from its field's name, so edtNome's caption becomes
    // lbledtNome; every field must therefore be named before PoeLinha runs.
    const auto legenda = [](const char *texto, QWidget *campo) {
        return Legenda(texto, campo, QStringLiteral("lbl") + campo->objectName());
    };
    switch (l.Tipo) {
    case TLinha::Inteira:
        grade.addWidget(l.Controle, linha++, 0, 1, 2);
        break;
    case TLinha::Espaco:
        grade.setRowMinimumHeight(linha++, 6);
        break;
    case TLinha::Campo:
        grade.addWidget(legenda(l.Legenda, l.Controle), linha++, 0, 1, 2);
        grade.addWidget(l.Controle, linha++, 0, 1, 2);
        break;
    // Uses two grid rows, captions above and fields below, so linha advances by 2.
    case TLinha::Par:
        grade.addWidget(legenda(l.Legenda, l.Controle), linha, 0);
        grade.addWidget(legenda(l.Legenda2, l.Controle2), linha++, 1);
        grade.addWidget(l.Controle, linha, 0);
        grade.addWidget(l.Controle2, linha++, 1);
        break;
    case TLinha::Titulo:
        // A heading has no field to take a name from, so its name is built from its own text,
        // giving lblTituloCores.
        grade.addWidget(
            Legenda(l.Legenda, nullptr, QStringLiteral("lblTitulo") + QString::fromUtf8(l.Legenda)),
            linha++, 0, 1, 2);
        break;
    case TLinha::Botoes:
        // A missing left control leaves column 0 empty, which is how the Sem fundo button sits
        // under Cor de fundo.
        if (l.Controle)
            grade.addWidget(l.Controle, linha, 0);
        grade.addWidget(l.Controle2, linha++, 1);
        break;
    case TLinha::RotuloEBotao: {
        auto *lado = new QHBoxLayout;
        lado->addWidget(l.Controle, 1);
        // The button keeps its size and stays at the top, so a wrapped font description grows the
        // label downward only.
        lado->addWidget(l.Controle2, 0, Qt::AlignTop);
        grade.addLayout(lado, linha++, 0, 1, 2);
        break;
    }
    }
}

} // namespace

TInspetorObjeto::TInspetorObjeto(IDialogos &dialogos, QWidget *parent)
    : QWidget(parent), FDialogos(dialogos)
{
    NomeiaControle(this, QStringLiteral("InspetorObjeto"));
    Cria();
    // Starts from an empty selection, so the caption reads "Nenhum objeto selecionado" and the
    // controls tied to a selection start disabled.
    Mostra({});
}

void TInspetorObjeto::Cria()
{
    // Lengths in mm, each changing one measure of the objects.
    static const TMedida kMedidas[] = {
        {&TInspetorObjeto::spedtX, "spedtX", &TObjetoRelatorio::X, "Posição e tamanho"},
        {&TInspetorObjeto::spedtY, "spedtY", &TObjetoRelatorio::Y, "Posição e tamanho"},
        {&TInspetorObjeto::spedtLargura, "spedtLargura", &TObjetoRelatorio::Largura,
         "Posição e tamanho"},
        {&TInspetorObjeto::spedtAltura, "spedtAltura", &TObjetoRelatorio::Altura,
         "Posição e tamanho"},
        {&TInspetorObjeto::spedtEspessura, "spedtEspessura", &TObjetoRelatorio::EspessuraMoldura,
         "Espessura da linha", 0, 25},
    };
    // Texto carries the & mnemonic shown on the box; Descricao is the undo description without it.
    static const TOpcao kOpcoes[] = {
        {&TInspetorObjeto::chckQuebra, "chckQuebra", "&Quebra de linha", &TObjetoRelatorio::Quebra,
         "Quebra de linha"},
        {&TInspetorObjeto::chckMarcacao, "chckMarcacao", "&Marcação (HTML)",
         &TObjetoRelatorio::Marcacao, "Marcação"},
        {&TInspetorObjeto::chckMoldura, "chckMoldura", "M&oldura", &TObjetoRelatorio::Moldura,
         "Moldura"},
        {&TInspetorObjeto::chckAutomatico, "chckAutomatico", "Tamanho a&utomático",
         &TObjetoRelatorio::TamanhoAutomatico, "Tamanho automático"},
    };
    // EscolheCor is given the object colour member each colour button reads and writes; the two
    // picture actions change only objects of type Figura.
    static const TBotao kBotoes[] = {
        {&TInspetorObjeto::btnFonte, "btnFonte", "&Fonte...",
         [](TInspetorObjeto &i) { i.EscolheFonte(); }},
        {&TInspetorObjeto::btnCorTexto, "btnCorTexto", "Cor do te&xto...",
         [](TInspetorObjeto &i) {
             i.EscolheCor(QStringLiteral("Cor do texto"), &TObjetoRelatorio::Cor);
         }},
        {&TInspetorObjeto::btnCorFundo, "btnCorFundo", "Cor de f&undo...",
         [](TInspetorObjeto &i) {
             i.EscolheCor(QStringLiteral("Cor de fundo"), &TObjetoRelatorio::Fundo);
         }},
        {&TInspetorObjeto::btnSemFundo, "btnSemFundo", "Sem fundo",
         [](TInspetorObjeto &i) {
             // An invalid QColor stands for no background.
             i.Altera(QStringLiteral("Sem fundo"), [](TObjetoRelatorio &o) { o.Fundo = QColor(); });
         }},
        {&TInspetorObjeto::btnCorMoldura, "btnCorMoldura", "Cor da moldura ou linha...",
         [](TInspetorObjeto &i) {
             i.EscolheCor(QStringLiteral("Cor da moldura"), &TObjetoRelatorio::CorMoldura);
         }},
        {&TInspetorObjeto::btnCarregarFigura, "btnCarregarFigura", "&Carregar figura...",
         [](TInspetorObjeto &i) { i.CarregaFigura(); }},
        {&TInspetorObjeto::btnLimparFigura, "btnLimparFigura", "Limpar figura",
         [](TInspetorObjeto &i) {
             i.Altera(QStringLiteral("Limpar figura"), [](TObjetoRelatorio &o) {
                 if (o.Tipo == TTipoObjeto::Figura)
                     o.Figura.clear();
             });
         }},
    };

    // The lambdas capture &m, a reference into the static table, so the table must outlive these
    // connections. The mm value is converted to object units once, then set on each object with
    // kMesclaGeometria as the merge key.
    for (const TMedida &m : kMedidas) {
        QDoubleSpinBox *campo = this->*m.Campo =
                                    CampoMm(QString::fromUtf8(m.Nome), m.Minimo, m.Maximo);
        // Keyboard tracking is off, so typing 12.5 sends one change on Enter or focus loss rather
        // than one per digit.
        connect(campo, &QDoubleSpinBox::valueChanged, this, [this, &m](double mm) {
            const double unidades = MmParaUnidades(mm);
            Altera(
                QString::fromUtf8(m.Descricao),
                [membro = m.Membro, unidades](TObjetoRelatorio &o) { o.*membro = unidades; },
                kMesclaGeometria);
        });
    }
    for (const TOpcao &c : kOpcoes) {
        QCheckBox *caixa = this->*c.Caixa = new QCheckBox(QString::fromUtf8(c.Texto));
        caixa->setObjectName(QString::fromUtf8(c.Nome));
        // toggled also fires on setChecked, which is why Mostra blocks signals before filling the
        // form.
        connect(caixa, &QCheckBox::toggled, this, [this, &c](bool v) {
            Altera(QString::fromUtf8(c.Descricao),
                   [membro = c.Membro, v](TObjetoRelatorio &o) { o.*membro = v; });
        });
    }
    for (const TBotao &b : kBotoes) {
        QPushButton *botao = this->*b.Botao = new QPushButton(QString::fromUtf8(b.Texto));
        botao->setObjectName(QString::fromUtf8(b.Nome));
        connect(botao, &QPushButton::clicked, this, [this, &b] { b.Clique(*this); });
    }

    lblSelecao = new QLabel;
    lblSelecao->setObjectName(QStringLiteral("lblSelecao"));
    lblSelecao->setWordWrap(true);

    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("edtNome"));
    // Renaming needs exactly one selected object and a different name. editingFinished also fires
    // on focus loss, so leaving an unchanged field sends nothing.
    connect(edtNome, &QLineEdit::editingFinished, this, [this] {
        const QString nome = edtNome->text();
        if (FSelecionados.size() == 1 && nome != FSelecionados.first().Nome)
            Altera(QStringLiteral("Renomear objeto"),
                   [nome](TObjetoRelatorio &o) { o.Nome = nome; });
    });

    memoTexto = new QPlainTextEdit;
    memoTexto->setObjectName(QStringLiteral("memoTexto"));
    memoTexto->setTabChangesFocus(true);
    memoTexto->setMaximumHeight(90);
    // Fires on every keystroke; each time the whole text is sent with kMesclaTexto as the merge
    // key.
    connect(memoTexto, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = memoTexto->toPlainText();
        Altera(
            QStringLiteral("Texto"), [texto](TObjetoRelatorio &o) { o.Texto = texto; },
            kMesclaTexto);
    });

    lblFonte = new QLabel;
    lblFonte->setObjectName(QStringLiteral("lblFonte"));
    lblFonte->setWordWrap(true); // a long family name takes a second line, not width

    cmbxAlinhamento = Lista(QStringLiteral("cmbxAlinhamento"),
                            {QStringLiteral("Esquerda"), QStringLiteral("Centro"),
                             QStringLiteral("Direita"), QStringLiteral("Justificado")});
    cmbxVertical = Lista(QStringLiteral("cmbxVertical"),
                         {QStringLiteral("Topo"), QStringLiteral("Meio"), QStringLiteral("Base")});
    // Either combo rebuilds the full alignment from both indexes, so changing one axis keeps the
    // other; an index of -1 is clamped to 0.
    const auto alinhamento = [this] {
        const Qt::Alignment a = kHorizontais[std::max(0, cmbxAlinhamento->currentIndex())] |
                                kVerticais[std::max(0, cmbxVertical->currentIndex())];
        Altera(QStringLiteral("Alinhamento"), [a](TObjetoRelatorio &o) { o.Alinhamento = a; });
    };
    // activated fires only on an operator choice, never on setCurrentIndex from Mostra.
    connect(cmbxAlinhamento, &QComboBox::activated, this, alinhamento);
    connect(cmbxVertical, &QComboBox::activated, this, alinhamento);

    cmbxAjuste = Lista(QStringLiteral("cmbxAjuste"),
                       {QStringLiteral("Manter proporção"), QStringLiteral("Esticar")});
    connect(cmbxAjuste, &QComboBox::activated, this, [this](int i) {
        // Only index 1 means Esticar; any other index, including -1, means ManterProporcao.
        const TAjusteFigura ajuste =
            i == 1 ? TAjusteFigura::Esticar : TAjusteFigura::ManterProporcao;
        Altera(QStringLiteral("Ajuste da figura"),
               [ajuste](TObjetoRelatorio &o) { o.Ajuste = ajuste; });
    });

    spedtPlano = new QSpinBox;
    spedtPlano->setObjectName(QStringLiteral("spedtPlano"));
    spedtPlano->setRange(1, 2);
    connect(spedtPlano, &QSpinBox::valueChanged, this, [this](int plano) {
        Altera(QStringLiteral("Plano do diagrama"),
               [plano](TObjetoRelatorio &o) { o.Plano = plano; });
    });

    // The form top to bottom. Captions above their fields, two narrow fields
    // to a row: it fits the dock at the window's design size (about 260
    // pixels inside it) with no sideways scrolling, and reads the same in a
    // wider dock.
    const TLinhaFormulario formulario[] = {
        {TLinha::Inteira, lblSelecao},
        {TLinha::Espaco},
        {TLinha::Campo, edtNome, "&Nome"},
        {TLinha::Par, spedtX, "&Esquerda", spedtY, "&Topo"},
        {TLinha::Par, spedtLargura, "&Largura", spedtAltura, "&Altura"},
        {TLinha::Espaco},
        {TLinha::Campo, memoTexto, "Te&xto"},
        {TLinha::Titulo, nullptr, "Fonte"},
        {TLinha::RotuloEBotao, lblFonte, nullptr, btnFonte},
        {TLinha::Titulo, nullptr, "Cores"},
        {TLinha::Botoes, btnCorTexto, nullptr, btnCorFundo},
        {TLinha::Botoes, nullptr, nullptr, btnSemFundo},
        {TLinha::Par, cmbxAlinhamento, "Alin&hamento", cmbxVertical, "&Vertical"},
        {TLinha::Inteira, chckQuebra},
        {TLinha::Inteira, chckMarcacao},
        {TLinha::Espaco},
        {TLinha::Inteira, chckMoldura},
        {TLinha::Inteira, btnCorMoldura},
        {TLinha::Campo, spedtEspessura, "E&spessura da linha"},
        {TLinha::Espaco},
        {TLinha::Titulo, nullptr, "Figura"},
        {TLinha::Botoes, btnCarregarFigura, nullptr, btnLimparFigura},
        {TLinha::Campo, cmbxAjuste, "A&juste da figura"},
        {TLinha::Inteira, chckAutomatico},
        {TLinha::Espaco},
        {TLinha::Campo, spedtPlano, "&Plano do diagrama"},
    };
    // The grid sits in a column with a trailing stretch, and its two columns stretch equally, so a
    // Par row splits the width in half.
    auto *coluna = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);
    grade->setVerticalSpacing(2);
    coluna->addLayout(grade);
    coluna->addStretch(1); // the fields stay together at the top
    int linha = 0;
    for (const TLinhaFormulario &l : formulario)
        PoeLinha(*grade, linha, l);
}

void TInspetorObjeto::Mostra(const QList<TObjetoRelatorio> &selecionados)
{
    FSelecionados = selecionados;
    const QList<QWidget *> campos = findChildren<QWidget *>();
    // Each child widget gets a QSignalBlocker, held through shared_ptr because the blockers
    // themselves are not copyable. All of them unblock when this list is destroyed at the end of
    // Mostra.
    QList<std::shared_ptr<QSignalBlocker>> bloqueios;
    for (QWidget *c : campos)
        bloqueios.append(std::make_shared<QSignalBlocker>(c));

    // True when any selected object has one of the given types; an empty selection gives false.
    const auto algum = [&](std::initializer_list<TTipoObjeto> tipos) {
        return std::any_of(selecionados.begin(), selecionados.end(), [&](const auto &o) {
            return std::find(tipos.begin(), tipos.end(), o.Tipo) != tipos.end();
        });
    };
    const bool um = selecionados.size() == 1;
    const bool texto = algum({TTipoObjeto::Texto});
    // Every value shown comes from the first object, or from a default-constructed one when
    // nothing is selected.
    const TObjetoRelatorio o = selecionados.isEmpty() ? TObjetoRelatorio() : selecionados.first();

    if (selecionados.isEmpty())
        lblSelecao->setText(QStringLiteral("Nenhum objeto selecionado"));
    else if (um)
        lblSelecao->setText(QStringLiteral("%1 (%2)").arg(o.Nome, NomeTipo(o.Tipo)));
    else
        lblSelecao->setText(QStringLiteral("%1 objetos selecionados").arg(selecionados.size()));

    // With several objects the name is blanked, while the geometry still shows the first object's
    // values. All five fields stay disabled unless exactly one object is selected.
    edtNome->setText(um ? o.Nome : QString());
    spedtX->setValue(UnidadesParaMm(o.X));
    spedtY->setValue(UnidadesParaMm(o.Y));
    spedtLargura->setValue(UnidadesParaMm(o.Largura));
    spedtAltura->setValue(UnidadesParaMm(o.Altura));
    for (QWidget *c : {(QWidget *)edtNome, (QWidget *)spedtX, (QWidget *)spedtY,
                       (QWidget *)spedtLargura, (QWidget *)spedtAltura})
        c->setEnabled(um);

    // setPlainText resets the cursor, so an unchanged text is left alone while the operator is
    // typing in it.
    if (memoTexto->toPlainText() != o.Texto)
        memoTexto->setPlainText(o.Texto);
    // Produces text such as "Arial, 10 pt, negrito, itálico", with either suffix left out when not
    // set.
    lblFonte->setText(QStringLiteral("%1, %2 pt%3%4")
                          .arg(o.Fonte)
                          .arg(o.TamanhoFonte)
                          .arg(o.Negrito ? QStringLiteral(", negrito") : QString())
                          .arg(o.Italico ? QStringLiteral(", itálico") : QString()));
    cmbxAlinhamento->setCurrentIndex(IndiceAlinhamento(o.Alinhamento, kHorizontais, 4));
    cmbxVertical->setCurrentIndex(IndiceAlinhamento(o.Alinhamento, kVerticais, 3));
    chckQuebra->setChecked(o.Quebra);
    chckMarcacao->setChecked(o.Marcacao);
    for (QWidget *c : {(QWidget *)memoTexto, (QWidget *)btnCorTexto, (QWidget *)cmbxAlinhamento,
                       (QWidget *)cmbxVertical, (QWidget *)chckQuebra, (QWidget *)chckMarcacao})
        c->setEnabled(texto);
    // Font is enabled for text or polar diagram objects, and the background buttons for text or
    // rectangles; Sem fundo follows Cor de fundo.
    btnFonte->setEnabled(texto || algum({TTipoObjeto::DiagramaPolar}));
    btnCorFundo->setEnabled(texto || algum({TTipoObjeto::Retangulo}));
    btnSemFundo->setEnabled(btnCorFundo->isEnabled());

    chckMoldura->setChecked(o.Moldura);
    // The frame switch is disabled if any selected object is a Linha, while frame colour and
    // thickness stay available for any non-empty selection.
    chckMoldura->setEnabled(!selecionados.isEmpty() && !algum({TTipoObjeto::Linha}));
    btnCorMoldura->setEnabled(!selecionados.isEmpty());
    spedtEspessura->setValue(UnidadesParaMm(o.EspessuraMoldura));
    spedtEspessura->setEnabled(!selecionados.isEmpty());

    const bool figura = algum({TTipoObjeto::Figura});
    cmbxAjuste->setCurrentIndex(o.Ajuste == TAjusteFigura::Esticar ? 1 : 0);
    chckAutomatico->setChecked(o.TamanhoAutomatico);
    for (QWidget *c : {(QWidget *)btnCarregarFigura, (QWidget *)btnLimparFigura,
                       (QWidget *)cmbxAjuste, (QWidget *)chckAutomatico})
        c->setEnabled(figura);
    spedtPlano->setValue(o.Plano);
    spedtPlano->setEnabled(algum({TTipoObjeto::DiagramaPolar}));
}

void TInspetorObjeto::Altera(const QString &descricao, const TMudanca &mudanca, int mescla)
{
    // Nothing is sent before DefineAltera has been called, or while the selection is empty.
    if (FAltera && !FSelecionados.isEmpty())
        FAltera(descricao, mudanca, mescla);
}

void TInspetorObjeto::EscolheFonte()
{
    if (FSelecionados.isEmpty())
        return;
    const TObjetoRelatorio &o = FSelecionados.first();
    const auto fonte = FDialogos.EscolherFonte(
        this, QStringLiteral("Fonte"),
        TFonteEscolhida{o.Fonte, o.TamanhoFonte, o.Negrito, o.Italico, o.Sublinhado});
    // A cancelled dialog, an empty family or a size of zero or less changes nothing.
    if (!fonte || fonte->Familia.isEmpty() || fonte->Pontos <= 0)
        return;
    const TFonteEscolhida f = *fonte;
    Altera(QStringLiteral("Fonte"), [f](TObjetoRelatorio &obj) {
        obj.Fonte = f.Familia;
        obj.TamanhoFonte = f.Pontos;
        obj.Negrito = f.Negrito;
        obj.Italico = f.Italico;
        obj.Sublinhado = f.Sublinhado;
    });
}

void TInspetorObjeto::EscolheCor(const QString &titulo, QColor TObjetoRelatorio::*campo)
{
    if (FSelecionados.isEmpty())
        return;
    const QColor atual = FSelecionados.first().*campo;
    const auto cor = FDialogos.EscolherCor(
        this, titulo, atual.isValid() ? atual.rgba() : qRgba(255, 255, 255, 255));
    if (!cor)
        return;
    const QColor nova = QColor::fromRgba(*cor);
    // titulo doubles as the undo description, for example "Cor de fundo".
    Altera(titulo, [campo, nova](TObjetoRelatorio &o) { o.*campo = nova; });
}

// Returns nothing when the dialog is cancelled (empty path), or when LeArquivoFigura reports an
// error, which is first shown to the operator. Otherwise it returns the file's bytes.
std::optional<QByteArray> EscolheFigura(IDialogos &dialogos, QWidget *dono)
{
    const QString caminho =
        dialogos.AbrirArquivo(dono, QStringLiteral("Carregar figura"), QString(), kFiltroFiguras);
    if (caminho.isEmpty())
        return std::nullopt;
    const TArquivoFigura arquivo = LeArquivoFigura(caminho);
    if (!arquivo.Erro.isEmpty()) {
        dialogos.Mensagem(dono, arquivo.Erro, QStringLiteral("Atenção"), TIconeMensagem::Atencao);
        return std::nullopt;
    }
    return arquivo.Bytes;
}

void TInspetorObjeto::CarregaFigura()
{
    // Unlike the font and colour actions, this asks for a file even with no selection; Altera then
    // drops the change.
    const std::optional<QByteArray> figura = EscolheFigura(FDialogos, this);
    if (!figura)
        return;
    const QByteArray bytes = *figura;
    Altera(QStringLiteral("Carregar figura"), [bytes](TObjetoRelatorio &o) {
        // Other object types in a mixed selection are left untouched; the global ::CarregaFigura,
        // not this member, receives the object and the bytes.
        if (o.Tipo == TTipoObjeto::Figura)
            ::CarregaFigura(o, bytes);
    });
}
