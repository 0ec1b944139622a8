#include "pictures.h"
void writeWindowPictures(const QString&) {}
