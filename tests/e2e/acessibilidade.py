#!/usr/bin/env python3
"""A balancing job driven from outside, through the accessibility bus.

Under a private X server with a window manager, the interface simulator on a
pseudo-terminal and the program started with a calibration file on its
command line, everything is done as a screen reader user would do it: the
controls are found by what they say, pressed through their accessibility
actions, and the results are read back as text. A second start opens a
balancing record beside a calibration that names its template, and the report
window's prepared page is read back the same way.

  dbus-run-session -- python3 acessibilidade.py --programa BIN --simulador BIN

Exit status 0 on success, 1 on a failed check, 77 when the machine lacks a
tool it needs (Xvfb, openbox, python3-pyatspi): CTest then reports a skip.
"""

import argparse
import cmath
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

# Where the project's setup has run (scripts/test, CI) a missing tool is a
# fault of the setup, not a reason to skip: the check must really run there.
PULAR = 1 if os.environ.get('MV_ACESSIBILIDADE_OBRIGATORIA') == '1' else 77
PORTA = 9
RPM = 1500
MASSA_PROVA = 5.0
RAIO_PROVA = 100


class Falha(Exception):
    pass


def espera(condicao, segundos, descricao, bombeia=None):
    """Polls `condicao` until it returns something true; generous on a loaded machine."""
    fim = time.monotonic() + segundos
    while True:
        if bombeia:
            bombeia()
        resultado = condicao()
        if resultado:
            return resultado
        if time.monotonic() > fim:
            raise Falha('tempo esgotado: ' + descricao)
        time.sleep(0.1)


class Simulador:
    """tools/mv330sim on a pseudo-terminal: its output is collected by a thread."""

    def __init__(self, programa, pasta_portas, registro):
        self.linhas = []
        self.trava = threading.Lock()
        self.processo = subprocess.Popen(
            [programa, '--pasta', pasta_portas, '--porta', str(PORTA), '--rpm', str(RPM),
             '--intervalo', '100', '--subida', '500', '--semente', '7', '--log', registro],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self._le, daemon=True).start()

    def _le(self):
        for linha in self.processo.stdout:
            with self.trava:
                self.linhas.append(linha.rstrip('\n'))

    def envia(self, comando):
        self.processo.stdin.write(comando + '\n')
        self.processo.stdin.flush()

    def linha_apos(self, inicio, prefixo, segundos=20):
        def achou():
            with self.trava:
                for linha in self.linhas[inicio:]:
                    if linha.startswith(prefixo):
                        return linha
            return None
        return espera(achou, segundos, 'o simulador responder "%s"' % prefixo)

    def estado(self):
        """The noiseless vectors of both planes at the current speed."""
        with self.trava:
            inicio = len(self.linhas)
        self.envia('estado')
        linha = self.linha_apos(inicio, 'estado ')
        m = re.search(r'plano 1: ([\d.]+) a ([\d.]+) graus \| plano 2: ([\d.]+) a ([\d.]+) graus', linha)
        if not m:
            raise Falha('estado do simulador ilegível: ' + linha)
        return linha, [m.group(1), m.group(2), m.group(3), m.group(4)]

    def encerra(self):
        if self.processo.poll() is None:
            self.processo.terminate()
            try:
                self.processo.wait(5)
            except subprocess.TimeoutExpired:
                self.processo.kill()


def escreve_windows(caminho, linhas):
    with open(caminho, 'wb') as f:
        f.write(('\r\n'.join(linhas) + '\r\n').encode('cp1252'))


