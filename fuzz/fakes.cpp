// What the readers link against beyond the store, for the fuzz targets: the notice that a
// failed save shows.
#include "state/notices.h"

void ShowCouldNotOpenFile() {}
