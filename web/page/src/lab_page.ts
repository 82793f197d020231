// The lab window in the page: the workspace with its figures, run controls,
// launch parameters and rulers, and the three screens over it, in the
// element #lab (632 × 446 CSS pixels). One class, one method per event of
// the desktop window's controls, named as there; each does what the
// desktop's handler does, through the same model operations in the same
// order (LabCore). Controls are real HTML elements; the figures, the path
// and the rulers are canvases drawn with the desktop's pixel rules.
//
// Whoever follows the pupil's work (the lab journal, in a later page) gets
// what the desktop window gives its journal (lab_contract.ts): a listener
// (setListener) told of «стоп», Ctrl+J and a close it may refuse, and the
// instruments. Until a listener is set, the page tells the document, as
// events on #lab:
//   lab:ready    the page is built and the workspace is reset
//   lab:tick     after every tick of the flight; detail: the page's state
//   lab:stopped  «стоп»; detail: the StoppedFlight
//   lab:journal  Ctrl+J, the journal asked for

interface PageState {
  screen: 'title' | 'theory' | 'procedure' | 'workspace';
  running: boolean;
  ticks: number;  // since the page was built
  ball: FigureBox;
  cart: number;
  rearWheel: number;
  frontWheel: number;
  readout: string;
  speedField: string;
  angleField: string;
  speedSlider: number;
  angleSlider: number;
  rulerLeft: number;
  explanation: number;
  slowdown: number;
  traceShown: boolean;
  title: string;
  errorBox: { caption: string; text: string } | null;
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, parent: HTMLElement, id: string,
  bounds: Partial<Bounds>, className = ''): HTMLElementTagNameMap[K] {
  const e = document.createElement(tag);
  if (id) e.id = id;
  if (className) e.className = className;
  const s = e.style;
  if (bounds.left !== undefined) s.left = `${bounds.left}px`;
  if (bounds.top !== undefined) s.top = `${bounds.top}px`;
  if (bounds.width !== undefined) s.width = `${bounds.width}px`;
  if (bounds.height !== undefined) s.height = `${bounds.height}px`;
  parent.appendChild(e);
  return e;
}

// Spreads a line's letters so that its words end where the desktop's do:
// the browser's glyph advances are the font's own, the desktop's hinted
// ones a little wider at one size and narrower at another. Measured on a
// canvas in the line's font, so that a line on a hidden screen is fitted
// too.
const measuring = document.createElement('canvas').getContext('2d')!;
function fitLineWidth(line: HTMLElement, font: string, width: number): void {
  const words = (line.textContent ?? '').replace(/[ \n]+$/, '');
  const letters = [...words.replace(/\p{Cf}/gu, '')].length;
  if (letters === 0) return;
  measuring.font = font;
  const natural = measuring.measureText(words).width;
  line.style.letterSpacing = `${(width - natural) / letters}px`;
}

// A text the program sets shows from its start, the cursor before its
// first character, as the desktop's TEdit::SetText: a readout wider than
// its field shows "10,7" of 10,74, never "0,74".
function setFieldText(field: HTMLInputElement, text: string): void {
  field.value = text;
  field.setSelectionRange(0, 0);
  field.scrollLeft = 0;
  field.dispatchEvent(new Event('lab:set'));
}

class LabPage {
  // Figures and path, the two rulers.
  private readonly field: HTMLCanvasElement;
  private readonly Panel1: HTMLCanvasElement;
  private readonly Panel2: HTMLDivElement;
  private readonly Panel2Canvas: HTMLCanvasElement;
  private readonly Panel2Mark: HTMLDivElement;
  // Run controls.
  private readonly Button2: HTMLButtonElement;  // «начало»
  private readonly Button1: HTMLButtonElement;  // «пуск»
  private readonly Button3: HTMLButtonElement;  // «стоп»
  private readonly Edit3: HTMLInputElement;     // the time readout
  private readonly Button4: HTMLButtonElement;  // «ход работы»
  private readonly Button5: HTMLButtonElement;  // «выход»
  // Launch parameters.
  private readonly Edit1: HTMLInputElement;     // speed
  private readonly ScrollBar1: LabSlider;
  private readonly Edit2: HTMLInputElement;     // angle
  private readonly ScrollBar2: LabSlider;
  // Screens.
  private readonly Panel3: HTMLDivElement;      // procedure
  private readonly Panel6: HTMLDivElement;      // theory
  private readonly Panel7: HTMLDivElement;      // title
  private readonly steps: HTMLDivElement[] = [];
  private readonly explanations: HTMLDivElement[] = [];
  readonly Button6: HTMLButtonElement;  // «ОК»
  private readonly Panel8: HTMLDivElement;      // «OK»
  readonly Button7: HTMLButtonElement;  // «описание работы»
  readonly Button8: HTMLButtonElement;  // «эксперимент»
  private readonly errorBox: HTMLDivElement;
  private readonly errorText: HTMLDivElement;
  private readonly errorOk: HTMLButtonElement;