def arquivo_calibracao(caminho, sem_massa, massa1, massa2):
    """A two-plane calibration measured on the simulated rotor: no mass, then
    MASSA_PROVA grams at 0 degrees in plane 1, then in plane 2."""
    def vetores(nome, v):
        return ['Plano1%s Amp=%s' % (nome, v[0]), 'Plano1%s Fase=%s' % (nome, v[1]),
                'Plano2%s Amp=%s' % (nome, v[2]), 'Plano2%s Fase=%s' % (nome, v[3])]
    escreve_windows(caminho, [
        '[Qualidade]', 'Iso=1', 'Gramas=0', 'Gmm=0', 'mg=0', 'PesoRotor=10', 'RPMRotor=%d' % RPM, 'IsoG=1',
        '[Balanceamento]', 'Medias=1', 'Planos=1', 'Mancal1=1', 'PesoPadrao=1', 'RPMRef=%d' % RPM,
        '[Vetores]'] + vetores('SM', sem_massa) + vetores('M1', massa1) + vetores('M2', massa2) + [
        '[Massa]', 'PesoP1=%g' % MASSA_PROVA, 'AnguloP1=0', 'RaioP1=%d' % RAIO_PROVA, 'DivP1=8',
        'PesoP2=%g' % MASSA_PROVA, 'AnguloP2=0', 'RaioP2=%d' % RAIO_PROVA, 'DivP2=8'])


def numero(texto):
    return float(texto.replace(',', '.'))


