// Linked into the scaled GUI test programs: they run at 125 % desktop scaling
// unless QT_SCALE_FACTOR says otherwise (the test list runs them again at
// 150 % and 200 %). Qt reads the factor when the application starts, so it is
// set before main().

#include <QByteArray>
#include <QtGlobal>

namespace {

const bool DefaultScaleSet = [] {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.25");
  return true;
}();

}  // namespace
