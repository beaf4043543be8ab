// Built against a library that must not see Qt: the build has to fail on this include.
#include <QObject>
