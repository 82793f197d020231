// The controls' faces (control_faces.ts) put on the page's HTML controls as
// their background pictures, at the page's devicePixelRatio. Each control
// gets the face of every state it can show as a CSS variable (lab.css picks
// one by the control's state: at rest, focused, pressed, disabled); a
// slider, whose face follows its position and the part held down, gets
// its face set whenever either changes. Faces are made once per size,
// state and ratio; when the ratio changes (a zoom, another screen) every
// control gets its faces anew.
//
// The focus mark shows once the keyboard has been used on the page, as on
// the desktop (lab.css: #lab.keyboard-used). Each lab page has its own.

class ControlLooks {
  private ratio = 1;
  private readonly urls = new Map<string, string>();
  private readonly sizes = new Map<string, string>();
  // What each styled control needs done when the ratio changes.
  private readonly styled: (() => void)[] = [];

  setRatio(ratio: number): void {
    if (ratio === this.ratio) return;
    this.ratio = ratio;
    this.urls.clear();
    this.sizes.clear();
    for (const restyle of this.styled) restyle();
  }

  // A face as a picture for the control `e`: `url(data:...)`, made once for
  // its key, size and place. It covers the device pixels of the control's
  // box, and the control's --face-size says how large that is in CSS
  // pixels, so that the browser shows it unscaled.
  private face(e: HTMLElement, key: string, w: number, h: number, draw: (p: FacePainter) => void): string {
    const [x, y] = placeOf(e);
    const full = `${key}/${w}x${h}/${this.ratio}/${x},${y}`;
    let face = this.urls.get(full);
    if (!face) {
      const p = new FacePainter(w, h, this.ratio, x, y);
      draw(p);
      face = `url(${p.toCanvas().toDataURL('image/png')})`;
      this.urls.set(full, face);
      this.sizes.set(full, `${p.width / this.ratio}px ${p.height / this.ratio}px`);
    }
    e.style.setProperty('--face-size', this.sizes.get(full)!);
    return face;
  }

  private keep(restyle: () => void): void {
    restyle();
    this.styled.push(restyle);
  }

  private setFaces(e: HTMLElement, faces: Record<string, string>): void {
    for (const [name, url] of Object.entries(faces)) e.style.setProperty(`--${name}`, url);
  }

  // A push button: at rest, focused, pressed, pressed with the focus,
  // disabled.
  button(e: HTMLElement, w: number, h: number): void {
    this.keep(() => {
      const button = (key: string, state: ButtonState) => this.face(e, `button-${key}`, w, h, (p) => drawPushButton(p, w, h, state));
      this.setFaces(e, {
        face: button('rest', {}),
        'face-focus': button('focus', { focus: true }),
        'face-pressed': button('pressed', { pressed: true }),
        'face-pressed-focus': button('pressed-focus', { pressed: true, focus: true }),
        'face-disabled': button('disabled', { disabled: true }),
      });
    });
  }

  // The small raised panel used as a button: at rest and focused.
  panelButton(e: HTMLElement, w: number, h: number): void {
    this.keep(() => this.setFaces(e, {
      face: this.face(e, 'panel', w, h, (p) => drawRaisedPanel(p, w, h, false)),
      'face-focus': this.face(e, 'panel-focus', w, h, (p) => drawRaisedPanel(p, w, h, true)),
    }));
  }

  groupBox(e: HTMLElement, w: number, h: number): void {
    this.keep(() => this.setFaces(e, { face: this.face(e, 'group', w, h, (p) => drawGroupFrame(p, w, h)) }));
  }

  // A field or a clickable label: its focus mark round its whole box, on
  // `background` (the face colour, or a box's own). Its size is read when
  // it takes the focus, so that a label sized to its text has its own.
  focusFrame(e: HTMLElement): void {
    const mark = () => {
      const w = e.offsetWidth, h = e.offsetHeight;
      if (w > 0 && h > 0) this.setFaces(e, { 'face-focus': this.face(e, 'frame', w, h, (p) => p.dottedRect(0, 0, w, h)) });
    };
    e.addEventListener('focus', mark);
    this.styled.push(mark);
  }

  // A dotted rectangle of w × h on a transparent picture, for a mark laid
  // over a control's children (the vertical ruler's).
  dots(e: HTMLElement, w: number, h: number): void {
    this.setFaces(e, { 'face-focus': this.face(e, 'dots', w, h, (p) => { p.clear(); p.dottedRect(0, 0, w, h); }) });
  }

  // A slider's face for its state now, and its focus mark on a picture of
  // its own (shown over the face while it has the focus). `state` says what
  // the slider's face is at the moment; the slider calls this again at each
  // change of it.
  slider(e: HTMLElement, w: number, h: number, state: () => SliderState): void {
    const restyle = () => {
      const s = state();
      const key = `slider-${s.min}-${s.max}-${s.value}`;
      this.setFaces(e, {
        face: this.face(e, `${key}-${s.held ?? ''}`, w, h, (p) => drawSlider(p, w, h, { ...s, focus: false })),
        'face-dots': this.face(e, `${key}-dots`, w, h, (p) => { p.clear(); drawSliderFocus(p, w, h, s); }),
      });
    };
    this.keep(restyle);
    e.addEventListener('lab:restyle', restyle);
  }
}

// Where an element stands in the window: its own left and top and those of
// the elements it lies in, up to #lab (every one placed by its style).
function placeOf(e: HTMLElement): [number, number] {
  let x = 0, y = 0;
  for (let at: HTMLElement | null = e; at && at.id !== 'lab'; at = at.parentElement) {
    x += parseFloat(at.style.left || '0');
    y += parseFloat(at.style.top || '0');
  }
  return [x, y];
}