  private readonly hMarks = new StrokeBitmap(Layout.horizontalMarks.width, Layout.horizontalMarks.height);
  private readonly vMarks = new StrokeBitmap(Layout.verticalMarks.width, Layout.verticalMarks.height);
  private ratio = 1;
  // The controls' faces, as the desktop style draws them.
  private readonly looks = new ControlLooks();
  private fieldPicture: DevicePicture | null = null;
  // Every listener outside the lab's own elements, removed by dispose().
  private readonly listening = new AbortController();
  private timer: number | null = null;
  private ticks = 0;
  // What the last ticks cost, ms: the model, the readout and the field's
  // repaint (bench/run reads them).
  readonly tickCosts: number[] = [];
  private errorReturnFocus: HTMLElement | null = null;
  // The instruments, as the journal drives them, and the lab's listener.
  readonly instruments: PageInstruments;
  private listener: LabListener | null;
  // «стоп» was the last of «пуск», «стоп», «начало» and a slider's throw:
  // single ticks then reach the listener as the stopped flight's.
  private stepsFollowStop = false;

  constructor(private readonly stage: HTMLElement, private readonly core: LabCore) {
    const t = (name: string) => core.text(name);
    this.listener = new DocumentListener(stage);
    this.instruments = new PageInstruments(core, {
      running: () => this.timer !== null,
      runTick: () => this.Timer1Timer(),
      setTimerSlowdown: (divisor) => this.setTimerSlowdown(divisor),
      redrawPath: () => this.drawField(),
      guard: (handler) => this.guard(handler),
      stepped: () => this.SingleTicksStepped(),
    });
    stage.replaceChildren();
    stage.setAttribute('role', 'application');
    stage.setAttribute('aria-label', t('WindowCaption'));
    document.title = t('WindowCaption');

    // Children stack in the order they are made, as on the desktop: the
    // figures' surface, the ruler strip, the control groups, the vertical
    // ruler, then the screens, title on top.
    this.field = element('canvas', stage, 'field', { left: 0, top: 0 }, 'surface');
    this.field.setAttribute('aria-hidden', 'true');
    this.field.addEventListener('pointerdown', (e) => this.onFieldPress(e));
    this.Panel1 = element('canvas', stage, 'Panel1', Layout.horizontalRuler, 'surface');
    this.Panel1.setAttribute('aria-hidden', 'true');

    const group1 = element('div', stage, 'GroupBox1', Layout.runControls, 'group');
    this.looks.groupBox(group1, Layout.runControls.width, Layout.runControls.height);
    this.Button2 = this.button(group1, 'Button2', Layout.resetButton, t('ResetCaption'), () => this.Button2Click());
    this.Button1 = this.button(group1, 'Button1', Layout.startButton, t('StartCaption'), () => this.Button1Click());
    this.Button3 = this.button(group1, 'Button3', Layout.stopButton, t('StopCaption'), () => this.Button3Click());
    this.Button3.hidden = true;
    this.label(group1, 'Label5', Layout.timeLabel, t('TimeLabel'));
    this.Edit3 = this.edit(group1, 'Edit3', Layout.readout, '0', t('ReadoutName'));
    this.label(group1, 'Label4', Layout.secondsLabel, t('SecondsLabel'));
    this.Button4 = this.button(group1, 'Button4', Layout.procedureButton, t('ProcedureCaption'), () => this.Button4Click());
    this.Button5 = this.button(group1, 'Button5', Layout.exitButton, t('ExitCaption'), () => this.Button5Click());
    // The keyboard order of the group: «начало», «стоп», «пуск», «ход работы»,
    // «выход», the readout (the document's order).
    group1.insertBefore(this.Button3, this.Button1);
    group1.insertBefore(this.Edit3, null);

    const group2 = element('div', stage, 'GroupBox2', Layout.parameters, 'group');
    this.looks.groupBox(group2, Layout.parameters.width, Layout.parameters.height);
    this.label(group2, 'Label1', Layout.speedLabel, t('SpeedLabel'));
    this.Edit1 = this.edit(group2, 'Edit1', Layout.speedField, this.core.formatReal(Layout.speedRange.position), t('SpeedName'));
    this.label(group2, 'Label2', Layout.angleLabel, t('AngleLabel'));
    this.Edit2 = this.edit(group2, 'Edit2', Layout.angleField, this.core.formatInt(Layout.angleRange.position), t('AngleName'));
    this.Edit2.classList.add('condensed');
    this.ScrollBar1 = this.slider(group2, 'ScrollBar1', Layout.speedSlider, Layout.speedRange, t('SpeedName'));
    this.ScrollBar2 = this.slider(group2, 'ScrollBar2', Layout.angleSlider, Layout.angleRange, t('AngleName'));
    this.ScrollBar1.onChange = () => this.guard(() => this.ScrollBar1Change());
    this.ScrollBar2.onChange = () => this.guard(() => this.ScrollBar2Change());

    this.Panel2 = element('div', stage, 'Panel2', Layout.verticalRuler, 'ruler');
    this.Panel2.tabIndex = 0;
    this.Panel2.setAttribute('role', 'slider');
    this.Panel2.setAttribute('aria-orientation', 'horizontal');
    this.Panel2.setAttribute('aria-label', t('HeightRulerName'));
    this.Panel2.setAttribute('aria-description', t('HeightRulerKeys'));
    this.Panel2.setAttribute('aria-valuemin', '0');
    this.Panel2.setAttribute('aria-valuemax', String(Layout.client.width - 1));
    this.Panel2Canvas = element('canvas', this.Panel2, '', { left: 0, top: 0 }, 'surface');
    // Its focus mark, over the picture, two pixels inside the part of the
    // ruler in the window.
    this.Panel2Mark = element('div', this.Panel2, '', {}, 'ruler-mark');
    this.Panel2Mark.setAttribute('aria-hidden', 'true');
    // A click on the ruler takes no focus, as on the desktop.
    this.Panel2.addEventListener('pointerdown', (e) => e.preventDefault());
    this.Panel2.addEventListener('keydown', (e) => { if (this.Panel2KeyDown(e)) e.preventDefault(); });

    this.Panel3 = this.screen('Panel3');
    this.Panel3.hidden = true;
    this.label(this.Panel3, 'Label7', Layout.procedureHeading, t('ProcedureHeading'), 'heading');
    const list = element('div', this.Panel3, 'steps', {});
    list.setAttribute('role', 'list');
    list.setAttribute('aria-label', t('ProcedureHeading'));
    for (let step = 1; step <= 9; ++step) {
      const s = this.label(list, `step${step}`, { left: Layout.stepLeft, top: Layout.firstStepTop + Layout.stepPitch * (step - 1) },
        t(`Step${step}`), 'step');
      s.setAttribute('role', 'listitem');
      s.tabIndex = 0;
      this.looks.focusFrame(s);
      s.addEventListener('click', () => this.ShowExplanation(step));
      s.addEventListener('keydown', (e) => this.onStepKey(e, step));
      this.steps.push(s);
    }
    for (let step = 1; step <= 9; ++step) {
      const box = this.textBox(this.Panel3, `explanation${step}`, Layout.explanation, `Explanation${step}`, 'explanation');
      box.hidden = step !== 1;
      this.explanations.push(box);
    }
    this.Button6 = this.button(this.Panel3, 'Button6', Layout.procedureClose, t('ProcedureClose'), () => this.Button6Click());

    this.Panel6 = this.screen('Panel6');
    this.picture(this.Panel6, 'Image3', Layout.portrait, 'portrait.jpg', t('PortraitName'));
    this.textBox(this.Panel6, 'Label26', Layout.portraitCaption, 'PortraitCaption', 'box');
    this.textBox(this.Panel6, 'Label27', Layout.theory, 'Theory', 'box');
    this.Panel8 = element('div', this.Panel6, 'Panel8', Layout.theoryClose, 'panel small-button');
    this.looks.panelButton(this.Panel8, Layout.theoryClose.width, Layout.theoryClose.height);
    this.Panel8.textContent = t('TheoryClose');
    this.Panel8.setAttribute('role', 'button');
    this.Panel8.tabIndex = 0;
    this.Panel8.addEventListener('click', () => this.Panel8Click());
    this.Panel8.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); this.Panel8Click(); }
    });

    this.Panel7 = this.screen('Panel7');
    this.textBox(this.Panel7, 'Label28', Layout.title, 'Title', 'box title');
    this.label(this.Panel7, 'Label29', Layout.labWork, t('LabWork'), 'lab-work');
    this.textBox(this.Panel7, 'Label30', Layout.goal, 'Goal', 'box');
    this.picture(this.Panel7, 'Image4', Layout.titlePicture, 'title.jpg', t('TitlePictureName'));
    this.Button7 = this.button(this.Panel7, 'Button7', Layout.descriptionButton, t('DescriptionCaption'), () => this.Button7Click());
    this.Button8 = this.button(this.Panel7, 'Button8', Layout.experimentButton, t('ExperimentCaption'), () => this.Button8Click());

    // The error box: the program's name as its caption, the message, OK.
    this.errorBox = element('div', stage, 'errorBox', {}, 'modal');
    this.errorBox.hidden = true;
    const dialog = element('div', this.errorBox, '', {}, 'error-box');
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-modal', 'true');
    const caption = element('div', dialog, 'errorCaption', {}, 'error-caption');
    caption.textContent = t('ProgramName');
    dialog.setAttribute('aria-labelledby', 'errorCaption');
    this.errorText = element('div', dialog, 'errorText', {}, 'error-text');
    dialog.setAttribute('aria-describedby', 'errorText');
    this.errorOk = element('button', dialog, 'errorOk', {}, 'error-ok');
    this.looks.button(this.errorOk, 75, 23);
    this.errorOk.textContent = 'OK';
    this.errorOk.addEventListener('click', () => this.closeErrorBox());
    this.errorBox.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' || e.key === 'Tab') { e.preventDefault(); this.errorOk.focus(); }
      if (e.key === 'Escape') this.closeErrorBox();
    });

    // Keys reach the document when nothing focusable has the focus (after a
    // press on the field).
    const signal = this.listening.signal;
    document.addEventListener('keydown', (e) => this.onStageKey(e), { signal });
    // The focus mark shows once a key has been pressed, as on the desktop:
    // a pupil who only clicks never sees one. A lab started again (after
    // «выход») starts without it, as the program run again does.
    stage.classList.remove('keyboard-used');
    document.addEventListener('keydown', () => stage.classList.add('keyboard-used'), { signal, capture: true });
    this.readSeparator();
    window.addEventListener('languagechange', () => this.readSeparator(), { signal });
    window.addEventListener('resize', () => this.placeStage(), { signal });
    // The page's tab closing is the window's close box: the listener may
    // keep it open, and the browser then asks the pupil.
    window.addEventListener('beforeunload', (e) => {
      if (this.listener && !this.listener.LabMayClose()) e.preventDefault();
    }, { signal });

    drawRulerMarks(this.hMarks, this.vMarks);
    this.FormCreate();
    this.watchRatio();
    this.ShowScreenFocus();
  }

  // -------------------------------------------------------------------------
  // The window's handlers.

  private FormCreate(): void {
    if (!this.core.formCreate(this.ScrollBar1.position, this.Edit2.value)) this.showError();
    this.drawAll();
  }

  private Button1Click(): void {  // «пуск»
    this.stepsFollowStop = false;
    this.setTimer(true);
    this.swap(this.Button1, this.Button3);
    this.instruments.RunStateChanged();
  }

  private Button3Click(): void {  // «стоп»
    this.setTimer(false);
    this.swap(this.Button3, this.Button1);
    this.instruments.RunStateChanged();
    this.stepsFollowStop = true;
    this.listener?.FlightStopped(this.core.stoppedFlight());
  }

  // Single ticks after «стоп» go on measuring the stopped flight: its
  // follower takes the new time and moment, until the flight runs again or
  // is reset or thrown anew.
  private SingleTicksStepped(): void {
    if (this.stepsFollowStop) this.listener?.FlightStepped(this.core.stoppedFlight());
  }

  private Button2Click(): void {  // «начало»: the timer and the buttons stay as they are
    this.stepsFollowStop = false;
    this.instruments.NewThrow();  // first: a bad angle text stops the reset half-way
    const ok = this.core.reset(this.ScrollBar1.position, this.Edit2.value);
    this.showScene();
    if (!ok) this.showError();
  }

  private Timer1Timer(): void {
    const began = performance.now();
    this.instruments.BeforeTick();
    this.core.step();
    this.instruments.AfterTick();
    this.showScene();
    this.tickCosts.push(performance.now() - began);
    if (this.tickCosts.length > 1000) this.tickCosts.shift();
    ++this.ticks;
    this.stage.dispatchEvent(new CustomEvent('lab:tick', { detail: this.state() }));
  }

  private Button4Click(): void { this.show(this.Panel3, true); }  // «ход работы»

  // «выход»: a page cannot close itself; the lab starts again from its title
  // screen, as the program does when it is run again.
  // The listener may keep the lab open, as the desktop's close may be
  // refused.
  private Button5Click(): void {
    if (this.listener && !this.listener.LabMayClose()) return;
    this.setTimer(false);
    this.stage.dispatchEvent(new CustomEvent('lab:exit'));
  }

  private ScrollBar1Change(): void {  // speed slider: echo, then relaunch
    setFieldText(this.Edit1, this.core.formatReal(this.ScrollBar1.position));
    if (!this.core.speedSliderLaunch(this.ScrollBar1.position, this.Edit2.value)) throw this.modelError();
    this.instruments.NewThrow();  // the ball flies off anew from where it is
    this.stepsFollowStop = false;
  }

  private ScrollBar2Change(): void {  // angle slider: echo, then relaunch
    setFieldText(this.Edit2, this.core.formatInt(this.ScrollBar2.position));
    if (!this.core.angleSliderLaunch(this.Edit1.value, this.Edit2.value)) throw this.modelError();
    this.instruments.NewThrow();
    this.stepsFollowStop = false;
  }

  // Only presses on the bare surface: a figure's box keeps its own.
  private FormMouseDown(x: number): void {
    this.setRulerLeft(x);
  }

  private Panel2KeyDown(e: KeyboardEvent): boolean {
    if (e.shiftKey || e.ctrlKey || e.altKey || e.metaKey) return false;
    const last = Layout.client.width - 1;
    const left = this.rulerLeft;
    const ball = this.core.figure(0);
    const moves: Record<string, number> = {
      ArrowLeft: left - 1, ArrowRight: left + 1, PageUp: left - Layout.rulerUnit,
      PageDown: left + Layout.rulerUnit, Home: 0, End: last, Enter: ball.left + Math.floor(ball.width / 2),
    };
    const to = moves[e.key];
    if (to === undefined) return false;
    this.setRulerLeft(Math.min(last, Math.max(0, to)));
    return true;
  }

  private ShowExplanation(step: number): void {
    this.explanations.forEach((box, i) => { box.hidden = i + 1 !== step; });
  }

  private Button6Click(): void {  // «ОК»: back to the workspace, focus to «ход работы»
    this.Panel3.hidden = true;
    this.ShowScreenFocusKeeping(this.Button4);
  }
  private Button7Click(): void { this.show(this.Panel7, false); }  // «описание работы»
  private Button8Click(): void {  // «эксперимент»
    this.Panel7.hidden = true;
    this.show(this.Panel6, false);
  }
  private Panel8Click(): void { this.show(this.Panel6, false); }  // «OK»

  // -------------------------------------------------------------------------
  // The listener and the instruments.

  // Whoever follows the pupil's work from now on; null: no one (the lab
  // works the same).
  setListener(listener: LabListener | null): void { this.listener = listener; }

  // The instruments' time control: the timer's real interval, and the
  // page's title, which names the speed as the desktop window's does.
  private setTimerSlowdown(divisor: number): void {
    const suffix: Record<number, string> = { 2: 'SlowdownHalf', 4: 'SlowdownQuarter', 10: 'SlowdownTenth' };
    document.title = this.core.text('WindowCaption') + (suffix[divisor] ? this.core.text(suffix[divisor]) : '');
    if (this.timer !== null) this.setTimer(true);
  }

  // -------------------------------------------------------------------------
  // Drawing.

  private drawAll(): void {
    this.drawField();
    this.drawHorizontalRuler();
    this.drawVerticalRuler();
  }

  private showScene(): void {
    setFieldText(this.Edit3, this.core.readout());
    this.drawField();
  }

  // The window's surface: face, the path (when shown) and the four figures,
  // later ones over earlier ones.
  private drawField(): void {
    // One picture for the field at each ratio: a tick allocates nothing.
    if (this.fieldPicture?.ratio !== this.ratio)
      this.fieldPicture = new DevicePicture(this.field, { left: 0, top: 0, ...Layout.client }, this.ratio);
    const p = this.fieldPicture;
    p.fillRect(0, 0, Layout.client.width, Layout.client.height, Colors.btnFace);
    if (this.instruments.TraceShown()) {
      const path = this.instruments.Path();
      for (const d of path.dots) p.fillRect(d.x - 1, d.y - 1, 3, 3, Colors.pathDot);
      for (const m of path.markers) {
        p.fillRect(m.x - 4, m.y, 9, 1, Colors.pathMarker);
        p.fillRect(m.x, m.y - 4, 1, 9, Colors.pathMarker);
      }
    }
    drawCircle(p, this.core.figure(0));
    drawRectangle(p, this.core.figure(1));
    drawCircle(p, this.core.figure(2));
    drawCircle(p, this.core.figure(3));
    p.show();
  }

  private drawHorizontalRuler(): void {
    const r = Layout.horizontalRuler;
    const p = new DevicePicture(this.Panel1, r, this.ratio);
    p.fillRect(0, 0, r.width, r.height, Colors.btnFace);
    drawRaisedBevel(p, r.width, r.height);
    this.hMarks.render(p, Layout.horizontalMarks.left, Layout.horizontalMarks.top, null);
    const context = p.show();
    this.font(context);
    for (const units of Layout.horizontalNumberUnits) {
      const text = String(units);
      const ink = inkOf(context, text);
      const left = nearest(Layout.rulerUnit * units + 0.5 - (ink.left + ink.width / 2));
      this.text(context, text, Layout.horizontalNumbers.left + left, Layout.horizontalNumbers.top + ink.ascent);
    }
  }

  private drawVerticalRuler(): void {
    const r = { ...Layout.verticalRuler, left: this.rulerLeft };
    const p = new DevicePicture(this.Panel2Canvas, r, this.ratio);
    this.Panel2.style.left = `${r.left}px`;
    this.Panel2.setAttribute('aria-valuenow', String(r.left));
    const shown = {
      left: Math.max(0, -r.left), top: Math.max(0, -r.top),
      right: Math.min(r.width, Layout.client.width - r.left), bottom: Math.min(r.height, Layout.client.height - r.top),
    };
    const mark = { left: shown.left + 2, top: shown.top + 2, width: shown.right - shown.left - 4, height: shown.bottom - shown.top - 4 };
    Object.assign(this.Panel2Mark.style, { left: `${mark.left}px`, top: `${mark.top}px`, width: `${mark.width}px`, height: `${mark.height}px` });
    if (mark.width > 0 && mark.height > 0) this.looks.dots(this.Panel2Mark, mark.width, mark.height);
    p.fillRect(0, 0, r.width, r.height, Colors.btnFace);
    drawRaisedBevel(p, r.width, r.height);
    this.vMarks.render(p, Layout.verticalMarks.left, Layout.verticalMarks.top, Colors.white);
    const c = Layout.numberColumn;
    p.fillRect(c.left, c.top, c.width, c.height, Colors.window);
    const context = p.show();
    this.font(context);
    const whiteLeft = Layout.verticalBaseLine + 2, whiteRight = c.left + c.width;
    for (const units of Layout.verticalNumberUnits) {
      const text = String(units);
      const ink = inkOf(context, text);
      const markCentre = Layout.verticalZeroRow - Layout.rulerUnit * units + 0.5;
      let left = nearest(c.left + c.width / 2 - (ink.left + ink.width / 2));
      left = Math.min(left, nearest(whiteRight - (ink.left + ink.width)));
      left = Math.max(left, nearest(whiteLeft - ink.left));
      this.text(context, text, left, nearest(markCentre - (ink.top + ink.height / 2)) + ink.ascent);
    }
  }

  private font(context: CanvasRenderingContext2D): void {
    context.font = 'bold 13px "Lab Sans"';
  }

  // A ruler's number, in navy, at a baseline in the control's pixels.
  private text(context: CanvasRenderingContext2D, text: string, x: number, baseline: number): void {
    context.save();
    context.scale(this.ratio, this.ratio);
    context.fillStyle = css(Colors.navy);
    context.fillText(text, x, baseline);
    context.restore();
  }

  // Canvases and the controls' faces in device pixels: made again whenever
  // the ratio changes (a zoom, a move to another screen).
  private watchRatio(): void {
    const ratio = window.devicePixelRatio || 1;
    this.looks.setRatio(ratio);
    this.placeStage(ratio);
    if (ratio !== this.ratio) {
      this.ratio = ratio;
      this.drawAll();
    }
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', () => this.watchRatio(),
      { once: true, signal: this.listening.signal });
  }

  // The stage in the middle of the page, its left edge on a whole device
  // pixel: then every picture on it (figures, rulers, the controls' faces)
  // lies on device pixels as it was drawn, unscaled.
  private placeStage(ratio = this.ratio): void {
    const free = Math.max(0, document.documentElement.clientWidth - Layout.client.width);
    this.stage.style.marginLeft = `${Math.floor(free / 2 * ratio) / ratio}px`;
  }

  // -------------------------------------------------------------------------
  // Screens, focus, keys.

  private topScreen(): HTMLDivElement | null {
    for (const s of [this.Panel7, this.Panel6, this.Panel3]) if (!s.hidden) return s;
    return null;
  }

  // Shows (or hides) a screen; the screen then in view gets the focus on its
  // first control, and everything beneath it is out of the keyboard's reach.
  private show(screen: HTMLDivElement, visible: boolean): void {
    screen.hidden = !visible;
    this.ShowScreenFocus();
  }

  private ShowScreenFocus(): void {
    const top = this.topScreen();
    for (const s of [this.Panel7, this.Panel6, this.Panel3]) s.inert = s !== top;
    for (const e of this.stage.querySelectorAll<HTMLElement>('.group, .ruler'))
      e.inert = top !== null;
    this.focusables()[0]?.focus();
  }

  // The controls the keyboard reaches on the screen in view, in Tab order.
  private focusables(): HTMLElement[] {
    const top = this.topScreen();
    const all = top ? [...top.querySelectorAll<HTMLElement>('button, input, [tabindex]')]
      : [this.Button2, this.Button3, this.Button1, this.Button4, this.Button5, this.Edit3, this.Edit1,
        this.Edit2, this.ScrollBar1.input, this.ScrollBar2.input, this.Panel2];
    return all.filter((e) => !e.hidden && e.tabIndex >= 0 && !(e as HTMLButtonElement).disabled);
  }

  private onStageKey(e: KeyboardEvent): void {
    if (!this.errorBox.hidden) return;
    if (e.key === 'j' && e.ctrlKey || e.code === 'KeyJ' && e.ctrlKey) {
      e.preventDefault();
      this.listener?.JournalRequested();
      return;
    }
    // Keys typed in the page's other parts (the journal beside the lab)
    // are theirs.
    if (e.target instanceof Element && e.target !== document.body && !this.stage.contains(e.target)) return;
    if (e.key === 'Tab' && !e.ctrlKey && !e.altKey) {
      // Tab goes round the controls of the screen in view.
      const list = this.focusables();
      const at = list.indexOf(document.activeElement as HTMLElement);
      const next = (at + (e.shiftKey ? -1 : 1) + list.length) % list.length;
      e.preventDefault();
      list[at < 0 ? 0 : next]?.focus();
      return;
    }
    if (this.topScreen() === null && !(document.activeElement instanceof HTMLInputElement && document.activeElement.type === 'text'))
      if (this.instruments.HandleKey(e)) e.preventDefault();
  }

  private onStepKey(e: KeyboardEvent, step: number): void {
    const moves: Record<string, number> = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };
    if (e.key === 'Enter' || e.key === ' ') {
      e.preventDefault();
      this.ShowExplanation(step);
    } else if (moves[e.key] !== undefined) {
      e.preventDefault();
      this.steps[Math.min(8, Math.max(0, step - 1 + moves[e.key]))].focus();
    }
  }

  private onFieldPress(e: PointerEvent): void {
    if (e.button !== 0) return;
    const rect = this.field.getBoundingClientRect();
    const scale = rect.width / Layout.client.width;
    const x = Math.floor((e.clientX - rect.left) / scale), y = Math.floor((e.clientY - rect.top) / scale);
    for (let i = 0; i < 4; ++i) {
      const f = this.core.figure(i);
      if (x >= f.left && x < f.left + f.width && y >= f.top && y < f.top + f.height) return;
    }
    this.FormMouseDown(x);
  }

  private get rulerLeft(): number { return Number(this.Panel2.dataset.left ?? Layout.verticalRuler.left); }
  private setRulerLeft(left: number): void {
    this.Panel2.dataset.left = String(left);
    this.drawVerticalRuler();
  }

  // -------------------------------------------------------------------------
  // The error box and the locale.

  private modelError(): Error { return new Error(this.core.error()); }

  // Runs a handler; an error ends it and shows the error box.
  private guard(handler: () => void): void {
    try {
      handler();
    } catch (error) {
      this.showError((error as Error).message);
    }
  }

  private showError(message = this.core.error()): void {
    this.ScrollBar1.cancelDrag();
    this.ScrollBar2.cancelDrag();
    this.errorText.textContent = message.endsWith('.') ? message : `${message}.`;
    this.errorReturnFocus = document.activeElement as HTMLElement | null;
    this.errorBox.hidden = false;
    for (const child of this.stage.children) if (child !== this.errorBox) (child as HTMLElement).inert = true;
    this.errorOk.focus();
  }

  private closeErrorBox(): void {
    this.errorBox.hidden = true;
    for (const child of this.stage.children) (child as HTMLElement).inert = false;
    this.ShowScreenFocusKeeping(this.errorReturnFocus);
  }

  private ShowScreenFocusKeeping(focus: HTMLElement | null): void {
    const top = this.topScreen();
    for (const s of [this.Panel7, this.Panel6, this.Panel3]) s.inert = s !== top;
    for (const e of this.stage.querySelectorAll<HTMLElement>('.group, .ruler')) e.inert = top !== null;
    (focus ?? this.focusables()[0])?.focus();
  }

  private readSeparator(): void {
    const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === 'decimal');
    this.core.setSeparator(part?.value ?? '.');
  }

  // -------------------------------------------------------------------------
  // Small builders.

  private setTimer(on: boolean): void {
    if (this.timer !== null) window.clearInterval(this.timer);
    const slowdown = this.instruments.State().slowdown;
    this.timer = on ? window.setInterval(() => this.Timer1Timer(), this.core.timerInterval() * slowdown) : null;
  }

  private swap(from: HTMLButtonElement, to: HTMLButtonElement): void {
    const hadFocus = document.activeElement === from;
    from.hidden = true;
    to.hidden = false;
    if (hadFocus) to.focus();
  }

  private button(parent: HTMLElement, id: string, bounds: Bounds, caption: string, onClick: () => void): HTMLButtonElement {
    const b = element('button', parent, id, bounds, 'button');
    b.type = 'button';
    b.textContent = caption;
    this.looks.button(b, bounds.width, bounds.height);
    b.addEventListener('click', () => this.guard(onClick));
    return b;
  }

  private label(parent: HTMLElement, id: string, bounds: Partial<Bounds>, text: string, className = 'label'): HTMLDivElement {
    const l = element('div', parent, id, bounds, className);
    l.textContent = text;
    return l;
  }

  private edit(parent: HTMLElement, id: string, bounds: Bounds, text: string, name: string): HTMLInputElement {
    const e = element('input', parent, id, bounds, 'edit');
    e.type = 'text';
    e.value = text;
    e.spellcheck = false;
    e.autocomplete = 'off';
    e.setAttribute('aria-label', name);
    // The text stands on the labels' line, as the desktop's borderless
    // field sets it, however tall the field.
    e.style.paddingBottom = `${Math.max(0, bounds.height - 17)}px`;
    // As the focus leaves, the text stays scrolled as typing left it (the
    // cursor in view), as on the desktop; the browser would show its start.
    let scrolled = 0;
    const keep = () => { if (document.activeElement === e) scrolled = e.scrollLeft; };
    for (const event of ['input', 'keyup', 'select', 'scroll', 'pointerup']) e.addEventListener(event, keep);
    e.addEventListener('focusout', () => { e.scrollLeft = scrolled; });
    e.addEventListener('lab:set', () => { scrolled = 0; });
    this.looks.focusFrame(e);
    return e;
  }

  private slider(parent: HTMLElement, id: string, bounds: Bounds, range: { min: number; max: number; position: number },
    name: string): LabSlider {
    const input = element('input', parent, id, bounds, 'slider');
    const s = new LabSlider(input, range.min, range.max, Layout.sliderSmallChange, Layout.sliderLargeChange, bounds, this.looks);
    s.position = range.position;
    input.setAttribute('aria-label', name);
    return s;
  }

  private picture(parent: HTMLElement, id: string, bounds: Bounds, source: string, name: string): void {
    const frame = element('div', parent, id, bounds, 'picture');
    const img = element('img', frame, '', {});
    img.src = source;
    img.alt = name;
    img.draggable = false;
  }

  private screen(id: string): HTMLDivElement {
    return element('div', this.stage, id, Layout.screen, 'panel screen');
  }

  // A text in a box of fixed size, set line by line as the desktop window
  // lays it out (its font's size, its line height, its lines), since the
  // browser's own word wrap, with other glyph advances, would break the
  // lines elsewhere. A text the desktop's table does not fit is wrapped by
  // the browser instead, its size stepped down until it fits its box.
  private textBox(parent: HTMLElement, id: string, bounds: Bounds, name: string, className: string): HTMLDivElement {
    const laidOut = this.core.laidOutText(name);
    if (!laidOut) {
      const box = this.label(parent, id, bounds, this.core.text(name), `${className} wrapped`);
      this.fitFontToBox(box);
      return box;
    }
    const box = element('div', parent, id, bounds, `${className} laid-out`);
    box.style.fontSize = `${laidOut.pixelSize}px`;
    box.style.lineHeight = `${laidOut.lineHeight}px`;
    laidOut.lines.forEach((text, i) => {
      const line = element('div', box, '', {}, 'line');
      line.style.height = `${laidOut.lineHeight}px`;
      line.textContent = text;
      fitLineWidth(line, `bold ${laidOut.pixelSize}px "Lab Sans"`, laidOut.widths[i]);
    });
    return box;
  }

  // As on the desktop: a text laid out for a narrower face steps its size
  // down until the whole of it fits its box.
  private fitFontToBox(box: HTMLDivElement): void {
    for (let size = parseFloat(getComputedStyle(box).fontSize); size > 8; --size) {
      box.style.fontSize = `${size}px`;
      if (box.scrollHeight <= box.clientHeight && box.scrollWidth <= box.clientWidth) break;
    }
  }

  // -------------------------------------------------------------------------
  // What the page's tests and the journal read.

  state(): PageState {
    const top = this.topScreen();
    const f = (i: number) => this.core.figure(i);
    return {
      screen: top === this.Panel7 ? 'title' : top === this.Panel6 ? 'theory' : top === this.Panel3 ? 'procedure' : 'workspace',
      running: this.timer !== null,
      ticks: this.ticks,
      ball: f(0),
      cart: f(1).left,
      rearWheel: f(2).left,
      frontWheel: f(3).left,
      readout: this.Edit3.value,
      speedField: this.Edit1.value,
      angleField: this.Edit2.value,
      speedSlider: this.ScrollBar1.position,
      angleSlider: this.ScrollBar2.position,
      rulerLeft: this.rulerLeft,
      explanation: this.explanations.findIndex((b) => !b.hidden) + 1,
      slowdown: this.instruments.State().slowdown,
      traceShown: this.instruments.TraceShown(),
      title: document.title,
      errorBox: this.errorBox.hidden ? null
        : { caption: this.core.text('ProgramName'), text: this.errorText.textContent ?? '' },
    };
  }

  flight(): FlightRecord { return this.core.flight(); }
  path(): { dots: PathPoint[]; markers: PathPoint[] } {
    const path = this.instruments.Path();
    return { dots: [...path.dots], markers: [...path.markers] };
  }

  stop(): void { this.setTimer(false); }

  // The lab ends: its timer and every listener it set outside its elements.
  dispose(): void {
    this.stop();
    this.listening.abort();
  }
}
