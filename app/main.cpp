// projectile-lab: start the application, create the main window, run the
// event loop until the window closes.

#include <QApplication>

#include "toolkit/application.h"
#include "workspace/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  lab::TApplication::Initialize(app);
  lab::TForm1 form;
  lab::Form1 = &form;
  form.show();
  return app.exec();
}
