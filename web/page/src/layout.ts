// The lab window's layout: every control's place in pixels of its parent,
// as the desktop program lays it out (workspace/*.cpp, guide/*.cpp). The
// page's tests hold each place to the desktop window's.

interface Bounds {
  left: number;
  top: number;
  width: number;
  height: number;
}

const Layout = {
  client: { width: 632, height: 446 },
  timerInterval: 20,  // ms, the model reads it from the core's scene too
  horizontalRuler: { left: -10, top: 384, width: 650, height: 33 },  // Panel1
  horizontalMarks: { left: 8, top: 0, width: 640, height: 33 },      // Image1
  horizontalNumbers: { left: 8, top: 16 },                           // Label3
  verticalRuler: { left: 600, top: -15, width: 33, height: 385 },    // Panel2
  verticalMarks: { left: 0, top: 0, width: 17, height: 400 },        // Image2
  numberColumn: { left: 16, top: 0, width: 15, height: 400 },        // Label6
  runControls: { left: 456, top: 2, width: 129, height: 143 },       // GroupBox1
  resetButton: { left: 16, top: 16, width: 97, height: 17 },         // Button2
  startButton: { left: 16, top: 40, width: 97, height: 17 },         // Button1
  stopButton: { left: 16, top: 40, width: 97, height: 17 },          // Button3
  timeLabel: { left: 24, top: 64 },                                  // Label5
  readout: { left: 48, top: 64, width: 33, height: 24 },             // Edit3
  secondsLabel: { left: 88, top: 64 },                               // Label4
  procedureButton: { left: 16, top: 96, width: 97, height: 17 },     // Button4
  exitButton: { left: 16, top: 120, width: 97, height: 17 },         // Button5
  parameters: { left: 456, top: 146, width: 129, height: 65 },       // GroupBox2
  speedLabel: { left: 8, top: 16 },                                  // Label1
  speedField: { left: 43, top: 16, width: 30, height: 24 },          // Edit1
  speedSlider: { left: 72, top: 19, width: 41, height: 12 },         // ScrollBar1
  angleLabel: { left: 8, top: 40 },                                  // Label2
  angleField: { left: 43, top: 40, width: 15, height: 21 },          // Edit2
  angleSlider: { left: 72, top: 42, width: 41, height: 12 },         // ScrollBar2
  screen: { left: 0, top: 0, width: 640, height: 480 },              // Panel3, Panel6, Panel7
  procedureHeading: { left: 248, top: 60 },                          // Label7
  stepLeft: 100, firstStepTop: 100, stepPitch: 20,                   // Label8 ...
  explanation: { left: 100, top: 300, width: 440, height: 100 },     // Label17 ...
  procedureClose: { left: 592, top: 16, width: 25, height: 20 },     // Button6
  portrait: { left: 8, top: 48, width: 201, height: 225 },           // Image3
  portraitCaption: { left: 8, top: 280, width: 217, height: 169 },   // Label26
  theory: { left: 240, top: 48, width: 345, height: 377 },           // Label27
  theoryClose: { left: 584, top: 16, width: 25, height: 17 },        // Panel8
  title: { left: 312, top: 120, width: 313, height: 73 },            // Label28
  labWork: { left: 352, top: 208 },                                  // Label29
  goal: { left: 312, top: 280, width: 297, height: 81 },             // Label30
  titlePicture: { left: -24, top: 128, width: 321, height: 225 },    // Image4
  descriptionButton: { left: 150, top: 400, width: 150, height: 20 },  // Button7
  experimentButton: { left: 340, top: 400, width: 150, height: 20 },   // Button8
  speedRange: { min: 5, max: 40, position: 40 },
  angleRange: { min: 0, max: 90, position: 45 },
  sliderSmallChange: 1,
  sliderLargeChange: 5,
  rulerUnit: 30,                 // pixels per unit of the rulers
  horizontalNumberUnits: [5, 10, 15, 20],
  verticalNumberUnits: [10, 5],
  verticalZeroRow: 385,          // in Panel2: the first row below it
  verticalBaseLine: 10,
};