class Bancada:
    def __init__(self, pasta, args):
        self.pasta = pasta
        self.args = args
        self.processos = []
        self.simulador = None
        self.nomes_anunciados = []
        self.casa = os.path.join(pasta, 'casa')
        self.dados = os.path.join(self.casa, '.local', 'share')
        self.pasta_programa = os.path.join(self.dados, 'Veltrano', 'MV330')
        os.makedirs(os.path.join(self.pasta_programa, 'portas'))
        os.makedirs(os.path.join(self.casa, 'Documents'))
        self.registro_programa = os.path.join(pasta, 'programa.log')

    # ---- the desktop -------------------------------------------------------

    def inicia_tela(self):
        leitura, escrita = os.pipe()
        registro_xvfb = open(os.path.join(self.pasta, 'xvfb.log'), 'w')
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(escrita), '-screen', '0', '1280x1024x24',
                                 '-nolisten', 'tcp'], pass_fds=(escrita,),
                                stdout=registro_xvfb, stderr=subprocess.STDOUT)
        self.processos.append(xvfb)
        os.close(escrita)
        numero_tela = b''
        while not numero_tela.endswith(b'\n'):
            pedaco = os.read(leitura, 16)
            if not pedaco:
                raise Falha('o Xvfb não informou a tela')
            numero_tela += pedaco
        os.close(leitura)
        os.environ['DISPLAY'] = ':' + numero_tela.decode().strip()
        registro = open(os.path.join(self.pasta, 'openbox.log'), 'w')
        gerenciador = []

        def inicia_gerenciador():
            gerenciador.append(subprocess.Popen(['openbox', '--sm-disable'], stdout=registro,
                                                stderr=subprocess.STDOUT))
            self.processos.append(gerenciador[-1])
        inicia_gerenciador()

        # On a loaded machine the window manager once missed a 20-second
        # wait: a generous one, and a window manager that gave up is started
        # again (its output is kept in openbox.log for a failure report).
        def gerenciador_pronto():
            if gerenciador[-1].poll() is not None and len(gerenciador) < 3:
                print('openbox terminou (%s); iniciado de novo' % gerenciador[-1].returncode)
                inicia_gerenciador()
            r = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], capture_output=True, text=True)
            return 'window id' in r.stdout
        espera(gerenciador_pronto, 60, 'o gerenciador de janelas começar')

    def janela_ativa(self):
        r = subprocess.run(['xprop', '-root', '_NET_ACTIVE_WINDOW'], capture_output=True, text=True)
        m = re.search(r'window id # (0x[0-9a-f]+)', r.stdout)
        return int(m.group(1), 16) if m else 0

    # ---- files and processes -----------------------------------------------

    def prepara(self):
        self.simulador = Simulador(self.args.simulador, os.path.join(self.pasta_programa, 'portas'),
                                   os.path.join(self.pasta, 'simulador.log'))
        self.simulador.linha_apos(0, 'pronto COM%d' % PORTA)
        espera(lambda: self.simulador.estado()[0].startswith('estado estavel'), 20,
               'o rotor simulado estabilizar')
        _, sem_massa = self.simulador.estado()
        self.simulador.envia('massa 1 %g 0' % MASSA_PROVA)
        _, massa1 = self.simulador.estado()
        self.simulador.envia('limpa')
        self.simulador.envia('massa 2 %g 0' % MASSA_PROVA)
        _, massa2 = self.simulador.estado()
        self.simulador.envia('limpa')
        self.calibracao = os.path.join(self.casa, 'Documents', 'rotor.CalBal')
        arquivo_calibracao(self.calibracao, sem_massa, massa1, massa2)
        # The stored port is the simulator's; no reminder or question after "Finalizar".
        escreve_windows(os.path.join(self.pasta_programa, 'MV330.ini'), [
            '[Configuração]', 'COM Port=%d' % PORTA, 'Medias=1', 'Left=0', 'Top=0', 'Width=1003',
            'Height=601', '[Opcoes]', 'CheckBox Peso Prova=0', 'CheckBox Valor Inicial=0'])

    def inicia_programa(self, argumentos=None):
        ambiente = dict(os.environ)
        ambiente.update({
            'HOME': self.casa, 'XDG_DATA_HOME': self.dados,
            'XDG_CONFIG_HOME': os.path.join(self.casa, '.config'),
            'XDG_CACHE_HOME': os.path.join(self.casa, '.cache'),
            'QT_QPA_PLATFORM': 'xcb', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1', 'QT_ACCESSIBILITY': '1',
            'LC_ALL': 'pt_BR.UTF-8'})
        with open(self.registro_programa, 'a') as registro:
            self.programa_processo = subprocess.Popen(
                [self.args.programa] + (argumentos or [self.calibracao]), env=ambiente,
                stdout=registro, stderr=subprocess.STDOUT)
            self.processos.append(self.programa_processo)

    def encerra(self):
        if self.simulador:
            self.simulador.encerra()
        for p in reversed(self.processos):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

    # ---- the accessibility bus ----------------------------------------------

    def conecta_barramento(self):
        import pyatspi
        from gi.repository import GLib
        self.at = pyatspi
        self.contexto = GLib.MainContext.default()
        self.at.Registry.registerEventListener(self._anuncio, 'object:property-change:accessible-name')

    def _anuncio(self, evento):
        """Keeps the new text of every announced name change."""
        novo = evento.any_data if isinstance(evento.any_data, str) else None
        try:
            self.nomes_anunciados.append(novo if novo is not None else (evento.source.get_name() or ''))
        except Exception:
            pass  # the source went away meanwhile

    def bombeia(self):
        while self.contexto.pending():
            self.contexto.iteration(False)

    def nome(self, objeto):
        objeto.clear_cache()
        return objeto.get_name() or ''

    def estado(self, objeto, qual):
        objeto.clear_cache()
        return objeto.getState().contains(qual)

    def acha(self, raiz, condicao, profundidade=14):
        """Depth-first search of the tree below `raiz` (fresh from the program)."""
        pilha = [(raiz, 0)]
        while pilha:
            objeto, nivel = pilha.pop()
            try:
                objeto.clear_cache()
                if condicao(objeto):
                    return objeto
                if nivel >= profundidade or objeto.getRole() == self.at.ROLE_LIST:
                    continue
                filhos = [objeto.getChildAtIndex(i) for i in range(objeto.childCount)]
            except Exception:
                continue  # gone while looking: the window changed
            pilha.extend((f, nivel + 1) for f in reversed(filhos) if f is not None)
        return None

    def programa(self):
        desktop = self.at.Registry.getDesktop(0)
        desktop.clear_cache()
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and 'Balanceador' in (app.get_name() or ''):
                return app
        return None

    def janela(self, titulo):
        app = self.programa()
        if app is None:
            return None
        app.clear_cache()
        for i in range(app.childCount):
            j = app.getChildAtIndex(i)
            if j is not None and self.nome(j).startswith(titulo):
                return j
        return None

    def visivel(self, titulo):
        j = self.janela(titulo)
        return j is not None and self.estado(j, self.at.STATE_SHOWING)

    def controle(self, raiz, papel, nome):
        return self.acha(raiz, lambda o: o.getRole() == papel and self.nome(o) == nome)

    def aciona(self, objeto, preferidas):
        acao = objeto.queryAction()
        nomes = [acao.getName(i) for i in range(acao.nActions)]
        for preferida in preferidas:
            if preferida in nomes:
                if not acao.doAction(nomes.index(preferida)):
                    raise Falha('a ação %s falhou' % preferida)
                return
        raise Falha('sem ação %s em "%s" (tem %s)' % (preferidas, self.nome(objeto), nomes))

    def diagnostico(self):
        """What each window of the program says, to tell why a check failed."""
        linhas = []
        try:
            app = self.programa()
            for i in range(app.childCount if app is not None else 0):
                j = app.getChildAtIndex(i)
                linhas.append('janela %r, visível: %s' % (self.nome(j), self.estado(j, self.at.STATE_SHOWING)))
                textos = []

                def guarda_rotulo(o):
                    if o.getRole() == self.at.ROLE_LABEL:
                        textos.append(self.nome(o))
                    return False  # visit the whole window
                self.acha(j, guarda_rotulo)
                linhas.append('  textos: %r' % textos)
        except Exception as e:
            linhas.append('sem diagnóstico: %s' % e)
        return '\n'.join(linhas)

    # ---- the job ---------------------------------------------------------------

    def trabalho(self):
        principal = espera(lambda: (self.janela('Veltrano - MV330') if self.visivel('Veltrano - MV330') else None),
                           40, 'a janela principal aparecer no barramento', self.bombeia)
        calibrar = espera(lambda: self.controle(principal, self.at.ROLE_CHECK_BOX, 'Calibração'), 20,
                          'achar o botão "Calibração"', self.bombeia)
        # The file named on the command line brings the calibration window up
        # at the first activation; put it away through the bus, then bring it
        # back the same way.
        try:
            espera(lambda: self.visivel('Calibração 2 Planos'), 8, 'a calibração aparecer', self.bombeia)
        except Falha:
            pass
        if self.estado(calibrar, self.at.STATE_CHECKED):
            print('a calibração veio na primeira ativação; "Calibração" a fecha e reabre')
            self.aciona(calibrar, ['Toggle', 'Press'])
            espera(lambda: not self.visivel('Calibração 2 Planos') and
                   not self.estado(calibrar, self.at.STATE_CHECKED), 20,
                   '"Calibração" levantado fechar a calibração', self.bombeia)
        self.aciona(calibrar, ['Toggle', 'Press'])
        espera(lambda: self.visivel('Calibração 2 Planos') and self.estado(calibrar, self.at.STATE_CHECKED), 20,
               '"Calibração" abaixado abrir a calibração', self.bombeia)

        janela_calibracao = self.janela('Calibração 2 Planos')
        finalizar = espera(lambda: self.controle(janela_calibracao, self.at.ROLE_PUSH_BUTTON, 'Finalizar'), 20,
                           'achar "Finalizar"', self.bombeia)
        self.aciona(finalizar, ['Press', 'Click'])
        espera(lambda: not self.visivel('Calibração 2 Planos'), 20, '"Finalizar" fechar a calibração',
               self.bombeia)

        resultados = {}
        padrao = re.compile(r'^(Adicionar|Remover) ([\d.,]+)g a (\d+) graus no raio ([\d.,]+) mm$')
        for plano in (1, 2):
            painel = self.acha(principal, lambda o: o.getRole() == self.at.ROLE_FILLER and
                               self.nome(o) == 'Plano %d' % plano)
            if painel is None:
                raise Falha('plano %d não encontrado' % plano)
            resultado = espera(lambda: self.acha(painel, lambda o: padrao.match(self.nome(o)) is not None), 20,
                               'o resultado do plano %d' % plano, self.bombeia)
            resultados[plano] = padrao.match(self.nome(resultado))
            limite = self.acha(painel, lambda o: self.nome(o).startswith('Limite: '))
            if limite is None or 'Atual: ' not in self.nome(limite):
                raise Falha('plano %d sem "Limite: … Atual: …"' % plano)
            print('plano %d: "%s" | "%s"' % (plano, self.nome(resultado), self.nome(limite)))

        # The simulated rotor carries 5 g at 30 degrees in plane 1 and 3 g at
        # 200 degrees in plane 2: the corrections are their opposites.
        for plano, (massa, angulo) in {1: (5.0, 210), 2: (3.0, 20)}.items():
            m = resultados[plano]
            diferenca = abs((int(m.group(3)) - angulo + 180) % 360 - 180)
            if m.group(1) != 'Adicionar' or abs(numero(m.group(2)) - massa) > 0.1 * massa or diferenca > 5 \
                    or abs(numero(m.group(4)) - RAIO_PROVA) > 0.01:
                raise Falha('plano %d: "%s", esperado perto de %g g a %d graus no raio %d mm'
                            % (plano, m.group(0), massa, angulo, RAIO_PROVA))

        # Under the two results, their static and couple parts, as read by a
        # screen reader, against the parts worked out here from the results.
        partes = espera(lambda: self.acha(principal, lambda o: o.getRole() == self.at.ROLE_LABEL and
                                          self.nome(o).startswith('Estático: ')), 20,
                        'as partes estática e binária', self.bombeia)
        texto = self.nome(partes)
        est = re.search(r'Estático: ([\d.,]+) g a (\d+) graus \(nos dois planos\)', texto)
        bina = re.search(r'Binário: ([\d.,]+) g a (\d+) graus no plano 1, a (\d+) graus no plano 2', texto)
        if est is None or bina is None:
            raise Falha('partes estática e binária ilegíveis: "%s"' % texto)
        w = [cmath.rect(numero(resultados[p].group(2)), math.radians(int(resultados[p].group(3))))
             for p in (1, 2)]
        for (m_lida, a_lido), parte in (((est.group(1), est.group(2)), (w[0] + w[1]) / 2),
                                        ((bina.group(1), bina.group(2)), (w[0] - w[1]) / 2)):
            angulo = math.degrees(cmath.phase(parte)) % 360
            if abs(numero(m_lida) - abs(parte)) > 0.02 * abs(parte) + 0.05 or \
                    abs((int(a_lido) - angulo + 180) % 360 - 180) > 2:
                raise Falha('"%s": esperado %.2f g a %.0f graus' % (texto, abs(parte), angulo))
        print('partes: "%s"' % texto.replace('\n', ' / '))

        rotacao = espera(lambda: self.acha(principal, lambda o: o.getRole() == self.at.ROLE_LABEL and
                                           re.match(r'^\d+ RPM$', self.nome(o)) is not None and
                                           self.nome(o) != '0 RPM'), 20, 'a rotação', self.bombeia)
        rpm = int(self.nome(rotacao).split()[0])
        if abs(rpm - RPM) > 0.1 * RPM:
            raise Falha('rotação %d RPM, esperado perto de %d' % (rpm, RPM))
        # The speed status and the calibration file's name in the status bar.
        for texto in ('Rotação OK', 'rotor'):
            espera(lambda: self.controle(principal, self.at.ROLE_LABEL, texto), 20,
                   'o estado "%s"' % texto, self.bombeia)
        espera(lambda: self.acha(principal, lambda o: self.nome(o).strip() == 'Estabilização OK'), 20,
               'a estabilização', self.bombeia)
        print('rotação "%s", estado "Rotação OK", arquivo "rotor"' % self.nome(rotacao))

        # A new average through "Refazer Medidas": its progress is read too.
        refazer = self.controle(principal, self.at.ROLE_PUSH_BUTTON, 'Refazer Medidas')
        if refazer is None:
            raise Falha('"Refazer Medidas" não encontrado')
        self.aciona(refazer, ['Press', 'Click'])
        espera(lambda: self.controle(principal, self.at.ROLE_LABEL, 'Media 2/2'), 20,
               'a média "Media 2/2"', self.bombeia)

        # The line under each result: how sure the correction is, or that it
        # cannot be told (the calibration file carries no scatter).
        def linhas_incerteza():
            achadas = []
            self.acha(principal, lambda o: (o.getRole() == self.at.ROLE_LABEL and
                                            (self.nome(o).startswith('Incerteza: ±') or
                                             self.nome(o) == 'incerteza desconhecida') and
                                            achadas.append(self.nome(o))) and False)
            return achadas if len(achadas) >= 2 else None
        incertezas = espera(linhas_incerteza, 20, 'a incerteza de cada plano', self.bombeia)
        print('incerteza: %s' % ' | '.join('"%s"' % n.replace('\n', ' / ') for n in incertezas))

        # Changing texts are announced: the speed and the result panels.
        espera(lambda: any(re.match(r'^\d+ RPM$', n) for n in self.nomes_anunciados), 20,
               'o anúncio da rotação', self.bombeia)
        espera(lambda: any(n.startswith('Adicionar ') for n in self.nomes_anunciados), 20,
               'o anúncio do resultado', self.bombeia)
        print('%d anúncios de texto recebidos' % len(self.nomes_anunciados))

    def abre_visor_ajuda(self):
        """A help viewer already open, under the program's windows."""
        self.processos.append(subprocess.Popen(['xmessage', '-title', 'Ajuda MV330.pdf', 'Ajuda MV330'],
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        def janela_do_visor():
            r = subprocess.run(['xwininfo', '-name', 'Ajuda MV330.pdf'], capture_output=True, text=True)
            m = re.search(r'Window id: (0x[0-9a-f]+)', r.stdout)
            return int(m.group(1), 16) if m else 0
        self.id_visor = espera(janela_do_visor, 20, 'o visor de ajuda abrir')

    def janela_do_topo(self):
        r = subprocess.run(['xprop', '-root', '_NET_CLIENT_LIST_STACKING'], capture_output=True, text=True)
        janelas = re.findall(r'0x[0-9a-f]+', r.stdout)
        return int(janelas[-1], 16) if janelas else 0

    def ajuda(self):
        """"Ajuda" brings the open help viewer forward instead of opening another."""
        if self.janela_do_topo() == self.id_visor:
            print('aviso: o visor de ajuda já estava à frente; verificação da ajuda pulada')
            return
        principal = self.janela('Veltrano - MV330')
        botao = self.controle(principal, self.at.ROLE_PUSH_BUTTON, 'Ajuda')
        if botao is None:
            raise Falha('"Ajuda" não encontrado')
        self.aciona(botao, ['Press', 'Click'])
        espera(lambda: self.janela_do_topo() == self.id_visor and self.janela_ativa() == self.id_visor, 20,
               'o visor de ajuda vir à frente', self.bombeia)
        print('"Ajuda" trouxe o visor aberto à frente')

    def relatorio(self):
        """A record opened from the file manager, beside a calibration that
        names its template: the report window comes up with the report
        prepared, and its preview, a painted page, is read back as text."""
        self.programa_processo.terminate()
        self.programa_processo.wait(20)
        pasta = os.path.join(self.casa, 'Documents', 'Arquivos de Balanceamento')
        os.makedirs(pasta, exist_ok=True)
        modelo = os.path.join(pasta, 'Usina.fr3')
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src',
                                 'reportengine', 'ModeloPadrao.fr3'), modelo)
        registro = os.path.join(pasta, 'Rotor 7.BalDados')
        escreve_windows(registro, ['[Dados]', 'PesoRotor=85,25', 'RPMTrabalho=1780'])
        calibracao = os.path.join(self.casa, 'Documents', 'com modelo.CalBal')
        with open(self.calibracao, 'rb') as f:
            original = f.read().decode('cp1252').rstrip('\r\n').split('\r\n')
        escreve_windows(calibracao, original + ['[Relatorio]', 'Nome=' + modelo])
        self.inicia_programa([calibracao, registro])

        janela = espera(lambda: self.janela('Relatório') if self.visivel('Relatório') else None, 40,
                        'a janela de relatório aparecer', self.bombeia)
        if janela.getRole() != self.at.ROLE_FRAME:
            raise Falha('a janela de relatório não é anunciada como janela (%s)' % janela.getRoleName())

        def pagina():
            achado = self.acha(janela, lambda o: (o.get_description() or '').startswith('Página 1 de 1'))
            return achado.get_description() if achado is not None else None
        texto = espera(pagina, 20, 'o texto da página na visualização', self.bombeia)
        linhas = texto.split('\n')
        # The title's line also carries the report's number (the record's name).
        for esperada in ('Relatório de Balanceamento Nº Rotor 7', 'Peso do rotor: 85,25 kg',
                         'Rotação de trabalho: 1780 rpm'):
            if esperada not in linhas:
                raise Falha('a visualização não diz "%s":\n%s' % (esperada, texto))
        print('visualização lida: %d linhas, "%s"' % (len(linhas), 'Peso do rotor: 85,25 kg'))

    def roda(self):
        self.inicia_tela()
        self.abre_visor_ajuda()
        self.prepara()
        self.conecta_barramento()
        self.inicia_programa()
        try:
            self.trabalho()
            self.ajuda()
            self.relatorio()
        except Falha:
            print(self.diagnostico(), file=sys.stderr)
            raise


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--programa', required=True)
    parser.add_argument('--simulador', required=True)
    args = parser.parse_args()

    for ferramenta in ('Xvfb', 'openbox', 'xprop', 'xwininfo', 'xmessage'):
        if shutil.which(ferramenta) is None:
            print('falta %s: teste pulado (bash scripts/setup instala)' % ferramenta)
            return PULAR
    try:
        # pyatspi itself is imported once the private screen exists.
        import importlib.util
        import gi
        gi.require_version('Atspi', '2.0')
        if importlib.util.find_spec('pyatspi') is None:
            raise ImportError('pyatspi')
    except (ImportError, ValueError) as e:
        print('falta python3-pyatspi (%s): teste pulado (bash scripts/setup instala)' % e)
        return PULAR
    if 'DBUS_SESSION_BUS_ADDRESS' not in os.environ:
        print('sem barramento de sessão: rode sob dbus-run-session')
        return PULAR

    inicio = time.monotonic()
    with tempfile.TemporaryDirectory(prefix='mv330-acesso-') as pasta:
        bancada = Bancada(pasta, args)
        try:
            bancada.roda()
        except Falha as e:
            print('FALHA: %s' % e, file=sys.stderr)
            for nome in ('xvfb.log', 'openbox.log', 'programa.log', 'simulador.log'):
                caminho = os.path.join(pasta, nome)
                if os.path.exists(caminho):
                    with open(caminho, errors='replace') as f:
                        print('--- %s (fim)\n%s' % (nome, ''.join(f.readlines()[-30:])), file=sys.stderr)
            return 1
        finally:
            bancada.encerra()
    print('ok em %.1f s' % (time.monotonic() - inicio))
    return 0


if __name__ == '__main__':
    sys.exit(main())
